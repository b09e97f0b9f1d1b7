// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds and is told: the words of a problem, the names
// of the window, the focus holder and the cells, the level buttons as one
// radio group, and the focus events that carry each problem asked.
#include "Drill.h"
#include "app/Application.h"
#include "marking/SpokenWords.h"

#include <QAccessible>
#include <QLabel>
#include <QRegularExpression>

using namespace Mod_Pub_1;

namespace {

// A focus move as a screen reader takes it in: the object that gained the
// focus and what it says at that moment. (The offscreen platform has no
// accessibility bridge, so Qt sends no accessibility events there; the focus
// move is what makes Qt send one.)
struct Focus {
    QPointer<QObject> object;
    QString name;
    QString description;
};
std::vector<Focus> focusEvents;

// Text boxes only: a click on a level button focuses the button first.
void recordFocus(QWidget *, QWidget *now)
{
    if (!qobject_cast<QLineEdit *>(now))
        return;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(now);
    focusEvents.push_back({now, iface->text(QAccessible::Name), iface->text(QAccessible::Description)});
}

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString spokenName(QObject *object)
{
    return accessible(object)->text(QAccessible::Name);
}

// Focus moves within the active window only.
void activate(Drill &d)
{
    QApplication::setActiveWindow(&d.form);
    QVERIFY(d.form.isActiveWindow());
    focusEvents.clear();
}

// The words of the problem now asked.
QString askedWords(const Drill &d)
{
    return Problem_Words(d.form.drill.MS_[d.form.drill.iM][0]);
}

} // namespace

class TestSpeech : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Kirimo_Setup();
        connect(qApp, &QApplication::focusChanged, this, recordFocus);
        // As when a screen reader listens; the offscreen platform has none.
        tk::Control::screenReaderListening = [] { return true; };
    }
    void init() { focusEvents.clear(); }

    void problemWords_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("words");
        QTest::newRow("addition") << QStringLiteral("5 ＋ 4 ＝") << QStringLiteral("5 たす 4 は");
        QTest::newRow("subtraction") << QStringLiteral("19 － 9 ＝") << QStringLiteral("19 ひく 9 は");
        QTest::newRow("multiplication") << QStringLiteral("99 × 9 ＝") << QStringLiteral("99 かける 9 は");
        QTest::newRow("division") << QStringLiteral("891 ÷ 9 ＝") << QStringLiteral("891 わる 9 は");
        QTest::newRow("negative operand") << QStringLiteral("5 ＋-4 ＝") << QStringLiteral("5 たす -4 は");
        QTest::newRow("signs without blanks") << QStringLiteral("5＋4＝") << QStringLiteral("5 たす 4 は");
        QTest::newRow("blanks evened out") << QStringLiteral(" 5  ＋\u30004 ＝ ") << QStringLiteral("5 たす 4 は");
        QTest::newRow("half-width signs stay") << QStringLiteral("5 + 4 =") << QStringLiteral("5 + 4 =");
    }
    void problemWords()
    {
        QFETCH(QString, shown);
        QFETCH(QString, words);
        QCOMPARE(Problem_Words(shown), words);
    }

    void everyProblemOfASheetReadsAsWords()
    {
        Drill d;
        d.choose(4);
        static const QRegularExpression said(QStringLiteral("^\\d+ (たす|ひく|かける|わる) \\d+ は$"));
        for (int p = 1; p <= d.form.drill.nMondai; ++p)
            QVERIFY2(said.match(Problem_Words(d.form.drill.MS_[p][0])).hasMatch(), qPrintable(d.form.drill.MS_[p][0]));
    }

    void cellWords_data()
    {
        QTest::addColumn<bool>("red");
        QTest::addColumn<bool>("underlined");
        QTest::addColumn<QString>("added");
        QTest::newRow("answered") << false << false << QString();
        QTest::newRow("asked now") << true << false << QString();
        QTest::newRow("wrong") << true << true << QStringLiteral(" 間違い");
        QTest::newRow("corrected") << false << true << QStringLiteral(" 訂正前は間違い");
    }
    void cellWords()
    {
        QFETCH(bool, red);
        QFETCH(bool, underlined);
        QFETCH(QString, added);
        const QString caption = QStringLiteral("5 ＋ 4 ＝8");
        QCOMPARE(Cell_Words(caption, red, underlined), caption + added);
        QCOMPARE(Cell_Words(QString(), red, underlined), QString()); // a cell off the sheet says nothing
    }

    void windowAndFocusHolderAreNamed()
    {
        Drill d;
        QCOMPARE(spokenName(&d.form), QStringLiteral("脳のKirimo"));
        QVERIFY(d.form.Caption().startsWith(QStringLiteral("C:\\ZW\\\\\\Kirimo_7_5    Form1")));
        // The focus holder says what the guide shows, and Tab passes it by.
        QVERIFY(d.form.txtEsc.hasFocus());
        QCOMPARE(spokenName(d.form.txtEsc.lineEdit()),
                 d.form.lblSousa[1]->Caption() + QStringLiteral("。") + d.form.lblSousa[3]->Caption());
        QVERIFY(!(d.form.txtEsc.lineEdit()->focusPolicy() & Qt::TabFocus));
    }

    void levelButtonsAreOneRadioGroup()
    {
        Drill d;
        auto tabStops = [&d] {
            QList<int> stops;
            for (int i = 1; i <= 4; ++i)
                if (d.form.optLevel[i]->button()->focusPolicy() & Qt::TabFocus)
                    stops << i;
            return stops;
        };
        for (int i = 1; i <= 4; ++i) {
            QAccessibleInterface *iface = accessible(d.form.optLevel[i]->button());
            QCOMPARE(iface->role(), QAccessible::RadioButton);
            QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("レベル %1").arg(i));
            QVERIFY(iface->state().checkable && !iface->state().checked);
            QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        }
        QCOMPARE(tabStops(), QList<int>{1});
        d.choose(3);
        QCOMPARE(tabStops(), QList<int>{3});
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(bool(accessible(d.form.optLevel[i]->button())->state().checked), i == 3);
        // Still, the program can leave every button unselected.
        d.form.optLevel[3]->setValue(0);
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(d.form.optLevel[i]->Value(), 0);
    }

    void arrowsMoveWithoutChoosing_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("down") << 1 << int(Qt::Key_Down) << 2;
        QTest::newRow("right") << 2 << int(Qt::Key_Right) << 3;
        QTest::newRow("up") << 3 << int(Qt::Key_Up) << 2;
        QTest::newRow("left") << 2 << int(Qt::Key_Left) << 1;
        QTest::newRow("down from the last, round") << 4 << int(Qt::Key_Down) << 1;
        QTest::newRow("up from the first, round") << 1 << int(Qt::Key_Up) << 4;
    }
    void arrowsMoveWithoutChoosing()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        Drill d;
        d.form.optLevel[from]->button()->setFocus();
        QTest::keyClick(d.form.optLevel[from]->button(), Qt::Key(key));
        QCOMPARE(d.form.focusWidget(), d.form.optLevel[to]->button());
        QVERIFY(d.form.optLevel[to]->button()->focusPolicy() & Qt::TabFocus);
        QVERIFY(!(d.form.optLevel[from]->button()->focusPolicy() & Qt::TabFocus));
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(d.form.optLevel[i]->Value(), 0);
        QCOMPARE(d.form.drill.nMondai, short(0));
        QVERIFY(!d.form.txtK.Visible());
    }

    void everyWayOfChoosingStartsASheet_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("again"); // choosing the level already chosen
        for (const char *how : {"click", "space", "toggle action"}) {
            QTest::newRow(how) << QString::fromLatin1(how) << false;
            if (QByteArray(how) != "toggle action") // an exclusive group's checked button cannot be toggled
                QTest::newRow(QByteArray(how).append(", again").constData()) << QString::fromLatin1(how) << true;
        }
    }
    void everyWayOfChoosingStartsASheet()
    {
        QFETCH(QString, how);
        QFETCH(bool, again);
        Drill d;
        if (again) {
            d.choose(2);
            d.answerRight();
        }
        QRadioButton *button = d.form.optLevel[2]->button();
        if (how == QLatin1String("click"))
            QTest::mouseClick(button, Qt::LeftButton);
        else if (how == QLatin1String("space"))
            QTest::keyClick(button, Qt::Key_Space);
        else
            accessible(button)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(d.form.optLevel[2]->Value(), -1);
        QCOMPARE(d.form.drill.nMondai, short(32));
        QCOMPARE(d.form.drill.nCalc, 0); // a new sheet, even when the level was chosen before
        QCOMPARE(d.form.drill.iM, short(1));
        QCOMPARE(d.form.optLevel[2]->ForeColor(), qint64(255));
        QVERIFY(d.form.txtK.hasFocus());
        QCOMPARE(spokenName(d.form.txtK.lineEdit()), askedWords(d));
    }

    // Each problem asked reaches the screen reader as the focus moving to a
    // box it has not met, named with the problem; the messages that appear
    // with the correction round and the results come as its description.
    // (Within one step the focus may pass other boxes on its way; a screen
    // reader speaks where it ends.)
    void eachProblemAskedIsAFocusOnANewBox()
    {
        Drill d;
        activate(d);
        std::vector<Focus> ends;
        auto step = [&ends](const std::function<void()> &action) {
            focusEvents.clear();
            action();
            QVERIFY(!focusEvents.empty());
            ends.push_back(focusEvents.back());
        };
        std::vector<QString> asked;
        step([&] { d.choose(1); });
        asked.push_back(askedWords(d));
        for (int p = 1; p <= 15; ++p) {
            step([&] { p == 5 ? d.answerWrong() : d.answerRight(); });
            asked.push_back(askedWords(d));
        }
        // The calculation round: every problem said, nothing of right or wrong.
        for (size_t i = 0; i < 16; ++i) {
            QCOMPARE(ends[i].name, asked[i]);
            QCOMPARE(ends[i].description, QString());
            if (i > 0)
                QVERIFY(ends[i].object != ends[i - 1].object);
        }
        QCOMPARE(ends.back().object.data(), d.form.txtK.lineEdit());
        // The last answer begins the correction round, with its messages and the time.
        step([&] { d.answerRight(); });
        QCOMPARE(ends.back().name, Problem_Words(d.form.drill.MS_[5][0]));
        QCOMPARE(ends.back().description,
                 d.rem(1) + QStringLiteral("。") + d.rem(2) + QStringLiteral("。") + d.rem(3));
        QVERIFY(d.rem(3).startsWith(QStringLiteral("1問 計算時間 (sec) = ")));
        // A wrong correction: the same problem said again, on a new box.
        step([&] { d.answerWrong(); });
        QCOMPARE(ends.back().name, Problem_Words(d.form.drill.MS_[5][0]));
        QCOMPARE(ends.back().description, QString());
        QVERIFY(ends.back().object != ends[ends.size() - 2].object);
        // The right one: the results, said by the name box, which keeps the focus.
        step([&] { d.answerRight(); });
        QCOMPARE(ends.back().object.data(), d.form.txtName.lineEdit());
        QVERIFY(d.form.txtName.hasFocus());
        QCOMPARE(ends.back().name, QStringLiteral("氏名"));
        QCOMPARE(ends.back().description,
                 QStringList({QStringLiteral("点数 = 94"),
                              QStringLiteral("ｱﾝﾀﾞｰﾗｲﾝのあるものは 訂正前に間違っていたものです"), d.rem(3), d.rem(4),
                              d.rem(13), QStringLiteral("名前を入れて下さい")})
                     .join(QStringLiteral("。")));
    }

    // Without a screen reader nobody hears a new box: the answer box keeps its
    // line edit from Enter to Enter, and still carries the problem's words.
    void withoutAScreenReaderTheBoxStays()
    {
        Drill d;
        activate(d);
        tk::Control::screenReaderListening = [] { return false; };
        d.choose(1);
        QLineEdit *edit = d.form.txtK.lineEdit();
        for (int p = 1; p <= 15; ++p) {
            p == 5 ? d.answerWrong() : d.answerRight();
            QCOMPARE(d.form.txtK.lineEdit(), edit);
            QVERIFY(d.form.txtK.hasFocus());
            QCOMPARE(spokenName(edit), askedWords(d));
        }
        d.answerRight(); // the correction round asks problem 5 again
        QCOMPARE(d.form.txtK.lineEdit(), edit);
        QCOMPARE(spokenName(edit), Problem_Words(d.form.drill.MS_[5][0]));
        tk::Control::screenReaderListening = [] { return true; };
    }

    void allRightEndsInTheNameBox()
    {
        Drill d;
        activate(d);
        d.choose(1);
        d.finishSheet(1000);
        const Focus &end = focusEvents.back();
        QCOMPARE(end.object.data(), d.form.txtName.lineEdit());
        QCOMPARE(end.description, QStringList({QStringLiteral("全問 正解"), QStringLiteral("よく出来ました"), d.rem(3),
                                               d.rem(13), QStringLiteral("名前を入れて下さい")})
                                      .join(QStringLiteral("。")));
    }

    void cellsSayWhatRedAndTheUnderlineShow()
    {
        Drill d;
        d.choose(1);
        for (int p = 1; p <= 16; ++p)
            p == 2 ? d.answerWrong() : d.answerRight();
        d.form.syncWidgets();
        auto cell = [&d](int p) { return spokenName(d.problem(p).label()); };
        QCOMPARE(cell(1), d.problem(1).Caption());
        QCOMPARE(cell(2), d.problem(2).Caption() + QStringLiteral(" 間違い"));
        QVERIFY(d.problem(2).Caption().startsWith(d.form.drill.MS_[2][0]) && d.problem(2).Caption() != d.form.drill.MS_[2][0]);
        d.answerRight();
        d.form.syncWidgets();
        QCOMPARE(cell(2), d.problem(2).Caption() + QStringLiteral(" 訂正前は間違い"));
        QCOMPARE(cell(3), d.problem(3).Caption());
        // A new sheet clears what the cells said.
        d.choose(1);
        d.form.syncWidgets();
        QCOMPARE(cell(2), d.form.drill.MS_[2][0]);
    }
};

QTEST_MAIN(TestSpeech)
#include "tst_speech.moc"
