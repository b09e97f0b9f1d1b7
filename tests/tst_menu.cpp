// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu and the timed wait.
#include "Drill.h"
#include "app/Application.h"
#include "toolkit/WaitT.h"

#include <QAction>

#include <cmath>
#include <QCloseEvent>
#include <QMenuBar>

using namespace Mod_Pub_1;

// Each private slot is one test, and a slot ending in _data fills the rows for the slot of the
// same name, which it reads back with QFETCH.
class TestMenu : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase once before the first test, so the setup runs a single time for
    // every Drill built below.
    void initTestCase() { Kirimo_Setup(); }

    // The menu bar must hold only plain commands without submenus, so all captions sit side by
    // side in the bar, in this order.
    void captionsSideBySide()
    {
        Drill d;
        QStringList captions;
        for (QAction *a : d.form.menuBar()->actions()) {
            captions << a->text();
            QVERIFY(!a->menu());
        }
        QCOMPARE(captions, (QStringList{QStringLiteral("(ﾒﾆｭｰ ﾊﾞｰ)"), QStringLiteral("        Sample"),
                                        QStringLiteral("        印刷"), QStringLiteral("        終了"),
                                        QStringLiteral("        1度は読んで下さい")}));
        // The menu pairs each caption, in order, with an index. action(n) and MnuForm1_Click(n)
        // below take these indexes, so 2 and 3 name no command.
        QCOMPARE(d.form.MnuForm1.indexes(), (std::vector<int>{0, 1, 4, 5, 6}));
    }

    // The command toggles the mode, so an odd number of clicks leaves assist on and an even number
    // leaves it off.
    void assistSwitch_data()
    {
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("on");
        QTest::newRow("once") << 1 << true;
        QTest::newRow("twice") << 2 << false;
        QTest::newRow("three times") << 3 << true;
    }
    void assistSwitch()
    {
        QFETCH(int, clicks);
        QFETCH(bool, on);
        Drill d;
        for (int i = 0; i < clicks; ++i)
            d.form.MnuForm1.action(0)->trigger();
        QCOMPARE(d.form.AssistMode, on ? True : False);
        QCOMPARE(d.form.lblZW.Visible(), on);
        // The mark keeps its place at 1.0, 1.5 however often the mode flips.
        QCOMPARE(d.form.lblZW.Left(), 1.0);
        QCOMPARE(d.form.lblZW.Top(), 1.5);
    }

    void sample_data()
    {
        QTest::addColumn<int>("before"); // level chosen before, 0 for none
        QTest::newRow("from no level") << 0;
        QTest::newRow("from level 3") << 3;
        QTest::newRow("from level 1") << 1;
    }
    // Sample always gives a fresh level 1 sheet of 16 problems, whatever level was chosen before.
    void sample()
    {
        QFETCH(int, before);
        Drill d;
        QList<int> previous;
        // With no level before, previous stays empty, so only the rows with a level show that new
        // numbers were drawn.
        if (before) {
            d.choose(before);
            d.answerWrong();
            for (int p = 1; p <= d.form.drill.nMondai; ++p)
                previous << d.form.drill.M_[p][1] << d.form.drill.M_[p][2];
        }
        d.form.MnuForm1.action(1)->trigger();
        QCOMPARE(d.form.drill.nLevel, short(1));
        QCOMPARE(d.form.drill.nMondai, short(16));
        for (int i = 1; i <= 4; ++i) {
            // The chosen button reads -1 and has fore colour 255, while the others read 0.
            QCOMPARE(d.form.optLevel[i]->Value(), i == 1 ? -1 : 0);
            QCOMPARE(d.form.optLevel[i]->ForeColor(), i == 1 ? qint64(255) : qint64(0));
        }
        QCOMPARE(int(d.form.drawn().lines().size()), 5 + 5); // one grid, not two
        QCOMPARE(d.form.drill.nCalc, 0);
        // Column 8 carries the wrong-answer mark, so the first problem starts unmarked.
        QCOMPARE(d.form.drill.M_[1][8], short(0));
        QVERIFY(d.form.txtK.Visible());
        QList<int> now;
        for (int p = 1; p <= 16; ++p)
            now << d.form.drill.M_[p][1] << d.form.drill.M_[p][2];
        QVERIFY(now != previous);
    }

    // Sixteen wrong answers finish the calculation round of level 1, so the end command arrives
    // during the correction round.
    void endEntry()
    {
        Drill d;
        d.choose(1);
        for (int p = 1; p <= 16; ++p)
            d.answerWrong(); // in the middle of the correction round
        // The handler itself: the end hook of the tests throws, and an exception
        // must not unwind through Qt's own code.
        QVERIFY(endsProgram([&d] { d.form.MnuForm1_Click(5); }));
        // The end hook runs exactly once and no message box comes first.
        QCOMPARE(d.h.ends, 1);
        QVERIFY(d.h.messages.empty());
    }

    // A close event sent straight to the window must take the same ending path as the menu
    // command.
    void closingTheWindowEnds()
    {
        Drill d;
        QCloseEvent close;
        QVERIFY(endsProgram([&d, &close] { QCoreApplication::sendEvent(&d.form, &close); }));
    }

    // The clock counts seconds since midnight. With steps of 0.7 s, 7 steps reach 4.9 s and the
    // 8th reaches 5.6 s, so that row takes 8 yields. Zero and negative waits never yield.
    void wait_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<float>("seconds");
        QTest::addColumn<double>("step"); // the clock moves this much at each yield
        QTest::addColumn<int>("yields");
        QTest::newRow("5 s") << 100.0 << 5.0f << 1.0 << 5;
        QTest::newRow("5 s, uneven steps") << 100.0 << 5.0f << 0.7 << 8;
        QTest::newRow("0 s") << 100.0 << 0.0f << 1.0 << 0;
        QTest::newRow("negative") << 100.0 << -2.0f << 1.0 << 0;
        QTest::newRow("across midnight") << 86398.0 << 5.0f << 1.0 << 5;
        QTest::newRow("to midnight exactly") << 86395.0 << 5.0f << 1.0 << 5;
    }
    void wait()
    {
        QFETCH(double, start);
        QFETCH(float, seconds);
        QFETCH(double, step);
        QFETCH(int, yields);
        Harness h;
        h.clock = start;
        QList<int> asked;
        // Each yield moves the clock and wraps it at 86400. After more than 100 yields the
        // callback throws, which turns a wait that never ends into a failure of endsProgram.
        h.onYield = [&h, &asked, step](int maxWaitMs) {
            asked << maxWaitMs;
            h.clock += step;
            if (h.clock >= 86400)
                h.clock -= 86400;
            if (h.yields > 100)
                throw Ended{}; // a wait that would never end
        };
        // Wait_T must return normally, so endsProgram has to see no Ended thrown.
        QVERIFY(!endsProgram([seconds] { Wait_T(seconds); }));
        QCOMPARE(h.yields, yields);
        // Each yield sleeps at most until the time is up, and never not at all.
        for (int ms : asked)
            QVERIFY(ms >= 1 && ms <= std::ceil(seconds * 1000));
    }

    // A menu command fired from inside a yield runs at once, and the wait still lasts its full 3
    // s.
    void commandsRunDuringAWait()
    {
        Drill d;
        d.choose(2);
        d.h.onYield = [&d](int) {
            if (d.h.yields == 2)
                d.form.MnuForm1.action(1)->trigger(); // Sample, from inside the wait
            d.h.clock += 1;
        };
        Wait_T(3);
        QCOMPARE(d.form.drill.nLevel, short(1));
        // Three yields of 1 s each: the command neither shortens nor lengthens the wait.
        QCOMPARE(d.h.yields, 3);
    }
};

QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
