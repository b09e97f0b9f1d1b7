// SPDX-License-Identifier: GPL-3.0-or-later
// The records as the drill reaches them. The store (Qt SQL) and the records
// window (Qt Charts) live in a module of their own, loaded the first time a
// record is saved or the window opens, so that the drill starts without them.
#pragma once

#include "records/SheetRecord.h"

class QWidget;

class RecordsApi
{
public:
    virtual ~RecordsApi() = default;
    // Writes a finished sheet into the records file; sets its id.
    virtual records::StoreOutcome save(records::SheetRecord &record) = 0;
    // Changes the name of a sheet written before.
    virtual records::StoreOutcome rename(qint64 id, const QString &name) = 0;
    // Opens the records window, which deletes itself when closed.
    virtual QWidget *openWindow() = 0;
};

// The records module, loaded on the first call; null when it cannot be
// loaded, with the reason in Records_LoadError.
RecordsApi *Records_Api();
QString Records_LoadError();
// Uses the api given instead of loading the module (the tests link it in).
void Records_SetApi(RecordsApi *api);

// The name of the module's entry point.
inline constexpr const char *kRecordsEntry = "kirimo_records_api";
