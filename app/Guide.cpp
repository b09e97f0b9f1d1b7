// SPDX-License-Identifier: GPL-3.0-or-later
// The guide across the top of the window: what to do next.
#include "Form1.h"
#include "Speech.h"

using namespace Mod_Pub_1;

// Focus first goes to the box kept out of view, so no visible box takes keys while the guide
// shows. An unknown key is reported in a message box, and then tk::Fail is called.
void Form1::Sousa(const QString &key)
{
    txtEsc.SetFocus();
    QString line[7];
    if (key == QLatin1String("Level")) {
        line[1] = QStringLiteral("ﾚﾍﾞﾙ") + QStringLiteral(" を 指定して下さい");
        line[3] = QStringLiteral("ﾏｳｽの矢印を ") + QStringLiteral("ﾚﾍﾞﾙ") +
                  QStringLiteral(" の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい");
    } else if (key == QLatin1String("End")) {
        line[1] = QStringLiteral("レベル の変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか") + QStringLiteral(" を ｸﾘｯｸして下さい");
    } else {
        tk::MsgBox(key + QStringLiteral(" の 文字が ない"), tk::vbCritical, QStringLiteral("Private Sub Sousa"));
        tk::Fail();
    }
    lblSousa[0]->setVisible(true);
    for (int b = 1; b <= 6; ++b) {
        lblSousa[b]->setVisible(false);
        lblSousa[b]->setCaption(line[b]);
        if (!line[b].trimmed().isEmpty())
            lblSousa[b]->setVisible(true);
    }
    Speech::Guide(*this);
}
