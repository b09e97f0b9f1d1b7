// SPDX-License-Identifier: GPL-3.0-or-later
// Holding the program for a number of seconds while the windows stay usable.
#pragma once

namespace Mod_Pub_1 {

// Returns once s seconds have passed on the clock, handling events meanwhile.
// A wait of 0 or less returns at once without handling any.
void Wait_T(float s);

} // namespace Mod_Pub_1
