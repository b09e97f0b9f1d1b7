// SPDX-License-Identifier: GPL-3.0-or-later
// The records of finished sheets, kept in one SQLite file in the user's data
// folder (QStandardPaths::AppDataLocation, so ~/.local/share/kirimo/records.sqlite).
//
// Every record is written in a transaction of its own with its values bound as
// parameters, in write-ahead-log mode with full synchronisation, so a program
// killed at any moment leaves a file that opens and holds every record
// committed before. The schema's version is the file's user_version; older
// files are brought up to date when opened. A file that is not a database or
// is damaged is moved aside under a dated name, never deleted, and a new one
// is started.
#pragma once

#include "SheetRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

class QSqlDatabase;

namespace records {

class RecordStore
{
public:
    // 1: the table of sheets; 2: an index by name, level and date for the
    // records window.
    static constexpr int kSchemaVersion = 2;
    static constexpr const char *kFileName = "records.sqlite";

    // The records file in the user's data folder.
    static QString defaultPath();

    explicit RecordStore(const QString &path = defaultPath());
    ~RecordStore();
    RecordStore(const RecordStore &) = delete;
    RecordStore &operator=(const RecordStore &) = delete;

    const QString &path() const { return m_path; }
    bool isOpen() const { return m_open; }

    // Opens the file, creating it and its folder when missing. Every other
    // step opens it first when it is not open yet.
    StoreOutcome open();
    // Writes a finished sheet; its id is set on success.
    StoreOutcome add(SheetRecord &record);
    // Closes the file; the next step opens it again.
    void close();
    // Changes the name of a record already written.
    StoreOutcome setName(qint64 id, const QString &name);
    // Deletes every record of one name, at every level.
    StoreOutcome removeName(const QString &name);

    // Reading: the records of one name at one level, oldest first; every
    // record, oldest first; the names that have records, sorted.
    QList<SheetRecord> records(const QString &name, int level);
    QList<SheetRecord> all();
    // The sheet finished last, if any.
    std::optional<SheetRecord> latest();
    QStringList names();
    // The schema version of the open file.
    int schemaVersion();

private:
    enum class Attempt { Opened, Broken, Failed };
    Attempt tryOpen(QString &detail);
    bool migrate(QSqlDatabase &db, QString &detail);
    QString moveAside();
    // Runs a step that writes, moving a file found broken aside and trying once more.
    template <class Step> StoreOutcome write(Step step);
    QList<SheetRecord> select(const QString &where, const QList<QVariant> &values,
                              const QString &order = QStringLiteral("ORDER BY finished_at, id"));

    QString m_path;
    QString m_connection;
    bool m_open = false;
};

} // namespace records
