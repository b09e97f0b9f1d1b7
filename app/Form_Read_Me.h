// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation window, opened over the main window from its menu, with a
// menu of its own to go back, print or end.
#pragma once

#include "draw/Surface.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/LineControl.h"
#include "toolkit/MenuArray.h"

#include <QPointer>

class Form1;

class Form_Read_Me : public tk::Form
{
    Q_OBJECT
public:
    explicit Form_Read_Me(Form1 &owner);
    ~Form_Read_Me() override;

    tk::Label lblGamenSize; // screen-size note
    tk::Label lblL_Moji;    // measuring label
    tk::LineControl Line2;
    tk::LineControl Line1;
    tk::MenuArray mnu_Form_Read_Me;
    Mod_Pub_1::Surface canvas; // the explanation is written here

    void Form_Load();
    void mnu_Form_Read_Me_Click(int Index);
    // Back to the main window; the explanation is discarded with this window.
    void Unload();

private:
    // The main window; gone first only when the program closes with the
    // explanation still waiting to be deleted.
    QPointer<Form1> m_owner;
};

