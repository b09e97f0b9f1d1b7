// The explanation window: what the drill does, how to keep the results, and
// whom to tell about a fault.
#pragma once

#include "app/Mod_Pub_1.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/LineControl.h"
#include "toolkit/MenuArray.h"

class Form_Read_Me : public tk::Form
{
    Q_OBJECT
public:
    Form_Read_Me();
    ~Form_Read_Me() override;

    tk::Label lblGamenSize; // screen-size note
    tk::Label lblL_Moji;    // measuring label
    tk::LineControl Line2;
    tk::LineControl Line1;
    tk::MenuArray mnu_Form_Read_Me;

    void Form_Load();
    void mnu_Form_Read_Me_Click(int Index);
    // Back to the main window; the explanation is discarded with this window.
    void Unload();
};

namespace Mod_Pub_1 {

// Opens the explanation window (a fresh one after each visit) and writes the
// explanation on it.
void Read_Me_Show();

} // namespace Mod_Pub_1
