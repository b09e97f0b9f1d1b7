// SPDX-License-Identifier: GPL-3.0-or-later
// What the records tests share: a private data folder (XDG_DATA_HOME) for
// each test, the records service built into the test instead of loaded as a
// module, and small mounts for a read-only folder and a full disk.
#pragma once

#include "app/RecordsApi.h"
#include "app/RecordsService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/mount.h>
#include <unistd.h>

#include <memory>

struct RecordsFolder {
    QTemporaryDir dir;
    QByteArray oldData = qgetenv("XDG_DATA_HOME");
    std::unique_ptr<RecordsService> service;

    RecordsFolder()
    {
        qputenv("XDG_DATA_HOME", dir.path().toLocal8Bit());
        service = std::make_unique<RecordsService>();
        Records_SetApi(service.get());
    }
    ~RecordsFolder()
    {
        Records_SetApi(nullptr);
        service.reset();
        qputenv("XDG_DATA_HOME", oldData);
    }
    QString folder() const { return dir.path() + QStringLiteral("/kirimo"); }
    QString file() const { return folder() + QStringLiteral("/records.sqlite"); }
    records::RecordStore &store() { return service->store(); }
    // The records as another program would read them: a store of its own.
    QList<records::SheetRecord> read() const
    {
        records::RecordStore other(file());
        return other.all();
    }
};

// A tmpfs mounted on a folder, for the duration of a test. Needs root.
struct SmallMount {
    QString path;
    bool mounted = false;
    SmallMount(const QString &where, const char *options) : path(where)
    {
        QDir().mkpath(where);
        mounted = ::mount("tmpfs", where.toLocal8Bit().constData(), "tmpfs", 0, options) == 0;
    }
    bool remountReadOnly()
    {
        return ::mount("tmpfs", path.toLocal8Bit().constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    ~SmallMount()
    {
        if (mounted)
            ::umount2(path.toLocal8Bit().constData(), MNT_DETACH);
    }
};

inline bool canMount()
{
    return ::geteuid() == 0;
}
