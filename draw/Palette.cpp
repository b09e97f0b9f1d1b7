// SPDX-License-Identifier: GPL-3.0-or-later
#include "Palette.h"

namespace Mod_Pub_1 {

double Color_No(short number)
{
    // Colour values: red + 256 * green + 65536 * blue.
    static constexpr double kPalette[] = {
        16777215, // 0 white
        255,      // 1 red
        49152,    // 2 green
        16711680, // 3 blue
        16777152, // 4 light cyan
        12648384, // 5 light green
        8454143,  // 6 light yellow
        16761087, // 7 light pink
        16711935, // 8 magenta
    };
    if (number >= 0 && number <= 8)
        return kPalette[number];
    return 0; // black
}

} // namespace Mod_Pub_1
