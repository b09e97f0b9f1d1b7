// SPDX-License-Identifier: GPL-3.0-or-later
// A program killed at any moment loses no committed record: a child process
// writing records is killed with SIGKILL at random moments, a few hundred
// times, on the same file. After each kill the file opens, passes SQLite's
// integrity check, and holds only whole records, every one it reported
// committed among them.
#include "records/RecordStore.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <map>

#ifndef RECORDS_WRITER
#error "RECORDS_WRITER: the path of the records_writer helper"
#endif

using records::SheetRecord;

namespace {

// Record n as the writer makes it, with the name it has before or after its change.
SheetRecord expected(long long n, bool renamed)
{
    SheetRecord r;
    r.finishedAt = QDateTime(QDate(2026, 1, 1), QTime(0, 0)).addSecs(n * 61);
    r.level = static_cast<int>(n % 4) + 1;
    r.problems = 16 * r.level;
    r.calcSeconds = static_cast<double>(n % 1000) / 100;
    r.score = static_cast<int>(n % 101);
    r.wrong = static_cast<int>(n % 17);
    if (n % 3)
        r.corrSeconds = static_cast<double>(n % 500) / 10;
    r.name = renamed ? QStringLiteral("renamed %1").arg(n)
                     : QStringLiteral("child %1 ").arg(n) + QString(static_cast<int>(n % 50), QChar(0x3042));
    return r;
}

// The number a record was made from, read back from its date.
long long numberOf(const SheetRecord &r)
{
    return QDateTime(QDate(2026, 1, 1), QTime(0, 0)).secsTo(r.finishedAt) / 61;
}

QString integrity(const QString &file)
{
    QString result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("integrity"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(db);
            result = q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next() ? q.value(0).toString()
                                                                                 : q.lastError().text();
        } else {
            result = db.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("integrity"));
    return result;
}

} // namespace

class TestRecordsCrash : public QObject
{
    Q_OBJECT
private slots:
    void killedAtRandomMoments()
    {
        QTemporaryDir dir;
        const QString file = dir.path() + QStringLiteral("/kirimo/records.sqlite");
        QRandomGenerator random(20261213);
        const int runs = qEnvironmentVariableIntValue("KIRIMO_CRASH_RUNS") > 0
                             ? qEnvironmentVariableIntValue("KIRIMO_CRASH_RUNS")
                             : 300;
        std::map<long long, bool> committed; // number -> its name change committed too
        long long next = 1;

        for (int run = 0; run < runs; ++run) {
            QProcess writer;
            writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            writer.start(QStringLiteral(RECORDS_WRITER), {file, QString::number(next)});
            QVERIFY2(writer.waitForStarted(), qPrintable(writer.errorString()));
            // Killed during start-up and opening now and then, mostly while it writes.
            const int delayMs = run % 10 == 0 ? static_cast<int>(random.bounded(30))
                                              : 20 + static_cast<int>(random.bounded(60));
            QThread::msleep(static_cast<unsigned long>(delayMs));
            ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
            QVERIFY(writer.waitForFinished(10000));
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

            const QList<QByteArray> lines = writer.readAllStandardOutput().split('\n');
            for (const QByteArray &line : lines) {
                const QList<QByteArray> words = line.split(' ');
                if (words.value(0) == "added") {
                    committed[words.value(1).toLongLong()] = false;
                } else if (words.value(0) == "renamed") {
                    committed[words.value(1).toLongLong()] = true;
                }
            }

            QCOMPARE(integrity(file), QStringLiteral("ok"));
            records::RecordStore store(file);
            QCOMPARE(store.open().problem, records::StoreOutcome::None);
            const QList<SheetRecord> rows = store.all();
            std::map<long long, const SheetRecord *> found;
            for (const SheetRecord &r : rows) {
                const long long n = numberOf(r);
                SheetRecord before = expected(n, false);
                SheetRecord after = expected(n, true);
                before.id = after.id = r.id;
                QVERIFY2(r == before || r == after, qPrintable(QStringLiteral("record %1 is not whole").arg(n)));
                QVERIFY2(found.emplace(n, &r).second, "a record written twice");
            }
            for (const auto &[n, renamed] : committed) {
                const auto it = found.find(n);
                QVERIFY2(it != found.end(), qPrintable(QStringLiteral("committed record %1 is lost").arg(n)));
                if (renamed)
                    QCOMPARE(it->second->name, expected(n, true).name);
            }
            next = found.empty() ? next : found.rbegin()->first + 1;
        }
        qInfo("%d kills, %d records reported committed", runs, static_cast<int>(committed.size()));
        // The kills fell while records were being written, not only before.
        QVERIFY(committed.size() > static_cast<size_t>(runs));
    }
};

QTEST_GUILESS_MAIN(TestRecordsCrash)
#include "tst_records_crash.moc"
