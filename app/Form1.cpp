// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form1.h"
#include "Form_Read_Me.h"
#include "Speech.h"
#include "toolkit/Units.h"

#include <QLineEdit>
#include <QRadioButton>

using tk::twipsToMm;

namespace {

// Places a control at its design position and size, given in twips.
template <class C> void design(C &c, double left, double top, double width = 0, double height = 0)
{
    c.Move(twipsToMm(left), twipsToMm(top));
    if (width > 0)
        c.setWidth(twipsToMm(width));
    if (height > 0)
        c.setHeight(twipsToMm(height));
}

std::unique_ptr<tk::Label> autoLabel(tk::Form &form, const QString &name, int index, double points)
{
    auto label = std::make_unique<tk::Label>(form, name, index);
    label->setFontSize(points);
    label->setAutoSize(true);
    return label;
}

} // namespace

Form1::Form1()
    : tk::Form(QStringLiteral("Form1")),
      txtEsc(*this, QStringLiteral("txtEsc")),
      txtName(*this, QStringLiteral("txtName")),
      txtK(*this, QStringLiteral("txtK")),
      fraLevel(*this, QStringLiteral("fraLevel")),
      lblTitle(*this, QStringLiteral("lblTitle")),
      lblZW(*this, QStringLiteral("lblZW")),
      lblL_Moji(*this, QStringLiteral("lblL_Moji")),
      Line2(*this, QStringLiteral("Line2"), 11580, -120, 11580, 14393, tk::RGB(0, 192, 192)),
      Line1(*this, QStringLiteral("Line1"), 0, 0, 11580, 0, tk::RGB(0, 192, 192)),
      MnuForm1(*this, QStringLiteral("MnuForm1")),
      canvas(*this)
{
    Move(60, 750, 19080, 14550);

    txtEsc.setBorder(false);
    // Typing there goes nowhere; read-only, it shows no cursor and so never
    // wakes the program to blink one.
    txtEsc.lineEdit()->setReadOnly(true);
    txtEsc.setBackColor(tk::RGB(255, 0, 0));
    txtEsc.setForeColor(tk::RGB(255, 255, 255));
    design(txtEsc, 13440, 2880, 105, 135);

    txtName.setVisible(false);
    txtName.setFontSize(14.25);
    txtName.setCentered(true);
    txtName.setText(QStringLiteral("氏名"));
    design(txtName, 11700, 9420, 2295, 435);
    txtName.lineEdit()->setAccessibleName(QStringLiteral("氏名"));

    txtK.setVisible(false);
    txtK.setFontSize(14.25);
    txtK.setCentered(true);
    // Wide enough for three full-width digits, as a paste may bring them;
    // typed digits arrive half-width.
    design(txtK, 4740, 900, 975, 375);
    txtK.lineEdit()->setAccessibleName(QStringLiteral("答え"));
    // Ask an input method for plain digits; every key is still typed as is.
    txtK.lineEdit()->setInputMethodHints(Qt::ImhPreferNumbers | Qt::ImhPreferLatin | Qt::ImhNoPredictiveText);
    // Input methods ignore those hints: keep them out of the answer box, so a
    // child with Japanese input left on types digits and one Enter confirms.
    txtK.setInputMethodEnabled(false);
    txtK.KeyPress = [this](int key) { txtK_KeyPress(key); };

    fraLevel.setCaption(QStringLiteral("レベル"));
    fraLevel.setForeColor(tk::RGB(128, 128, 255));
    fraLevel.setFont(11.25, true);
    design(fraLevel, 360, 360, 855, 1275);

    static constexpr double kOptTop[] = {0, 300, 540, 780, 1020};
    for (int i = 1; i <= 4; ++i) {
        optLevel[i] = std::make_unique<tk::OptionButton>(*this, QStringLiteral("optLevel"), i, &fraLevel);
        optLevel[i]->setCaption(QString::number(i));
        optLevel[i]->setFont(11.25, true);
        design(*optLevel[i], 120, kOptTop[i], 600, 240);
        optLevel[i]->button()->setAccessibleName(QStringLiteral("レベル %1").arg(i));
        optLevel[i]->Click = [this](int index) { optLevel_Click(index); };
    }

    lblTitle.setForeColor(tk::RGB(255, 0, 0));
    lblTitle.setAlignment(tk::Label::RightJustify);
    lblTitle.setBackStyle(0);
    lblTitle.setFontSize(9.75);
    lblTitle.setFontBold(true);
    lblTitle.setAutoSize(true);
    design(lblTitle, 10500, 240);

    for (int i = 0; i <= 100; ++i) {
        lblM[i] = autoLabel(*this, QStringLiteral("lblM"), i, 9.75);
        lblM[i]->setVisible(false);
    }
    for (int i = 0; i <= 9; ++i) {
        lblSousa[i] = autoLabel(*this, QStringLiteral("lblSousa"), i, 8.25);
        lblSousa[i]->setVisible(false);
    }

    lblZW.setVisible(false);
    lblZW.setCaption(QStringLiteral("●"));
    lblZW.setForeColor(tk::RGB(128, 255, 128));
    lblZW.setBackStyle(0);
    lblZW.setFontSize(8.25);
    design(lblZW, 0, 0, 135, 135);

    for (int i = 0; i <= 20; ++i)
        lblRem[i] = autoLabel(*this, QStringLiteral("lblRem"), i, 9.75);

    lblL_Moji.setVisible(false);
    lblL_Moji.setAutoSize(true);

    MnuForm1.add(0, QStringLiteral("(ﾒﾆｭｰ ﾊﾞｰ)"));
    MnuForm1.add(1, QStringLiteral("        Sample"));
    MnuForm1.add(4, QStringLiteral("        印刷"));
    MnuForm1.add(5, QStringLiteral("        終了"));
    MnuForm1.add(6, QStringLiteral("        1度は読んで下さい"));
    MnuForm1.Click = [this](int index) { MnuForm1_Click(index); };

    // Closing the main window ends the drill, like the end entry.
    onClose = [] { tk::End(); };

    Speech::Setup(*this);
}

Form1::~Form1()
{
    // The explanation window refers to this one.
    delete ReadMeForm.data();
}
