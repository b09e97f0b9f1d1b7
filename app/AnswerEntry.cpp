// SPDX-License-Identifier: GPL-3.0-or-later
// Answering: every Enter in the answer box records the answer to the problem
// now asked and asks the next one. The first Enter starts the calculation
// clock and the last one stops it.
#include "Form1.h"
#include "Speech.h"
#include "draw/Palette.h"

using namespace Mod_Pub_1;

void Form1::txtK_KeyPress(int KeyAscii)
{
    if (KeyAscii != tk::TextBox::kEnter)
        return;
    // With the box shown there is always a round on; nothing else is answered.
    if (drill.phase() != Phase::Calculating && drill.phase() != Phase::Correcting)
        return;
    Ans_Check(drill.filledIn(txtK.Text(), AssistMode == True));
}

void Form1::Ans_Check(const QString &typed)
{
    const short answered = drill.iM;
    const DrillModel::Next next = drill.answer(typed, tk::Timer());
    Status_Show();

    lblM[answered]->setForeColor(static_cast<qint64>(Color_No(9)));
    lblM[answered]->setCaption(drill.text(answered) + typed);
    lblM[0]->setCaption(QString());
    txtK.setText(QString());

    switch (next) {
    case DrillModel::Next::AskNext:
        Ask_Next();
        break;
    case DrillModel::Next::EndCalculation:
        txtK.setVisible(false);
        lblRem[3]->setCaption(QStringLiteral("1問 計算時間 (sec) = ") + tk::PlainText(drill.calcPerProblem()));
        Mark_Check();
        break;
    case DrillModel::Next::CorrectNext:
        Corr_Ask();
        break;
    }
}

void Form1::Ask_Next()
{
    drill.askNext();
    const short iM = drill.iM;
    if (AssistMode == True)
        lblRem[11]->setCaption(QStringLiteral("iM =") + tk::SignedBlank(iM));
    lblM[iM]->setForeColor(static_cast<qint64>(Color_No(1)));
    lblM[0]->setCaption(drill.text(iM));
    txtK.setLeft(lblM[0]->Left() + lblM[0]->Width() + 3);
    txtK.SetFocus();
    Speech::Ask(*this);
}

// The counts of the assist mode, in the right-hand panel. The start-up puts
// them there too, so that the counts a new sheet shows before the first Enter
// do not pile up in the top-left corner.
void Form1::Status_Place()
{
    tk::Label &r11 = *lblRem[11], &r12 = *lblRem[12];
    r11.setFontSize(10);
    r11.Move(225, 5);
    r11.setForeColor(static_cast<qint64>(Color_No(3)));
    r12.setFontSize(r11.FontSize());
    r12.Move(r11.Left() - 5, r11.Top() + 5);
    r12.setForeColor(static_cast<qint64>(Color_No(3)));
}

void Form1::Status_Show()
{
    tk::Label &r1 = *lblRem[1], &r2 = *lblRem[2], &r3 = *lblRem[3], &r4 = *lblRem[4];
    tk::Label &r11 = *lblRem[11], &r12 = *lblRem[12];

    r1.setFontSize(12);
    r1.Move(40, 15);
    r1.setForeColor(static_cast<qint64>(Color_No(1)));
    r1.setFontBold(true);

    r2.setFontSize(11);
    r2.Move(r1.Left(), r1.Top() + 11);
    r2.setForeColor(static_cast<qint64>(Color_No(1)));
    r2.setFontBold(true);

    r3.setFontSize(11);
    r3.Move(140, 10);
    r3.setForeColor(static_cast<qint64>(Color_No(9)));
    r3.setFontBold(false);

    r4.setFontSize(11);
    r4.Move(r3.Left(), r3.Top() + 8);
    r4.setForeColor(static_cast<qint64>(Color_No(9)));
    r4.setFontBold(false);

    Status_Place();
    r11.setCaption(QStringLiteral("iM =") + tk::SignedBlank(drill.iM));
    r12.setCaption(QStringLiteral("nCalc =") + tk::SignedBlank(drill.nCalc));

    for (tk::Label *l : {&r1, &r2, &r3, &r4, &r11, &r12})
        l->setVisible(true);
}
