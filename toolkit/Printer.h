// The printer of the form toolkit. PrintForm puts a window on a page of the
// print document at true size, its top-left corner on the top-left corner of
// the page's printable area; EndDoc sends the document.
#pragma once

#include <QString>

namespace tk {

class Form;

// False when there is no printer or it refuses the document.
bool PrintForm(const Form &form);
void EndDoc();

// Sends the print document to a PDF file instead of the default printer
// (an empty path goes back to the printer).
void setPrintToFile(const QString &path);

} // namespace tk
