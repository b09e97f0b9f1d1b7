// SPDX-License-Identifier: GPL-3.0-or-later
// What the records module offers the drill: the store of the records file
// and the records window on it.
#pragma once

#include "RecordsApi.h"
#include "records/RecordStore.h"

#include <QPointer>

class RecordsWindow;

class RecordsService : public RecordsApi
{
public:
    explicit RecordsService(const QString &path = records::RecordStore::defaultPath());
    ~RecordsService() override;

    records::StoreOutcome save(records::SheetRecord &record) override;
    records::StoreOutcome rename(qint64 id, const QString &name) override;
    // Opens the store, telling the user what went wrong with the file, and
    // shows the window on it.
    QWidget *openWindow() override;

    records::RecordStore &store() { return m_store; }

private:
    records::RecordStore m_store;
};
