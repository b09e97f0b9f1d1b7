// SPDX-License-Identifier: GPL-3.0-or-later
// The layer that stands in for the form toolkit.
#include "Drill.h"
#include "app/Form_Read_Me.h"
#include "sheet/LevelTable.h"
#include "app/Application.h"
#include "toolkit/Form.h"
#include "toolkit/Frame.h"
#include "toolkit/Label.h"
#include "toolkit/LineControl.h"
#include "toolkit/MenuArray.h"
#include "toolkit/OptionButton.h"
#include "toolkit/TextBox.h"
#include "toolkit/Units.h"

#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>

#include <cmath>

class TestToolkit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Kirimo_Setup(); }

    // QFontInfo reports the family actually resolved, while the QFont itself keeps the family that
    // was asked for; the two checks expect them to differ.
    void windowFontIsAJapaneseGothic()
    {
        const QFontInfo info(tk::makeFont(15));
        QCOMPARE(info.family(), QStringLiteral("IPAGothic"));
        QCOMPARE(tk::makeFont(15).family(), QStringLiteral("ＭＳ ゴシック"));
    }

    void positionsReadBackAsSet()
    {
        tk::Form form(QStringLiteral("F"));
        tk::Label label(form, QStringLiteral("l"));
        // Left and Top read back the exact millimetre doubles passed in, with no rounding to
        // pixels.
        label.Move(61.123, 66.789);
        QCOMPARE(label.Left(), 61.123);
        QCOMPARE(label.Top(), 66.789);
        // The widget behind it sits on the nearest pixel, once the event loop turns.
        label.Move(70, 80); // moved twice in one go: the widget follows once
        label.Move(61.123, 66.789);
        // The widget moves only when the form's scheduled sync runs during event processing, which
        // places it at each millimetre coordinate times pixels per millimetre, rounded to the
        // nearest pixel.
        QCoreApplication::processEvents();
        const double s = tk::basePxPerMm();
        QCOMPARE(label.widget()->x(), int(std::lround(61.123 * s)));
        QCOMPARE(label.widget()->y(), int(std::lround(66.789 * s)));
    }

    void autoSizedLabelWidthIsItsCaption()
    {
        tk::Form form(QStringLiteral("F"));
        tk::Label label(form, QStringLiteral("l"));
        label.setAutoSize(true);
        label.setFontSize(15);
        label.setCaption(QStringLiteral("12 ＋ 7 ＝"));
        // The expected width converts the shaped advance from pixels to millimetres: logical dots
        // per inch divided by 25.4 gives pixels per millimetre, so 96 dpi gives about 3.78 px/mm.
        const double expected = QFontMetricsF(tk::makeFont(15)).horizontalAdvance(QStringLiteral("12 ＋ 7 ＝")) /
                                (QGuiApplication::primaryScreen()->logicalDotsPerInchX() / 25.4);
        QCOMPARE(label.Width(), expected);
        label.setFontBold(true);
        // Bold text is expected never to be narrower, so only a lower bound is checked.
        QVERIFY(label.Width() >= expected);
        // An empty caption makes an auto-sized label zero wide.
        label.setCaption(QString());
        QCOMPARE(label.Width(), 0.0);
    }

    // Widths are summed from characters' advances; they must be what shaping
    // the whole text gives, for every text the drill shows, in every font it uses.
    void textWidthsMatchShaping_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("bold");
        // Seven sizes times regular and bold give fourteen rows, each named like "9.75 pt bold".
        for (double size : {8.0, 9.0, 9.75, 10.0, 11.0, 14.0, 15.0})
            for (bool bold : {false, true})
                QTest::addRow("%g pt%s", size, bold ? " bold" : "") << size << bold;
    }
    void textWidthsMatchShaping()
    {
        QFETCH(double, size);
        QFETCH(bool, bold);
        // The list is built once by a static lambda and shared by all fourteen rows, because
        // collecting it runs a whole drill.
        static const QStringList texts = [] {
            QStringList all;
            // signs is indexed by op from 1 to 4, so its first, empty entry is not used by the
            // loop.
            const QString signs[] = {QString(), QStringLiteral(" ＋ "), QStringLiteral(" － "), QStringLiteral(" × "),
                                     QStringLiteral(" ÷ ")};
            // Each level-4 candidate row of each of the four operations becomes an equation text
            // built from the row's entries 1, 2 and 3.
            for (short op = 1; op <= 4; ++op)
                for (const auto &row : Mod_Pub_1::Level_Candidates(op, 4))
                    all << QString::number(row[1]) + signs[op] + QString::number(row[2]) + QStringLiteral(" ＝") +
                               QString::number(row[3]);
            // A finished sheet plus the opened read-me window supply the label captions and
            // printed texts of both forms.
            Drill d;
            d.choose(1);
            d.finishSheet(4);
            d.form.Read_Me_Show();
            for (const tk::Form *f : {static_cast<tk::Form *>(&d.form), static_cast<tk::Form *>(d.form.ReadMeForm.data())}) {
                for (const tk::Control *c : f->controls())
                    if (auto *l = dynamic_cast<const tk::Label *>(c))
                        all << l->Caption();
                for (const tk::DrawnText &t : f->drawn().texts())
                    all << t.text;
            }
            // The read-me form opened above is deleted here, before the drill goes out of scope.
            delete d.form.ReadMeForm.data();
            return all;
        }();
        // The floor on the count stops the check from passing on a list that came out nearly
        // empty.
        QVERIFY(texts.size() > 2000);
        const QFont font = tk::makeFont(size, bold);
        const QFontMetricsF shaped(font);
        for (const QString &text : texts)
            QVERIFY2(tk::textWidthMm(font, text) == shaped.horizontalAdvance(text) / tk::basePxPerMm(), qPrintable(text));
    }

    // The widget takes what the label holds once the event loop turns (or
    // syncWidgets runs), while reads of the label give the new values at once.
    void labelWidgetFollowsOncePerTurn()
    {
        tk::Form form(QStringLiteral("F"));
        tk::Label label(form, QStringLiteral("l"));
        label.setAutoSize(true);
        label.setCaption(QStringLiteral("3 ＋ 4 ＝"));
        label.setForeColor(tk::RGB(255, 0, 0));
        // syncWidgets pushes the pending state to the widget at once, without waiting for the
        // event loop.
        form.syncWidgets();
        QCOMPARE(label.label()->text(), QStringLiteral("3 ＋ 4 ＝"));

        // Two caption changes in a row before any sync: only the last one ever reaches the widget.
        label.setCaption(QString());
        label.setCaption(QStringLiteral("12 － 5 ＝"));
        label.setFontSize(15);
        label.setForeColor(tk::RGB(0, 0, 255));
        QCOMPARE(label.Caption(), QStringLiteral("12 － 5 ＝"));
        QCOMPARE(label.Width(), tk::textWidthMm(tk::makeFont(15), QStringLiteral("12 － 5 ＝")));
        QCOMPARE(label.label()->text(), QStringLiteral("3 ＋ 4 ＝")); // not yet

        QCoreApplication::processEvents();
        QLabel *l = label.label();
        QCOMPARE(l->text(), QStringLiteral("12 － 5 ＝"));
        QCOMPARE(l->font().pointSizeF(), 15.0);
        QCOMPARE(l->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        const double s = tk::basePxPerMm();
        // The expected pixel width is the millimetre width times the scale, rounded up, as the far
        // edge is rounded when the widget is placed.
        QCOMPARE(l->width(), int(std::ceil(label.Width() * s)));
    }

    // Drawn texts reach screen readers as the window's description, row by row.
    void drawnTextIsTheDescription()
    {
        tk::Form form(QStringLiteral("F"));
        // Each Print starts at the CurrentX and CurrentY set just before it.
        auto printAt = [&form](double x, double y, const QString &text) {
            form.CurrentX = x;
            form.CurrentY = y;
            form.Print(text);
        };
        // Printed out of order: y 10 and 10.4 are expected on one row ordered by x, the text of
        // only spaces drops out, and rows follow y.
        printAt(50, 10, QStringLiteral("M_(Ie,0)"));
        printAt(10, 10.4, QStringLiteral(" Ie"));
        printAt(10, 30, QStringLiteral("次の行"));
        printAt(80, 20, QStringLiteral("   "));
        printAt(30, 20, QStringLiteral("間の行"));
        const QString expected = QStringLiteral("Ie M_(Ie,0)\n間の行\n次の行");
        // drawnText is current at once; the accessible description follows only after events are
        // processed.
        QCOMPARE(form.drawnText(), expected);
        QCoreApplication::processEvents();
        QCOMPARE(form.accessibleDescription(), expected);

        // Cls clears the drawn texts, so the description is empty after the next event turn.
        form.Cls();
        QCoreApplication::processEvents();
        QCOMPARE(form.accessibleDescription(), QString());
    }

    void drawnOutputIsKeptAndRepainted()
    {
        tk::Form form(QStringLiteral("F"));
        // resize takes pixels, while Line and CurrentX/CurrentY are in millimetres.
        form.resize(400, 300);
        form.DrawWidth = 3;
        // A 40 mm red line at y 10, with width 3 because DrawWidth was set first.
        form.Line(10, 10, 50, 10, tk::RGB(255, 0, 0));
        form.CurrentX = 10;
        form.CurrentY = 20;
        form.FontSize = 12;
        form.Print(QStringLiteral("あ"));
        QCOMPARE(form.drawn().lines().size(), size_t(1));
        QCOMPARE(form.drawn().lines()[0].width, 3);
        QCOMPARE(form.drawn().texts()[0].fontSize, 12.0);
        // After Print, CurrentX returns to 0 and CurrentY moves down past the line of text.
        QCOMPARE(form.CurrentX, 0.0);
        QVERIFY(form.CurrentY > 20);

        // Grabbing renders the surface afresh, so the line must be repainted from the kept drawn
        // list; x 30 mm is the line's midpoint.
        const QImage shot = form.surface()->grab().toImage();
        const double s = tk::basePxPerMm();
        QCOMPARE(shot.pixelColor(int(30 * s), int(10 * s)), QColor(255, 0, 0));

        form.Cls();
        QVERIFY(form.drawn().isEmpty());
        QCOMPARE(form.CurrentY, 0.0);
        // After Cls the same point paints white: nothing drawn is kept.
        QCOMPARE(form.surface()->grab().toImage().pixelColor(int(30 * s), int(10 * s)), QColor(Qt::white));
    }

    void dashStyles_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("gaps");
        QTest::newRow("solid") << 0 << false;
        QTest::newRow("dash") << 1 << true;
        QTest::newRow("dot") << 2 << true;
        // Style 5 leaves the line unpainted, so white shows along it as a gap.
        QTest::newRow("invisible") << 5 << true;
        QTest::newRow("inside solid") << 6 << false;
    }
    void dashStyles()
    {
        QFETCH(int, style);
        QFETCH(bool, gaps);
        tk::Form form(QStringLiteral("F"));
        form.resize(600, 200);
        form.DrawStyle = style;
        // Colour 0 draws along y 10 mm; the loop below samples from 6 to 99 mm to stay clear of
        // the ends.
        form.Line(5, 10, 100, 10, 0);
        const QImage shot = form.surface()->grab().toImage();
        const int y = int(10 * tk::basePxPerMm());
        bool gap = false;
        for (int x = int(6 * tk::basePxPerMm()); x < int(99 * tk::basePxPerMm()); ++x)
            gap = gap || shot.pixelColor(x, y) == QColor(Qt::white);
        QCOMPARE(gap, gaps);
    }

    void colours()
    {
        // RGB puts red in the low byte and blue in the high byte: 0,0,255 gives 255×65536 =
        // 16711680, and 85 + 255×256 + 142×65536 = 9371477.
        QCOMPARE(tk::RGB(255, 0, 0), qint64(255));
        QCOMPARE(tk::RGB(0, 0, 255), qint64(16711680));
        QCOMPARE(tk::RGB(85, 255, 142), qint64(9371477));
        QCOMPARE(tk::toQColor(9371477), QColor(85, 255, 142));
        // kWindowText resolves through the application palette instead of being unpacked as bytes.
        QCOMPARE(tk::toQColor(tk::kWindowText), QGuiApplication::palette().color(QPalette::WindowText));
        QCOMPARE(tk::kWindowText, qint64(0x80000008));
    }

    void optionButtonsRaiseClick()
    {
        tk::Form form(QStringLiteral("F"));
        tk::Frame frame(form, QStringLiteral("fra"));
        // Both buttons share a name and frame, so selecting one clears the other.
        tk::OptionButton one(form, QStringLiteral("opt"), 1, &frame);
        tk::OptionButton two(form, QStringLiteral("opt"), 2, &frame);
        QList<int> clicks;
        one.Click = two.Click = [&clicks](int i) { clicks << i; };

        // Value -1 means selected and 0 not; selecting an unselected button raises Click with its
        // index.
        one.setValue(-1);
        QCOMPARE(clicks, QList<int>{1});
        one.setValue(-1); // already selected: no click
        QCOMPARE(clicks, QList<int>{1});
        // Selecting two raises Click with 2 and clears one without a click for one.
        two.setValue(-1);
        QCOMPARE(one.Value(), 0);
        QCOMPARE(two.Value(), -1);
        // Clearing two leaves both unselected and raises no click.
        two.setValue(0);
        QCOMPARE(two.Value(), 0);
        QCOMPARE(one.Value(), 0);

        form.show();
        QTest::mouseClick(one.button(), Qt::LeftButton);
        QTest::mouseClick(one.button(), Qt::LeftButton); // stays selected, clicks again
        // Recorded: 1 and 2 from setValue, then 1 for each mouse click, including the second one
        // on an already selected button, unlike setValue.
        QCOMPARE(clicks, (QList<int>{1, 2, 1, 1}));
        QCOMPARE(one.Value(), -1);
    }

    void textBoxEnterKeys()
    {
        tk::Form form(QStringLiteral("F"));
        tk::TextBox box(form, QStringLiteral("txt"));
        QList<int> codes;
        box.KeyPress = [&codes](int code) {
            // Return and keypad Enter must both arrive as code 13.
            if (code == tk::TextBox::kEnter)
                codes << code;
        };
        form.show();
        QTest::keyClicks(box.lineEdit(), QStringLiteral("12"));
        QTest::keyClick(box.lineEdit(), Qt::Key_Return);
        QTest::keyClick(box.lineEdit(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(codes, (QList<int>{13, 13}));
        // Neither Enter key adds anything to the text.
        QCOMPARE(box.Text(), QStringLiteral("12"));
    }

    void menuCaptionsKeptAsWritten()
    {
        tk::Form form(QStringLiteral("F"));
        tk::MenuArray menu(form, QStringLiteral("Mnu"));
        // Index 0 becomes an entry on the menu bar; the leading spaces of index 4's caption are
        // kept.
        menu.add(0, QStringLiteral("(ﾒﾆｭｰ ﾊﾞｰ)"));
        menu.add(4, QStringLiteral("        印刷"));
        int clicked = -1;
        menu.Click = [&clicked](int i) { clicked = i; };
        QCOMPARE(menu.Caption(4), QStringLiteral("        印刷"));
        // Each added entry is its own bar action, so index 4 is not nested under index 0.
        QCOMPARE(form.menuBar()->actions().size(), 2);
        QVERIFY(!form.menuBar()->actions()[1]->menu()); // no submenu
        menu.action(4)->trigger();
        QCOMPARE(clicked, 4);
    }

    void windowStaysOnScreen()
    {
        tk::Form form(QStringLiteral("F"));
        // Width and Height keep the requested huge values while the real window is clamped to the
        // available screen area and placed at its top-left.
        form.Move(0, 0, 30000, 20000);
        QCOMPARE(form.Width(), 30000.0);
        QCOMPARE(form.Height(), 20000.0);
        const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(form.geometry().width() <= avail.width());
        QVERIFY(form.geometry().height() <= avail.height());
        QCOMPARE(form.geometry().topLeft(), avail.topLeft());
    }

    void controlsFoundByName()
    {
        tk::Form form(QStringLiteral("F"));
        tk::Label a(form, QStringLiteral("lblSousa"), 3);
        // Coordinates 1440 apart come out as 25.4 mm wide, so this constructor takes 1440 units
        // per inch.
        tk::LineControl line(form, QStringLiteral("Line1"), 0, 0, 1440, 0, 0);
        QCOMPARE(form.control(QStringLiteral("lblSousa"), 3), &a);
        QCOMPARE(form.control(QStringLiteral("Line1")), &line);
        // Lookups that miss, by index or by name, return null.
        QCOMPARE(form.control(QStringLiteral("lblSousa"), 4), nullptr);
        QCOMPARE(form.control(QStringLiteral("lblZW")), nullptr);
        QCOMPARE(line.Width(), 25.4);
    }

    void hooksStandInForTheWorld()
    {
        // Values set on the Harness are what Timer, Date, Now and MsgBox give back, as the checks
        // below show.
        Harness h;
        h.clock = 100.25;
        h.now = QStringLiteral("2025/05/01 09:08:07");
        // Timer returns a float; 100.25 is exact in binary, so the equality holds.
        QCOMPARE(tk::Timer(), 100.25f);
        QCOMPARE(tk::Date(), QStringLiteral("2025/05/01"));
        QCOMPARE(tk::Now(), h.now);
        tk::MsgBox(QStringLiteral("m"), tk::vbCritical, QStringLiteral("t"));
        // vbCritical is recorded as style 16.
        QCOMPARE(h.messages.back().style, 16);
        QVERIFY(endsProgram([] { tk::End(); }));
        tk::DoEvents();
        // DoEvents counts one yield on the harness.
        QCOMPARE(h.yields, 1);
    }

    // The real end: the menu's end leaves with status 0, a broken internal
    // rule with a status that says it failed.
    void endStatus_data()
    {
        QTest::addColumn<bool>("fault");
        QTest::addColumn<int>("status");
        QTest::newRow("end") << false << 0;
        QTest::newRow("internal fault") << true << int(tk::kInternalFault);
    }
    void endStatus()
    {
        QFETCH(bool, fault);
        QFETCH(int, status);
        // Forking gives End a real process to exit, so its status can be read with waitpid.
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // The child drops the test hooks so that End and Fail take their real exit paths.
            tk::resetHooks();
            // Fail must exit with kInternalFault; if it returned, End would exit with 0 and the
            // fault row would fail.
            if (fault)
                tk::Fail();
            tk::End();
        }
        int how = 0;
        QCOMPARE(waitpid(child, &how, 0), child);
        // WIFEXITED rules out death by a signal before the status is read.
        QVERIFY(WIFEXITED(how));
        QCOMPARE(WEXITSTATUS(how), status);
    }

    void defaultClockAndDate()
    {
        tk::resetHooks();
        const float t = tk::Timer();
        // Timer stays within one day's seconds, from 0 up to 86400.
        QVERIFY(t >= 0 && t < 86400);
        const QString date = tk::Date();
        // Ten characters, matching the yyyy/MM/dd form.
        QCOMPARE(date.size(), 10);
        QCOMPARE(date, QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
        QVERIFY(tk::Now().startsWith(date + QLatin1Char(' ')));
    }

    void defaultRandomIsEvenAndDiffers()
    {
        tk::resetHooks();
        tk::Randomize();
        constexpr int kDraws = 100000;
        int bins[10] = {};
        double previous = -1;
        int repeats = 0;
        for (int i = 0; i < kDraws; ++i) {
            // Each draw is seeded again; if that restarted the stream, draws would repeat and show
            // up in repeats.
            tk::Randomize(); // seeding again must not restart the stream
            const double r = tk::Rnd();
            QVERIFY(r >= 0 && r < 1);
            repeats += r == previous;
            previous = r;
            // r stays below 1, so int(r * 10) always lands in bins 0 to 9.
            ++bins[int(r * 10)];
        }
        // repeats counts consecutive equal draws. For the bin bound below, one bin's standard
        // deviation is sqrt(100000 × 0.1 × 0.9) ≈ 94.9, and six of those are about 569.
        QCOMPARE(repeats, 0);
        // Six standard deviations either side of 10000.
        for (int b : bins)
            QVERIFY2(std::abs(b - kDraws / 10) < 570, qPrintable(QString::number(b)));
    }
};

// QTEST_MAIN supplies main, creating the application and running the slots.
QTEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"
