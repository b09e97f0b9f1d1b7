// SPDX-License-Identifier: GPL-3.0-or-later
// Rounding half away from zero, and the larger of two values.
#pragma once

namespace Mod_Pub_1 {

// value rounded to Keta decimals, half away from zero. A negative Keta is a
// caller's fault: a message, then the program ends.
float Pround(double value, short Keta);
double Max_Of(double a, double b);
// Seconds from one clock reading to a later one; a span across midnight,
// where the clock starts again from 0, does not come out negative.
float Clock_Span(float from, float to);

} // namespace Mod_Pub_1
