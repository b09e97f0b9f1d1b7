// SPDX-License-Identifier: GPL-3.0-or-later
// Palette, rounding, and the decimal digits that style codes are read from.
#include "Harness.h"
#include "draw/Palette.h"
#include "draw/StyledLines.h"
#include "draw/TextPlacement.h"
#include "marking/NumberHelpers.h"

#include <cmath>

using namespace Mod_Pub_1;

// Each slot pair below is a Qt data-driven test: the _data slot adds columns and named rows, and
// the matching slot fetches one row at a time and compares a single call against it.
class TestNumbers : public QObject
{
    Q_OBJECT
private slots:
    void colorNo_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<double>("value");
        // Row names give the colour each number should map to; the three rows at the end show that
        // 9, any negative number and 100 all fall back to 0, the black row.
        QTest::newRow("white") << 0 << 16777215.0;
        QTest::newRow("red") << 1 << 255.0;
        QTest::newRow("green") << 2 << 49152.0;
        QTest::newRow("blue") << 3 << 16711680.0;
        QTest::newRow("light cyan") << 4 << 16777152.0;
        QTest::newRow("light green") << 5 << 12648384.0;
        QTest::newRow("light yellow") << 6 << 8454143.0;
        QTest::newRow("light pink") << 7 << 16761087.0;
        QTest::newRow("magenta") << 8 << 16711935.0;
        QTest::newRow("9 is black") << 9 << 0.0;
        QTest::newRow("negative is black") << -1 << 0.0;
        QTest::newRow("100 is black") << 100 << 0.0;
    }
    void colorNo()
    {
        QFETCH(int, number);
        QFETCH(double, value);
        // The int column is narrowed to short because Color_No takes a short; the double result
        // must match exactly, so no tolerance is allowed.
        QCOMPARE(Color_No(static_cast<short>(number)), value);
    }

    void pround_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("keta");
        QTest::addColumn<float>("expected");
        // Ties round away from zero in both directions: 2.5 gives 3 and -2.5 gives -3, not the
        // even neighbour.
        QTest::newRow("half up") << 2.5 << 0 << 3.0f;
        QTest::newRow("half away from zero") << -2.5 << 0 << -3.0f;
        // 0.125 is exact in binary, so this is a true tie at the second decimal and must still go
        // up to 0.13.
        QTest::newRow("two decimals") << 0.125 << 2 << 0.13f;
        QTest::newRow("two decimals, negative") << -0.125 << 2 << -0.13f;
        QTest::newRow("three decimals") << 3.14159 << 3 << 3.142f;
        QTest::newRow("whole") << 7.0 << 0 << 7.0f;
        QTest::newRow("zero") << 0.0 << 2 << 0.0f;
        QTest::newRow("score 93.75") << 93.75 << 0 << 94.0f;
        QTest::newRow("score 87.5") << 87.5 << 0 << 88.0f;
    }
    void pround()
    {
        QFETCH(double, value);
        QFETCH(int, keta);
        QFETCH(float, expected);
        // The result is a float, so the expected column is float too; QCOMPARE on floats uses Qt's
        // fuzzy comparison.
        QCOMPARE(Pround(value, static_cast<short>(keta)), expected);
    }

    void proundNegativeKetaEnds()
    {
        Harness h;
        // A negative digit count is expected to end the program: endsProgram must report that the
        // call did not return normally.
        QVERIFY(endsProgram([] { Pround(1, -1); }));
        // Exactly one message box is recorded by the harness, with the count in its text, the
        // function's name as its title and style 0; the status left behind is the internal-fault
        // code.
        QCOMPARE(h.messages.size(), size_t(1));
        QCOMPARE(h.messages[0].text, QStringLiteral("Keta = -1"));
        QCOMPARE(h.messages[0].title, QStringLiteral("Function Pround"));
        QCOMPARE(h.messages[0].style, 0);
        QCOMPARE(h.lastStatus, tk::kInternalFault);
    }

    void maxOf_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("expected");
        QTest::newRow("first larger") << 1.0 << 0.0 << 1.0;
        QTest::newRow("second larger") << 1.0 << 3.0 << 3.0;
        QTest::newRow("equal") << 2.0 << 2.0 << 2.0;
    }
    void maxOf()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, expected);
        QCOMPARE(Max_Of(a, b), expected);
    }

    void hMoji_data()
    {
        QTest::addColumn<float>("size");
        QTest::addColumn<float>("offset");
        // Size 0 is read as size 10 and gives an offset of 3.0; the other listed sizes come from a
        // fixed table.
        QTest::newRow("0 reads as 10") << 0.0f << 3.0f;
        QTest::newRow("8") << 8.0f << 2.0f;
        QTest::newRow("9") << 9.0f << 2.7f;
        QTest::newRow("11") << 11.0f << 3.2f;
        QTest::newRow("12") << 12.0f << 3.7f;
        QTest::newRow("16") << 16.0f << 4.5f;
        QTest::newRow("20") << 20.0f << 5.7f;
        // The expected values for 7, 21, 22 and 24 all equal 0.3 × (size − 1): for example, 22
        // gives 0.3 × 21 = 6.3.
        QTest::newRow("7 by formula") << 7.0f << 1.8f;
        QTest::newRow("21 by formula") << 21.0f << 6.0f;
        QTest::newRow("22 by formula") << 22.0f << 6.3f;
        QTest::newRow("24 by formula") << 24.0f << 6.9f;
    }
    void hMoji()
    {
        QFETCH(float, size);
        QFETCH(float, offset);
        QCOMPARE(H_Moji(size), offset);
    }

    void fract_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<float>("expected");
        // The fraction keeps the sign of its input, so -1.25 gives -0.25, and it is cut to five
        // decimals: 0.1234567 becomes 0.12346.
        QTest::newRow("negative") << -1.25 << -0.25f;
        QTest::newRow("five decimals") << 0.1234567 << 0.12346f;
        QTest::newRow("whole") << 7.0 << 0.0f;
        QTest::newRow("zero") << 0.0 << 0.0f;
        // Rounding to five places turns 0.39499999 into 0.395. The next row widens the float
        // 0.395f to double, which is not exactly 0.395, and still expects 0.395.
        QTest::newRow("just under 0.395") << 0.39499999 << 0.395f;
        QTest::newRow("single 0.395") << double(0.395f) << 0.395f;
        // 5.000004 rounds to 5.00000 at five places, so it counts as having no fraction; NaN and
        // infinity also give 0.
        QTest::newRow("tiny fraction counts as whole") << 5.000004 << 0.0f;
        QTest::newRow("not a number has none") << double(NAN) << 0.0f;
        QTest::newRow("infinity has none") << double(INFINITY) << 0.0f;
    }
    void fract()
    {
        QFETCH(double, x);
        QFETCH(float, expected);
        QCOMPARE(Fract(x), expected);
    }

    void digitAt_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("digit");
        // Positive positions count decimals after the point from 1, negative positions count
        // integer digits from the units at -1, and position 0 (the point itself) gives 0.
        QTest::newRow("first decimal") << 0.395f << 1 << 3;
        QTest::newRow("third decimal") << 0.395f << 3 << 5;
        QTest::newRow("past the decimals") << 0.395f << 4 << 0;
        QTest::newRow("the point") << 0.395f << 0 << 0;
        // Positions past 11, past the last decimal or past the leading integer digit all read as
        // 0.
        QTest::newRow("beyond 11") << 0.395f << 12 << 0;
        QTest::newRow("units") << 123.4f << -1 << 3;
        QTest::newRow("hundreds") << 123.4f << -3 << 1;
        QTest::newRow("past the integer digits") << 123.4f << -4 << 0;
        QTest::newRow("sign ignored") << -0.25f << 2 << 5;
        // 0.90037f is not exact in binary, yet its fifth decimal must still read 7.
        QTest::newRow("fifth decimal") << 0.90037f << 5 << 7;
        QTest::newRow("zero fraction") << 5.0f << 1 << 0;
    }
    void digitAt()
    {
        QFETCH(float, x);
        QFETCH(int, position);
        QFETCH(int, digit);
        // Digit_At's result is cast to int so that it compares against the int column.
        QCOMPARE(int(Digit_At(x, static_cast<short>(position))), digit);
    }

    void clockSpan_data()
    {
        QTest::addColumn<float>("from");
        QTest::addColumn<float>("to");
        QTest::addColumn<float>("span");
        QTest::newRow("same day") << 100.0f << 140.0f << 40.0f;
        // Times are seconds in a day, and a span that crosses midnight wraps: 86390 to 30 is 86400
        // − 86390 + 30 = 40.
        QTest::newRow("across midnight") << 86390.0f << 30.0f << 40.0f;
        QTest::newRow("none") << 5.0f << 5.0f << 0.0f;
    }
    void clockSpan()
    {
        QFETCH(float, from);
        QFETCH(float, to);
        QFETCH(float, span);
        QCOMPARE(Clock_Span(from, to), span);
    }

    void numberTexts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("signedBlank");
        // PlainText writes no sign for values that are not negative; SignedBlank puts a blank
        // where the minus would go, and zero also gets the blank.
        QTest::newRow("whole") << 7.0 << QStringLiteral("7") << QStringLiteral(" 7");
        QTest::newRow("negative") << -3.0 << QStringLiteral("-3") << QStringLiteral("-3");
        QTest::newRow("decimal") << 2.5 << QStringLiteral("2.5") << QStringLiteral(" 2.5");
        QTest::newRow("below one") << 0.5 << QStringLiteral("0.5") << QStringLiteral(" 0.5");
        // The float returned by Pround is widened to double here, and the text must still be
        // "0.13", with none of the float's binary tail showing.
        QTest::newRow("two decimals") << double(Pround(0.13, 2)) << QStringLiteral("0.13") << QStringLiteral(" 0.13");
        QTest::newRow("zero") << 0.0 << QStringLiteral("0") << QStringLiteral(" 0");
    }
    void numberTexts()
    {
        QFETCH(double, value);
        QFETCH(QString, plain);
        QFETCH(QString, signedBlank);
        QCOMPARE(tk::PlainText(value), plain);
        QCOMPARE(tk::SignedBlank(value), signedBlank);
    }
};

// The functions under test need no application object, so the test runs without one.
QTEST_APPLESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
