// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QTimer>

#include <array>
#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <random>

namespace tk {

namespace {

// xoshiro256** (Blackman and Vigna): small, quick and evenly spread, for the
// thousands of keys each sheet draws.
class Xoshiro256
{
public:
    explicit Xoshiro256(std::seed_seq &seq)
    {
        std::array<std::uint32_t, 8> words;
        seq.generate(words.begin(), words.end());
        for (size_t i = 0; i < 4; ++i)
            m_state[i] = (std::uint64_t{words[2 * i]} << 32) | words[2 * i + 1];
        if (m_state[0] == 0 && m_state[1] == 0 && m_state[2] == 0 && m_state[3] == 0)
            m_state[0] = 1; // the one state it never leaves
    }

    std::uint64_t operator()()
    {
        const std::uint64_t result = std::rotl(m_state[1] * 5, 7) * 9;
        const std::uint64_t t = m_state[1] << 17;
        m_state[2] ^= m_state[0];
        m_state[3] ^= m_state[1];
        m_state[1] ^= m_state[2];
        m_state[0] ^= m_state[3];
        m_state[2] ^= t;
        m_state[3] = std::rotl(m_state[3], 45);
        return result;
    }

private:
    std::array<std::uint64_t, 4> m_state;
};

Xoshiro256 &generator()
{
    // Seeded once: reseeding from a clock that has not moved would repeat keys.
    static Xoshiro256 gen = [] {
        std::random_device device;
        const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
        std::seed_seq seq{device(), device(), static_cast<unsigned>(ticks),
                          static_cast<unsigned>(static_cast<unsigned long long>(ticks) >> 32)};
        return Xoshiro256(seq);
    }();
    return gen;
}

// Without windows a message goes to the error output; the widget layer puts
// a real message box in its place (setDefaultMsgBox).
void stderrMsgBox(const QString &text, int, const QString &title)
{
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(title), qUtf8Printable(text));
}

struct Dialogs {
    MsgBoxHook msgBox = stderrMsgBox;
    AskHook ask = [](const QString &, const QString &, const QString &, const QString &) { return false; };
    SaveFileNameHook saveFileName = [](const QString &, const QString &, const QString &) { return QString(); };
};

Dialogs &registeredDialogs()
{
    static Dialogs dialogs;
    return dialogs;
}

[[noreturn]] void defaultEnd(int status)
{
    // At once, from any depth of nested event loops: no window gets a chance
    // to ask anything, and nothing is kept.
    std::fflush(nullptr);
    std::_Exit(status);
}

void defaultProcessEvents(int maxWaitMs)
{
    if (maxWaitMs <= 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    // Sleep in the event loop until something happens or the time is up.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(maxWaitMs);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

double defaultSeconds()
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

QString defaultNow()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
}

double defaultRandom()
{
    // 53 random bits: evenly spread over [0, 1), never 1.
    return static_cast<double>(generator()() >> 11) * 0x1.0p-53;
}

Hooks defaultHooks()
{
    Hooks d;
    d.msgBox = registeredDialogs().msgBox;
    d.ask = registeredDialogs().ask;
    d.saveFileName = registeredDialogs().saveFileName;
    d.end = defaultEnd;
    d.processEvents = defaultProcessEvents;
    d.secondsSinceMidnight = defaultSeconds;
    d.nowText = defaultNow;
    d.nextRandom = defaultRandom;
    return d;
}

} // namespace

Hooks &hooks()
{
    static Hooks h = defaultHooks();
    return h;
}

void resetHooks()
{
    hooks() = defaultHooks();
}

void MsgBox(const QString &text, int style, const QString &title)
{
    hooks().msgBox(text, style, title);
}

void End()
{
    hooks().end(0);
    defaultEnd(0); // a hook that returns still ends the program
}

void Fail()
{
    hooks().end(kInternalFault);
    defaultEnd(kInternalFault);
}

void setDefaultDialogs(MsgBoxHook msgBox, AskHook ask, SaveFileNameHook saveFileName)
{
    Dialogs &d = registeredDialogs();
    d.msgBox = std::move(msgBox);
    d.ask = std::move(ask);
    d.saveFileName = std::move(saveFileName);
    hooks().msgBox = d.msgBox;
    hooks().ask = d.ask;
    hooks().saveFileName = d.saveFileName;
}

bool Ask(const QString &text, const QString &title, const QString &yes, const QString &no)
{
    return hooks().ask(text, title, yes, no);
}

bool Confirm(const QString &text, const QString &title)
{
    return Ask(text, title, QStringLiteral("はい"), QStringLiteral("いいえ"));
}

QString SaveFileName(const QString &title, const QString &proposed, const QString &filter)
{
    return hooks().saveFileName(title, proposed, filter);
}

void DoEvents()
{
    hooks().processEvents(0);
}

void WaitForEvents(int maxWaitMs)
{
    hooks().processEvents(maxWaitMs);
}

float Timer()
{
    return static_cast<float>(hooks().secondsSinceMidnight());
}

QString Date()
{
    return Now().left(10);
}

QString Now()
{
    return hooks().nowText();
}

void Randomize()
{
    generator();
}

double Rnd()
{
    return hooks().nextRandom();
}

qint64 RGB(int red, int green, int blue)
{
    return red + 256LL * green + 65536LL * blue;
}

QString PlainText(double value)
{
    // Shortest text that reads back as the same single-precision number.
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<float>(value));
    return QString::fromLatin1(buf, static_cast<int>(res.ptr - buf));
}

QString SignedBlank(double value)
{
    // The blank goes in front of the digits in the same buffer: one string made.
    char buf[33];
    buf[0] = ' ';
    const auto res = std::to_chars(buf + 1, buf + sizeof buf, static_cast<float>(value));
    const char *from = value < 0 ? buf + 1 : buf;
    return QString::fromLatin1(from, static_cast<int>(res.ptr - from));
}

} // namespace tk
