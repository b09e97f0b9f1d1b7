// SPDX-License-Identifier: GPL-3.0-or-later
// One finished sheet as the records keep it, and what the store says back.
// Plain values: the drill fills one in, the store writes it, the records
// window reads it back.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace records {

struct SheetRecord {
    qint64 id = 0;        // given by the store
    QDateTime finishedAt; // local time the results appeared, to the second
    int level = 0;        // 1..4
    int problems = 0;     // 16, 32, 48 or 64
    double calcSeconds = 0;            // calculation time per problem, as shown
    int score = 0;                     // share right at the first attempt, in percent
    int wrong = 0;                     // answers wrong when the calculation ended
    std::optional<double> corrSeconds; // correction time per problem; none when all were right
    QString name;                      // as typed in the name box, possibly empty

    bool operator==(const SheetRecord &) const = default;
};

// What came of a step of the store. A problem never stops the drill: the
// caller tells the user and carries on.
struct StoreOutcome {
    enum Problem {
        None,
        // The file was not a database or was damaged: it now lies beside the
        // new one under asidePath, untouched, and the step went on in a new file.
        MovedAside,
        // The folder or file cannot be written (read-only, disk full, ...).
        CannotWrite,
    };
    Problem problem = None;
    qint64 id = 0;     // the record written, when one was
    QString path;      // the records file
    QString asidePath; // where a broken file was moved
    QString detail;    // the database's own words, for the message

    bool ok() const { return problem != CannotWrite; }
};

} // namespace records
