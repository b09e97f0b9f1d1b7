// SPDX-License-Identifier: GPL-3.0-or-later
// The drill's model alone, without a window: sheets, whole drills played
// answer by answer, the results, and answers read the same in every locale.
#include "Harness.h"
#include "marking/AnswerReading.h"
#include "marking/DrillModel.h"

#include <clocale>
#include <cstdlib>

using namespace Mod_Pub_1;

namespace {

// Plays one Enter the way the main window does: the answer, then the step it
// calls for. Returns the problem asked next, or 0 once the sheet is finished.
int enter(DrillModel &m, const QString &typed, float now)
{
    switch (m.answer(typed, now)) {
    case DrillModel::Next::AskNext:
        m.askNext();
        return m.iM;
    case DrillModel::Next::EndCalculation:
        m.markCheck();
        if (m.phase() == Phase::Finished)
            return 0;
        return m.corrAsk(now);
    case DrillModel::Next::CorrectNext:
        return m.corrAsk(now);
    }
    return -1;
}

QString right(const DrillModel &m)
{
    return QString::number(m.rightAnswer(m.iM));
}

QString wrong(const DrillModel &m)
{
    return QString::number(m.rightAnswer(m.iM) + 1);
}

} // namespace

class TestModel : public QObject
{
    Q_OBJECT
private slots:
    void newSheet_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("rows");
        QTest::newRow("level 1") << 1 << 4;
        QTest::newRow("level 2") << 2 << 8;
        QTest::newRow("level 3") << 3 << 12;
        QTest::newRow("level 4") << 4 << 16;
    }
    void newSheet()
    {
        QFETCH(int, level);
        QFETCH(int, rows);
        Harness h(static_cast<unsigned>(level));
        DrillModel m;
        QCOMPARE(m.phase(), Phase::NoSheet);
        m.newSheet(4); // a bigger sheet first: nothing of it may stay
        for (int p = 1; p <= 64; ++p)
            enter(m, wrong(m), 100);
        m.newSheet(short(level));

        QCOMPARE(m.phase(), Phase::Calculating);
        QCOMPARE(int(m.nLevel), level);
        QCOMPARE(int(m.nRow), rows);
        QCOMPARE(int(m.nMondai), 4 * rows);
        QCOMPARE(int(m.iM), 1);
        QCOMPARE(m.nCalc, 0);
        for (int p = 1; p <= m.nMondai; ++p) {
            const short *r = m.M_[p];
            const int op = (p - 1) % 4 + 1;
            QCOMPARE(int(r[colOp]), op);
            const int x = r[colX], y = r[colY], k = r[colK];
            QVERIFY(op == 1 ? x + y == k : op == 2 ? x - y == k && k >= 1 : op == 3 ? x * y == k : y * k == x);
            QCOMPARE(int(r[colTyped]), 0);
            QCOMPARE(int(r[colWrong]), 0);
            QCOMPARE(m.MS_[p][1], QString::number(x));
            QCOMPARE(m.MS_[p][2], QLatin1Char(' ') + QString::number(y));
            QCOMPARE(m.MS_[p][4], QLatin1Char(' ') + QString::number(k));
            QVERIFY(m.text(p).startsWith(m.MS_[p][1] + QLatin1Char(' ')));
            QVERIFY(m.text(p).endsWith(m.MS_[p][2] + QStringLiteral(" ＝")));
        }
        for (int p = m.nMondai + 1; p < kSheetRows; ++p)
            for (int c = 0; c < kSheetCols; ++c) {
                QCOMPARE(int(m.M_[p][c]), 0);
                QVERIFY(m.MS_[p][c].isEmpty());
            }
        QVERIFY(h.messages.empty());
    }

    // Whole drills, Enter by Enter, on a clock that moves `step` seconds an
    // Enter from `start`.
    void wholeDrill_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("wrongFirst");   // problems answered wrong in the calculation round
        QTest::addColumn<int>("wrongCorrections");    // corrections answered wrong once more
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("step");
        QTest::addColumn<float>("calcPerProblem");
        QTest::addColumn<float>("score");
        QTest::addColumn<float>("corrPerProblem");
        // 16 answers 2 s apart: 30 s from the first to the last.
        QTest::newRow("level 1, all right") << 1 << QList<int>{} << 0 << 36000.0 << 2.0 << 1.88f << 100.0f << 0.0f;
        // 32 answers, 3 wrong; then 3 + 1 corrections, the round's clock from
        // the last answer: 4 Enters of 1 s over 3 wrong problems.
        QTest::newRow("level 2, wrong answers and a wrong correction")
            << 2 << QList<int>{2, 7, 31} << 1 << 36000.0 << 1.0 << 0.97f << 91.0f << 1.33f;
        QTest::newRow("level 3, every answer wrong")
            << 3 << QList<int>{} << 0 << 36000.0 << 1.0 << 0.98f << 0.0f << 1.0f;
        // 16 answers 10 s apart from 23:59:00 run past midnight.
        QTest::newRow("across midnight") << 1 << QList<int>{16} << 0 << 86340.0 << 10.0 << 9.38f << 94.0f << 10.0f;
    }
    void wholeDrill()
    {
        QFETCH(int, level);
        QFETCH(QList<int>, wrongFirst);
        QFETCH(int, wrongCorrections);
        QFETCH(double, start);
        QFETCH(double, step);
        QFETCH(float, calcPerProblem);
        QFETCH(float, score);
        QFETCH(float, corrPerProblem);
        const bool allWrong = QByteArray(QTest::currentDataTag()).contains("every answer wrong");
        Harness h;
        DrillModel m;
        m.newSheet(short(level));
        double clock = start;
        auto now = [&clock] { return static_cast<float>(std::fmod(clock, 86400.0)); };

        // The calculation round asks every problem once, in order.
        for (int p = 1; p <= m.nMondai; ++p) {
            QCOMPARE(int(m.iM), p);
            QCOMPARE(m.phase(), Phase::Calculating);
            const bool isWrong = allWrong || wrongFirst.contains(p);
            const int next = enter(m, isWrong ? wrong(m) : right(m), now());
            QCOMPARE(m.wrong(p), isWrong);
            if (p < m.nMondai)
                QCOMPARE(next, p + 1);
            clock += step;
        }
        clock -= step; // the round ends at its last answer
        const int nWrong = allWrong ? m.nMondai : int(wrongFirst.size());
        QCOMPARE(int(m.nMiss), nWrong);
        QCOMPARE(m.calcPerProblem(), calcPerProblem);
        QCOMPARE(m.score(), score);
        if (nWrong == 0) {
            QCOMPARE(m.phase(), Phase::Finished);
            QCOMPARE(m.nCalc, int(m.nMondai));
            return;
        }

        // The correction round asks the lowest wrong problem until none is wrong.
        QCOMPARE(m.phase(), Phase::Correcting);
        int left = wrongCorrections, corrections = 0;
        while (m.phase() == Phase::Correcting) {
            int lowest = 0;
            for (int p = m.nMondai; p >= 1; --p)
                if (m.wrong(p))
                    lowest = p;
            QCOMPARE(int(m.iM), lowest);
            clock += step;
            const bool again = left > 0;
            left -= again;
            ++corrections;
            enter(m, again ? wrong(m) : right(m), now());
        }
        QCOMPARE(m.phase(), Phase::Finished);
        QCOMPARE(corrections, nWrong + wrongCorrections);
        // Every Enter of the correction round counts twice: the answer and the asking.
        QCOMPARE(m.nCalc, m.nMondai + 1 + 2 * corrections);
        QCOMPARE(int(m.nMiss), nWrong); // the corrections do not change the score
        QCOMPARE(m.score(), score);
        QCOMPARE(m.corrPerProblem(now()), corrPerProblem);
        for (int p = 1; p <= m.nMondai; ++p)
            QVERIFY(!m.wrong(p));
        QVERIFY(h.messages.empty());
    }

    void assistFill_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("assist");
        QTest::addColumn<bool>("filled"); // the right answer, " 7", stands in
        QTest::addColumn<bool>("wrong");
        QTest::newRow("assist, empty box") << QString() << true << true << false;
        QTest::newRow("assist, one blank") << QStringLiteral(" ") << true << false << true;
        QTest::newRow("assist, typed") << QStringLiteral("1000") << true << false << true;
        QTest::newRow("no assist, empty box") << QString() << false << false << true;
    }
    void assistFill()
    {
        QFETCH(QString, typed);
        QFETCH(bool, assist);
        QFETCH(bool, filled);
        QFETCH(bool, wrong);
        Harness h;
        DrillModel m;
        m.newSheet(1);
        const QString text = m.filledIn(typed, assist);
        QCOMPARE(text, filled ? QLatin1Char(' ') + QString::number(m.rightAnswer(1)) : typed);
        enter(m, text, 100);
        QCOMPARE(m.wrong(1), wrong);
        QCOMPARE(int(m.iM), 2);
    }

    void newSheetMidRoundStartsOver()
    {
        Harness h;
        DrillModel m;
        m.newSheet(1);
        for (int p = 1; p <= 16; ++p)
            enter(m, wrong(m), 100);
        QCOMPARE(m.phase(), Phase::Correcting);
        m.newSheet(1);
        QCOMPARE(m.phase(), Phase::Calculating);
        QCOMPARE(m.nCalc, 0);
        QCOMPARE(int(m.iM), 1);
        QCOMPARE(int(m.nMiss), 0);
        for (int p = 1; p <= 16; ++p)
            QVERIFY(!m.wrong(p) && m.M_[p][colTyped] == 0);
    }

    // A German desktop writes decimals with a comma; its C library would stop
    // "7.6" at the point. The answer must read the same as anywhere else.
    void readingIgnoresTheLocale_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("stored");
        QTest::newRow("7.6") << QStringLiteral("7.6") << 7.6 << 8;
        QTest::newRow("7.5 ties to even") << QStringLiteral("7.5") << 7.5 << 8;
        QTest::newRow("full-width point") << QStringLiteral("１２．５") << 12.5 << 12;
        QTest::newRow("exponent") << QStringLiteral("1.5e2") << 150.0 << 150;
        QTest::newRow("comma stops") << QStringLiteral("7,6") << 7.0 << 7;
    }
    void readingIgnoresTheLocale()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(int, stored);
        // The locale is made for the tests (see tests/CMakeLists.txt).
        const char *kept = std::setlocale(LC_ALL, nullptr);
        const QByteArray before(kept ? kept : "C");
        QVERIFY2(std::setlocale(LC_ALL, "de_DE.UTF-8"), "the de_DE.UTF-8 locale is missing");
        // The C library really reads with a comma now.
        QCOMPARE(std::strtod("7,6", nullptr), 7.6);
        QCOMPARE(Answer_Value(text), value);
        QCOMPARE(int(Answer_Read(text).value), stored);
        std::setlocale(LC_ALL, before.constData());
    }
};

QTEST_GUILESS_MAIN(TestModel)
#include "tst_model.moc"
