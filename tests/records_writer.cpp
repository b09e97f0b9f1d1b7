// SPDX-License-Identifier: GPL-3.0-or-later
// Writes records into the file given, one after another, as fast as it can,
// until it is killed: each record in a store step of its own, followed by a
// change of its name. After each committed step it says so on its output,
// so that the test that kills it knows what must be in the file.
//
//     records_writer FILE FIRST-NUMBER
//
// Every value of record n follows from n (see expected() in tst_records_crash).
#include "records/RecordStore.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    records::RecordStore store(QString::fromLocal8Bit(argv[1]));
    if (!store.open().ok())
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    for (long long n = std::atoll(argv[2]);; ++n) {
        records::SheetRecord r;
        r.finishedAt = QDateTime(QDate(2026, 1, 1), QTime(0, 0)).addSecs(n * 61);
        r.level = static_cast<int>(n % 4) + 1;
        r.problems = 16 * r.level;
        r.calcSeconds = static_cast<double>(n % 1000) / 100;
        r.score = static_cast<int>(n % 101);
        r.wrong = static_cast<int>(n % 17);
        if (n % 3)
            r.corrSeconds = static_cast<double>(n % 500) / 10;
        r.name = QStringLiteral("child %1 ").arg(n) + QString(static_cast<int>(n % 50), QChar(0x3042));
        if (!store.add(r).ok() || r.id == 0)
            return 1;
        std::printf("added %lld %lld\n", n, r.id);
        std::fflush(stdout);
        if (!store.setName(r.id, QStringLiteral("renamed %1").arg(n)).ok())
            return 1;
        std::printf("renamed %lld\n", n);
        std::fflush(stdout);
    }
}
