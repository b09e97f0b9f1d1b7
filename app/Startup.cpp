// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the main window: shared values, layout of the guide and the label
// arrays, and the first level check.
#include "Form1.h"
#include "draw/Palette.h"

using namespace Mod_Pub_1;

// Show runs before Start_Up, and ProgName and OwnerLabel are set before it because Start_Up builds
// the window caption from them; Level_Check comes last, once the remark labels are blank.
void Form1::Form_Load()
{
    PubObj = &canvas;
    Show();
    OwnerLabel = QStringLiteral("Q.Zentor");
    ProgName = QStringLiteral("Kirimo_7_5");
    // Level option 1 is cleared here, so at load Level_Check only finds a level if options 2 to 4
    // are checked; palette number 9 gives black.
    optLevel[1]->setValue(0);
    optLevel[1]->setForeColor(static_cast<qint64>(Color_No(9)));
    lblTitle.setCaption(QStringLiteral("脳のKirimo"));
    VersionDate = QStringLiteral("2007/05/01");
    Start_Up();
    for (int i = 0; i <= 20; ++i)
        lblRem[i]->setCaption(QString());
    Level_Check();
}

void Form1::Start_Up()
{
    // The window is asked to be larger than most screens; Move keeps it on
    // the screen's available area.
    Move(0, 0, 30000, 20000);
    setCaption(QStringLiteral("C:\\ZW\\") + Folder1 + QStringLiteral("\\") + Folder2 + QStringLiteral("\\") + ProgName +
               QStringLiteral("    Form1") + QString(20, QLatin1Char(' ')) + OwnerLabel);

    lblL_Moji.setVisible(true);
    lblL_Moji.setBackColor(static_cast<qint64>(Color_No(0)));
    lblL_Moji.setLeft(250);

    txtEsc.setBackColor(tk::RGB(255, 255, 255));
    txtEsc.setForeColor(tk::RGB(255, 255, 255));
    txtEsc.Move(404.259, 1);

    lblZW.Move(1, 1.5);

    lblSousa[0]->setCaption(QStringLiteral("操作"));
    lblSousa[0]->setVisible(false);
    lblSousa[0]->setFontBold(true);
    lblSousa[0]->setFontUnderline(true);

    // Point sizes by index: 0 gets 11, 3 gets 8, and every other label gets 10.
    for (int i = 0; i <= 9; ++i)
        lblSousa[i]->setFontSize(i == 0 ? 11 : i == 3 ? 8 : 10);

    for (int i = 0; i <= 9; ++i) {
        tk::Label &l = *lblSousa[i];
        l.setVisible(false);
        l.setBackColor(static_cast<qint64>(Color_No(0)));
        // Colours by index: 0, 1, 2 and 4 are blue, 3, 5 and 6 fall to the second branch and are
        // red, and 7 to 9 are green.
        if (i <= 2 || i == 4)
            l.setForeColor(tk::RGB(0, 0, 255));
        else if (i <= 6)
            l.setForeColor(tk::RGB(255, 0, 0));
        else
            l.setForeColor(tk::RGB(0, 128, 0));
    }

    // Both tables are read by the same index, so each must keep ten entries to match the loop over
    // 0 to 9.
    static constexpr double kLeft[] = {10, 23, 23, 90, 90, 140, 140, 15, 15, 15};
    static constexpr double kTop[] = {1, 1, 6, 1, 4, 1, 4, 230, 234, 238};
    for (int i = 0; i <= 9; ++i)
        lblSousa[i]->Move(kLeft[i], kTop[i]);
    lblSousa[0]->setFontBold(true);
    lblSousa[0]->setFontUnderline(true);

    lblL_Moji.setVisible(true);

    // The bounds are inclusive: 101 problem labels and 21 remark labels become transparent and
    // visible.
    for (int i = 0; i <= 100; ++i) {
        lblM[i]->setBackStyle(0);
        lblM[i]->setVisible(true);
    }
    for (int i = 0; i <= 20; ++i) {
        lblRem[i]->setBackStyle(0);
        lblRem[i]->setVisible(true);
    }
    Status_Place();
}

// The highest checked option from 1 to 4 wins: with 2 and 4 both checked, nLevel ends as 4. If
// none is checked, the level prompt is shown instead of a sheet.
void Form1::Level_Check()
{
    short nLevel = 0;
    for (short i = 1; i <= 4; ++i)
        if (optLevel[i]->Value() == True)
            nLevel = i;
    if (nLevel != 0)
        Mondai_Make(nLevel);
    else
        Sousa(QStringLiteral("Level"));
}

PageHeader Form1::pageHeader() const
{
    return {OwnerLabel, VersionDate, Folder1, Folder2, ProgName};
}
