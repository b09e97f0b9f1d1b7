// After the last answer: counting the wrong ones, the correction round that
// asks each until it is right, and the results.
#include "app/Form1.h"

using namespace Mod_Pub_1;

// An answer counts as wrong when its column 8 holds -1. With none wrong, the all-correct captions
// go straight to Name_Show, skipping Result_Show, so no score or correction time is shown.
void Form1::Mark_Check()
{
    nMiss = 0;
    for (int i = 1; i <= nMondai; ++i)
        if (M_[i][8] == -1)
            ++nMiss;
    if (nMiss == 0) {
        lblRem[1]->setCaption(QStringLiteral("全問 正解"));
        lblRem[2]->setCaption(QStringLiteral("よく出来ました"));
        lblRem[4]->setCaption(QString());
        lblRem[11]->setCaption(QString());
        lblRem[12]->setCaption(QString());
        Name_Show();
        return;
    }
    Corr_Ask();
}

// Each call counts as one more confirmation in nCalc and marks every wrong problem red and
// underlined.
void Form1::Corr_Ask()
{
    ++nCalc;
    if (AssistMode == True)
        lblRem[12]->setCaption(QStringLiteral("nCalc =") + tk::SignedBlank(nCalc));
    lblRem[1]->setCaption(QStringLiteral("赤字は答えが間違っています"));
    lblRem[2]->setCaption(QStringLiteral("正解を入れて下さい"));

    int lowest = 0;
    // The loop runs downward, so lowest ends on the smallest wrong index.
    for (int i = nMondai; i >= 1; --i)
        if (M_[i][8] == -1) {
            lblM[i]->setForeColor(static_cast<qint64>(Color_No(1)));
            lblM[i]->setFontUnderline(true);
            lowest = i;
        }
    if (lowest == 0) {
        Result_Show();
        return;
    }

    iM = static_cast<short>(lowest);
    lblM[0]->setVisible(true);
    lblM[0]->setCaption(MS_[iM][0]);
    // The answer box is placed just after the problem's caption plus one blank, measured at the
    // label's font size.
    txtK.setLeft(lblM[0]->Left() + L_Moji(static_cast<float>(lblM[0]->FontSize()), MS_[iM][0] + QLatin1Char(' ')));
    txtK.setVisible(true);
    txtK.SetFocus();
    // The correction time covers the whole round: its clock starts at the
    // round's first question.
    if (nCalc == nMondai + 1)
        Corr_Start = tk::Timer();
}

void Form1::Result_Show()
{
    txtK.setVisible(false);
    // With 20 problems and 3 wrong, the score is 17 * 100 / 20 = 85.
    const float score = Pround((nMondai - nMiss) * 100.0 / nMondai, 0);
    lblRem[1]->setCaption(QStringLiteral("点数 = ") + tk::PlainText(score));
    lblRem[2]->setCaption(QStringLiteral("ｱﾝﾀﾞｰﾗｲﾝのあるものは 訂正前に間違っていたものです"));
    // Correction time per wrong problem: for example, 30 s over 3 wrong answers gives 10.
    const float perProblem = Pround(Clock_Span(Corr_Start, tk::Timer()) / nMiss, 2);
    lblRem[4]->setCaption(QStringLiteral("1問 訂正時間 (sec) = ") + tk::PlainText(perProblem));
    Corr_Time = perProblem;
    lblRem[11]->setCaption(QString());
    lblRem[12]->setCaption(QString());
    Name_Show();
}

// The date label sits 6 units above the name box. SheetFinished is called only when one is set.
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
    if (SheetFinished)
        SheetFinished();
}
