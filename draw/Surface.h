// SPDX-License-Identifier: GPL-3.0-or-later
// A window drawn on, with the pen state that belongs to it: the text cursor
// of Print_Msg and the colour of the last styled line. Each window owns one,
// so drawing on one window never moves another's cursor.
#pragma once

namespace tk {
class Form;
}

namespace Mod_Pub_1 {

struct Surface {
    explicit Surface(tk::Form &window) : form(window) {}

    tk::Form &form;
    // The text cursor; 0 means the default.
    float PrintX = 0;    // left edge of a new line (150)
    float PrintY = 0;    // base of the last line written (10)
    float PrintSize = 0; // points (10); negative underlines the line being written
    float PrintEndX = 0; // just after the last text written
    // Colour levels of the last styled line.
    short LineRed = 0;
    short LineGreen = 0;
    short LineBlue = 0;
};

} // namespace Mod_Pub_1
