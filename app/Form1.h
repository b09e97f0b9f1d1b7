// The main window: level frame, the sheet drawn on its surface, the answer
// box, the message labels, the guide and the menu.
#pragma once

#include "Mod_Pub_1.h"
#include "toolkit/Form.h"
#include "toolkit/Frame.h"
#include "toolkit/Label.h"
#include "toolkit/LineControl.h"
#include "toolkit/MenuArray.h"
#include "toolkit/OptionButton.h"
#include "toolkit/TextBox.h"

#include <array>
#include <memory>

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

    // Sheet values of this window.
    short nLevel = 0;
    short M_[1001][11] = {};
    short nRow = 0;
    short nMondai = 0;
    short iM = 0;
    float Calc_Start = 0;
    float Calc_End = 0;
    short nMiss = 0;
    float Corr_Start = 0;

    // Startup (app/Startup.cpp)
    void Form_Load();
    void Start_Up();
    void Level_Check();
    // Menu (app/Menu.cpp)
    void MnuForm1_Click(int Index);
    // Level choice and the sheet (sheet/)
    void optLevel_Click(int Index);
    void Mondai_Make();
    // Answering and marking (marking/)
    void txtK_KeyPress(int KeyAscii);
    void Ans_Check();
    void Status_Show();
    void Status_Place();
    void Name_Show();
    void Sousa(const QString &key);

private:
    void Sheet_Layout();
    void Sheet_Fill();
    void Assist_Line();
    void Ask_Next();
    void Mark_Check();
    void Corr_Ask();
    void Result_Show();
};
