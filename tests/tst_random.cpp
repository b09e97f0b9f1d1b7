// SPDX-License-Identifier: GPL-3.0-or-later
// The random candidate routines: listing, checks and picking.
#include "Harness.h"
#include "sheet/LevelTable.h"

#include <set>

using namespace Mod_Pub_1;
using Row = std::array<short, 4>;

// Each slot checks the candidate listings or the routines Rnd_13, Rnd_24 and Rnd_0 under a
// Harness, which collects the message boxes shown and can be seeded.
class TestRandom : public QObject
{
    Q_OBJECT
private slots:
    void levelTableCandidateCounts_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("count");
        // Row 0 and column 0 are left empty so that op and level index the table directly; for
        // example, counts[2][3] = 320 is the expected count for op 2 at level 3.
        const int counts[5][5] = {
            {}, {0, 36, 171, 348, 740}, {0, 45, 126, 320, 668}, {0, 23, 72, 81, 170}, {0, 81, 173, 355, 784}};
        for (int op = 1; op <= 4; ++op)
            for (int level = 1; level <= 4; ++level)
                QTest::addRow("op %d level %d", op, level) << op << level << counts[op][level];
    }
    void levelTableCandidateCounts()
    {
        QFETCH(int, op);
        QFETCH(int, level);
        QFETCH(int, count);
        // The candidate list is 1-based, with entry 0 not a candidate, so one is taken from its
        // size; op 4 at level 4 must therefore hold 785 entries.
        QCOMPARE(int(Level_Candidates(short(op), short(level)).size()) - 1, count);
    }

    void listings_data()
    {
        // Index 0 selects the operation (1 to 4), and indices 1 to 5 are handed to the routine in
        // order.
        QTest::addColumn<QList<int>>("call"); // Typ and the five bounds
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("first"); // X, Y, K
        QTest::addColumn<QList<int>>("last");
        QTest::newRow("additions") << QList<int>{1, 1, 9, 1, 9, 9} << 36 << QList<int>{1, 1, 2} << QList<int>{8, 1, 9};
        // The same arguments as "additions" with each bound pair given high first must give the
        // same 36 rows, so the order within a pair does not matter.
        QTest::newRow("bounds high first") << QList<int>{1, 9, 1, 9, 1, 9} << 36 << QList<int>{1, 1, 2}
                                           << QList<int>{8, 1, 9};
        QTest::newRow("multiplications") << QList<int>{3, 1, 9, 1, 9, 9} << 23 << QList<int>{1, 1, 1}
                                         << QList<int>{9, 1, 9};
        QTest::newRow("subtractions") << QList<int>{2, 10, 1, 9, 1, 9} << 45 << QList<int>{2, 1, 1}
                                      << QList<int>{10, 9, 1};
        QTest::newRow("divisions") << QList<int>{4, 50, 2, 9, 2, 99} << 81 << QList<int>{4, 2, 2}
                                   << QList<int>{45, 9, 5};
        // The lambda in listings() turns -4 and -7 into 1 before the listing call, so this row
        // gives only the two rows 1+1=2 and 2+1=3.
        QTest::newRow("negative bounds read as 1") << QList<int>{1, -4, 2, -7, 1, 9} << 2 << QList<int>{1, 1, 2}
                                                   << QList<int>{2, 1, 3};
    }
    void listings()
    {
        QFETCH(QList<int>, call);
        QFETCH(int, count);
        QFETCH(QList<int>, first);
        QFETCH(QList<int>, last);
        Harness h;
        const short typ = short(call[0]);
        // Negative values are turned into 1 only for the listing call, while the routine call
        // further down gets the raw values; the routine must still stay inside this listing, so it
        // has to read negatives as 1 in the same way.
        auto b = [&call](int i) { return short(call[i] < 0 ? 1 : call[i]); };
        // For operations 1 and 3 the last argument goes to the listing as given, without the
        // negative check, while operations 2 and 4 have all five values checked.
        const auto list = typ == 1 || typ == 3 ? Rnd_13_List(typ, b(1), b(2), b(3), b(4), short(call[5]))
                                               : Rnd_24_List(typ, b(1), b(2), b(3), b(4), b(5));
        QCOMPARE(int(list.size()) - 1, count);
        QCOMPARE(QList<int>({list[1][1], list[1][2], list[1][3]}), first);
        QCOMPARE(QList<int>({list.back()[1], list.back()[2], list.back()[3]}), last);
        // Entry 0 of the listing is skipped. For division the row reads as the dividend first, so
        // Y times K must give X, as in the last division row 45 = 9 × 5.
        for (size_t i = 1; i < list.size(); ++i) {
            const Row &r = list[i];
            switch (typ) {
            case 1: QCOMPARE(r[1] + r[2], int(r[3])); break;
            case 2: QCOMPARE(r[1] - r[2], int(r[3])); break;
            case 3: QCOMPARE(r[1] * r[2], int(r[3])); break;
            default: QCOMPARE(r[2] * r[3], int(r[1])); break;
            }
        }

        // The routine itself takes its rows from this listing, all different.
        const short n = short(std::min(4, count));
        // n is capped at the listing's size so the routine is never asked for more rows than
        // exist; the negative-bounds row has count 2, so n is 2.
        const auto out = typ == 1 || typ == 3
                             ? Rnd_13(typ, n, short(call[1]), short(call[2]), short(call[3]), short(call[4]), short(call[5]))
                             : Rnd_24(typ, n, short(call[1]), short(call[2]), short(call[3]), short(call[4]), short(call[5]));
        QCOMPARE(out.size(), size_t(n) + 1);
        std::set<Row> seen;
        for (int i = 1; i <= n; ++i) {
            // Each picked row, rebuilt with 0 in slot 0, must match one of the listing's entries
            // from 1 on.
            QVERIFY(std::find(list.begin() + 1, list.end(), Row{0, out[i][1], out[i][2], out[i][3]}) != list.end());
            // insert fails on a second equal row, so no row may be picked twice.
            QVERIFY(seen.insert(out[i]).second);
        }
        QVERIFY(h.messages.empty());
    }

    void messages_data()
    {
        // After the selector come seven arguments for Rnd_13 and Rnd_24, or three for Rnd_0.
        QTest::addColumn<QList<int>>("call"); // routine (13, 24 or 0), then its arguments
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("ends");
        // Two carriage-return characters (code 13) separate the lines of the multi-line messages
        // below.
        const QString cr2(2, QChar(13));
        QTest::newRow("Rnd_13 type") << QList<int>{13, 2, 4, 1, 9, 1, 9, 9}
                                     << QStringLiteral("Typ は 1 or 3    now Typ = 2") << QStringLiteral("Sub Rnd_13")
                                     << true;
        // Five rows are asked for, but these bounds leave a single candidate, as the message's
        // second line reports.
        QTest::newRow("Rnd_13 shortfall")
            << QList<int>{13, 1, 5, 1, 2, 1, 2, 2}
            << (QStringLiteral("所要乱数個数 = 5") + cr2 + QStringLiteral("乱数候補個数 = 1") + cr2 +
                QStringLiteral("変数範囲 変更 の 事"))
            << QStringLiteral("Sub Rnd_13") << true;
        QTest::newRow("Rnd_24 type") << QList<int>{24, 5, 4, 10, 1, 9, 1, 9}
                                     << QStringLiteral("Typ は 2 or 4    now Typ = 5") << QStringLiteral("Sub Rnd_24")
                                     << true;
        // These two rows break a bounds rule without ending the program, so ends is false and the
        // routine must return only its entry 0.
        QTest::newRow("Rnd_24 bounds, subtraction")
            << QList<int>{24, 2, 4, 5, 3, 9, 3, 9} << QStringLiteral("Typ = 2 And Xmax < (Ymin + kmin)")
            << QStringLiteral("Sub Rnd_24") << false;
        QTest::newRow("Rnd_24 bounds, division")
            << QList<int>{24, 4, 4, 8, 9, 3, 3, 9} << QStringLiteral("Typ = 4 And Xmax < (Ymin * kmin)")
            << QStringLiteral("Sub Rnd_24") << false;
        QTest::newRow("Rnd_24 shortfall")
            << QList<int>{24, 2, 9, 2, 1, 9, 1, 9}
            << (QStringLiteral("所要乱数個数 = 9") + cr2 + QStringLiteral("乱数候補個数 = 1") + cr2 +
                QStringLiteral("変数範囲 変更 の 事"))
            << QStringLiteral("Sub Rnd_24") << true;
        QTest::newRow("Rnd_0 count") << QList<int>{0, 0, 1, 10} << QStringLiteral("所要個数 nRnd < 1 です")
                                     << QStringLiteral("Sub Rnd_0") << true;
    }
    void messages()
    {
        QFETCH(QList<int>, call);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(bool, ends);
        Harness h;
        // The value 99 can't be the size of any result here, so the final compare with 1 passes
        // only if the routine returned an empty 1-based vector.
        size_t rows = 99;
        auto a = [&call](int i) { return short(call[i]); };
        // The call runs inside endsProgram, which reports whether the call ended the program
        // instead of returning.
        const bool ended = endsProgram([&] {
            if (call[0] == 13)
                rows = Rnd_13(a(1), a(2), a(3), a(4), a(5), a(6), a(7)).size();
            else if (call[0] == 24)
                rows = Rnd_24(a(1), a(2), a(3), a(4), a(5), a(6), a(7)).size();
            else
                rows = Rnd_0(a(1), a(2), a(3)).size();
        });
        QCOMPARE(ended, ends);
        QCOMPARE(h.messages.size(), size_t(1));
        QCOMPARE(h.messages[0].text, text);
        QCOMPARE(h.messages[0].title, title);
        QCOMPARE(h.messages[0].style, 0);
        if (ended) // a broken rule ends the program as failed
            QCOMPARE(h.lastStatus, tk::kInternalFault);
        else // bounds that admit no problem give no rows, never an earlier call's
            QCOMPARE(rows, size_t(1));
    }

    // An empty values list means no fixed pool; then each pick is only checked to lie between 1
    // and nMax.
    void rnd0Picks_data()
    {
        QTest::addColumn<int>("nRnd");
        QTest::addColumn<int>("nMin");
        QTest::addColumn<int>("nMax");
        QTest::addColumn<QList<int>>("values"); // the values to pick from
        QTest::addColumn<int>("most"); // how often one value may come
        QTest::newRow("whole range") << 3 << 1 << 3 << QList<int>{1, 2, 3} << 1;
        QTest::newRow("range twice") << 5 << 1 << 3 << QList<int>{1, 2, 3} << 2;
        // A negative bound reads as 1, and the bounds are put in order, so the picks come from 1
        // to 4.
        QTest::newRow("negative bound, swapped") << 2 << 4 << -5 << QList<int>{1, 2, 3, 4} << 1;
        QTest::newRow("one value") << 3 << 1 << 1 << QList<int>{1} << 3;
        // Sixteen picks from 784 values with most = 1 means no value may repeat.
        QTest::newRow("part of a range") << 16 << 1 << 784 << QList<int>{} << 1;
    }
    void rnd0Picks()
    {
        QFETCH(int, nRnd);
        QFETCH(int, nMin);
        QFETCH(int, nMax);
        QFETCH(QList<int>, values);
        QFETCH(int, most);
        // Each seed starts a fresh Harness, so the rules are checked over 50 different random
        // sequences.
        for (unsigned seed = 1; seed <= 50; ++seed) {
            Harness h(seed);
            const std::vector<short> iRnd_ = Rnd_0(short(nRnd), short(nMin), short(nMax));
            QCOMPARE(iRnd_.size(), size_t(nRnd) + 1);
            std::map<int, int> count;
            for (int i = 1; i <= nRnd; ++i) {
                const int v = iRnd_[i];
                if (!values.isEmpty())
                    QVERIFY(values.contains(v));
                else
                    QVERIFY(v >= 1 && v <= nMax);
                // most caps how often a value may come: five picks from three values allow two of
                // each.
                QVERIFY(++count[v] <= most);
            }
            // Only when the picks exactly fill the pool, such as 3 of 3 with most 1, must every
            // value appear; "range twice" asks for 5 of 6 and is skipped.
            if (nRnd == values.size() * most)
                QCOMPARE(int(count.size()), int(values.size())); // every value used
        }
    }

    // With the random keys given, the picks are the pool's values in the order
    // of their keys, the earlier entry first among equal keys.
    void rnd0FollowsKeys_data()
    {
        QTest::addColumn<int>("nRnd");
        QTest::addColumn<int>("nMax");
        QTest::addColumn<QList<double>>("keys");
        QTest::addColumn<QList<int>>("picked");
        QTest::newRow("equal keys") << 4 << 4 << QList<double>{0.5, 0.2, 0.2, 0.9} << QList<int>{2, 3, 1, 4};
        QTest::newRow("range twice") << 5 << 3 << QList<double>{0.6, 0.1, 0.5, 0.0, 0.3, 0.9}
                                     << QList<int>{1, 2, 2, 3, 1};
        QTest::newRow("fewer than the pool") << 2 << 5 << QList<double>{0.4, 0.3, 0.2, 0.1, 0.0}
                                             << QList<int>{5, 4};
    }
    void rnd0FollowsKeys()
    {
        QFETCH(int, nRnd);
        QFETCH(int, nMax);
        QFETCH(QList<double>, keys);
        QFETCH(QList<int>, picked);
        Harness h;
        qsizetype next = 0;
        // The random source is replaced so each draw returns the next listed key. In "range twice"
        // the pool 1,2,3,1,2,3 gets keys 0.6,0.1,0.5,0.0,0.3,0.9; sorted, these give 1,2,2,3,1 and
        // drop the last 3.
        tk::hooks().nextRandom = [&] { return keys.at(next++); };
        const std::vector<short> iRnd_ = Rnd_0(short(nRnd), 1, short(nMax));
        // Exactly one key is drawn per pool entry: six keys for a pool repeated twice, even though
        // only five values are picked.
        QCOMPARE(next, keys.size());
        QList<int> got;
        for (int i = 1; i <= nRnd; ++i)
            got << iRnd_[i];
        QCOMPARE(got, picked);
    }

    void picksDifferFromCallToCall()
    {
        Harness h;
        std::set<std::vector<short>> picks;
        for (int call = 0; call < 20; ++call) {
            // Twenty calls of 16 picks from 784 values must all differ, so the random state
            // carries on from call to call rather than restarting.
            const std::vector<short> iRnd_ = Rnd_0(16, 1, 784);
            picks.insert(std::vector<short>(iRnd_.begin() + 1, iRnd_.begin() + 17));
        }
        QCOMPARE(picks.size(), size_t(20));
    }

    void everyOrderEquallyLikely()
    {
        Harness h;
        std::map<std::vector<short>, int> orders;
        // Three picks from 1 to 3 give six possible orders, each expected 1000 times in 6000
        // calls.
        constexpr int kCalls = 6000;
        for (int call = 0; call < kCalls; ++call) {
            const std::vector<short> iRnd_ = Rnd_0(3, 1, 3);
            ++orders[std::vector<short>(iRnd_.begin() + 1, iRnd_.begin() + 4)];
        }
        QCOMPARE(orders.size(), size_t(6));
        // The standard deviation is sqrt(6000 × 1/6 × 5/6) ≈ 28.9, so six of them is about 173,
        // and 175 is the bound used.
        for (const auto &o : orders) // 1000 each, within six standard deviations
            QVERIFY2(std::abs(o.second - 1000) < 175, qPrintable(QString::number(o.second)));
    }
};

// The appless main creates no QApplication, since these slots drive no windows.
QTEST_APPLESS_MAIN(TestRandom)
#include "tst_random.moc"
