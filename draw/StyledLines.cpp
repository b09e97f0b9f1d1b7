// SPDX-License-Identifier: GPL-3.0-or-later
#include "StyledLines.h"
#include "Palette.h"
#include "marking/NumberHelpers.h"
#include "toolkit/Form.h"

#include <cmath>

namespace Mod_Pub_1 {

namespace {

double Fix(double v)
{
    return std::trunc(v);
}

// A single-precision number written as text, seven significant digits.
QString singleText(float v)
{
    return QString::number(v, 'g', 7);
}

short digitIn(const QString &text, int place)
{
    if (place < 1 || place > text.size())
        return 0;
    const QChar c = text.at(place - 1);
    return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? static_cast<short>(c.unicode() - '0') : 0;
}

short component(short level)
{
    return static_cast<short>(std::lround(255.0 * level / 9.0));
}

// Palette number of a palette-style code: its integer part, 0 read as 9.
short paletteOf(float code)
{
    const double a = std::fabs(code);
    if (!(a < 32768))
        return 9; // no palette number (or not a number): black
    const short n = static_cast<short>(a);
    return n == 0 ? 9 : n;
}

void drawStyled(Surface &on, float code, float x1, float y1, float x2, float y2)
{
    tk::Form &form = on.form;
    if (Fract(std::fabs(code)) > 0) {
        Line_Style(on, code);
        form.Line(x1, y1, x2, y2, tk::RGB(on.LineRed, on.LineGreen, on.LineBlue));
    } else {
        form.ForeColor = static_cast<qint64>(Color_No(paletteOf(code)));
        form.Line(x1, y1, x2, y2);
    }
    form.ForeColor = static_cast<qint64>(Color_No(9));
}

} // namespace

float Fract(double x)
{
    const double a = std::fabs(x);
    if (a == 0 || !std::isfinite(a))
        return 0; // nothing to take a fraction of
    // Just under half a unit of the fifth decimal lifts 0.39499999 to 0.395.
    double r = Fix((a - Fix(a) + 0.000004999) * 100000) / 100000;
    if (x < 0)
        r = -r;
    return static_cast<float>(r);
}

short Digit_At(float x, short position)
{
    const float a = singleText(std::fabs(x)).toFloat();
    const float i = singleText(std::trunc(a)).toFloat();
    const float f = a - i;
    if (position >= 0) {
        if (position > 11)
            return 0;
        QString text = singleText(f);
        if (text.startsWith(QLatin1String("0.")))
            text.remove(0, 1); // ".395"
        return digitIn(text, position + 1);
    }
    const QString text = singleText(i);
    const int length = static_cast<int>(text.size());
    if (-position > length)
        return 0;
    return digitIn(text, length + position + 1);
}

namespace {

// What a style code's five decimals say.
struct DecodedStyle {
    short red = 0, green = 0, blue = 0;
    short width = 1, style = 0;
};

DecodedStyle decode(float f)
{
    DecodedStyle d;
    d.red = component(Digit_At(f, 1));
    d.green = component(Digit_At(f, 2));
    d.blue = component(Digit_At(f, 3));
    d.width = static_cast<short>(Max_Of(1, Digit_At(f, 4)));
    d.style = Digit_At(f, 5);
    return d;
}

} // namespace

void Line_Style(Surface &on, float code)
{
    const float f = Fract(std::fabs(code));
    if (f == 0) {
        on.LineRed = on.LineGreen = on.LineBlue = 0;
        return;
    }
    // A sheet rules all its lines with one code: read its digits once.
    static float lastFraction = 0;
    static DecodedStyle last;
    if (f != lastFraction) {
        last = decode(f);
        lastFraction = f;
    }
    on.LineRed = last.red;
    on.LineGreen = last.green;
    on.LineBlue = last.blue;
    tk::Form &form = on.form;
    form.ForeColor = tk::RGB(on.LineRed, on.LineGreen, on.LineBlue);
    form.DrawWidth = last.width;
    if (last.style <= 6)
        form.DrawStyle = last.style;
}

void Line_H(Surface &on, float code, float x1, float y, float x2)
{
    drawStyled(on, code, x1, y, x2, y);
}

void Line_V(Surface &on, float code, float x, float y1, float y2)
{
    drawStyled(on, code, x, y1, x, y2);
}

} // namespace Mod_Pub_1
