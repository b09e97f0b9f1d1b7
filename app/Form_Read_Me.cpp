// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form_Read_Me.h"
#include "Form1.h"
#include "draw/Palette.h"
#include "print/PrintPage.h"
#include "print/ReadMeText.h"
#include "toolkit/Units.h"

using namespace Mod_Pub_1;

Form_Read_Me::Form_Read_Me(Form1 &owner)
    : tk::Form(QStringLiteral("Form_Read_Me")),
      lblGamenSize(*this, QStringLiteral("lblGamenSize")),
      lblL_Moji(*this, QStringLiteral("lblL_Moji")),
      Line2(*this, QStringLiteral("Line2"), 11580, 0, 11580, 14520, tk::RGB(128, 255, 255)),
      Line1(*this, QStringLiteral("Line1"), 0, 0, 11605, 0, tk::RGB(0, 0, 255)),
      mnu_Form_Read_Me(*this, QStringLiteral("mnu_Form_Read_Me")),
      canvas(*this),
      m_owner(&owner)
{
    setCaption(QStringLiteral("Read Me"));
    Move(60, 630, 19080, 14550);

    lblGamenSize.setCaption(QStringLiteral("画面の領域は、1024 X 768 ﾋﾟｸｾﾙ を使用して下さい。"));
    lblGamenSize.setForeColor(tk::RGB(0, 192, 0));
    lblGamenSize.setBackStyle(0);
    lblGamenSize.setFontSize(8.25);
    lblGamenSize.setAutoSize(true);
    lblGamenSize.Move(tk::twipsToMm(7140), tk::twipsToMm(60));

    lblL_Moji.setVisible(false);
    lblL_Moji.setAutoSize(true);
    lblL_Moji.Move(tk::twipsToMm(13140), tk::twipsToMm(1320));

    mnu_Form_Read_Me.add(0, QStringLiteral("(ﾒﾆｭ-ﾊﾞｰ)"));
    mnu_Form_Read_Me.add(1, QStringLiteral("        <--- 戻る"));
    mnu_Form_Read_Me.add(2, QStringLiteral("     印刷"));
    mnu_Form_Read_Me.add(3, QStringLiteral("     終了"));
    mnu_Form_Read_Me.Click = [this](int index) { mnu_Form_Read_Me_Click(index); };

    // The window's own close control goes back, like the back entry.
    onClose = [this] { Unload(); };
}

// Hands drawing and printing back to the main window's surface only if they still point at this
// one, so they never reach a surface being destroyed. m_owner is null when the main window went
// first.
Form_Read_Me::~Form_Read_Me()
{
    if (m_owner && m_owner->PubObj == &canvas)
        m_owner->PubObj = &m_owner->canvas;
}

void Form_Read_Me::Form_Load()
{
    // The explanation's surface becomes the drawing target before the window shows.
    m_owner->PubObj = &canvas;
    Show();
    // The caption joins the owner's ProgName and OwnerLabel with twenty spaces between them.
    setCaption(QStringLiteral("C:\\ZW\\") + m_owner->ProgName + QStringLiteral("    Form_Read_Me") +
               QString(20, QLatin1Char(' ')) + m_owner->OwnerLabel);
    Move(0, 0, 30000, 20000);
    lblL_Moji.setLeft(500);
}

void Form_Read_Me::mnu_Form_Read_Me_Click(int Index)
{
    switch (Index) {
    case 1:
        Unload();
        break;
    case 2:
        lblGamenSize.setVisible(false);
        // This window, even if a level was chosen on the main window meanwhile.
        m_owner->PubObj = &canvas;
        Print_Page(canvas, m_owner->pageHeader(), m_owner->AssistMode);
        break;
    case 3:
        tk::End();
    default:
        break;
    }
}

// Clearing the owner's pointer makes the next Read_Me_Show build a new window. Deletion waits for
// the event loop because Unload runs from this window's own menu and close handlers.
void Form_Read_Me::Unload()
{
    if (m_owner) {
        if (m_owner->ReadMeForm == this)
            m_owner->ReadMeForm = nullptr;
        m_owner->PubObj = &m_owner->canvas;
    }
    hide();
    deleteLater();
    if (m_owner)
        m_owner->Show();
}

void Form1::Read_Me_Show()
{
    // An open explanation window is reused, and with delete-on-close turned off only Unload
    // deletes it.
    if (!ReadMeForm) {
        ReadMeForm = new Form_Read_Me(*this);
        ReadMeForm->setAttribute(Qt::WA_DeleteOnClose, false);
        ReadMeForm->Form_Load();
    }
    // Set on every call, including when the window already existed and Form_Load did not run.
    PubObj = &ReadMeForm->canvas;
    ReadMeForm->Show();
    ReadMeForm->lblL_Moji.setForeColor(static_cast<qint64>(Color_No(0)));
    // The explanation, ending with the contact address, is written on each call.
    Read_Me_Write(ReadMeForm->canvas, ContactAddress());
}
