// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a level and laying out a new sheet: the grid, the problem labels,
// the prompt label and the name box. The problems come from the drill's model.
#include "Form1.h"
#include "draw/Palette.h"
#include "draw/StyledLines.h"

using namespace Mod_Pub_1;

namespace {

// Style code of the grid: light green, one pixel, solid.
constexpr float kGridStyle = 0.395f;

} // namespace

void Form1::optLevel_Click(int Index)
{
    // The chosen level shows in red, the others in black.
    for (int i = 1; i <= 4; ++i)
        optLevel[i]->setForeColor(static_cast<qint64>(Color_No(i == Index ? 1 : 9)));
    Mondai_Make(static_cast<short>(Index));
}

void Form1::Mondai_Make(short level)
{
    drill.newSheet(level);
    Sheet_Layout();
    Sheet_Fill();
}

void Form1::Sheet_Layout()
{
    PubObj = &canvas;
    Cls();

    for (int i = 0; i <= 100; ++i) {
        lblM[i]->setCaption(QString());
        lblM[i]->setFontUnderline(false);
        lblM[i]->setForeColor(static_cast<qint64>(Color_No(3)));
    }

    for (int i = 0; i <= 20; ++i)
        lblRem[i]->setCaption(QString());

    const short nLevel = drill.nLevel;
    GridX_[0] = 10;
    for (int i = 1; i <= 4; ++i)
        GridX_[i] = GridX_[i - 1] + 47;
    GridY_[0] = 50;
    for (int i = 1; i <= 20; ++i)
        GridY_[i] = GridY_[i - 1] + static_cast<float>(16 - 2 * nLevel);

    for (int r = 0; r <= drill.nRow; ++r)
        Line_H(canvas, kGridStyle, GridX_[0], GridY_[r], GridX_[4]);
    for (int c = 0; c <= 4; ++c)
        Line_V(canvas, kGridStyle, GridX_[c], GridY_[0], GridY_[drill.nRow]);

    for (int i = 1; i <= 80; ++i)
        lblM[i]->Move(GridX_[(i - 1) % 4], GridY_[(i - 1) / 4]);

    // The name box stands over the fourth column, its bottom on the top rule.
    txtName.setLeft(lblM[4]->Left());
    txtName.setTop(lblM[4]->Top() - txtName.Height());
    txtName.setText(QString());
    txtName.setVisible(false);

    for (int i = 1; i <= 100; ++i) {
        lblM[i]->setFontSize(15);
        lblM[i]->setForeColor(static_cast<qint64>(Color_No(3)));
    }

    lblM[0]->Move(GridX_[1], GridY_[0] - 10);
    lblM[0]->setFontSize(14);
    lblM[0]->setFontBold(true);
    lblM[0]->setForeColor(static_cast<qint64>(Color_No(1)));

    for (int i = 1; i <= 80; ++i)
        lblM[i]->Move(lblM[i]->Left() + 4, lblM[i]->Top() + (6 - nLevel));
}
