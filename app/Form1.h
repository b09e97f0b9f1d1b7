// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: level frame, the sheet drawn on its surface, the answer
// box, the message labels, the guide and the menu. It holds the drill's model
// (drill) and shows what the model says; its routines ask, then show:
//
//   Form_Load ── Start_Up ── Level_Check ──> Sousa("Level")
//        │ (a level button: optLevel_Click(Index); the menu's Sample)
//        v
//   Mondai_Make(level) ── drill.newSheet ── Sheet_Layout (grid: Line_H / Line_V)
//                                       └── Sheet_Fill (captions, prompt, answer box)
//        │ (Enter in txtK: txtK_KeyPress ── Ans_Check(typed))
//        v
//   Ans_Check ── drill.answer ── Status_Show ── Ask_Next
//                                           └── last one: Mark_Check ── Corr_Ask ... ── Result_Show
//                                                                       └── Name_Show ── Sousa("End")
//   Menu: assist switch, Sample, Print_Page (Wait_T in assist mode), end, Read_Me_Show
#pragma once

#include "Mod_Pub_1.h"
#include "draw/Surface.h"
#include "marking/DrillModel.h"
#include "print/PrintPage.h"
#include "toolkit/Form.h"
#include "toolkit/Frame.h"
#include "toolkit/Label.h"
#include "toolkit/LineControl.h"
#include "toolkit/MenuArray.h"
#include "toolkit/OptionButton.h"
#include "toolkit/TextBox.h"

#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class Form_Read_Me;

class Form1 : public tk::Form
{
    Q_OBJECT
public:
    Form1();
    ~Form1() override;

    // Controls, in the order of the window's definition.
    tk::TextBox txtEsc;  // focus holder, out of view
    tk::TextBox txtName; // name box
    tk::TextBox txtK;    // answer box
    tk::Frame fraLevel;
    std::array<std::unique_ptr<tk::OptionButton>, 5> optLevel; // 1..4
    tk::Label lblTitle;
    std::array<std::unique_ptr<tk::Label>, 101> lblM;   // 0 prompt, 1..100 problems
    std::array<std::unique_ptr<tk::Label>, 10> lblSousa; // 0 heading, 1..9 guide lines
    tk::Label lblZW;                                     // assist mark
    std::array<std::unique_ptr<tk::Label>, 21> lblRem;   // messages and status
    tk::Label lblL_Moji;                                 // measuring label
    tk::LineControl Line2;
    tk::LineControl Line1;
    tk::MenuArray MnuForm1;

    // The sheet, the answers, the counters and the clocks.
    Mod_Pub_1::DrillModel drill;

    // The window's surface, and the one that drawing and printing work on:
    // this window's, or the explanation window's while that is open.
    Mod_Pub_1::Surface canvas;
    Mod_Pub_1::Surface *PubObj = &canvas;
    // The explanation window while it is open.
    QPointer<Form_Read_Me> ReadMeForm;

    // Switched by the first menu entry only.
    short AssistMode = Mod_Pub_1::False;
    QString OwnerLabel;
    QString ProgName;
    QString VersionDate;
    QString Folder1;
    QString Folder2;
    Mod_Pub_1::PageHeader pageHeader() const;

    // Correction time per problem, as shown with the results.
    float Corr_Time = 0;
    // Run when the results appear (app/RecordKeeper keeps the sheet).
    std::function<void()> SheetFinished;

    // Left edges of the grid's column lines and tops of its rows, mm.
    float GridX_[5] = {};
    float GridY_[21] = {};

    // Startup (app/Startup.cpp)
    void Form_Load();
    void Start_Up();
    void Level_Check();
    // Menu (app/Menu.cpp)
    void MnuForm1_Click(int Index);
    void Read_Me_Show();
    // Level choice and the sheet (app/Form1Sheet.cpp)
    void optLevel_Click(int Index);
    void Mondai_Make(short level);
    // Answering and marking (app/Form1Answering.cpp, app/Form1Results.cpp)
    void txtK_KeyPress(int KeyAscii);
    void Ans_Check(const QString &typed);
    void Status_Show();
    void Status_Place();
    void Name_Show();
    void Sousa(const QString &key);

private:
    void Sheet_Layout();
    void Sheet_Fill();
    void Assist_Line(int Ie);
    void Ask_Next();
    void Mark_Check();
    void Corr_Ask();
    void Result_Show();
};
