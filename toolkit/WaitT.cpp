// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaitT.h"
#include "Platform.h"

#include <cmath>

namespace Mod_Pub_1 {

void Wait_T(float s)
{
    const float start = tk::Timer();
    // After midnight the clock starts again from 0: count on from 86400.
    const auto now = [start] {
        float t = tk::Timer();
        return t < start ? t + 86400.0f : t;
    };
    for (float t = now(); start + s > t; t = now()) {
        // Sleep in the event loop until an event comes or the time is up,
        // rather than spin.
        const double left = (static_cast<double>(start) + s - t) * 1000.0;
        tk::WaitForEvents(static_cast<int>(std::ceil(std::min(left, 86400000.0))));
    }
}

} // namespace Mod_Pub_1
