// The printer of the form toolkit. PrintForm puts a window on a page of the
// print document at true size, its top-left corner on the top-left corner of
// the page's printable area; EndDoc sends the document.
#pragma once

#include <QSizeF>
#include <QString>

#include <functional>

class QPainter;

namespace tk {

class Form;

// False when there is no printer or it refuses the document.
bool PrintForm(const Form &form);
void EndDoc();

// Adds a page to the same print document with painter calls of the caller's
// own, at true size: the painter's unit is the printer's pixel, pxPerMm of
// them to the millimetre, and pageMm is the printable area. False as PrintForm.
using PagePainter = std::function<void(QPainter &painter, double pxPerMm, const QSizeF &pageMm)>;
bool PrintPainted(const PagePainter &paint);

// Sends the print document to a PDF file instead of the default printer
// (an empty path goes back to the printer).
void setPrintToFile(const QString &path);

} // namespace tk
