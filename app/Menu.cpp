// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu bar: assist switch, Sample, print, end, Read Me.
#include "Form1.h"

using namespace Mod_Pub_1;

void Form1::MnuForm1_Click(int Index)
{
    switch (Index) {
    case 0: // assist mode, with its mark
        if (AssistMode == True) {
            AssistMode = False;
            lblZW.setVisible(false);
        } else {
            AssistMode = True;
            lblZW.setVisible(true);
        }
        break;
    case 1: // Sample: a new level-1 sheet
        optLevel[1]->setValue(True);
        Level_Check();
        break;
    case 4:
        Print_Page(*PubObj, pageHeader(), AssistMode);
        break;
    case 5:
        tk::End();
    case 6:
        Read_Me_Show();
        break;
    default:
        break;
    }
}
