// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a level: the grid, the labels' places, and a fresh sheet of
// problems each time.
#include "Drill.h"
#include "app/Application.h"
#include "toolkit/Units.h"

#include <set>

using namespace Mod_Pub_1;

namespace {

// Index 0 is empty so that the operation code kept in M_[p][0] (1 to 4) picks its sign directly;
// problemsKeepTheirRules rebuilds each expected caption from it.
const QString kOpText[] = {QString(), QStringLiteral(" ＋"), QStringLiteral(" －"), QStringLiteral(" ×"),
                           QStringLiteral(" ÷")};

// Bounds of X, Y and K by operation and level, and the least K.
struct Range {
    // Inclusive bounds, in the order X, Y, K.
    int xMin, xMax, yMin, yMax, kMin, kMax;
};
// Indexed as kRanges[op][level], both from 1, so row and column 0 stay empty. For example,
// division at level 4 is {4, 891, 2, 9, 2, 99}: K up to 99 times Y up to 9 gives X up to 891.
const Range kRanges[5][5] = {
    {},
    {{}, {1, 9, 1, 9, 2, 9}, {1, 19, 1, 9, 2, 30}, {2, 99, 2, 9, 4, 50}, {2, 99, 2, 9, 4, 99}},
    {{}, {2, 10, 1, 9, 1, 9}, {3, 20, 1, 9, 2, 30}, {13, 60, 2, 9, 11, 50}, {13, 99, 2, 9, 11, 99}},
    {{}, {1, 9, 1, 9, 1, 9}, {1, 19, 1, 9, 1, 30}, {2, 49, 2, 9, 4, 50}, {2, 99, 2, 9, 4, 99}},
    {{}, {4, 50, 2, 9, 2, 25}, {4, 100, 2, 9, 2, 50}, {4, 200, 2, 9, 2, 99}, {4, 891, 2, 9, 2, 99}},
};

} // namespace

// Checks what Drill::choose leaves behind: the drawn grid, where the labels sit, the problems it
// draws, and the state it resets.
class TestSheet : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test; every test then builds its own Drill.
    void initTestCase() { Kirimo_Setup(); }

    // Each level has 4 × level rows of 16 − 2 × level mm. The last column rule ends at 50 + rows ×
    // height; for level 3 that is 12 rows of 10 mm, ending at 170.
    void grid_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("rows");
        QTest::addColumn<double>("rowHeight");
        QTest::addColumn<double>("bottom");
        for (int level = 1; level <= 4; ++level)
            QTest::addRow("level %d", level) << level << 4 * level << 16.0 - 2 * level
                                             << QList<double>{0, 106, 146, 170, 178}[level];
    }
    void grid()
    {
        QFETCH(int, level);
        QFETCH(int, rows);
        QFETCH(double, rowHeight);
        QFETCH(double, bottom);
        Drill d;
        d.choose(level == 4 ? 1 : 4); // a different sheet first: nothing of it may remain
        // An answer leaves colours, counters and remarks that the next choose must clear.
        d.answer(QStringLiteral("3"));
        d.choose(level);

        // Four problems per row, so level 3 has 12 rows and 48 problems.
        QCOMPARE(d.form.drill.nLevel, short(level));
        QCOMPARE(d.form.drill.nRow, short(rows));
        QCOMPARE(d.form.drill.nMondai, short(4 * rows));
        const auto &lines = d.form.drawn().lines();
        // Only the rules are drawn: first the rows + 1 horizontal ones, then 5 vertical ones. The
        // loops below depend on that order.
        QCOMPARE(int(lines.size()), rows + 1 + 5);
        for (int r = 0; r <= rows; ++r) {
            const tk::DrawnLine &l = lines[r];
            // Horizontal rules run from x 10 to 198, which is 10 + 4 × 47, the right edge of the
            // fourth column.
            QCOMPARE(QList<double>({l.x1, l.y1, l.x2, l.y2}), QList<double>({10, 50 + r * rowHeight, 198, 50 + r * rowHeight}));
        }
        for (int c = 0; c <= 4; ++c) {
            const tk::DrawnLine &l = lines[rows + 1 + c];
            // Column rules are 47 mm apart, at 10, 57, 104, 151 and 198, and reach from the top
            // rule down to the bottom of the last row.
            QCOMPARE(QList<double>({l.x1, l.y1, l.x2, l.y2}), QList<double>({10.0 + 47 * c, 50, 10.0 + 47 * c, bottom}));
        }
        for (const tk::DrawnLine &l : lines) {
            QCOMPARE(l.color, tk::RGB(85, 255, 142));
            QCOMPARE(l.width, 1);
            QCOMPARE(l.style, 0);
        }
        QVERIFY(d.form.drawn().texts().empty());

        // Every problem label at the top-left of its cell, moved 4 right and
        // 6 - level down; the labels past the sheet empty.
        for (int p = 1; p <= 80; ++p) {
            // The problem number maps to a cell by row-major order; for example, p = 6 gives row
            // 1, column 1.
            const int r = (p - 1) / 4, c = (p - 1) % 4;
            QCOMPARE(d.problem(p).Left(), 10.0 + 47 * c + 4);
            QCOMPARE(d.problem(p).Top(), 50 + r * rowHeight + 6 - level);
            QCOMPARE(d.problem(p).FontSize(), 15.0);
            // The loop runs up to 80, past level 4's 64 problems, so every label beyond 4 × rows
            // must come out empty.
            QCOMPARE(d.problem(p).Caption().isEmpty(), p > 4 * rows);
        }
        // Label 0 shows the problem now asked, above the grid at the second column rule, in a
        // larger bold font.
        QCOMPARE(d.problem(0).Left(), 57.0);
        QCOMPARE(d.problem(0).Top(), 40.0);
        QCOMPARE(d.problem(0).FontSize(), 14.0);
        QVERIFY(d.problem(0).FontBold());

        // The name box over the fourth column, its bottom on the top rule.
        QCOMPARE(d.form.txtName.Left(), 151.0);
        // Left 151 is the fourth column rule; the box's bottom edge lies on the top rule at 50.
        QCOMPARE(d.form.txtName.Top() + d.form.txtName.Height(), 50.0);
        QVERIFY(!d.form.txtName.Visible());

        // Only the chosen level's button gets fore colour 255; the others get 0.
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(d.form.optLevel[i]->ForeColor(), i == level ? qint64(255) : qint64(0));
        for (int i = 0; i <= 20; ++i)
            QVERIFY(d.rem(i).isEmpty());
    }

    // Worked example: p = 6 is row 1, column 1. Its left is 10 + 47 + 4 = 61, and its top is 50 +
    // 12 + 6 − 2 = 66. Problem 1 sits at 14 and 54.
    void problemSixAtLevelTwo()
    {
        Drill d;
        d.choose(2);
        QCOMPARE(d.problem(6).Left(), 61.0);
        QCOMPARE(d.problem(6).Top(), 66.0);
        QCOMPARE(d.problem(1).Left(), 14.0);
        QCOMPARE(d.problem(1).Top(), 54.0);
    }

    void nothingLeftOfTheLastSheet()
    {
        Drill d;
        d.choose(4);
        // One wrong answer for each of level 4's 64 problems.
        for (int i = 0; i < 64; ++i)
            d.answerWrong();
        d.form.txtName.setText(QStringLiteral("たろう"));
        // This confirms a mark exists before choose(1), so the checks below can actually fail.
        QVERIFY(d.problem(1).FontUnderline());
        d.choose(1);
        for (int p = 1; p <= 100; ++p) {
            QVERIFY(!d.problem(p).FontUnderline());
            // After the new sheet, problem 1 is marked 255 as the one asked, and every other label
            // 1 to 100 is 16711680. That includes labels past the 16 new problems.
            QCOMPARE(d.problem(p).ForeColor(), p == 1 ? qint64(255) : qint64(16711680));
            // For the 16 new problems, columns 0, 1, 2 and 4 hold operation, X, Y and K. Every
            // other slot of M_ and MS_, up to problem 100, must be zero or empty.
            for (int c = 0; c <= 8; ++c) {
                if (p <= 16 && (c <= 2 || c == 4))
                    continue; // the new sheet's problems
                QCOMPARE(d.form.drill.M_[p][c], short(0));
                QVERIFY(d.form.drill.MS_[p][c].isEmpty());
            }
        }
        QCOMPARE(d.form.txtName.Text(), QString());
        QVERIFY(!d.form.txtName.Visible());
        // The counters start over: no calculations yet, and problem 1 is the one asked.
        QCOMPARE(d.form.drill.nCalc, 0);
        QCOMPARE(d.form.drill.iM, short(1));
    }

    void problemsKeepTheirRules_data()
    {
        QTest::addColumn<int>("level");
        for (int level = 1; level <= 4; ++level)
            QTest::addRow("level %d", level) << level;
    }
    void problemsKeepTheirRules()
    {
        QFETCH(int, level);
        Drill d{unsigned(level)};
        // choose draws a fresh sheet each time, so 40 sheets per level test many random draws
        // against the rules.
        for (int sheet = 0; sheet < 40; ++sheet) {
            d.choose(level);
            // Operand pairs are kept per operation (index 1 to 4), so the same X and Y may appear
            // under different operations but never twice under one.
            std::set<std::pair<int, int>> seen[5];
            for (int p = 1; p <= d.form.drill.nMondai; ++p) {
                const short *m = d.form.drill.M_[p];
                // Operations cycle by column: p = 1 is addition, 2 subtraction, 3 multiplication,
                // 4 division, 5 addition again.
                const int op = (p - 1) % 4 + 1;
                QCOMPARE(int(m[0]), op);
                const int x = m[1], y = m[2], k = m[4];
                switch (op) {
                case 1: QCOMPARE(x + y, k); break;
                case 2: QCOMPARE(x - y, k); break;
                case 3: QCOMPARE(x * y, k); break;
                // Division is checked as Y × K = X, so every quotient is exact; for example, 891 ÷
                // 9 = 99.
                default: QCOMPARE(y * k, x); break;
                }
                const Range &r = kRanges[op][level];
                QVERIFY2(x >= r.xMin && x <= r.xMax && y >= r.yMin && y <= r.yMax && k >= r.kMin && k <= r.kMax,
                         qPrintable(QStringLiteral("problem %1: %2 %3 %4").arg(p).arg(x).arg(y).arg(k)));
                QVERIFY(x <= 891 && y <= 891 && k <= 891);
                QVERIFY2(seen[op].insert({x, y}).second, "a problem repeats");
                // Columns 3 and 5 to 8 start at zero on a new sheet.
                QCOMPARE(m[3] + m[5] + m[6] + m[7] + m[8], 0);

                // In the texts, X stands bare while Y and K carry a leading blank. The caption
                // joins X, sign, Y and a full-width equals sign, for example "5 ＋ 4 ＝".
                QCOMPARE(d.form.drill.MS_[p][1], QString::number(x));
                QCOMPARE(d.form.drill.MS_[p][2], QLatin1Char(' ') + QString::number(y));
                QCOMPARE(d.form.drill.MS_[p][4], QLatin1Char(' ') + QString::number(k));
                QCOMPARE(d.form.drill.MS_[p][0], QString::number(x) + kOpText[op] + QLatin1Char(' ') + QString::number(y) +
                                        QStringLiteral(" ＝"));
                QCOMPARE(d.problem(p).Caption(), d.form.drill.MS_[p][0]);
            }
            // Slots past nMondai, up to 100, hold no operation and no K.
            for (int p = d.form.drill.nMondai + 1; p <= 100; ++p)
                QCOMPARE(d.form.drill.M_[p][0] + d.form.drill.M_[p][4], 0);
        }
    }

    void readyForTheFirstAnswer()
    {
        Drill d;
        d.choose(3);
        // Label 0 repeats the first problem as the one now asked.
        QCOMPARE(d.problem(0).Caption(), d.form.drill.MS_[1][0]);
        QCOMPARE(d.problem(0).ForeColor(), qint64(255));
        QCOMPARE(d.problem(1).ForeColor(), qint64(255));
        QCOMPARE(d.problem(2).ForeColor(), qint64(16711680));
        QCOMPARE(d.form.drill.iM, short(1));
        QCOMPARE(d.form.drill.nCalc, 0);
        QVERIFY(d.form.txtK.Visible());
        QVERIFY(d.form.txtK.hasFocus());
        // The answer box follows the shown problem: its left is label 0's left (57), plus the
        // caption's width in label 0's font (14, bold), plus 3 mm.
        QCOMPARE(d.form.txtK.Top(), 38.5);
        QCOMPARE(d.form.txtK.Left(), 57 + tk::textWidthMm(tk::makeFont(14, true), d.form.drill.MS_[1][0]) + 3);
        // The guide's heading and first line give way to the sheet; line 3 stays.
        QVERIFY(d.form.lblSousa[0]->Caption().isEmpty());
        QVERIFY(d.form.lblSousa[1]->Caption().isEmpty());
        QVERIFY(!d.form.lblSousa[3]->Caption().isEmpty());
        // Remarks 11 and 12 stay empty outside assist mode; assistListing shows them filled with
        // iM and nCalc there.
        QVERIFY(d.rem(11).isEmpty() && d.rem(12).isEmpty());
        QVERIFY(d.form.drawn().texts().empty());
    }

    // Compares X and Y of all 16 level-1 problems across two consecutive choose(1) calls.
    void newSheetEachTime()
    {
        Drill d;
        d.choose(1);
        QList<int> first, second;
        for (int p = 1; p <= 16; ++p)
            first << d.form.drill.M_[p][1] << d.form.drill.M_[p][2];
        d.choose(1);
        for (int p = 1; p <= 16; ++p)
            second << d.form.drill.M_[p][1] << d.form.drill.M_[p][2];
        QVERIFY(first != second);
    }

    void assistListing()
    {
        Drill d;
        d.form.AssistMode = True;
        d.choose(1);
        const auto &texts = d.form.drawn().texts();
        // One heading, plus five texts per problem (number, code, X, Y, K): for 16 problems that
        // is 81.
        QCOMPARE(int(texts.size()), 1 + 5 * 16);
        QCOMPARE(texts[0].text, QStringLiteral("Ie M_(Ie,0) M_(Ie,1) M_(Ie,2) M_(Ie,4)"));
        // The listing starts at x 210, right of the grid's edge at 198.
        QCOMPARE(texts[0].x, 210.0);
        QCOMPARE(texts[0].y, 20.0);
        QCOMPARE(texts[0].color, qint64(16711680));
        // Additions first, one a line: number, code, X, Y, K.
        QCOMPARE(texts[1].text, QStringLiteral(" 1"));
        QCOMPARE(texts[1].x, 210.0);
        QCOMPARE(texts[1].color, qint64(0));
        QCOMPARE(texts[2].text, QStringLiteral("1"));
        QCOMPARE(texts[3].text, QString::number(d.form.drill.M_[1][1]));
        QCOMPARE(texts[5].text, QString::number(d.form.drill.M_[1][4]));
        // Additions are problems 1, 5, 9 and 13, so texts[6] starts problem 5 and texts[16] starts
        // problem 13. One-digit numbers are padded to two places.
        QCOMPARE(texts[6].text, QStringLiteral(" 5"));
        QCOMPARE(texts[16].text, QStringLiteral("13"));
        // The subtractions start 5 mm further down than the next line would.
        const double step = texts[6].y - texts[1].y;
        // The first subtraction, problem 2, follows the heading and four additions of five texts:
        // 1 + 20 = 21.
        QCOMPARE(texts[21].text, QStringLiteral(" 2"));
        // Compared at float precision.
        QCOMPARE(float(texts[21].y), float(texts[16].y + step + 5));
        QCOMPARE(d.rem(11), QStringLiteral("iM = 1"));
        QCOMPARE(d.rem(12), QStringLiteral("nCalc = 0"));

        d.choose(2); // the next sheet clears the listing before writing its own
        // 1 + 5 × 32 = 161 for level 2's 32 problems; none of level 1's 81 texts remain.
        QCOMPARE(int(d.form.drawn().texts().size()), 1 + 5 * 32);
    }

    // The counts a new sheet shows in assist mode stand, before the first
    // Enter, where the answers keep them: apart, and clear of the mark.
    void assistCountsStartWhereTheyStay()
    {
        Drill d;
        // Assist mode is entered through the form menu's first action.
        d.form.MnuForm1.action(0)->trigger();
        d.choose(1);
        // Widgets are synced so their geometry reflects the labels' current properties before it
        // is read.
        d.form.syncWidgets();
        const auto place = [&d](int i) {
            const tk::Label &l = *d.form.lblRem[i];
            return std::tuple(l.Left(), l.Top(), l.FontSize(), l.ForeColor(), l.widget()->geometry());
        };
        const auto before11 = place(11), before12 = place(12);
        const QRect r11 = d.form.lblRem[11]->widget()->geometry(), r12 = d.form.lblRem[12]->widget()->geometry();
        // Both counts must occupy real space, without overlapping each other or lblZW.
        QVERIFY(!r11.isEmpty() && !r12.isEmpty());
        QVERIFY(!r11.intersects(r12));
        for (const QRect &r : {r11, r12})
            QVERIFY(!r.intersects(d.form.lblZW.widget()->geometry()));
        // One right answer moves iM from 1 to 2.
        d.answerRight();
        d.form.syncWidgets();
        QCOMPARE(d.rem(11), QStringLiteral("iM = 2"));
        QCOMPARE(place(11), before11);
        // Its caption grew by a digit's width at most.
        QCOMPARE(std::get<0>(place(12)), std::get<0>(before12));
        // For label 12 only left, top and colour must hold; its size and geometry are not
        // compared.
        QCOMPARE(std::get<1>(place(12)), std::get<1>(before12));
        QCOMPARE(std::get<3>(place(12)), std::get<3>(before12));
    }
};

// Creates the application and runs the private slots in declaration order, each data function
// before its test.
QTEST_MAIN(TestSheet)
#include "tst_sheet.moc"
