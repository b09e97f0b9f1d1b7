// SPDX-License-Identifier: GPL-3.0-or-later
// When a page cannot be printed: the user is told why, in plain words, and
// may keep the page as a PDF file instead.
#pragma once

#include "toolkit/PrintSpooler.h"

#include <QByteArray>
#include <QString>

namespace tk {
class Form;
}

namespace Mod_Pub_1 {

// What went wrong, for the user.
QString Print_Failure_Text(const tk::PrintResult &result);
// The file name offered for a page of this window, printed on the date
// given ("yyyy/MM/dd..."): the program, the date and the level shown.
QString Pdf_File_Name(const tk::Form &form, const QString &date);
// The file offered, in the user's documents folder.
QString Pdf_Proposed_Path(const QString &fileName);
// Does nothing when the page was printed. Otherwise tells the user and
// offers the page as a PDF: a save dialog, then the file written.
void Print_Failed(const tk::PrintResult &result, const QByteArray &pdf, const QString &fileName);

} // namespace Mod_Pub_1
