// SPDX-License-Identifier: GPL-3.0-or-later
// The printer of the form toolkit. PrintForm puts a window on a page of the
// print document at true size, its top-left corner on the top-left corner of
// the page's printable area; EndDoc sends the document.
//
// The document is painted into a PDF in memory, texts as texts and lines as
// lines, and handed to the print system's default printer on a thread of its
// own (see PrintSpooler.h), so that a print server which is slow, hung or
// absent never holds up the window.
#pragma once

#include "PrintSpooler.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>

#include <functional>

class QPainter;

namespace tk {

class Form;

// False when the page cannot be painted.
bool PrintForm(const Form &form);

// Adds a page to the same print document with painter calls of the caller's
// own, at true size: the painter's unit is the printer's pixel, pxPerMm of
// them to the millimetre, and pageMm is the printable area. False as PrintForm.
using PagePainter = std::function<void(QPainter &painter, double pxPerMm, const QSizeF &pageMm)>;
bool PrintPainted(const PagePainter &paint);

// Run on the event thread once the print system has taken the document or
// failed to: the outcome, and the document itself as PDF.
using PrintDone = std::function<void(const PrintResult &, const QByteArray &pdf)>;
// Ends the document and sends it; returns at once.
void EndDoc(PrintDone done = {});

// Sends the print document to a PDF file instead of the printer (an empty
// path goes back to the printer). A file that cannot be written is skipped
// as a refused job is, and `done` is not run.
void setPrintToFile(const QString &path);

// Writes a document to a file; false when it cannot be written.
bool WritePdf(const QByteArray &pdf, const QString &path);

} // namespace tk
