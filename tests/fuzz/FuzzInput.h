// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a fuzzer's bytes as the arguments of a routine, and a stand-in for
// the outside world that never blocks and never ends the process.
#pragma once

#include "toolkit/Platform.h"

#include <QApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <type_traits>

struct Ended {
};

class FuzzInput
{
public:
    FuzzInput(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}

    template <class T> T take()
    {
        static_assert(std::is_trivially_copyable_v<T>);
        T value{};
        const size_t n = std::min(sizeof(T), m_size);
        std::memcpy(&value, m_data, n);
        m_data += n;
        m_size -= n;
        return value;
    }
    // A whole number in [lo, hi].
    int between(int lo, int hi) { return lo + static_cast<int>(take<uint16_t>() % static_cast<unsigned>(hi - lo + 1)); }
    const uint8_t *rest() const { return m_data; }
    size_t restSize() const { return m_size; }

private:
    const uint8_t *m_data;
    size_t m_size;
};

// Message boxes are counted, the end throws, the random source is seeded from
// the input so that every run can be replayed.
struct FuzzWorld {
    int messages = 0;
    std::mt19937_64 random;

    explicit FuzzWorld(uint64_t seed) : random(seed)
    {
        tk::Hooks &h = tk::hooks();
        h.msgBox = [this](const QString &, int, const QString &) { ++messages; };
        h.end = [](int) { throw Ended{}; };
        h.processEvents = [](int) {};
        h.secondsSinceMidnight = [] { return 36000.0; };
        h.nowText = [] { return QStringLiteral("2026/12/13 10:00:00"); };
        h.nextRandom = [this] { return static_cast<double>(random() >> 11) * 0x1.0p-53; };
    }
    ~FuzzWorld() { tk::resetHooks(); }
};

// The application that widgets need, on the offscreen platform; for
// LLVMFuzzerInitialize.
inline void startOffscreenApplication()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QApplication app(argc, argv);
}

#define FUZZ_CHECK(cond)                                                                                               \
    do {                                                                                                               \
        if (!(cond)) {                                                                                                 \
            std::fprintf(stderr, "check failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__);                            \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (0)
