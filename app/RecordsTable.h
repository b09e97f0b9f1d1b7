// SPDX-License-Identifier: GPL-3.0-or-later
// The records as rows of text: the same cells in the records window's table,
// on its printed page and in the CSV file it exports.
#pragma once

#include "records/SheetRecord.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

QStringList Records_Header();
QStringList Records_Cells(const records::SheetRecord &record);
// The rows as CSV for spreadsheet programs: UTF-8 with a byte-order mark (so
// Japanese names show), a header row, CRLF line ends, and fields quoted where
// they hold a comma, a quote or a line break.
QByteArray Records_Csv(const QList<records::SheetRecord> &rows);
// How a name shows where it stands alone (a choice, a title): an empty name
// is shown as such.
QString Records_NameShown(const QString &name);
