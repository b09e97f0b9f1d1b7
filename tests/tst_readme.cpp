// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation window: its text, its menu, and coming back to the drill.
#include "Drill.h"
#include "app/Application.h"
#include "toolkit/Units.h"
#include "app/Form_Read_Me.h"

#include <QAction>
#include <QMenuBar>

using namespace Mod_Pub_1;

namespace {

// One expected drawn line: its text, its color as an integer, whether it is bold, and its font
// size; a null text stands for the contact line.
struct Expected {
    const char *text;
    qint64 color;
    bool bold;
    double size;
};

// The nineteen lines appear in the order they are drawn, and index i is compared with the i-th
// drawn text.
const Expected kLines[] = {
    {"パソコン上で脳のKirimoをするプログラム です", 16711680, true, 11},
    {"ストップウオッチ機能 が付いています。", 255, false, 11},
    {"計算の１問あたり所要時間と、訂正の１問あたり所要時間を表示します。", 0, false, 11},
    {"計算時のミスをした答えが判ります。", 255, false, 11},
    {"計算の所要時間は 各人の能力として 評価されます。", 0, false, 11},
    {"然し いくら早くても 答えが間違っていてはだめです。", 0, false, 11},
    {"筆算の場合は", 255, false, 11},
    {"正解表と照合するか、正解表がない時はもう一度全問見直す必要があります。", 0, false, 11},
    {"パソコンの場合は", 255, false, 11},
    {"ミスをした答えは赤色でアンダ\uFF0Dライン付きで表示します。", 0, false, 11},
    {"カラ\uFF0Dプリンタでないプリンタでも、", 0, false, 11},
    {"計算時のミスをした答えにはアンダ\uFF0Dラインが付きます。", 0, false, 11},
    {"ミスの多い人は、どんな傾向でミスをしやすいが判ります。", 0, false, 11},
    {"結果は必ずプリントして保管して下さい\u3000成長の記録になります。", 0, false, 11},
    {"片面の上下を反対にプリントし裏面も同様にプリントすれば、A4 \uFF11枚で\uFF14個印刷できます。", 0, false, 11},
    {"プログラムの実行結果につきましては、万一障害等が発生しても、私は一切の責任を負いません。あらかじめご承知おき下さい",
     255, false, 9},
    {"勝手ですが、計算ミスや不具合を発見された時は、お手数ですが 下記までご連絡下さい お願いします。", 16711680, false, 9},
    {"連絡先", 255, true, 9},
    {nullptr, 0, false, 9},
};

} // namespace

class TestReadMe : public QObject
{
    Q_OBJECT
private slots:
    // Kirimo_Setup runs once, before any slot builds a Drill.
    void initTestCase() { Kirimo_Setup(); }

    void explanation()
    {
        Drill d;
        // Menu action 6 opens the explanation window. ReadMeForm then points at it, and PubObj's
        // form becomes this window instead of the drill.
        d.form.MnuForm1.action(6)->trigger();
        Form_Read_Me *r = d.form.ReadMeForm;
        QVERIFY(r);
        QCOMPARE(&d.form.PubObj->form, static_cast<tk::Form *>(r));
        QCOMPARE(r->Caption(), QStringLiteral("C:\\ZW\\Kirimo_7_5    Form_Read_Me                    Q.Zentor"));
        QCOMPARE(r->Width(), 30000.0);
        QCOMPARE(r->lblL_Moji.Left(), 500.0);
        QVERIFY(r->lblGamenSize.Visible());
        QCOMPARE(r->lblGamenSize.Caption(), QStringLiteral("画面の領域は、1024 X 768 ﾋﾟｸｾﾙ を使用して下さい。"));

        const auto &texts = r->drawn().texts();
        QCOMPARE(int(texts.size()), 19);
        for (int i = 0; i < 19; ++i) {
            const Expected &e = kLines[i];
            // The entry with a null text becomes "e-mail : " followed by ContactAddress(), so the
            // address is never written into the table.
            const QString text = e.text ? QString::fromUtf8(e.text) : QStringLiteral("e-mail : ") + ContactAddress();
            QCOMPARE(texts[i].text, text);
            QCOMPARE(texts[i].color, e.color);
            QCOMPARE(texts[i].bold, e.bold);
            QCOMPARE(texts[i].fontSize, e.size);
        }
        QCOMPARE(texts[0].x, 10.0);
        QCOMPARE(texts[0].y, 8.0);
        // Continued lines stand on the line before them, further right.
        for (int i : {7, 9, 11, 18}) {
            QCOMPARE(texts[i].y, texts[i - 1].y);
            QVERIFY(texts[i].x > texts[i - 1].x);
        }
        QVERIFY(ContactAddress().contains(QLatin1Char('@')));
    }

    void menuOfTheWindow()
    {
        Drill d;
        d.form.MnuForm1.action(6)->trigger();
        Form_Read_Me *r = d.form.ReadMeForm;
        QStringList captions;
        for (QAction *a : r->menuBar()->actions())
            captions << a->text();
        QCOMPARE(captions, (QStringList{QStringLiteral("(ﾒﾆｭ-ﾊﾞｰ)"), QStringLiteral("        <--- 戻る"),
                                        QStringLiteral("     印刷"), QStringLiteral("     終了")}));
        const size_t drawn = r->drawn().texts().size();
        // Entry 0 is the menu-bar label, so triggering it must leave assist mode off, the drawing
        // as it was, and the same window open.
        r->mnu_Form_Read_Me.action(0)->trigger(); // does nothing
        QCOMPARE(d.form.AssistMode, False);
        QCOMPARE(r->drawn().texts().size(), drawn);
        QCOMPARE(d.form.ReadMeForm, r);
        // Entry 3 ends the whole program, not just this window.
        QVERIFY(endsProgram([r] { r->mnu_Form_Read_Me_Click(3); }));
    }

    void backToTheDrill_data()
    {
        QTest::addColumn<bool>("closeControl");
        QTest::newRow("back entry") << false;
        QTest::newRow("window's close control") << true;
    }
    void backToTheDrill()
    {
        QFETCH(bool, closeControl);
        Drill d;
        d.choose(1);
        // Five answers with the third one wrong leave problem 3 showing a wrong answer, whose
        // caption must survive the visits.
        for (int i = 0; i < 5; ++i)
            i == 2 ? d.answerWrong() : d.answerRight();
        const QString answered = d.problem(3).Caption();
        const size_t gridLines = d.form.drawn().lines().size();

        // Two visits check that the window is built anew each time and that leaving it, by either
        // route, hands control back to the drill.
        for (int visit = 0; visit < 2; ++visit) {
            d.form.MnuForm1.action(6)->trigger();
            QPointer<Form_Read_Me> r = d.form.ReadMeForm;
            QCOMPARE(int(r->drawn().texts().size()), 19); // a fresh window each visit
            QVERIFY(r->lblGamenSize.Visible());
            if (closeControl)
                r->close();
            else
                r->mnu_Form_Read_Me.action(1)->trigger();
            QCOMPARE(d.form.ReadMeForm, nullptr);
            QCOMPARE(&d.form.PubObj->form, static_cast<tk::Form *>(&d.form));
            QVERIFY(d.form.isVisible());
            // The window is only deleted once the posted deferred deletes run; after that the
            // QPointer must read null.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(r.isNull());
        }

        QCOMPARE(d.problem(3).Caption(), answered);
        QCOMPARE(d.form.drawn().lines().size(), gridLines);
        QCOMPARE(d.form.drill.iM, short(6));
        for (int i = 6; i <= 16; ++i)
            d.answerRight();
        // Problems 6 to 16 finish the level-1 sheet of 16, and the one wrong answer brings up the
        // red-answers notice.
        QCOMPARE(d.rem(1), QStringLiteral("赤字は答えが間違っています"));
        QCOMPARE(int(d.form.drill.iM), 3);
    }
};

QTEST_MAIN(TestReadMe)
#include "tst_readme.moc"
