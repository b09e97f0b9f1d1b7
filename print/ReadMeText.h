// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation the second window shows: what the drill does, how to keep
// the results, and whom to tell about a fault.
#pragma once

#include "draw/Surface.h"

#include <QString>

namespace Mod_Pub_1 {

// Writes the explanation on a window, ending with the contact address.
void Read_Me_Write(Surface &on, const QString &contact);

} // namespace Mod_Pub_1
