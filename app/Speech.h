// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window tells a screen reader, and when.
//
// The screen reader in use speaks a widget's name and description when the
// widget takes the keyboard focus, but neither a changed description nor a
// label whose caption changes. So whatever appears on the window is said by
// moving the focus to a box that is new to the screen reader, named with the
// problem now asked and described with the messages that have just appeared
// (tk::TextBox::FocusAnew). The drill's routines call these at the moments
// something is asked or shown.
#pragma once

class Form1;

namespace Speech {

// Names the window after the program, keeps the out-of-view focus holder
// off the Tab chain, and names the problem cells after what they show.
void Setup(Form1 &form);
// The problem now asked, in words, in a fresh answer box that takes the
// focus. The first question of the correction round also says the messages
// and the calculation time that have just appeared.
void Ask(Form1 &form);
// The results, the time lines and the date, said by the name box, which
// takes the focus.
void Results(Form1 &form);
// The focus holder says the guide's lines now shown.
void Guide(Form1 &form);

} // namespace Speech
