// SPDX-License-Identifier: GPL-3.0-or-later
// The records file's schema and its versions, and the records window: the
// chart against the records, the table as a screen reader reads it, the CSV
// file, deleting one child's records, printing and the zoom.
#include "Harness.h"
#include "RecordsTesting.h"
#include "app/Application.h"
#include "app/RecordsWindow.h"
#include "records/RecordStore.h"
#include "toolkit/Printer.h"

#include <QAccessible>
#include <QChartView>
#include <QComboBox>
#include <QLineSeries>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>

using records::SheetRecord;

namespace {

// Builds a record with id 0 and 16 problems per level, so level 2 has 32 problems, the same pair
// as the hand-written row in schemaVersions.
SheetRecord make(const QString &name, int level, const QDateTime &at, double calc, int score, int wrong,
                 std::optional<double> corr)
{
    // Fields in aggregate order: id, finishedAt, level, problems, calcSeconds, score, wrong,
    // corrSeconds, name.
    return SheetRecord{0, at, level, 16 * level, calc, score, wrong, corr, name};
}

// Day is counted from 1: at(1) is 2026-12-01 at 10:00 and at(7, 18, 30) is 2026-12-07 at 18:30.
QDateTime at(int day, int hour = 10, int minute = 0, int second = 0)
{
    return QDateTime(QDate(2026, 12, 1).addDays(day - 1), QTime(hour, minute, second));
}

// Runs SQL on a file directly, outside the store.
QVariant sql(const QString &file, const QStringList &statements)
{
    // Ends up holding the first column of the first row of the last statement, or a null QVariant
    // when that statement returns no row or fails.
    QVariant last;
    {
        // A named connection keeps this separate from any default connection; the inner block
        // makes db and q go out of scope before removeDatabase, which Qt requires for a clean
        // removal.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("direct"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(db);
            for (const QString &s : statements) {
                if (!q.exec(s))
                    qWarning("%s: %s", qPrintable(s), qPrintable(q.lastError().text()));
                // After a failed exec, next() is false, so a failing statement leaves last null
                // rather than stale.
                last = q.next() ? q.value(0) : QVariant();
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("direct"));
    return last;
}

// Runs pdftotext with -layout and "-" so the text comes on standard output; pages are separated by
// form feeds, which print() counts. If the tool is missing or the wait of 30 s runs out, the
// result is simply empty and the text checks fail.
QString pdfText(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Two children, records out of date order.
const QList<SheetRecord> &sample()
{
    // Static so the returned reference stays valid. たろう has four level-1 sheets (days 3, 1, 7, 5)
    // and one at level 2, five in all; はなこ has two at level 1; one unnamed sheet is at level 3.
    // Day 7 is the latest.
    static const QList<SheetRecord> rows = {
        make(QStringLiteral("たろう"), 1, at(3), 3.1, 81, 3, 4.5),
        make(QStringLiteral("たろう"), 1, at(1, 9, 5), 4.25, 75, 4, 6.0),
        make(QStringLiteral("たろう"), 2, at(2), 5.5, 97, 1, 2.0),
        make(QStringLiteral("はなこ"), 1, at(2, 23, 59, 59), 2.0, 100, 0, std::nullopt),
        make(QStringLiteral("たろう"), 1, at(7, 18, 30), 2.75, 100, 0, std::nullopt),
        make(QStringLiteral("はなこ"), 1, at(5), 1.88, 94, 1, 7.5),
        make(QString(), 3, at(4), 6.0, 50, 24, 1.25),
        make(QStringLiteral("たろう"), 1, at(5, 7), 3.0, 88, 2, 3.25),
    };
    return rows;
}

// Takes the list by value and zeroes each id, so rows read back from the store compare equal to
// rows from make().
QList<SheetRecord> withoutIds(QList<SheetRecord> rows)
{
    for (SheetRecord &r : rows)
        r.id = 0;
    return rows;
}

// Each row is copied, so whatever add does to its argument never reaches sample(). A failed
// QVERIFY here returns only from fill; the calling test continues and fails later on its
// comparisons.
void fill(records::RecordStore &store, const QList<SheetRecord> &rows)
{
    for (SheetRecord r : rows)
        QVERIFY(store.add(r).ok());
}

// The records the window should show for one child and level, in date order; for ("たろう", 1) that
// is days 1, 3, 5, 7.
QList<SheetRecord> chosen(const QString &name, int level)
{
    QList<SheetRecord> out;
    for (const SheetRecord &r : sample())
        if (r.name == name && r.level == level)
            out << r;
    std::sort(out.begin(), out.end(), [](const auto &a, const auto &b) { return a.finishedAt < b.finishedAt; });
    return out;
}

} // namespace

class TestRecords : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before any test in this class.
    void initTestCase() { Kirimo_Setup(); }

    // A file of the first version is brought up to the present one, its
    // records kept; a file of a later version is used as it is.
    void schemaVersions_data()
    {
        // The version is written into the file's user_version; after is the version the store must
        // report once it has opened the file.
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("after");
        // Version 1 must be upgraded to the store's current schema version.
        QTest::newRow("first version") << 1 << int(records::RecordStore::kSchemaVersion);
        // A version above the present one is reported unchanged, with no upgrade applied.
        QTest::newRow("later version") << 9 << 9;
    }
    void schemaVersions()
    {
        QFETCH(int, version);
        QFETCH(int, after);
        QTemporaryDir dir;
        const QString file = dir.path() + QStringLiteral("/records.sqlite");
        // Creates the sheets table in its first layout, with one record whose id is 7, and stamps
        // user_version before the store ever sees the file.
        sql(file, {QStringLiteral("CREATE TABLE sheets (id INTEGER PRIMARY KEY, finished_at TEXT NOT NULL, "
                                  "level INTEGER NOT NULL, problems INTEGER NOT NULL, calc_seconds REAL NOT NULL, "
                                  "score INTEGER NOT NULL, wrong INTEGER NOT NULL, corr_seconds REAL, "
                                  "name TEXT NOT NULL DEFAULT '')"),
                   QStringLiteral("INSERT INTO sheets VALUES (7, '2025-04-01T10:00:00', 2, 32, 3.5, 91, 3, 2.25, "
                                  "'じろう')"),
                   QStringLiteral("PRAGMA user_version = %1").arg(version)});
        records::RecordStore store(file);
        // Opening must succeed in both cases, upgrade or not.
        QCOMPARE(store.open().problem, records::StoreOutcome::None);
        QCOMPARE(store.schemaVersion(), after);
        const SheetRecord old{7, QDateTime(QDate(2025, 4, 1), QTime(10, 0)), 2, 32, 3.5, 91, 3, 2.25,
                              QStringLiteral("じろう")};
        // The old row reads back whole, id 7 and its nullable corr_seconds included.
        QCOMPARE(store.all(), QList<SheetRecord>{old});
        SheetRecord added = make(QStringLiteral("じろう"), 2, at(1), 3.0, 94, 2, 1.5);
        QVERIFY(store.add(added).ok());
        // The old 2025 row comes before the new 2026-12-01 one, so records() returns a child's
        // sheets at one level in date order.
        QCOMPARE(store.records(QStringLiteral("じろう"), 2), (QList<SheetRecord>{old, added}));
        // Closed first so the direct connection below reads the file as the store left it.
        store.close();
        // The sheets_by_name index is present only when the file went through the upgrade from
        // version 1; a version-9 file is not given it.
        QCOMPARE(sql(file, {QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'sheets_by_name'")}).toInt(),
                 version < 2 ? 1 : 0);
        // The journal mode read back is the one stored in the file, expected as WAL in both cases.
        QCOMPARE(sql(file, {QStringLiteral("PRAGMA journal_mode")}).toString(), QStringLiteral("wal"));
    }

    // For each name and level, the chart's two series are the records' time
    // per problem and score by date, the table holds the same records, cell
    // by cell as a screen reader reads them, and the chart's summary says it.
    void chartAndTable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("level");
        QTest::newRow("four sheets") << QStringLiteral("たろう") << 1;
        QTest::newRow("one sheet") << QStringLiteral("たろう") << 2;
        QTest::newRow("another child") << QStringLiteral("はなこ") << 1;
        QTest::newRow("no name") << QString() << 3;
        // A child with no sheets at the chosen level: both series and the table are empty, and the
        // summary says so.
        QTest::newRow("no sheets at this level") << QStringLiteral("はなこ") << 4;
    }
    void chartAndTable()
    {
        QFETCH(QString, name);
        QFETCH(int, level);
        RecordsFolder folder;
        fill(folder.store(), sample());
        RecordsWindow window(folder.store());
        // Chooses directly, not through the combo boxes; choosingInTheWindow covers those.
        window.choose(name, level);
        const QList<SheetRecord> expected = chosen(name, level);
        QCOMPARE(window.name(), name);
        QCOMPARE(window.level(), level);

        QList<QPointF> times, scores;
        for (const SheetRecord &r : expected) {
            // The x value is the finish time in milliseconds since the epoch, so points are spaced
            // by real time, not by sheet count.
            times << QPointF(r.finishedAt.toMSecsSinceEpoch(), r.calcSeconds);
            scores << QPointF(r.finishedAt.toMSecsSinceEpoch(), r.score);
        }
        QCOMPARE(window.timeSeries()->points(), times);
        QCOMPARE(window.scoreSeries()->points(), scores);

        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(window.table());
        QVERIFY(table && table->tableInterface());
        QCOMPARE(table->tableInterface()->rowCount(), int(expected.size()));
        // Eight columns: date and time, level, problems, time per problem, score, wrong,
        // correction time and name.
        QCOMPARE(table->tableInterface()->columnCount(), 8);
        for (int row = 0; row < expected.size(); ++row) {
            const SheetRecord &r = expected[row];
            // A missing correction time is read as an empty cell, and an unnamed sheet has an
            // empty name cell, although the summary calls it 名前なし.
            const QStringList cells = {r.finishedAt.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")),
                                       QString::number(r.level), QString::number(r.problems),
                                       QString::number(r.calcSeconds), QString::number(r.score),
                                       QString::number(r.wrong),
                                       r.corrSeconds ? QString::number(*r.corrSeconds) : QString(), r.name};
            for (int c = 0; c < cells.size(); ++c)
                QCOMPARE(table->tableInterface()->cellAt(row, c)->text(QAccessible::Name), cells[c]);
        }

        const QString summary =
            QAccessible::queryAccessibleInterface(window.chartView())->text(QAccessible::Description);
        // The accessible description of the chart view is exactly the window's own summary text.
        QCOMPARE(summary, window.summary());
        QVERIFY(summary.contains(name.isEmpty() ? QStringLiteral("名前なし") : name));
        if (expected.isEmpty()) {
            QVERIFY(summary.contains(QStringLiteral("まだありません")));
        } else {
            // The count of sheets appears as, for example, "4 回" for たろう at level 1.
            QVERIFY(summary.contains(QStringLiteral("%1 回").arg(expected.size())));
            const auto fastest = std::min_element(expected.begin(), expected.end(), [](auto &a, auto &b) {
                return a.calcSeconds < b.calcSeconds;
            });
            // For たろう at level 1 this checks "4.25 秒" (day 1, the first), "2.75 秒" (day 7, the
            // last) and "2.75 秒" again as the fastest.
            for (const double seconds : {expected.first().calcSeconds, expected.last().calcSeconds, fastest->calcSeconds})
                QVERIFY2(summary.contains(QString::number(seconds) + QStringLiteral(" 秒")), qPrintable(summary));
            QVERIFY(summary.contains(expected.first().finishedAt.toString(QStringLiteral("yyyy/MM/dd"))));
            QVERIFY(summary.contains(expected.last().finishedAt.toString(QStringLiteral("yyyy/MM/dd"))));
        }
    }

    // Choosing in the window's own boxes shows what was chosen; the first
    // choice is the latest sheet's child and level.
    void choosingInTheWindow()
    {
        RecordsFolder folder;
        fill(folder.store(), sample());
        RecordsWindow window(folder.store());
        // With no choice made, the window starts on the newest record.
        QCOMPARE(window.name(), QStringLiteral("たろう")); // day 7, the latest
        QCOMPARE(window.level(), 1);
        QStringList names;
        for (int i = 0; i < window.nameChoice()->count(); ++i)
            names << window.nameChoice()->itemText(i);
        // Names are listed with the unnamed entry first, shown as （名前なし）, then the named children.
        QCOMPARE(names, (QStringList{QStringLiteral("（名前なし）"), QStringLiteral("たろう"), QStringLiteral("はなこ")}));
        // Index 2 is はなこ; the level stays at 1, so her two level-1 sheets are shown.
        window.nameChoice()->setCurrentIndex(2);
        QCOMPARE(withoutIds(window.shown()), chosen(QStringLiteral("はなこ"), 1));
        // The level box's second entry has no sheets for はなこ, so the table and the time series
        // both empty.
        window.levelChoice()->setCurrentIndex(1);
        QVERIFY(window.shown().isEmpty());
        QCOMPARE(window.timeSeries()->count(), 0);
    }

    // Opening the window on a file that is not a database: the file is moved
    // aside, the user told, and the window opens on a new, empty file.
    void windowOnBrokenFile()
    {
        RecordsFolder folder;
        Harness h;
        // Plain text is written where the database should be, so opening it as SQLite fails.
        QDir().mkpath(folder.folder());
        QFile f(folder.file());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a database");
        f.close();
        // Opened through the service, not constructed, so the recovery path runs first.
        QWidget *window = folder.service->openWindow();
        QVERIFY(window && window->isVisible());
        // Exactly one message, and it names the moved-aside file by its records-broken- prefix.
        QCOMPARE(h.messages.size(), size_t(1));
        QVERIFY(h.messages.front().text.contains(QStringLiteral("records-broken-")));
        QCOMPARE(qobject_cast<RecordsWindow *>(window)->summary(), QStringLiteral("まだ記録はありません。"));
        // The broken file is kept, renamed, rather than deleted.
        QCOMPARE(QDir(folder.folder()).entryList({QStringLiteral("records-broken-*")}, QDir::Files).size(), 1);
        window->close(); // deletes itself
    }

    // The CSV file, byte for byte: a byte-order mark, CRLF line ends, and a
    // name with a comma and quotes quoted.
    void csvExport()
    {
        RecordsFolder folder;
        Harness h;
        const QString child = QStringLiteral("O'Brien, \"Bob\"");
        // Three level-1 sheets for the child, out of date order, plus a level-2 sheet and another
        // child's sheet that must not appear in the file.
        fill(folder.store(), {make(child, 1, at(10, 7), 12.25, 88, 2, 3.25), make(child, 1, at(1, 9, 5), 2.5, 100, 0, std::nullopt),
                              make(child, 1, at(2, 18, 30, 15), 1.88, 94, 1, 7.5),
                              make(child, 2, at(3), 9.0, 10, 29, 1.0), make(QStringLiteral("x"), 1, at(4), 1, 1, 1, 1)});
        RecordsWindow window(folder.store());
        window.choose(child, 1);
        const QString out = folder.dir.path() + QStringLiteral("/out.csv");
        QStringList asked;
        // Stands in for the save dialog: it records the suggested file name and answers with a
        // fixed path.
        tk::hooks().saveFileName = [&](const QString &, const QString &suggested, const QString &) {
            asked << suggested;
            return out;
        };
        window.exportCsv();
        QCOMPARE(asked.size(), 1);
        QVERIFY(asked.first().endsWith(QStringLiteral(".csv")));
        QFile written(out), fixture(QFINDTESTDATA("fixtures/records.csv"));
        QVERIFY(written.open(QIODevice::ReadOnly) && fixture.open(QIODevice::ReadOnly));
        // Compared as raw bytes, so the byte-order mark, CRLF line ends and quoting all have to
        // match the fixture.
        QCOMPARE(written.readAll(), fixture.readAll());

        // Cancelled: nothing written. Unwritable: told.
        QFile::remove(out);
        // An empty file name means the dialog was cancelled.
        tk::hooks().saveFileName = [](const QString &, const QString &, const QString &) { return QString(); };
        window.exportCsv();
        QVERIFY(!QFile::exists(out));
        QVERIFY(h.messages.empty());
        // A path inside a folder that does not exist, so writing fails and the user gets one
        // message.
        tk::hooks().saveFileName = [&](const QString &, const QString &, const QString &) {
            return folder.dir.path() + QStringLiteral("/no/such/folder/out.csv");
        };
        window.exportCsv();
        QCOMPARE(h.messages.size(), size_t(1));
    }

    void removeName_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("confirmed") << true;
        QTest::newRow("declined") << false;
    }
    // Deleting one child's records takes all of that child's, at every
    // level, after a question that names the child; the others stay.
    void removeName()
    {
        QFETCH(bool, yes);
        RecordsFolder folder;
        Harness h;
        fill(folder.store(), sample());
        RecordsWindow window(folder.store());
        // Level 2 is chosen, yet the question counts five sheets, so the deletion covers every
        // level of the child.
        window.choose(QStringLiteral("たろう"), 2);
        QStringList questions;
        // Stands in for the yes/no question, answering with the row's value.
        tk::hooks().ask = [&](const QString &text, const QString &, const QString &, const QString &) {
            questions << text;
            return yes;
        };
        window.removeName();
        QCOMPARE(questions.size(), 1);
        QVERIFY(questions.first().contains(QStringLiteral("「たろう」")));
        QVERIFY(questions.first().contains(QStringLiteral("5 件")));
        QList<SheetRecord> left;
        for (const SheetRecord &r : sample())
            if (!yes || r.name != QStringLiteral("たろう"))
                left << r;
        // The store's rows are read in date order, so the sample rows are sorted the same way
        // before comparing.
        const QList<SheetRecord> stored = withoutIds(folder.read());
        std::sort(left.begin(), left.end(), [](auto &a, auto &b) { return a.finishedAt < b.finishedAt; });
        QCOMPARE(stored, left);
        // After a confirmed deletion the name is no longer offered in the name box.
        QCOMPARE(window.nameChoice()->findText(QStringLiteral("たろう")) >= 0, !yes);
        if (yes)
            QCOMPARE(window.name(), QStringLiteral("はなこ")); // now the latest
    }

    // The window printed at true size: the chart, the summary and every row
    // of the table, on as many pages as the rows need.
    // Without a print server the records are explained and offered as a PDF,
    // as a sheet of the drill is.
    void printFailureOffersPdf()
    {
        RecordsFolder folder;
        Harness h;
        fill(folder.store(), {make(QStringLiteral("ゆい"), 2, at(1, 8, 0), 2.5, 80, 3, 1.5)});
        RecordsWindow window(folder.store());
        // Points the print system at a socket that does not exist, so no print server can be
        // reached.
        qputenv("CUPS_SERVER", (folder.dir.path() + QStringLiteral("/no-server.sock")).toLocal8Bit());
        QStringList proposed;
        const QString kept = folder.dir.path() + QStringLiteral("/kept.pdf");
        // Accepts the offer to keep the records as a PDF.
        tk::hooks().ask = [](const QString &, const QString &, const QString &, const QString &) { return true; };
        tk::hooks().saveFileName = [&](const QString &, const QString &path, const QString &) {
            proposed << path;
            return kept;
        };
        window.print();
        // The failure and the offer may come only later, so this keeps processing events for up to
        // ten seconds.
        QTRY_COMPARE_WITH_TIMEOUT(proposed.size(), 1, 10000);
        // Unset so the tests that follow print normally.
        qunsetenv("CUPS_SERVER");
        QVERIFY2(proposed[0].endsWith(QStringLiteral(".pdf")) && proposed[0].contains(QStringLiteral("records")),
                 qPrintable(proposed[0]));
        // The kept PDF holds the child's name, so the records were written into it.
        QVERIFY(pdfText(kept).contains(QStringLiteral("ゆい")));
    }

    void print()
    {
        RecordsFolder folder;
        Harness h;
        QList<SheetRecord> rows;
        // Seventy daily sheets; on day 70 the time is 08:10, the time per problem 2.7 and the
        // score 60 + 35 = 95, through integer division.
        for (int day = 1; day <= 70; ++day)
            rows << make(QStringLiteral("ゆい"), 2, at(day, 8, day % 60), 2 + day / 100.0, 60 + day / 2, 3, 1.5);
        fill(folder.store(), rows);
        RecordsWindow window(folder.store());
        window.resize(900, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString pdf = folder.dir.path() + QStringLiteral("/records.pdf");
        // Sends the print job to this PDF instead of a printer; cleared right after.
        tk::setPrintToFile(pdf);
        window.print();
        tk::setPrintToFile(QString());
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("ゆい")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("1問 計算時間 (sec)")));
        // Every row's date and time must appear in the text, so no row is dropped at a page break.
        for (const SheetRecord &r : rows)
            QVERIFY2(text.contains(r.finishedAt.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"))),
                     qPrintable(r.finishedAt.toString()));
        QVERIFY(text.count(QLatin1Char('\f')) >= 2); // more than one page
        // The summary's count of sheets is printed too.
        QVERIFY(text.contains(QStringLiteral("70 回")));
    }

    void zoom_data()
    {
        QTest::addColumn<QList<int>>("keys"); // Qt key codes, each with Ctrl
        QTest::addColumn<double>("zoom");
        // Each Ctrl step moves one zoom step: 1.0 to 1.1 up, 1.0 to 0.9 down.
        QTest::newRow("plus") << QList<int>{Qt::Key_Plus} << 1.1;
        // Two steps reach 1.25, not 1.21, so the zoom walks a fixed list of steps rather than
        // multiplying by 1.1. Ctrl+= works like Ctrl++ without Shift.
        QTest::newRow("equals, no shift") << QList<int>{Qt::Key_Equal, Qt::Key_Equal} << 1.25;
        QTest::newRow("minus") << QList<int>{Qt::Key_Minus} << 0.9;
        // Twenty steps run past either end; the zoom stops at 3.0 and at 0.5.
        QTest::newRow("to the top") << QList<int>(20, Qt::Key_Plus) << 3.0;
        QTest::newRow("to the bottom") << QList<int>(20, Qt::Key_Minus) << 0.5;
        // Ctrl+0 returns to 1.0 from any step.
        QTest::newRow("back to 100 %") << QList<int>{Qt::Key_Plus, Qt::Key_Plus, Qt::Key_0} << 1.0;
    }
    void zoom()
    {
        QFETCH(QList<int>, keys);
        QFETCH(double, zoom);
        RecordsFolder folder;
        fill(folder.store(), sample());
        RecordsWindow window(folder.store());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The table's font size before any zoom, the base that the zoom scales.
        const double points = window.table()->font().pointSizeF();
        for (int key : keys)
            QTest::keyClick(&window, static_cast<Qt::Key>(key), Qt::ControlModifier);
        QCOMPARE(window.zoom(), zoom);
        // The table's font follows the zoom to within a hundredth of a point.
        QVERIFY(qAbs(window.table()->font().pointSizeF() - points * zoom) < 0.01);
    }

    void wheelZooms()
    {
        RecordsFolder folder;
        // An empty store is enough; zooming does not depend on records.
        RecordsWindow window(folder.store());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A vertical wheel turn of delta, where 120 is one notch, sent straight to a widget with
        // the given modifiers.
        const auto wheel = [&](QWidget *w, int delta, Qt::KeyboardModifiers mods) {
            QWheelEvent e(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          mods, Qt::NoScrollPhase, false);
            QApplication::sendEvent(w, &e);
        };
        // Ctrl+wheel zooms on both the table and the chart: 1.0, then 1.1, then 1.25.
        wheel(window.table()->viewport(), 120, Qt::ControlModifier);
        wheel(window.chartView()->viewport(), 120, Qt::ControlModifier);
        QCOMPARE(window.zoom(), 1.25);
        wheel(window.table()->viewport(), 120, Qt::NoModifier); // scrolls only
        QCOMPARE(window.zoom(), 1.25);
        // One notch down with Ctrl goes back one step, from 1.25 to 1.1.
        wheel(window.table()->viewport(), -120, Qt::ControlModifier);
        QCOMPARE(window.zoom(), 1.1);
    }

    // The explanation says where the records are and how to delete them.
    void explanation()
    {
        RecordsFolder folder;
        RecordsWindow window(folder.store());
        // The explanation includes the full path of the records file.
        QVERIFY(window.explanation().contains(folder.file()));
        QVERIFY(window.explanation().contains(QStringLiteral("この子の記録を消す")));
        // The test expects the default records path to be kirimo/records.sqlite under the folder's
        // temporary directory.
        QCOMPARE(QDir(folder.dir.path()).relativeFilePath(records::RecordStore::defaultPath()),
                 QStringLiteral("kirimo/records.sqlite"));
    }
};

// QTEST_MAIN provides the application object that the widgets and the accessibility queries need.
QTEST_MAIN(TestRecords)
#include "tst_records.moc"
