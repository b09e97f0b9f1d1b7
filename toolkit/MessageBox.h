// SPDX-License-Identifier: GPL-3.0-or-later
// The blocking dialogs of a windowed program: message box, question, save dialog.
#pragma once

namespace tk {

// Makes real dialogs, over the active window, the defaults of the dialog hooks.
void installDialogs();

} // namespace tk
