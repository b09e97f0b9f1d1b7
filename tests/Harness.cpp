// SPDX-License-Identifier: GPL-3.0-or-later
#include "Harness.h"

// Each hook set here is a lambda over this Harness, so the Harness must outlive any code that
// calls them. The destructor puts the default hooks back.
Harness::Harness(unsigned seed) : random(seed)
{
    tk::Hooks &h = tk::hooks();
    h.msgBox = [this](const QString &text, int style, const QString &title) {
        messages.push_back({text, style, title});
    };
    h.ask = [this](const QString &text, const QString &title, const QString &, const QString &) {
        questions.push_back({text, 0, title});
        return false;
    };
    h.saveFileName = [](const QString &, const QString &, const QString &) { return QString(); };
    h.end = [this](int status) {
        ++ends;
        lastStatus = status;
        // Throwing Ended unwinds out of the code that asked to end the program, so nothing after
        // the end runs, and endsProgram can catch it.
        throw Ended{};
    };
    h.processEvents = [this](int maxWaitMs) {
        ++yields;
        if (onYield)
            onYield(maxWaitMs);
    };
    h.secondsSinceMidnight = [this] { return clock; };
    h.nowText = [this] { return now; };
    // The top 53 bits of each 64-bit draw, scaled by 2^-53, give a double in [0, 1). A draw of all
    // ones gives 1 - 2^-53.
    h.nextRandom = [this] { return static_cast<double>(random() >> 11) * 0x1.0p-53; };
}

Harness::~Harness()
{
    tk::resetHooks();
}
