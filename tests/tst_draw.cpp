// SPDX-License-Identifier: GPL-3.0-or-later
// Text placement and styled lines, on a small window with a measuring label.
#include "Harness.h"
#include "app/Application.h"
#include "draw/StyledLines.h"
#include "draw/TextPlacement.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/Units.h"

#include <cmath>
#include <memory>

using namespace Mod_Pub_1;

namespace {

// A window with nothing but the measuring label, as each drawn-on window has,
// and its surface.
struct Sheet {
    // Declared first so that it is built before, and destroyed after, the label and surface that
    // are constructed on it.
    tk::Form form{QStringLiteral("Sheet")};
    tk::Label lblL_Moji{form, QStringLiteral("lblL_Moji")};
    Surface on{form};
    // The label is hidden and auto-sized. lMojiMeasures checks that measuring never makes it
    // visible or gives it a caption.
    Sheet()
    {
        lblL_Moji.setVisible(false);
        lblL_Moji.setAutoSize(true);
    }
    // These read the newest entry from the window's drawn records. The records must hold one, so
    // call them only after something has been drawn.
    const tk::DrawnText &lastText() const { return form.drawn().texts().back(); }
    const tk::DrawnLine &lastLine() const { return form.drawn().lines().back(); }
};

// Gives the expected width in millimetres by measuring the text with the toolkit's own font. The
// assertions below compare L_Moji and PrintEndX against it.
double widthAt(double size, const QString &text, bool bold = false)
{
    return tk::textWidthMm(tk::makeFont(size, bold), text);
}

} // namespace

class TestDraw : public QObject
{
    Q_OBJECT
private slots:
    // Kirimo_Setup runs once, before any test, so every test relies on its state.
    void initTestCase() { Kirimo_Setup(); }

    // On a fresh surface a message lands at x 150, y 10, in 10-point plain black, and PrintY moves
    // down by 3 to 13.
    void printMsgDefaults()
    {
        Harness h;
        Sheet s;
        Print_Msg(s.on, 0, 0, QStringLiteral("abc"));
        const tk::DrawnText &t = s.lastText();
        QCOMPARE(t.x, 150.0);
        QCOMPARE(t.y, 10.0);
        QCOMPARE(t.fontSize, 10.0);
        QCOMPARE(t.color, qint64(0));
        QVERIFY(!t.bold && !t.underline);
        QCOMPARE(s.on.PrintY, 13.0f);
        QCOMPARE(s.on.PrintEndX, float(150 + widthAt(10, QStringLiteral("abc"))));
    }

    // Worked sequence at size 11. Code -3 is bold blue, and the line advances 3.2, so 8 becomes
    // 11.2. Code 1 with 7 draws red at 11.2 + 7 = 18.2 and ends at 21.4. A negative second
    // argument stays on the line just written, 5 to the right of where it ended.
    void printMsgLinesAndContinuation()
    {
        Harness h;
        Sheet s;
        s.on.PrintX = 10;
        s.on.PrintY = 8;
        s.on.PrintSize = 11;
        Print_Msg(s.on, -3, 0, QStringLiteral("a"));
        QCOMPARE(s.lastText().y, 8.0);
        QVERIFY(s.lastText().bold);
        QCOMPARE(s.lastText().color, qint64(16711680));
        QCOMPARE(s.on.PrintY, 11.2f);

        Print_Msg(s.on, 1, 7, QStringLiteral("b"));
        QCOMPARE(float(s.lastText().y), 18.2f);
        QCOMPARE(s.lastText().color, qint64(255));
        QVERIFY(!s.lastText().bold);
        QCOMPARE(s.on.PrintY, 21.4f);
        const float endOfB = s.on.PrintEndX;
        QCOMPARE(endOfB, float(10 + widthAt(11, QStringLiteral("b"))));

        // PrintY is unchanged at 21.4 because the continued text adds no new line.
        Print_Msg(s.on, 0, -5, QStringLiteral("c"));
        QCOMPARE(float(s.lastText().x), endOfB + 5);
        QCOMPARE(float(s.lastText().y), 18.2f);
        QCOMPARE(s.lastText().color, qint64(0));
        QCOMPARE(s.on.PrintY, 21.4f);
        QCOMPARE(s.on.PrintEndX, float(endOfB + 5 + widthAt(11, QStringLiteral("c"))));
    }

    // A leading "UL " is removed from the text and turns on underline for this call only.
    // PrintSize stays 12 and the next message is not underlined.
    void printMsgUnderlinePrefix()
    {
        Harness h;
        Sheet s;
        s.on.PrintSize = 12;
        Print_Msg(s.on, 0, 0, QStringLiteral("UL word"));
        QCOMPARE(s.lastText().text, QStringLiteral("word"));
        QVERIFY(s.lastText().underline);
        QCOMPARE(s.lastText().fontSize, 12.0);
        QCOMPARE(s.on.PrintSize, 12.0f);
        Print_Msg(s.on, 0, 0, QStringLiteral("next"));
        QVERIFY(!s.lastText().underline);
    }

    // PrintSize 5 is drawn at 8 points, but the measurement then asks L_Moji for a size below 8,
    // which ends the program.
    void printMsgSmallSizeEnds()
    {
        Harness h;
        Sheet s;
        s.on.PrintSize = 5;
        QVERIFY(endsProgram([&s] { Print_Msg(s.on, 0, 0, QStringLiteral("x")); }));
        // The line is written (at 8 points) before its measuring ends the program.
        QCOMPARE(s.lastText().fontSize, 8.0);
        QCOMPARE(h.messages.back().title, QStringLiteral("Function L_Moji"));
        QCOMPARE(h.lastStatus, tk::kInternalFault);
    }

    // top is where the text is placed for y 20. It is 17 at 10 points, 18 at 8 points and 16.3 for
    // underlined 12 points. Sizes 0 to 5 fall back, and only a negative size of 12 underlines.
    void printXY_data()
    {
        QTest::addColumn<float>("code");
        QTest::addColumn<float>("size");
        QTest::addColumn<qint64>("color");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<double>("fontSize");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<double>("top");
        QTest::newRow("colour value 12") << 12.0f << 10.0f << qint64(12) << false << 10.0 << false << 17.0;
        QTest::newRow("bold black") << -0.1f << 10.0f << qint64(0) << true << 10.0 << false << 17.0;
        QTest::newRow("plain black") << 0.1f << 10.0f << qint64(0) << false << 10.0 << false << 17.0;
        QTest::newRow("0.5 black") << 0.5f << 10.0f << qint64(0) << false << 10.0 << false << 17.0;
        QTest::newRow("red") << 1.0f << 10.0f << qint64(255) << false << 10.0 << false << 17.0;
        QTest::newRow("bold red") << -1.0f << 10.0f << qint64(255) << true << 10.0 << false << 17.0;
        QTest::newRow("bold blue") << -3.0f << 10.0f << qint64(16711680) << true << 10.0 << false << 17.0;
        QTest::newRow("9 black") << 9.0f << 10.0f << qint64(0) << false << 10.0 << false << 17.0;
        QTest::newRow("size 0 is 10") << 0.0f << 0.0f << qint64(0) << false << 10.0 << false << 17.0;
        QTest::newRow("size 5 is 8") << 0.0f << 5.0f << qint64(0) << false << 8.0 << false << 18.0;
        QTest::newRow("size -5 is 8, not underlined") << 0.0f << -5.0f << qint64(0) << false << 8.0 << false << 18.0;
        QTest::newRow("size -12 underlined") << 0.0f << -12.0f << qint64(0) << false << 12.0 << true << 20.0 - 3.7;
    }
    void printXY()
    {
        QFETCH(float, code);
        QFETCH(float, size);
        QFETCH(qint64, color);
        QFETCH(bool, bold);
        QFETCH(double, fontSize);
        QFETCH(bool, underline);
        QFETCH(double, top);
        Harness h;
        Sheet s;
        // A non-default FontSize shows that Print_XY restores the window's own value, not a fixed
        // one.
        s.form.FontSize = 9.75;
        Print_XY(s.on, code, 30, 20, size, QStringLiteral("t"));
        const tk::DrawnText &t = s.lastText();
        QCOMPARE(t.color, color);
        QCOMPARE(t.bold, bold);
        QCOMPARE(t.fontSize, fontSize);
        QCOMPARE(t.underline, underline);
        QCOMPARE(float(t.y), float(top));
        QCOMPARE(t.x, 30.0);
        // The window's text settings are put back.
        QCOMPARE(s.form.FontSize, 9.75);
        QCOMPARE(s.form.ForeColor, tk::kWindowText);
        QVERIFY(!s.form.FontBold && !s.form.FontUnderline);
    }

    // The text mixes ASCII with full-width symbols, so the width comes from real font metrics and
    // grows with the point size.
    void lMojiMeasures()
    {
        Harness h;
        Sheet s;
        const QString text = QStringLiteral("3 ＋ 4 ＝");
        QCOMPARE(L_Moji(15, text), float(widthAt(15, text)));
        QVERIFY(L_Moji(15, text) > L_Moji(10, text));
        // Measuring goes through the toolkit: the hidden label is left alone.
        QVERIFY(!s.lblL_Moji.Visible());
        QCOMPARE(s.lblL_Moji.Caption(), QString());
    }

    // No Sheet is built, so no measuring label exists. L_Moji still gives the toolkit width and
    // shows no message.
    void lMojiNeedsNoLabel()
    {
        Harness h;
        tk::Form bare(QStringLiteral("Bare"));
        QCOMPARE(L_Moji(12, QStringLiteral("abc")), float(widthAt(12, QStringLiteral("abc"))));
        QVERIFY(h.messages.empty());
    }

    // One message is shown, with the title "Function L_Moji", and the status is set to the
    // internal-fault value before the program ends.
    void lMojiBelow8Ends()
    {
        Harness h;
        Sheet s;
        QVERIFY(endsProgram([] { L_Moji(7.5f, QStringLiteral("x")); }));
        QCOMPARE(h.messages.size(), size_t(1));
        QCOMPARE(h.messages[0].text, QStringLiteral("Cz >= 8 です　　　今 Cz = 7.5"));
        QCOMPARE(h.messages[0].title, QStringLiteral("Function L_Moji"));
        QCOMPARE(h.lastStatus, tk::kInternalFault);
    }

    // width and style are what the window holds after the call. rgb is checked only for codes with
    // a fractional part. A whole or NaN code leaves the starting width 2 and style 2 in place.
    void lines_data()
    {
        QTest::addColumn<float>("code");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<qint64>("color");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("style");
        QTest::addColumn<QList<int>>("rgb");
        // The window starts each row with DrawWidth 2 and DrawStyle 2.
        QTest::newRow("0 black") << 0.0f << false << qint64(0) << 2 << 2 << QList<int>{0, 0, 0};
        QTest::newRow("3 blue") << 3.0f << false << qint64(16711680) << 2 << 2 << QList<int>{0, 0, 0};
        QTest::newRow("-3 blue") << -3.0f << false << qint64(16711680) << 2 << 2 << QList<int>{0, 0, 0};
        QTest::newRow("12 black") << 12.0f << false << qint64(0) << 2 << 2 << QList<int>{0, 0, 0};
        QTest::newRow("5.000004 palette 5") << 5.000004f << false << qint64(12648384) << 2 << 2 << QList<int>{0, 0, 0};
        QTest::newRow("grid 0.395") << 0.395f << false << qint64(9371477) << 1 << 0 << QList<int>{85, 255, 142};
        QTest::newRow("0.90037 keeps style") << 0.90037f << true << qint64(255) << 3 << 2 << QList<int>{255, 0, 0};
        QTest::newRow("not a number: black") << float(NAN) << false << qint64(0) << 2 << 2 << QList<int>{0, 0, 0};
        QTest::newRow("0.00016 inside solid") << 0.00016f << true << qint64(0) << 1 << 6 << QList<int>{0, 0, 0};
    }
    void lines()
    {
        QFETCH(float, code);
        QFETCH(bool, vertical);
        QFETCH(qint64, color);
        QFETCH(int, width);
        QFETCH(int, style);
        QFETCH(QList<int>, rgb);
        Harness h;
        Sheet s;
        // These starting values make it visible which codes change the pen settings and which
        // leave them alone.
        s.form.DrawWidth = 2;
        s.form.DrawStyle = 2;
        // A value of 7 cannot match any expected row, so a fractional code must overwrite all
        // three channels.
        s.on.LineRed = s.on.LineGreen = s.on.LineBlue = 7;
        if (vertical)
            Line_V(s.on, code, 10, 20, 30);
        else
            Line_H(s.on, code, 10, 20, 30);
        const tk::DrawnLine &l = s.lastLine();
        QCOMPARE(l.color, color);
        QCOMPARE(l.width, width);
        QCOMPARE(l.style, style);
        // Line_V draws downward from (10, 20) to y 30 and Line_H draws right from (10, 20) to x
        // 30.
        QCOMPARE(QList<double>({l.x1, l.y1, l.x2, l.y2}),
                 vertical ? QList<double>({10, 20, 10, 30}) : QList<double>({10, 20, 30, 20}));
        // ForeColor is black afterwards in every row, whatever colour the line used.
        QCOMPARE(s.form.ForeColor, qint64(0));
        QCOMPARE(s.form.DrawWidth, width);
        QCOMPARE(s.form.DrawStyle, style);
        if (Fract(code) > 0)
            QCOMPARE(QList<int>({s.on.LineRed, s.on.LineGreen, s.on.LineBlue}), rgb);
    }

    // The width and style set by one fractional code carry over to a later whole-number palette
    // line, which changes only the colour.
    void digitStyleStaysForPaletteLines()
    {
        Harness h;
        Sheet s;
        Line_H(s.on, 0.00031f, 0, 0, 10); // width 3, dashed
        Line_H(s.on, 3, 0, 5, 10);
        QCOMPARE(s.lastLine().width, 3);
        QCOMPARE(s.lastLine().style, 1);
        QCOMPARE(s.lastLine().color, qint64(16711680));
    }
};

QTEST_MAIN(TestDraw)
#include "tst_draw.moc"
