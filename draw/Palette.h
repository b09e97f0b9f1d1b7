// SPDX-License-Identifier: GPL-3.0-or-later
// Palette numbers: 0 white, 1 red, 2 green, 3 blue, 4 light cyan, 5 light
// green, 6 light yellow, 7 light pink, 8 magenta; 9 and any other number black.
#pragma once

namespace Mod_Pub_1 {

double Color_No(short number);

} // namespace Mod_Pub_1
