// SPDX-License-Identifier: GPL-3.0-or-later
// The few services the drill takes from the outside world: a blocking message
// box, ending the program, yielding to the event loop, the clock, the date and
// a random source, and the dialogs that ask the user a question or where to
// save a file. Each goes through one hook so that tests can stand in for it.
// This part of the toolkit needs Qt Core only, so the drill's model can use it
// without pulling in any widget.
#pragma once

#include <QString>
#include <functional>

namespace tk {

// Message box styles the drill uses.
enum MsgBoxStyle : int { vbOKOnly = 0, vbCritical = 16 };

using MsgBoxHook = std::function<void(const QString &, int, const QString &)>;
using AskHook = std::function<bool(const QString &, const QString &, const QString &, const QString &)>;
using SaveFileNameHook = std::function<QString(const QString &, const QString &, const QString &)>;

// Exit status of a program ended by a broken internal rule.
inline constexpr int kInternalFault = 3;

struct Hooks {
    // Shows a blocking message box (text, style, title).
    MsgBoxHook msgBox;
    // Asks a blocking question with two answers (text, title, yes, no); true
    // when the first is chosen.
    AskHook ask;
    // A save dialog (title, the file it proposes with its folder, filter): the
    // file chosen, or empty when the user cancels.
    SaveFileNameHook saveFileName;
    // Ends the program at once with an exit status. Must not return; a test
    // hook throws instead.
    std::function<void(int status)> end;
    // Handles pending events; waits at most maxWaitMs for one to arrive
    // (0: only what is already pending).
    std::function<void(int maxWaitMs)> processEvents;
    // Seconds since midnight.
    std::function<double()> secondsSinceMidnight;
    // The current local date and time, as "yyyy/MM/dd hh:mm:ss".
    std::function<QString()> nowText;
    // Next number of the random source, in [0, 1).
    std::function<double()> nextRandom;
};

// The hooks in force. Defaults talk to Qt and the system.
Hooks &hooks();
// Puts every hook back to its default.
void resetHooks();

// The dialogs that the defaults use. Without windows a message goes to the
// error output, a question is answered no and a save dialog cancelled; the
// widget layer installs real dialogs (toolkit/MessageBox.h).
void setDefaultDialogs(MsgBoxHook msgBox, AskHook ask, SaveFileNameHook saveFileName);

void MsgBox(const QString &text, int style = vbOKOnly, const QString &title = QString());
bool Ask(const QString &text, const QString &title, const QString &yes, const QString &no);
// A yes-or-no question: Ask with "はい" and "いいえ".
bool Confirm(const QString &text, const QString &title);
QString SaveFileName(const QString &title, const QString &proposed, const QString &filter);
// Ends the program normally (exit status 0).
[[noreturn]] void End();
// Ends the program after a broken internal rule has shown its message:
// the exit status says it failed.
[[noreturn]] void Fail();
void DoEvents();
// Yields to the event loop, blocking for up to maxWaitMs until an event comes.
void WaitForEvents(int maxWaitMs);
// Seconds since midnight, single precision.
float Timer();
// "yyyy/MM/dd"
QString Date();
// "yyyy/MM/dd hh:mm:ss"
QString Now();
// Seeds the random source. It is seeded once from the system's entropy and
// the clock; later calls keep the stream going rather than restart it, so that
// draws in the same clock tick still differ.
void Randomize();
double Rnd();

// Colour value from components: red + 256 * green + 65536 * blue.
qint64 RGB(int red, int green, int blue);
// The system's window-text colour.
inline constexpr qint64 kWindowText = 0x80000008LL;

// Number to text in the two forms the drill uses: the plain form ("7", "2.5",
// "-3") and the signed-blank form, which puts a blank before a number that is
// not negative (" 7", "-3").
QString PlainText(double value);
QString SignedBlank(double value);

} // namespace tk
