#include "Platform.h"

#include <QApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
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

void defaultMsgBox(const QString &text, int style, const QString &title)
{
    QMessageBox box(style == vbCritical ? QMessageBox::Critical : QMessageBox::NoIcon, title, text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool defaultAsk(const QString &text, const QString &title, const QString &yes, const QString &no)
{
    // Buttons captioned in the drill's own words: the standard ones would
    // read "Yes" and "No" without Qt's translations.
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, QApplication::activeWindow());
    QPushButton *yesButton = box.addButton(yes, QMessageBox::AcceptRole);
    box.addButton(no, QMessageBox::RejectRole);
    box.setDefaultButton(yesButton);
    box.exec();
    return box.clickedButton() == yesButton;
}

QString defaultSaveFileName(const QString &title, const QString &proposed, const QString &filter)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, proposed, filter);
}

[[noreturn]] void defaultEnd()
{
    // At once, from any depth of nested event loops: no window gets a chance
    // to ask anything, and nothing is kept.
    std::fflush(nullptr);
    std::_Exit(0);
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
    d.msgBox = defaultMsgBox;
    d.ask = defaultAsk;
    d.saveFileName = defaultSaveFileName;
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

bool Ask(const QString &text, const QString &title, const QString &yes, const QString &no)
{
    return hooks().ask(text, title, yes, no);
}

QString SaveFileName(const QString &title, const QString &proposed, const QString &filter)
{
    return hooks().saveFileName(title, proposed, filter);
}

void End()
{
    hooks().end();
    defaultEnd(); // a hook that returns still ends the program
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
