// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps a record of every sheet the drill finishes: when the results appear
// it writes the sheet, and while the name box shows, what is typed there
// becomes the name of that sheet. Sheets of the assist mode are not kept.
// Problems with the file are told once each, and the drill goes on.
#pragma once

#include "records/SheetRecord.h"

#include <QMetaObject>

class Form1;

class RecordKeeper
{
public:
    explicit RecordKeeper(Form1 &form);
    ~RecordKeeper();
    RecordKeeper(const RecordKeeper &) = delete;
    RecordKeeper &operator=(const RecordKeeper &) = delete;

    // The record that typing a name changes; 0 when there is none.
    qint64 current() const { return m_current; }

private:
    void sheetFinished();
    void nameTyped(const QString &name);
    void tell(const records::StoreOutcome &outcome);

    Form1 &m_form;
    qint64 m_current = 0;
    bool m_toldMovedAside = false;
    bool m_toldCannotWrite = false;
    bool m_toldMissing = false;
};
