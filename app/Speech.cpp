// SPDX-License-Identifier: GPL-3.0-or-later
#include "Speech.h"
#include "Form1.h"
#include "draw/Palette.h"
#include "marking/SpokenWords.h"

#include <QLineEdit>

using namespace Mod_Pub_1;

namespace Speech {

namespace {

// Palette colour 1, the red of a wrong answer.
bool isRed(const tk::Label &label)
{
    return label.ForeColor() == static_cast<qint64>(Color_No(1));
}

} // namespace

void Setup(Form1 &form)
{
    form.setAccessibleName(QStringLiteral("脳のKirimo"));
    // Reached by the program only: Tab never lands in a box nobody sees.
    form.txtEsc.lineEdit()->setFocusPolicy(Qt::ClickFocus);
    for (int p = 1; p <= 100; ++p) {
        const tk::Label *cell = form.lblM[p].get();
        form.lblM[p]->spokenName = [cell] {
            return Cell_Words(cell->Caption(), isRed(*cell), cell->FontUnderline());
        };
    }
}

void Ask(Form1 &form)
{
    QString news;
    const DrillModel &drill = form.drill;
    if (drill.nCalc == drill.nMondai + 1) // the first question of the correction round
        news = Spoken_Lines({form.lblRem[1]->Caption(), form.lblRem[2]->Caption(), form.lblRem[3]->Caption()});
    form.txtK.FocusAnew(Problem_Words(drill.text(drill.iM)), news);
}

void Results(Form1 &form)
{
    QStringList lines;
    for (int i : {1, 2, 3, 4, 13})
        lines << form.lblRem[i]->Caption();
    lines << QStringLiteral("名前を入れて下さい");
    form.txtName.FocusAnew(QStringLiteral("氏名"), Spoken_Lines(lines));
}

void Guide(Form1 &form)
{
    QStringList lines;
    for (int b = 1; b <= 6; ++b)
        if (form.lblSousa[b]->Visible())
            lines << form.lblSousa[b]->Caption();
    form.txtEsc.lineEdit()->setAccessibleName(Spoken_Lines(lines));
}

} // namespace Speech
