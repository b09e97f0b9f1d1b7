// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordStore.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

namespace records {

namespace {

// Fixed-width fields with the largest unit first, so sorting the stored text by finished_at also
// sorts by time; select parses the text back with this same format.
const QString kTimeFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");
// The order here is the order select reads back by index: 0 is id and 8 is name.
const QString kColumns =
    QStringLiteral("id, finished_at, level, problems, calc_seconds, score, wrong, corr_seconds, name");

// SQLite's primary result codes that mean the file itself is not usable as a
// database (SQLITE_CORRUPT, SQLITE_NOTADB); anything else is the folder, the
// disk or the permissions, and moving the file would not help.
bool isBroken(const QSqlError &error)
{
    // The native code may be an extended result code, whose low byte is the primary code: for
    // example 267 & 0xff gives 11. A missing or non-numeric code converts to 0, which counts as
    // not broken.
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == 11 || code == 26;
}

QString words(const QSqlError &error)
{
    // Makes sure the message shown to the user always has some text.
    return error.text().isEmpty() ? QStringLiteral("unknown error") : error.text();
}

QSqlDatabase connection(const QString &name)
{
    // Looks up the existing named connection without opening it.
    return QSqlDatabase::database(name, false);
}

} // namespace

QString RecordStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') +
           QLatin1String(kFileName);
}

RecordStore::RecordStore(const QString &path) : m_path(path)
{
    static QAtomicInt count;
    // Each store gets its own connection name (the first is "kirimo-records-0", the next "-1"), so
    // closing one store never removes the connection of another. The counter is atomic because
    // stores may be made on different threads.
    m_connection = QStringLiteral("kirimo-records-%1").arg(count.fetchAndAddRelaxed(1));
}

RecordStore::~RecordStore()
{
    close();
}

void RecordStore::close()
{
    // The temporary handle is destroyed at the end of its statement, before removeDatabase runs.
    if (QSqlDatabase::contains(m_connection)) {
        connection(m_connection).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
    // Cleared even when there was no connection, so the next step always opens again.
    m_open = false;
}

RecordStore::Attempt RecordStore::tryOpen(QString &detail)
{
    // A new file: it holds nothing a crash could lose.
    const bool fresh = QFileInfo(m_path).size() == 0;
    // After close() has removed the connection, a new one is added here; a missing file has size 0
    // and so counts as fresh.
    QSqlDatabase db = QSqlDatabase::contains(m_connection)
                          ? connection(m_connection)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (!db.isValid()) {
        // Without the driver, retrying or moving the file cannot help, so this is Failed rather
        // than Broken.
        detail = QStringLiteral("the SQLite driver of Qt is missing");
        return Attempt::Failed;
    }
    db.setDatabaseName(m_path);
    // The drill and the records window may have the file open together.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        detail = words(db.lastError());
        // Only a corrupt or non-database file leads the caller to move the file aside; every other
        // failure leaves it in place.
        return isBroken(db.lastError()) ? Attempt::Broken : Attempt::Failed;
    }
    QSqlQuery q(db);
    const auto fails = [&](const QString &sql) {
        if (q.exec(sql))
            return false;
        detail = words(q.lastError());
        return true;
    };
    // The log mode comes first, so that a new file is never written in
    // another mode. A file that cannot take it (read-only) is still read.
    // Switching a new file to it writes the file's first page; kept in memory,
    // that leaves no rollback journal beside the file.
    if (fresh && fails(QStringLiteral("PRAGMA journal_mode=MEMORY")))
        return isBroken(q.lastError()) ? Attempt::Broken : Attempt::Failed;
    if (fails(QStringLiteral("PRAGMA journal_mode=WAL")))
        return isBroken(q.lastError()) ? Attempt::Broken : Attempt::Failed;
    if (fails(QStringLiteral("PRAGMA synchronous=FULL")))
        return isBroken(q.lastError()) ? Attempt::Broken : Attempt::Failed;
    if (fails(QStringLiteral("PRAGMA quick_check")))
        return isBroken(q.lastError()) ? Attempt::Broken : Attempt::Failed;
    // quick_check returns one row "ok" when the file is sound; otherwise its first row describes
    // the damage and becomes the detail.
    if (!q.next() || q.value(0).toString() != QLatin1String("ok")) {
        detail = q.value(0).toString();
        return Attempt::Broken;
    }
    // Releases the check's statement before migrate starts a transaction on the same connection.
    q.finish();
    return migrate(db, detail) ? Attempt::Opened : Attempt::Failed;
}

bool RecordStore::migrate(QSqlDatabase &db, QString &detail)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        detail = words(q.lastError());
        return false;
    }
    // A new file reads 0 and gets both steps; a file at version 1 gets only the index.
    const int version = q.value(0).toInt();
    q.finish();
    // A file written by a later version of the program is used as it is.
    if (version >= kSchemaVersion)
        return true;
    // All steps and the version stamp commit together, so a crash midway leaves the old version
    // and the steps run again at the next open.
    if (!db.transaction()) {
        detail = words(db.lastError());
        return false;
    }
    QStringList steps;
    if (version < 1)
        steps << QStringLiteral("CREATE TABLE sheets ("
                                "id INTEGER PRIMARY KEY, "
                                "finished_at TEXT NOT NULL, "
                                "level INTEGER NOT NULL, "
                                "problems INTEGER NOT NULL, "
                                "calc_seconds REAL NOT NULL, "
                                "score INTEGER NOT NULL, "
                                "wrong INTEGER NOT NULL, "
                                "corr_seconds REAL, "
                                "name TEXT NOT NULL DEFAULT '')");
    if (version < 2)
        steps << QStringLiteral("CREATE INDEX sheets_by_name ON sheets (name, level, finished_at)");
    // The version is written last in the same transaction, so it never claims a schema that was
    // not built.
    steps << QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion);
    for (const QString &step : steps)
        if (!q.exec(step)) {
            detail = words(q.lastError());
            q.finish();
            // finish releases the statement before the rollback; the caller reports Failed and the
            // file stays as it was.
            db.rollback();
            return false;
        }
    if (!db.commit()) {
        detail = words(db.lastError());
        db.rollback();
        return false;
    }
    return true;
}

QString RecordStore::moveAside()
{
    const QFileInfo info(m_path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // records.sqlite becomes records-broken-<stamp>.sqlite, keeping the suffix after the stamp.
    const QString base = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-broken-") + stamp;
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString aside = base + suffix;
    // A name in use, or one whose -wal file is still left over, gets -2, -3 and so on, so an
    // earlier broken file is never overwritten.
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo::exists(aside + QStringLiteral("-wal")); ++n)
        aside = base + QStringLiteral("-%1").arg(n) + suffix;
    // An empty result tells the caller that nothing usable lies aside.
    if (!QFile::rename(m_path, aside))
        return QString();
    // The log and its index belong to the file: they go with it, or a new
    // file would take up a stale log.
    for (const QString &part : {QStringLiteral("-wal"), QStringLiteral("-shm")})
        if (QFileInfo::exists(m_path + part) && !QFile::rename(m_path + part, aside + part))
            return QString();
    return aside;
}

StoreOutcome RecordStore::open()
{
    StoreOutcome out;
    out.path = m_path;
    if (m_open)
        return out;
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath())) {
        out.problem = StoreOutcome::CannotWrite;
        out.detail = QStringLiteral("the folder cannot be made");
        return out;
    }
    // A Broken file is moved aside once and opened afresh; if the new file is broken too, the
    // second result is not Opened and ends as CannotWrite.
    Attempt attempt = tryOpen(out.detail);
    if (attempt == Attempt::Broken) {
        close();
        out.asidePath = moveAside();
        if (out.asidePath.isEmpty()) {
            out.problem = StoreOutcome::CannotWrite;
            out.detail = QStringLiteral("the damaged file cannot be moved aside: ") + out.detail;
            return out;
        }
        // Keeps the detail of the damage unless the second attempt overwrites it.
        out.problem = StoreOutcome::MovedAside;
        attempt = tryOpen(out.detail);
    }
    if (attempt != Attempt::Opened) {
        close();
        out.problem = StoreOutcome::CannotWrite;
        return out;
    }
    // An already open store returns a plain outcome above, with no problem and no detail.
    m_open = true;
    return out;
}

template <class Step> StoreOutcome RecordStore::write(Step step)
{
    StoreOutcome out = open();
    if (!out.ok())
        return out;
    // At most two passes: the first pass, and one more only after a broken file was moved aside.
    for (int attempt = 0;; ++attempt) {
        // Fetched on every pass because the retry replaces the connection.
        QSqlDatabase db = connection(m_connection);
        QSqlError error;
        if (db.transaction()) {
            {
                QSqlQuery q(db);
                error = step(q, out);
            }
            if (error.type() == QSqlError::NoError && !db.commit())
                error = db.lastError();
            if (error.type() != QSqlError::NoError)
                db.rollback();
        } else {
            error = db.lastError();
        }
        if (error.type() == QSqlError::NoError)
            return out;
        out.detail = words(error);
        // A second failure, or any failure that is not corruption, ends the write; out.detail
        // keeps the database's words.
        if (attempt > 0 || !isBroken(error)) {
            out.problem = StoreOutcome::CannotWrite;
            return out;
        }
        // Damaged while in use: set it aside and write into a new file.
        close();
        const QString aside = moveAside();
        // open() is skipped when nothing was moved; success is judged by m_open, not by the
        // returned outcome.
        const StoreOutcome reopened = aside.isEmpty() ? StoreOutcome{} : open();
        if (aside.isEmpty() || !m_open) {
            out.problem = StoreOutcome::CannotWrite;
            return out;
        }
        // The loop then repeats the same step on the new file; MovedAside still counts as ok().
        out.problem = StoreOutcome::MovedAside;
        out.asidePath = aside;
        Q_UNUSED(reopened);
    }
}

StoreOutcome RecordStore::add(SheetRecord &record)
{
    StoreOutcome out = write([&record](QSqlQuery &q, StoreOutcome &o) {
        q.prepare(QStringLiteral("INSERT INTO sheets (finished_at, level, problems, calc_seconds, score, wrong, "
                                 "corr_seconds, name) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        q.addBindValue(record.finishedAt.toString(kTimeFormat));
        q.addBindValue(record.level);
        q.addBindValue(record.problems);
        q.addBindValue(record.calcSeconds);
        q.addBindValue(record.score);
        q.addBindValue(record.wrong);
        // A missing correction time is stored as a typed SQL NULL, which select reads back as an
        // empty optional.
        q.addBindValue(record.corrSeconds ? QVariant(*record.corrSeconds) : QVariant(QMetaType(QMetaType::Double)));
        // The column is NOT NULL, so a null name is stored as an empty string.
        q.addBindValue(record.name.isNull() ? QString(QLatin1String("")) : record.name);
        if (!q.exec())
            return q.lastError();
        // The new id reaches the caller through the outcome.
        o.id = q.lastInsertId().toLongLong();
        return QSqlError();
    });
    // The id is set on MovedAside as well, because the record was written to the new file.
    if (out.problem != StoreOutcome::CannotWrite)
        record.id = out.id;
    return out;
}

StoreOutcome RecordStore::setName(qint64 id, const QString &name)
{
    // An id that matches no row still succeeds, because an UPDATE that changes nothing is not an
    // error.
    return write([&](QSqlQuery &q, StoreOutcome &o) {
        q.prepare(QStringLiteral("UPDATE sheets SET name = ? WHERE id = ?"));
        q.addBindValue(name.isNull() ? QString(QLatin1String("")) : name);
        q.addBindValue(id);
        if (!q.exec())
            return q.lastError();
        o.id = id;
        return QSqlError();
    });
}

StoreOutcome RecordStore::removeName(const QString &name)
{
    // Rows whose name is empty are removed when an empty or null name is given, because null
    // becomes ''.
    return write([&](QSqlQuery &q, StoreOutcome &) {
        q.prepare(QStringLiteral("DELETE FROM sheets WHERE name = ?"));
        q.addBindValue(name.isNull() ? QString(QLatin1String("")) : name);
        return q.exec() ? QSqlError() : q.lastError();
    });
}

// where and order are pasted in as SQL text, and values are bound to the ? marks in where. A store
// that cannot open, or a failing query, returns an empty list, just as a store with no records
// does.
QList<SheetRecord> RecordStore::select(const QString &where, const QList<QVariant> &values, const QString &order)
{
    QList<SheetRecord> out;
    if (!open().ok())
        return out;
    QSqlQuery q(connection(m_connection));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT ") + kColumns + QStringLiteral(" FROM sheets ") + where + QLatin1Char(' ') + order);
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec())
        return out;
    while (q.next()) {
        SheetRecord r;
        r.id = q.value(0).toLongLong();
        // Text that does not match the format gives an invalid QDateTime rather than an error.
        r.finishedAt = QDateTime::fromString(q.value(1).toString(), kTimeFormat);
        r.level = q.value(2).toInt();
        r.problems = q.value(3).toInt();
        r.calcSeconds = q.value(4).toDouble();
        r.score = q.value(5).toInt();
        r.wrong = q.value(6).toInt();
        // NULL means every answer was right and no correction time was taken.
        if (!q.value(7).isNull())
            r.corrSeconds = q.value(7).toDouble();
        r.name = q.value(8).toString();
        out.push_back(r);
    }
    return out;
}

QList<SheetRecord> RecordStore::records(const QString &name, int level)
{
    // A null name would bind as SQL NULL, and name = NULL matches no row, so it is turned into ''
    // to match the unnamed records.
    return select(QStringLiteral("WHERE name = ? AND level = ?"),
                  {name.isNull() ? QString(QLatin1String("")) : name, level});
}

QList<SheetRecord> RecordStore::all()
{
    // Every record, ordered by select's default order.
    return select(QString(), {});
}

std::optional<SheetRecord> RecordStore::latest()
{
    // id DESC picks the later insert when two sheets finished in the same second.
    const QList<SheetRecord> last = select(QString(), {}, QStringLiteral("ORDER BY finished_at DESC, id DESC LIMIT 1"));
    return last.isEmpty() ? std::nullopt : std::optional<SheetRecord>(last.first());
}

QStringList RecordStore::names()
{
    QStringList out;
    if (!open().ok())
        return out;
    QSqlQuery q(connection(m_connection));
    // The empty name appears in this list too when unnamed records exist.
    if (q.exec(QStringLiteral("SELECT DISTINCT name FROM sheets ORDER BY name")))
        while (q.next())
            out << q.value(0).toString();
    return out;
}

int RecordStore::schemaVersion()
{
    if (!open().ok())
        return 0;
    QSqlQuery q(connection(m_connection));
    return q.exec(QStringLiteral("PRAGMA user_version")) && q.next() ? q.value(0).toInt() : 0;
}

} // namespace records
