// SPDX-License-Identifier: GPL-3.0-or-later
// Text on a window's surface, in millimetres.
//
// Colour code (instead of a colour): negative means bold; the integer part n
// of its absolute value picks palette colour n for 1..8, black below 1 and for
// 9, and from 10 on the code is itself the colour value.
// Size: points, 0 means 10, below 8 is raised to 8 (and not underlined); a
// negative size underlines.
#pragma once

#include "Surface.h"

#include <QString>

namespace Mod_Pub_1 {

// Writes text whose base line is y, then puts the window's text settings back.
void Print_XY(Surface &on, float code, float x, float y, float size, const QString &text);
// A new line gap mm below the last (gap >= 0), or the same line |gap| mm after
// the last text (gap < 0), at the surface's text cursor. A text that begins
// "UL" is underlined without its first three characters.
void Print_Msg(Surface &on, float code, float gap, const QString &text);
// How far a text's top lies above its base, mm.
float H_Moji(float size);
// Width of a text in mm at size Cz in the window font. Cz below 8 is a
// caller's fault: a message, then the end.
float L_Moji(float Cz, const QString &text);

} // namespace Mod_Pub_1
