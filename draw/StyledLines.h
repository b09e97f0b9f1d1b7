// SPDX-License-Identifier: GPL-3.0-or-later
// Straight lines in a palette colour, or in a colour, thickness and dash style
// packed into the five decimals of a style code:
//   d1 d2 d3  red, green, blue levels 0..9 (component 255 * level / 9)
//   d4        thickness in pixels (at least 1)
//   d5        dash style 0..6; 7..9 keep the window's style
// Thickness and dash style stay in force on the window after the line.
// The colour levels of the last line stay on the surface (LineRed, ...).
#pragma once

#include "Surface.h"

namespace Mod_Pub_1 {

// Signed fraction of x to five decimals.
float Fract(double x);
// A decimal digit of |x|: positions 1, 2, ... after the point, -1, -2, ... before it.
short Digit_At(float x, short position);
void Line_Style(Surface &on, float code);
void Line_H(Surface &on, float code, float x1, float y, float x2);
void Line_V(Surface &on, float code, float x, float y1, float y2);

} // namespace Mod_Pub_1
