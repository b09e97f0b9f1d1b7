// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextPlacement.h"
#include "Palette.h"
#include "marking/NumberHelpers.h"
#include "toolkit/Form.h"
#include "toolkit/Units.h"

#include <cmath>

namespace Mod_Pub_1 {

namespace {

// Colour for a code: NaN, anything below 1, and 9 give Color_No(9); 1..8 give Color_No(n) from the
// integer part; 10 and above is the colour value itself. For example, -3.7 gives a = 3.7 and n =
// 3, so Color_No(3), while 255 is returned as 255.
qint64 colourOfCode(float code)
{
    const double a = std::fabs(code);
    if (std::isnan(a))
        return static_cast<qint64>(Color_No(9));
    if (a >= 10)
        return static_cast<qint64>(std::fmod(a, 16777216.0)); // the code is the colour value
    const short n = static_cast<short>(a);
    if (n < 1 || n == 9)
        return static_cast<qint64>(Color_No(9));
    return static_cast<qint64>(Color_No(n));
}

} // namespace

// Size 0 becomes 10, and any |size| below 8 becomes plain 8, which also drops the underline: -6
// prints at 8 points, not underlined. The text is started h above y, so its base line falls on y.
void Print_XY(Surface &on, float code, float x, float y, float size, const QString &text)
{
    if (size == 0)
        size = 10;
    if (std::fabs(size) < 8)
        size = 8;
    const float h = H_Moji(std::fabs(size));
    tk::Form &form = on.form;
    form.ForeColor = colourOfCode(code);
    const double keptSize = form.FontSize;
    form.FontSize = std::fabs(size);
    form.FontUnderline = size < 0;
    form.FontBold = code < 0;
    form.CurrentX = x;
    form.CurrentY = y - h;
    form.Print(text);
    // The old font size comes back, but colour, underline and bold are reset to fixed values, not
    // to what the window had before.
    form.FontSize = keptSize;
    form.ForeColor = tk::kWindowText;
    form.FontUnderline = false;
    form.FontBold = false;
}

// With a zeroed cursor the defaults apply: gap 2 at size 10 gives PrintY = 10 + H_Moji(10) (3) + 2
// = 15, with the text at x 150.
void Print_Msg(Surface &on, float code, float gap, const QString &text)
{
    float &PrintX = on.PrintX, &PrintY = on.PrintY, &PrintSize = on.PrintSize, &PrintEndX = on.PrintEndX;
    if (PrintX == 0)
        PrintX = 150;
    if (PrintY == 0)
        PrintY = 10;
    if (PrintSize == 0)
        PrintSize = 10;
    QString t = text;
    if (t.startsWith(QLatin1String("UL"))) {
        PrintSize = -PrintSize;
        // mid(3) also drops the character after "UL": "UL Name" writes "Name". The underline lasts
        // for this call only, because PrintSize is made positive again after the text is drawn.
        t = t.mid(3);
    }
    if (gap >= 0) {
        PrintY = PrintY + H_Moji(std::fabs(PrintSize)) + gap;
        Print_XY(on, code, PrintX, PrintY, PrintSize, t);
        PrintSize = std::fabs(PrintSize);
        PrintEndX = PrintX + L_Moji(PrintSize, t);
    } else {
        Print_XY(on, code, PrintEndX + std::fabs(gap), PrintY, PrintSize, t);
        PrintSize = std::fabs(PrintSize);
        PrintEndX = PrintEndX + std::fabs(gap) + L_Moji(PrintSize, t);
    }
}

// Integer sizes 8..20 come from the 13-entry table. Other sizes use 0.3 * size - 0.3 to one
// decimal: size 25 gives 7.2.
float H_Moji(float size)
{
    if (size == 0)
        size = 10;
    static constexpr float kOffset[] = {2, 2.7f, 3, 3.2f, 3.7f, 4.1f, 4.3f, 4.5f, 4.5f, 5.3f, 5.3f, 5.3f, 5.7f};
    if (size >= 8 && size <= 20 && size == std::floor(size))
        return kOffset[static_cast<int>(size) - 8];
    return Pround(0.3 * size - 0.3, 1);
}

float L_Moji(float Cz, const QString &text)
{
    // A size below 8 shows a message and then calls tk::Fail, so no width is returned.
    if (Cz < 8) {
        tk::MsgBox(QStringLiteral("Cz >= 8 です　　　今 Cz = ") + tk::PlainText(Cz), tk::vbOKOnly,
                   QStringLiteral("Function L_Moji"));
        tk::Fail();
    }
    return static_cast<float>(tk::textWidthMm(tk::makeFont(Cz), text));
}

} // namespace Mod_Pub_1
