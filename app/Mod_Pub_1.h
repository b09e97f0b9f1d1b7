// SPDX-License-Identifier: GPL-3.0-or-later
// What the drill's windows share: the flag values and the contact address.
// Everything else is owned by the window it belongs to (Form1) or by the
// drill's model (marking/DrillModel.h).
#pragma once

#include <QString>

namespace Mod_Pub_1 {

inline constexpr short True = -1;
inline constexpr short False = 0;

// The contact address shown at the end of the explanation.
QString ContactAddress();

} // namespace Mod_Pub_1
