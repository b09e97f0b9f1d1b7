// SPDX-License-Identifier: GPL-3.0-or-later
// Printing a window, with a one-line header.
#pragma once

#include "draw/Surface.h"

#include <QString>

namespace Mod_Pub_1 {

// What the header names: the owner, the version date, the folders and the program.
struct PageHeader {
    QString OwnerLabel;
    QString VersionDate;
    QString Folder1;
    QString Folder2;
    QString ProgName;
};

// Draws the header on the window, hides the guide, the assist mark and the
// rules, prints the window and shows them again. In assist mode it waits 5
// seconds instead of printing. A page that cannot be printed is offered as a
// PDF file.
// AssistMode is read again after the wait: the menu may switch it meanwhile.
void Print_Page(Surface &on, const PageHeader &header, const short &AssistMode);

} // namespace Mod_Pub_1
