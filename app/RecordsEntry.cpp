// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of the records module, which the drill finds by name.
#include "RecordsService.h"

#include <QCoreApplication>

extern "C" Q_DECL_EXPORT RecordsApi *kirimo_records_api()
{
    // Lives as long as the process. The file is closed when the application
    // quits; ending the drill at once leaves nothing uncommitted either.
    static RecordsService *service = [] {
        auto *s = new RecordsService;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [s] { s->store().close(); });
        return s;
    }();
    return service;
}
