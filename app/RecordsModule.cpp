// SPDX-License-Identifier: GPL-3.0-or-later
// Finding and loading the records module: beside the program in the build
// tree, or in the library folder it is installed to.
#include "RecordsApi.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

#ifndef KIRIMO_MODULE_DIR
#define KIRIMO_MODULE_DIR "../lib/kirimo"
#endif

namespace {

struct Loaded {
    RecordsApi *api = nullptr;
    bool tried = false;
    QString error;
};

Loaded &loaded()
{
    static Loaded l;
    return l;
}

} // namespace

RecordsApi *Records_Api()
{
    Loaded &l = loaded();
    if (l.api || l.tried)
        return l.api;
    l.tried = true;
    const QString here = QCoreApplication::applicationDirPath();
    const QStringList places = {here + QLatin1Char('/') + QLatin1String(KIRIMO_MODULE_DIR), here};
    QStringList errors;
    for (const QString &place : places) {
        // Never unloaded: the window and the store it made live on.
        auto *library = new QLibrary(place + QStringLiteral("/kirimo_records"));
        using Entry = RecordsApi *(*)();
        if (library->load())
            if (auto entry = reinterpret_cast<Entry>(library->resolve(kRecordsEntry))) {
                l.api = entry();
                return l.api;
            }
        errors << library->errorString();
        delete library;
    }
    l.error = errors.join(QLatin1Char('\n'));
    return nullptr;
}

QString Records_LoadError()
{
    return loaded().error;
}

void Records_SetApi(RecordsApi *api)
{
    loaded().api = api;
    loaded().tried = api != nullptr;
}
