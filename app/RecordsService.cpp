// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordsService.h"
#include "RecordsWindow.h"
#include "toolkit/Platform.h"

// The store is only built on the path here. It is opened in openWindow, not in the constructor.
RecordsService::RecordsService(const QString &path) : m_store(path) {}

RecordsService::~RecordsService() = default;

records::StoreOutcome RecordsService::save(records::SheetRecord &record)
{
    return m_store.add(record);
}

records::StoreOutcome RecordsService::rename(qint64 id, const QString &name)
{
    return m_store.setName(id, name);
}

QWidget *RecordsService::openWindow()
{
    // A file that was moved aside or can't be written is reported to the user, but the window is
    // still created on whatever the store then holds.
    const records::StoreOutcome out = m_store.open();
    const QString title = QStringLiteral("記録");
    if (out.problem == records::StoreOutcome::MovedAside)
        tk::MsgBox(QStringLiteral("記録のファイルが壊れていたため、元のファイルを次の名前で残し、新しい記録を始めました。\n") +
                       out.asidePath,
                   tk::vbOKOnly, title);
    else if (out.problem == records::StoreOutcome::CannotWrite)
        tk::MsgBox(QStringLiteral("記録のファイルを開けませんでした。\n") + out.path + QStringLiteral("\n(") + out.detail +
                       QLatin1Char(')'),
                   tk::vbOKOnly, title);
    // The window holds a reference to m_store, so this service must outlive every window it opens.
    // WA_DeleteOnClose makes the window delete itself when closed, and the returned pointer is not
    // valid after that.
    auto *window = new RecordsWindow(m_store);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}
