// SPDX-License-Identifier: GPL-3.0-or-later
// Japanese input methods and the text boxes: the answer box keeps them out,
// the name box composes, and text composed for one sheet never lands on
// another. Input-method events are sent to the boxes as an input method
// sends them; IBus sends a composition again after it has been committed,
// to whichever widget then has the focus.
#include "Drill.h"
#include "app/Application.h"
#include "toolkit/MenuArray.h"
#include "toolkit/OptionButton.h"
#include "toolkit/TextBox.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QStyle>
#include <QStyleOptionFrame>

using namespace Mod_Pub_1;

namespace {

void compose(tk::TextBox &box, const QString &text)
{
    QInputMethodEvent event(text, {});
    QCoreApplication::sendEvent(box.lineEdit(), &event);
}

void commit(tk::TextBox &box, const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(box.lineEdit(), &event);
}

enum Action { Level1, Level2, Sample };

} // namespace

class TestInputMethod : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Kirimo_Setup(); }

    void inputMethodOnlyInTheNameBox_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("answer box") << QStringLiteral("txtK") << false;
        QTest::newRow("name box") << QStringLiteral("txtName") << true;
    }
    void inputMethodOnlyInTheNameBox()
    {
        QFETCH(QString, box);
        QFETCH(bool, enabled);
        Drill d;
        d.choose(1);
        d.finishSheet(1000);
        // Asked as the platform's input method asks the widget with the focus.
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QCoreApplication::sendEvent(d.form.find<tk::TextBox>(box)->lineEdit(), &query);
        QCOMPARE(query.value(Qt::ImEnabled).toBool(), enabled);
    }

    // A composition left open when a new sheet is drawn; then IBus's second
    // copy of it. Nothing of it is on the new sheet, and its first answer is
    // recorded exactly as typed.
    void compositionStaysOffTheNewSheet_data()
    {
        QTest::addColumn<QString>("box");          // where it was composed
        QTest::addColumn<bool>("committedFirst"); // by the input method, as the focus moved to the button
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("copyTo");       // where the second copy arrives
        const QString name = QStringLiteral("txtName"), answer = QStringLiteral("txtK");
        QTest::newRow("name box, another level") << name << false << int(Level2) << answer;
        QTest::newRow("name box, another level, committed as the focus moved") << name << true << int(Level2) << answer;
        QTest::newRow("name box, another level, copy to the name box") << name << true << int(Level2) << name;
        QTest::newRow("name box, same level again") << name << false << int(Level1) << answer;
        QTest::newRow("name box, Sample") << name << false << int(Sample) << answer;
        QTest::newRow("name box, Sample, copy to the name box") << name << false << int(Sample) << name;
        QTest::newRow("answer box, another level") << answer << false << int(Level2) << answer;
        QTest::newRow("answer box, Sample, committed first") << answer << true << int(Sample) << answer;
    }
    void compositionStaysOffTheNewSheet()
    {
        QFETCH(QString, box);
        QFETCH(bool, committedFirst);
        QFETCH(int, action);
        QFETCH(QString, copyTo);
        Drill d;
        d.choose(1);
        if (box == QLatin1String("txtName"))
            d.finishSheet(3);
        else
            d.answerRight();
        tk::TextBox &typedIn = *d.form.find<tk::TextBox>(box);
        QVERIFY(typedIn.Visible());
        const QString composed = QStringLiteral("３");
        compose(typedIn, composed);
        QCOMPARE(typedIn.Composing(), composed);
        if (committedFirst)
            commit(typedIn, composed);

        if (action == Sample)
            d.form.MnuForm1.action(1)->trigger();
        else
            d.choose(action == Level1 ? 1 : 2);
        commit(*d.form.find<tk::TextBox>(copyTo), composed);

        QCOMPARE(d.form.drill.nCalc, 0);
        QCOMPARE(d.form.txtK.Text(), QString());
        QCOMPARE(d.form.txtK.Composing(), QString());
        QCOMPARE(d.form.txtName.Text(), QString());
        QVERIFY(!d.form.txtName.Visible());
        const QString right = QString::number(d.form.drill.M_[1][4]);
        QTest::keyClicks(d.form.txtK.lineEdit(), right);
        QTest::keyClick(d.form.txtK.lineEdit(), Qt::Key_Return);
        QCOMPARE(d.problem(1).Caption(), d.form.drill.MS_[1][0] + right);
        QCOMPARE(d.form.drill.M_[1][8], short(0));
    }

    // Before a box changes, or the user acts elsewhere on the window, what is
    // composed in it is committed where it was typed; the second copy is not
    // taken, but a new composition of the same text is.
    void compositionCommittedBeforeTheBoxChanges_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("text");
        QTest::newRow("cleared") << 0 << QString();
        QTest::newRow("text replaced") << 1 << QStringLiteral("7");
        QTest::newRow("hidden") << 2 << QStringLiteral("ab３");
        QTest::newRow("moved left") << 3 << QStringLiteral("ab３");
        QTest::newRow("moved") << 4 << QStringLiteral("ab３");
        QTest::newRow("option button clicked") << 5 << QStringLiteral("ab３");
        QTest::newRow("option button selected by code") << 6 << QStringLiteral("ab３");
        QTest::newRow("menu entry") << 7 << QStringLiteral("ab３");
    }
    void compositionCommittedBeforeTheBoxChanges()
    {
        QFETCH(int, change);
        QFETCH(QString, text);
        tk::Form form(QStringLiteral("F"));
        tk::TextBox box(form, QStringLiteral("txt"));
        tk::OptionButton option(form, QStringLiteral("opt"), 1, nullptr);
        tk::MenuArray menu(form, QStringLiteral("mnu"));
        option.setCaption(QStringLiteral("1"));
        option.Move(10, 10);
        option.setWidth(20);
        option.setHeight(5);
        menu.add(0, QStringLiteral("entry"));
        QString seen; // what the box held when the click arrived
        option.Click = [&](int) { seen = box.Text(); };
        menu.Click = [&](int) { seen = box.Text(); };
        form.show();
        form.syncWidgets();
        box.setText(QStringLiteral("ab"));
        compose(box, QStringLiteral("３"));
        QCOMPARE(box.Text(), QStringLiteral("ab")); // the composition is not yet text

        switch (change) {
        case 0: box.setText(QString()); break;
        case 1: box.setText(QStringLiteral("7")); break;
        case 2: box.setVisible(false); break;
        case 3: box.setLeft(20); break;
        case 4: box.Move(20, 30); break;
        case 5: QTest::mouseClick(option.button(), Qt::LeftButton, {}, QPoint(5, option.button()->height() / 2)); break;
        case 6: option.setValue(-1); break;
        case 7: menu.action(0)->trigger(); break;
        }
        QCOMPARE(box.Text(), text);
        QCOMPARE(box.Composing(), QString());
        if (change >= 5)
            QCOMPARE(seen, text);

        commit(box, QStringLiteral("３")); // the input method's second copy
        QCOMPARE(box.Text(), text);
        compose(box, QStringLiteral("３"));
        commit(box, QStringLiteral("３"));
        QCOMPARE(box.Text(), text + QStringLiteral("３"));
    }

    // An Enter that commits a conversion does nothing else: not when the
    // input method takes the Enter and commits, nor when the Enter reaches
    // the box while the conversion is open.
    void enterThatCommitsDoesNothingElse_data()
    {
        QTest::addColumn<bool>("enterReachesTheBox");
        QTest::newRow("the input method commits") << false;
        QTest::newRow("the Enter reaches the box") << true;
    }
    void enterThatCommitsDoesNothingElse()
    {
        QFETCH(bool, enterReachesTheBox);
        Drill d;
        d.choose(1);
        d.finishSheet(3);
        tk::TextBox &name = d.form.txtName;
        QList<int> keys;
        name.KeyPress = [&keys](int code) { keys << code; };
        const QString score = d.rem(1);
        const int calc = d.form.drill.nCalc;
        compose(name, QStringLiteral("たなか"));
        compose(name, QStringLiteral("田中")); // Space: converted
        if (enterReachesTheBox)
            QTest::keyClick(name.lineEdit(), Qt::Key_Return);
        else
            commit(name, QStringLiteral("田中"));
        QCOMPARE(name.Text(), QStringLiteral("田中"));
        QCOMPARE(name.Composing(), QString());
        QVERIFY(keys.isEmpty());
        QCOMPARE(d.rem(1), score);
        QCOMPARE(d.form.drill.nCalc, calc);
        QVERIFY(name.Visible());
        QVERIFY(!d.form.txtK.Visible());
        // With nothing composed, Enter is a key again.
        QTest::keyClick(name.lineEdit(), Qt::Key_Return);
        QCOMPARE(keys, QList<int>{tk::TextBox::kEnter});
    }

    // Should a composition reach the answer box all the same, the Enter
    // that commits it does not confirm the answer; the next one does.
    void answerBoxEnterCommitsAnOpenComposition()
    {
        Drill d;
        d.choose(1);
        compose(d.form.txtK, QStringLiteral("１２"));
        QTest::keyClick(d.form.txtK.lineEdit(), Qt::Key_Return);
        QCOMPARE(d.form.drill.nCalc, 0);
        QCOMPARE(d.form.txtK.Text(), QStringLiteral("１２"));
        QTest::keyClick(d.form.txtK.lineEdit(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(d.form.drill.nCalc, 1);
        QCOMPARE(d.form.drill.M_[1][6], short(12));
    }

    void pastedFullWidthDigitsReadAsTyped_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("value");
        QTest::newRow("two digits") << QStringLiteral("１２") << 12;
        QTest::newRow("three digits") << QStringLiteral("１０８") << 108;
        QTest::newRow("minus") << QStringLiteral("－７") << -7;
    }
    void pastedFullWidthDigitsReadAsTyped()
    {
        QFETCH(QString, pasted);
        QFETCH(int, value);
        Drill d;
        d.choose(1);
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(d.form.txtK.lineEdit(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(d.form.txtK.Text(), pasted);
        QTest::keyClick(d.form.txtK.lineEdit(), Qt::Key_Return);
        QCOMPARE(int(d.form.drill.M_[1][6]), value);
        QCOMPARE(d.problem(1).Caption(), d.form.drill.MS_[1][0] + pasted);
    }

    // Three full-width digits show whole: the first is not scrolled away.
    void answerBoxShowsThreeFullWidthDigits_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::newRow("100 %") << 1.0;
        QTest::newRow("150 %") << 1.5;
        QTest::newRow("300 %") << 3.0;
    }
    void answerBoxShowsThreeFullWidthDigits()
    {
        QFETCH(double, zoom);
        Drill d;
        d.choose(1);
        d.form.setZoom(zoom);
        d.form.syncWidgets();
        QLineEdit *edit = d.form.txtK.lineEdit();
        edit->insert(QStringLiteral("８８８"));
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
        const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        const int y = contents.center().y();
        QCOMPARE(edit->cursorPositionAt(QPoint(contents.left() + 1, y)), 0);
        QCOMPARE(edit->cursorPositionAt(QPoint(contents.right() - 1, y)), 3);
        QVERIFY(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().right() <= contents.right());
    }
};

QTEST_MAIN(TestInputMethod)
#include "tst_input_method.moc"
