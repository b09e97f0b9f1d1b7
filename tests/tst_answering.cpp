// SPDX-License-Identifier: GPL-3.0-or-later
// Answering, marking, the correction round and the results.
#include "Drill.h"
#include "app/Application.h"
#include "toolkit/Units.h"
#include "marking/AnswerReading.h"

#include <QInputMethodEvent>

using namespace Mod_Pub_1;

namespace {

// Labels 1 and 2 show the first two texts while wrong answers wait to be corrected. Label 2 shows
// the third once the correction round has ended.
const QString kWrongLine1 = QStringLiteral("赤字は答えが間違っています");
const QString kWrongLine2 = QStringLiteral("正解を入れて下さい");
const QString kUnderlineNote = QStringLiteral("ｱﾝﾀﾞｰﾗｲﾝのあるものは 訂正前に間違っていたものです");

} // namespace

// Each test builds a fresh Drill, clicks a level and answers through the answer box, then reads
// the drill's tables and the labels. In M_, column 4 holds the right answer and column 6 what was
// recorded. Column 8 holds -1 while an answer is wrong.
class TestAnswering : public QObject
{
    Q_OBJECT
private slots:
    // Kirimo_Setup runs once, before any test builds a form.
    void initTestCase() { Kirimo_Setup(); }

    // Halves round to even (6.5 gives 6, 7.5 gives 8), and blanks anywhere are dropped. Reading
    // stops at the first character that cannot continue a number, so text with no number reads 0.
    // A value outside a short is clamped to its nearer end, with inRange false.
    void reading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("inRange");
        QTest::newRow("plain") << QStringLiteral("12") << 12 << true;
        QTest::newRow("half to even, down") << QStringLiteral("6.5") << 6 << true;
        QTest::newRow("half to even, up") << QStringLiteral("7.5") << 8 << true;
        QTest::newRow("not a half") << QStringLiteral("6.51") << 7 << true;
        QTest::newRow("letters after") << QStringLiteral("12abc") << 12 << true;
        QTest::newRow("blank inside") << QStringLiteral("1 2") << 12 << true;
        QTest::newRow("blanks around") << QStringLiteral("  42 ") << 42 << true;
        QTest::newRow("letters only") << QStringLiteral("abc") << 0 << true;
        QTest::newRow("empty") << QString() << 0 << true;
        QTest::newRow("one blank") << QStringLiteral(" ") << 0 << true;
        QTest::newRow("negative") << QStringLiteral("-5") << -5 << true;
        QTest::newRow("sign apart") << QStringLiteral("- 5") << -5 << true;
        QTest::newRow("lone sign") << QStringLiteral("-") << 0 << true;
        QTest::newRow("point first") << QStringLiteral(".6") << 1 << true;
        QTest::newRow("second point stops") << QStringLiteral("1.2.3") << 1 << true;
        QTest::newRow("exponent") << QStringLiteral("1e2") << 100 << true;
        QTest::newRow("exponent without digits") << QStringLiteral("3e") << 3 << true;
        QTest::newRow("full-width digits") << QStringLiteral("１２") << 12 << true;
        QTest::newRow("full-width minus and point") << QStringLiteral("－７．５") << -8 << true;
        QTest::newRow("ideographic space") << QStringLiteral("１\u3000２") << 12 << true;
        QTest::newRow("largest") << QStringLiteral("32767") << 32767 << true;
        QTest::newRow("smallest") << QStringLiteral("-32768") << -32768 << true;
        QTest::newRow("just above") << QStringLiteral("32768") << 32767 << false;
        QTest::newRow("just below") << QStringLiteral("-32769") << -32768 << false;
        QTest::newRow("huge") << QStringLiteral("99999999999999999999999") << 32767 << false;
        QTest::newRow("overflowing exponent") << QStringLiteral("1e999") << 32767 << false;
    }
    void reading()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(bool, inRange);
        const Answer a = Answer_Read(text);
        QCOMPARE(int(a.value), value);
        QCOMPARE(a.inRange, inRange);
    }

    // After a right answer, the line shows the problem text and the answer in black. The next
    // problem turns red (255) and becomes the prompt in label 0. The answer box empties, moves to
    // just after the prompt and keeps the focus.
    void eachEnterRecordsAndMovesOn()
    {
        Drill d;
        d.choose(1);
        const short right1 = d.form.drill.M_[1][4];
        d.answer(QString::number(right1));
        QCOMPARE(d.form.drill.M_[1][6], right1);
        QCOMPARE(d.form.drill.M_[1][8], short(0));
        QCOMPARE(d.problem(1).Caption(), d.form.drill.MS_[1][0] + QString::number(right1));
        QCOMPARE(d.problem(1).ForeColor(), qint64(0));
        QCOMPARE(d.form.drill.iM, short(2));
        QCOMPARE(d.form.drill.nCalc, 1);
        QCOMPARE(d.problem(2).ForeColor(), qint64(255));
        QCOMPARE(d.problem(0).Caption(), d.form.drill.MS_[2][0]);
        QVERIFY(d.form.txtK.Text().isEmpty());
        // The left edge is 57 mm, plus the prompt's width in a bold 14-point font, plus 3 mm.
        QCOMPARE(d.form.txtK.Left(), 57 + tk::textWidthMm(tk::makeFont(14, true), d.form.drill.MS_[2][0]) + 3);
        QCOMPARE(d.form.txtK.Top(), 38.5);
        QVERIFY(d.form.txtK.hasFocus());

        // The value is read without the blank and the letters, but the line shows the text as
        // typed. Whether 12 is right depends on the drawn problem.
        d.answer(QStringLiteral("1 2abc")); // recorded as 12, shown as typed
        QCOMPARE(d.form.drill.M_[2][6], short(12));
        QCOMPARE(d.form.drill.M_[2][8], d.form.drill.M_[2][4] == 12 ? short(0) : short(-1));
        QCOMPARE(d.problem(2).Caption(), d.form.drill.MS_[2][0] + QStringLiteral("1 2abc"));

        d.answer(QStringLiteral("１２")); // full-width, shown as typed
        QCOMPARE(d.form.drill.M_[3][6], short(12));
        QCOMPARE(d.problem(3).Caption(), d.form.drill.MS_[3][0] + QStringLiteral("１２"));

        // 40000 does not fit in a short, so it is marked wrong instead of ending the program.
        d.answer(QStringLiteral("40000")); // too large to hold: wrong, and the drill goes on
        QCOMPARE(d.form.drill.M_[4][8], short(-1));
        QCOMPARE(d.form.drill.iM, short(5));
        QCOMPARE(d.h.ends, 0);
    }

    // Keys other than Enter only edit the box. The keypad Enter answers just as Return does.
    void otherKeysOnlyType()
    {
        Drill d;
        d.choose(1);
        QTest::keyClicks(d.form.txtK.lineEdit(), QStringLiteral("7a "));
        QCOMPARE(d.form.txtK.Text(), QStringLiteral("7a "));
        QCOMPARE(d.form.drill.nCalc, 0);
        QTest::keyClick(d.form.txtK.lineEdit(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(d.form.drill.nCalc, 1);
        QCOMPARE(d.problem(1).Caption(), d.form.drill.MS_[1][0] + QStringLiteral("7a "));
    }

    // Text committed by an input method lands in the box but is not an Enter, so nothing is
    // answered.
    void inputMethodCommitIsNotAnEnter()
    {
        Drill d;
        d.choose(1);
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("１２"));
        QCoreApplication::sendEvent(d.form.txtK.lineEdit(), &commit);
        QCOMPARE(d.form.txtK.Text(), QStringLiteral("１２"));
        QCOMPARE(d.form.drill.nCalc, 0);
        // The box asks an input method for plain digits, and filters nothing.
        const Qt::InputMethodHints hints = d.form.txtK.lineEdit()->inputMethodHints();
        QVERIFY(hints.testFlag(Qt::ImhPreferNumbers) && hints.testFlag(Qt::ImhPreferLatin));
        QVERIFY(!hints.testFlag(Qt::ImhDigitsOnly));
        QVERIFY(!d.form.txtK.lineEdit()->validator());
    }

    // With assist off, an empty answer is recorded as 0 and marked wrong. With assist on, it is
    // taken as the right answer, shown as a blank and the answer. A single blank is not empty: it
    // reads 0 and is wrong even with assist on.
    void emptyAnswer_data()
    {
        QTest::addColumn<bool>("assist");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("shown"); // after the problem text; "K" stands for " " + the answer
        QTest::newRow("empty, assist off") << false << QString() << false << QString();
        QTest::newRow("empty, assist on") << true << QString() << true << QStringLiteral("K");
        QTest::newRow("one blank, assist on") << true << QStringLiteral(" ") << false << QStringLiteral(" ");
    }
    void emptyAnswer()
    {
        QFETCH(bool, assist);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QFETCH(QString, shown);
        Drill d;
        d.form.AssistMode = assist ? True : False;
        d.choose(1);
        const short k = d.form.drill.M_[1][4];
        d.answer(typed);
        QCOMPARE(d.form.drill.M_[1][6], right ? k : short(0));
        QCOMPARE(d.form.drill.M_[1][8], right ? short(0) : short(-1));
        if (shown == QLatin1String("K"))
            shown = QLatin1Char(' ') + QString::number(k);
        QCOMPARE(d.problem(1).Caption(), d.form.drill.MS_[1][0] + shown);
    }

    // Size in points, and left and top in mm, for each status label after one answer.
    void statusLabels()
    {
        Drill d;
        d.choose(1);
        d.answerRight();
        const struct {
            int index;
            double size, left, top;
            qint64 color;
        } expected[] = {{1, 12, 40, 15, 255}, {2, 11, 40, 26, 255}, {3, 11, 140, 10, 0},
                        {4, 11, 140, 18, 0},  {11, 10, 225, 5, 16711680}, {12, 10, 220, 10, 16711680}};
        for (const auto &e : expected) {
            const tk::Label &l = *d.form.lblRem[e.index];
            QCOMPARE(l.FontSize(), e.size);
            QCOMPARE(l.Left(), e.left);
            QCOMPARE(l.Top(), e.top);
            QCOMPARE(l.ForeColor(), e.color);
            QVERIFY(l.Visible());
        }
        QVERIFY(d.form.lblRem[1]->FontBold() && !d.form.lblRem[3]->FontBold());
        // Assist off: the number of the problem just answered.
        QCOMPARE(d.rem(11), QStringLiteral("iM = 1"));
        QCOMPARE(d.rem(12), QStringLiteral("nCalc = 1"));
        QVERIFY(d.rem(1).isEmpty() && d.rem(3).isEmpty());

        // With assist on, label 11 names the problem now asked: after problem 2 is answered, it
        // shows 3.
        d.form.AssistMode = True;
        d.answerRight();
        QCOMPARE(d.rem(11), QStringLiteral("iM = 3")); // the problem now asked
    }

    // Label 3 shows the span from the first Enter to the sixteenth, divided by 16. 40 s gives 2.5,
    // 50 s gives 3.125, shown as 3.13, and 86390 to 30 across midnight is also 40 s.
    void calculationTime_data()
    {
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("last");
        QTest::addColumn<QString>("shown");
        QTest::newRow("40 s over 16") << 100.0 << 140.0 << QStringLiteral("2.5");
        QTest::newRow("rounded to 2 decimals") << 100.0 << 150.0 << QStringLiteral("3.13");
        QTest::newRow("across midnight") << 86390.0 << 30.0 << QStringLiteral("2.5");
    }
    void calculationTime()
    {
        QFETCH(double, first);
        QFETCH(double, last);
        QFETCH(QString, shown);
        Drill d;
        d.choose(1);
        d.h.clock = first;
        d.answerRight();
        // The clock for the middle answers does not change the result; only the first and last
        // readings do.
        d.h.clock = (first + last) / 2;
        for (int i = 2; i < 16; ++i)
            d.answerRight();
        d.h.clock = last;
        d.answerRight();
        QCOMPARE(d.rem(3), QStringLiteral("1問 計算時間 (sec) = ") + shown);
    }

    // A sheet with no wrong answer ends at once, with praise in labels 1 and 2 and no correction
    // round. Every line is black and not underlined. The name box appears with the date part of
    // the harness text beside it.
    void allRight()
    {
        Drill d;
        d.h.now = QStringLiteral("2025/05/01 12:00:00");
        d.choose(1);
        for (int i = 0; i < 16; ++i)
            d.answerRight();
        QCOMPARE(d.rem(1), QStringLiteral("全問 正解"));
        QCOMPARE(d.rem(2), QStringLiteral("よく出来ました"));
        QVERIFY(d.rem(4).isEmpty() && d.rem(11).isEmpty() && d.rem(12).isEmpty());
        QVERIFY(!d.form.txtK.Visible());
        QCOMPARE(d.form.drill.nCalc, 16);
        for (int p = 1; p <= 16; ++p) {
            QCOMPARE(d.problem(p).ForeColor(), qint64(0));
            QVERIFY(!d.problem(p).FontUnderline());
        }
        // Name box, date and the closing guide.
        QVERIFY(d.form.txtName.Visible());
        QCOMPARE(d.rem(13), QStringLiteral("2025/05/01"));
        QCOMPARE(d.form.lblRem[13]->FontSize(), 12.0);
        QCOMPARE(d.form.lblRem[13]->Left(), 151.0);
        QCOMPARE(d.form.lblRem[13]->Top(), d.form.txtName.Top() - 6);
        QVERIFY(d.form.lblSousa[1]->Visible());
        QVERIFY(!d.form.lblSousa[3]->Visible());
        // The focus ends in the name box, where the next thing to type goes.
        QVERIFY(d.form.txtName.hasFocus());
    }

    // A row lists the problems answered wrong at first, those that also get one wrong correction,
    // and the score. Two wrong of 16 is 87.5%, shown as 88, and one wrong is 93.75%, shown as 94.
    void corrections_data()
    {
        QTest::addColumn<bool>("assist");
        QTest::addColumn<QList<int>>("wrong");   // problems answered wrong at first
        QTest::addColumn<QList<int>>("retries"); // wrong corrections, in the order asked
        QTest::addColumn<QString>("score");
        QTest::addColumn<QList<int>>("shownCalc"); // lblRem(12) after each correction Enter but the last
        QTest::newRow("one wrong") << false << QList<int>{5} << QList<int>{} << QStringLiteral("94") << QList<int>{};
        QTest::newRow("one wrong, a wrong correction")
            << false << QList<int>{5} << QList<int>{5} << QStringLiteral("94") << QList<int>{18};
        QTest::newRow("two wrong") << false << QList<int>{3, 14} << QList<int>{} << QStringLiteral("88")
                                   << QList<int>{18};
        QTest::newRow("two wrong, assist on")
            << true << QList<int>{3, 14} << QList<int>{14} << QStringLiteral("88") << QList<int>{19, 21};
    }
    void corrections()
    {
        QFETCH(bool, assist);
        QFETCH(QList<int>, wrong);
        QFETCH(QList<int>, retries);
        QFETCH(QString, score);
        QFETCH(QList<int>, shownCalc);
        Drill d;
        d.form.AssistMode = assist ? True : False;
        d.choose(1);
        // The clock reads 1000 for every first answer and 1030 for every correction. So the
        // correction time is 30 s over the number of wrong problems, however many retries there
        // are.
        d.h.clock = 1000;
        for (int p = 1; p <= 16; ++p) {
            if (wrong.contains(p))
                d.answerWrong();
            else
                d.answerRight();
        }
        QCOMPARE(d.form.drill.nMiss, short(wrong.size()));
        // Once a correction round follows the sheet, nCalc is 17, not the 16 of an all-right
        // sheet.
        QCOMPARE(d.form.drill.nCalc, 17);
        QCOMPARE(d.rem(1), kWrongLine1);
        QCOMPARE(d.rem(2), kWrongLine2);
        for (int p = 1; p <= 16; ++p) {
            QCOMPARE(d.problem(p).FontUnderline(), wrong.contains(p));
            QCOMPARE(d.problem(p).ForeColor(), wrong.contains(p) ? qint64(255) : qint64(0));
        }
        // The round starts at the lowest wrong problem, which becomes the prompt.
        QCOMPARE(int(d.form.drill.iM), wrong.first());
        QCOMPARE(d.problem(0).Caption(), d.form.drill.MS_[wrong.first()][0]);
        QVERIFY(d.form.txtK.Visible() && d.form.txtK.hasFocus());
        // Measured in the window's face at the prompt's size, as single precision.
        QCOMPARE(d.form.txtK.Left(),
                 57 + double(float(tk::textWidthMm(tk::makeFont(14), d.form.drill.MS_[wrong.first()][0] + QLatin1Char(' ')))));

        // Correct them, lowest first; a wrong correction asks the same again.
        QList<int> asked, shown;
        QList<int> toRetry = retries;
        d.h.clock = 1030;
        // The loop runs until the box hides and records each problem asked. A problem listed in
        // retries is answered wrong once. While the box stays open, the problem now asked must be
        // red.
        while (d.form.txtK.Visible()) {
            asked << d.form.drill.iM;
            if (toRetry.contains(d.form.drill.iM)) {
                toRetry.removeOne(d.form.drill.iM);
                d.answerWrong();
            } else {
                d.answerRight();
            }
            if (d.form.txtK.Visible()) {
                shown << d.rem(12).mid(7).toInt();
                QCOMPARE(d.problem(d.form.drill.iM).ForeColor(), qint64(255));
            }
        }
        // A wrong correction asks the same problem again at once, so each retried problem appears
        // twice in a row.
        QList<int> expectedAsked;
        for (int p : wrong) {
            expectedAsked << p;
            if (retries.contains(p))
                expectedAsked << p;
        }
        QCOMPARE(asked, expectedAsked);
        QCOMPARE(shown, shownCalc);

        QCOMPARE(d.rem(1), QStringLiteral("点数 = ") + score);
        QCOMPARE(d.rem(2), kUnderlineNote);
        // With two wrong, 30 s / 2 shows as 15.
        QCOMPARE(d.rem(4), QStringLiteral("1問 訂正時間 (sec) = ") + QString::number(30.0 / wrong.size()));
        QVERIFY(d.rem(11).isEmpty() && d.rem(12).isEmpty());
        QVERIFY(!d.form.txtK.Visible());
        QVERIFY(d.form.txtName.Visible());
        for (int p = 1; p <= 16; ++p) {
            QCOMPARE(d.problem(p).ForeColor(), qint64(0));
            QCOMPARE(d.problem(p).FontUnderline(), wrong.contains(p));
            // Column 8 is cleared for every problem once the round ends. The underline still marks
            // the problems that were wrong at first.
            QCOMPARE(d.form.drill.M_[p][8], short(0));
        }
    }

    // The correction clock starts when the first round ends, not at the first correction. From 500
    // to 530 is 30 s over two problems, which gives 15.
    void correctionClockCoversTheWholeRound()
    {
        Drill d;
        d.choose(1);
        d.h.clock = 500;
        for (int p = 1; p <= 16; ++p)
            p == 2 || p == 7 ? d.answerWrong() : d.answerRight();
        d.h.clock = 520;
        d.answerRight(); // problem 2, 20 s after the round began
        d.h.clock = 530;
        d.answerRight(); // problem 7
        QCOMPARE(d.rem(4), QStringLiteral("1問 訂正時間 (sec) = 15"));
    }

    // From 86395 to 5 on the next day is 10 s, so the day's length is added back.
    void correctionAcrossMidnight()
    {
        Drill d;
        d.choose(1);
        d.h.clock = 86395;
        for (int p = 1; p <= 16; ++p)
            p == 1 ? d.answerWrong() : d.answerRight();
        d.h.clock = 5;
        d.answerRight();
        QCOMPARE(d.rem(4), QStringLiteral("1問 訂正時間 (sec) = 10"));
    }

    // nCalc must not wrap past 32767. Two wrong corrections from 32765 reach 32769, and the round
    // still ends with the score 94.
    void longCorrectionRoundDoesNotWrap()
    {
        Drill d;
        d.choose(1);
        for (int p = 1; p <= 16; ++p)
            p == 16 ? d.answerWrong() : d.answerRight();
        d.form.drill.nCalc = 32765; // as after some sixteen thousand wrong corrections
        d.answerWrong();
        d.answerWrong();
        QCOMPARE(d.form.drill.nCalc, 32769);
        QVERIFY(d.form.txtK.Visible());
        QCOMPARE(d.rem(1), kWrongLine1);
        d.answerRight();
        QCOMPARE(d.rem(1), QStringLiteral("点数 = 94"));
    }

    // Choosing another level mid-sheet starts over. The counts reset, problem 1 is asked, and
    // columns 6 and 8 are cleared for all 100 rows. Level 3 then holds 48 problems.
    void newLevelWhileAnswering()
    {
        Drill d;
        d.choose(2);
        for (int i = 0; i < 10; ++i)
            d.answerWrong();
        d.choose(3);
        QCOMPARE(d.form.drill.nCalc, 0);
        QCOMPARE(d.form.drill.iM, short(1));
        for (int p = 1; p <= 100; ++p) {
            QCOMPARE(d.form.drill.M_[p][6], short(0));
            QCOMPARE(d.form.drill.M_[p][8], short(0));
        }
        for (int i = 0; i < 48; ++i)
            d.answerRight();
        QCOMPARE(d.rem(1), QStringLiteral("全問 正解"));
    }
};

// QTEST_MAIN builds the application and runs each private slot, using the rows of its _data slot
// where there is one.
QTEST_MAIN(TestAnswering)
#include "tst_answering.moc"
