// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a typed answer as a number. Blanks are skipped wherever they stand;
// reading stops at the first character that cannot continue a number; a text
// with no numeric start reads 0. Full-width digits, signs and point, as an
// input method types them, read like their plain forms.
#pragma once

#include <QString>

namespace Mod_Pub_1 {

// The number the text starts with.
double Answer_Value(const QString &text);

struct Answer {
    short value = 0;    // rounded, an exact half to the even neighbour
    bool inRange = true; // false: the number lies outside -32768..32767
};
// The answer as the 16-bit integer the sheet stores. A value outside the
// range is held at the nearest end and reported, so it is marked wrong.
Answer Answer_Read(const QString &text);

} // namespace Mod_Pub_1
