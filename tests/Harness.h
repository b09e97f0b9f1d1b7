// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for the outside world while a test runs: message boxes are
// recorded, ending the program throws Ended, the clock and the date are set
// by the test, and the random source is a seeded generator.
#pragma once

#include "toolkit/Platform.h"

#include <QString>
#include <QtTest>

#include <functional>
#include <random>
#include <vector>

struct Ended {
};

struct Message {
    QString text;
    int style;
    QString title;
};

class Harness
{
public:
    explicit Harness(unsigned seed = 12345);
    ~Harness();
    Harness(const Harness &) = delete;
    Harness &operator=(const Harness &) = delete;

    std::vector<Message> messages;
    // Questions asked (such as the offer of a page that could not be printed); each is answered no.
    std::vector<Message> questions;
    int ends = 0;
    int lastStatus = -1; // exit status of the last end
    int yields = 0;
    double clock = 36000; // seconds since midnight
    QString now = QStringLiteral("2026/12/13 10:00:00");
    std::mt19937_64 random;
    // Run at every yield to the event loop, with the longest wait asked for.
    std::function<void(int)> onYield;
};

// Runs f and reports whether it ended the program.
template <class F> bool endsProgram(F &&f)
{
    try {
        f();
    } catch (const Ended &) {
        return true;
    }
    return false;
}
