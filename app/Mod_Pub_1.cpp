// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mod_Pub_1.h"

#ifndef KIRIMO_CONTACT_EMAIL
// The build can supply the address; this default applies only when it does not.
#define KIRIMO_CONTACT_EMAIL "kirimo@example.org"
#endif

namespace Mod_Pub_1 {

QString ContactAddress()
{
    return QStringLiteral(KIRIMO_CONTACT_EMAIL);
}

} // namespace Mod_Pub_1
