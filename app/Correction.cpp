// SPDX-License-Identifier: GPL-3.0-or-later
// After the last answer: counting the wrong ones, the correction round that
// asks each until it is right, and the results.
#include "Form1.h"
#include "Speech.h"
#include "draw/Palette.h"
#include "draw/TextPlacement.h"

using namespace Mod_Pub_1;

// drill.markCheck counts the wrong answers. With none, the phase is Finished and the sheet ends at
// once with praise; otherwise the correction round starts.
void Form1::Mark_Check()
{
    drill.markCheck();
    if (drill.phase() == Phase::Finished) {
        lblRem[1]->setCaption(QStringLiteral("全問 正解"));
        lblRem[2]->setCaption(QStringLiteral("よく出来ました"));
        // No correction round took place, so its time line and the assist counts are cleared.
        lblRem[4]->setCaption(QString());
        lblRem[11]->setCaption(QString());
        lblRem[12]->setCaption(QString());
        Name_Show();
        return;
    }
    Corr_Ask();
}

void Form1::Corr_Ask()
{
    // The index of the next problem to correct, or 0 when every wrong one has been put right.
    const int iM = drill.corrAsk(tk::Timer());
    if (AssistMode == True)
        lblRem[12]->setCaption(QStringLiteral("nCalc =") + tk::SignedBlank(drill.nCalc));
    lblRem[1]->setCaption(QStringLiteral("赤字は答えが間違っています"));
    lblRem[2]->setCaption(QStringLiteral("正解を入れて下さい"));

    // Every problem drill.wrong reports is turned red and underlined, and the underline stays
    // through the results.
    for (int i = drill.nMondai; i >= 1; --i)
        if (drill.wrong(i)) {
            lblM[i]->setForeColor(static_cast<qint64>(Color_No(1)));
            lblM[i]->setFontUnderline(true);
        }
    if (iM == 0) {
        Result_Show();
        return;
    }

    const QString &problem = drill.text(iM);
    lblM[0]->setVisible(true);
    lblM[0]->setCaption(problem);
    // The answer box sits just after the prompt's measured text plus one space.
    txtK.setLeft(lblM[0]->Left() + L_Moji(static_cast<float>(lblM[0]->FontSize()), problem + QLatin1Char(' ')));
    txtK.setVisible(true);
    txtK.SetFocus();
    Speech::Ask(*this);
}

void Form1::Result_Show()
{
    txtK.setVisible(false);
    lblRem[1]->setCaption(QStringLiteral("点数 = ") + tk::PlainText(drill.score()));
    lblRem[2]->setCaption(QStringLiteral("ｱﾝﾀﾞｰﾗｲﾝのあるものは 訂正前に間違っていたものです"));
    // Kept on the form, where the record keeper reads it.
    Corr_Time = drill.corrPerProblem(tk::Timer());
    lblRem[4]->setCaption(QStringLiteral("1問 訂正時間 (sec) = ") + tk::PlainText(Corr_Time));
    lblRem[11]->setCaption(QString());
    lblRem[12]->setCaption(QString());
    Name_Show();
}

void Form1::Name_Show()
{
    txtName.setVisible(true);
    tk::Label &date = *lblRem[13];
    date.setFontSize(12);
    date.setLeft(txtName.Left());
    date.setTop(txtName.Top() - 6);
    date.setVisible(true);
    date.setCaption(tk::Date());
    Sousa(QStringLiteral("End"));
    Speech::Results(*this);
    // Empty when no record keeper is attached.
    if (SheetFinished)
        SheetFinished();
}
