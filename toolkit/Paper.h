// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the drill's windows: paper, whatever the desktop's theme.
// The sheet is white and its texts are printed in the colours a light desktop
// gives them, so a dark theme must not turn the system's text colour white
// on the white sheet, on screen or on the printed page.
#pragma once

#include <QPalette>

namespace tk {

// A light palette of the toolkit's own: black text on white boxes, light grey
// faces. Every role is set, so nothing of the desktop's palette shows through.
const QPalette &paperPalette();

} // namespace tk
