// SPDX-License-Identifier: GPL-3.0-or-later
// Fract, Digit_At and Line_Style on any single-precision value.
#include "FuzzInput.h"
#include "draw/StyledLines.h"
#include "toolkit/Form.h"


#include <cmath>
#include <set>

using namespace Mod_Pub_1;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    startOffscreenApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    // take copies only the bytes that are left and leaves the rest zero. So an empty input checks
    // x = 0 with position 0.
    const float x = in.take<float>();
    const short position = in.take<short>();

    const float f = Fract(x);
    // Only finite values are checked: Fract must stay within 1, keep the sign of x and have at
    // most five decimals.
    if (!std::isnan(x) && !std::isinf(x)) {
        FUZZ_CHECK(std::fabs(f) <= 1);
        FUZZ_CHECK(f == 0 || (f < 0) == (x < 0));
        // Five decimals at most.
        FUZZ_CHECK(std::fabs(std::round(double(f) * 100000) - double(f) * 100000) < 0.02);
    }
    const short d = Digit_At(x, position);
    FUZZ_CHECK(d >= 0 && d <= 9);

    // The form and its surface are static, so they are built once per fuzzing process. DrawStyle
    // is set to 3 before each call, so the check below sees whether Line_Style changed it.
    static tk::Form form(QStringLiteral("Fuzz"));
    static Surface on(form);
    form.DrawStyle = 3;
    Line_Style(on, x);
    static const std::set<short> levels{0, 28, 57, 85, 113, 142, 170, 198, 227, 255};
    for (short c : {on.LineRed, on.LineGreen, on.LineBlue})
        FUZZ_CHECK(levels.count(c) == 1);
    FUZZ_CHECK(form.DrawWidth >= 1 && form.DrawWidth <= 9);
    FUZZ_CHECK(form.DrawStyle >= 0 && form.DrawStyle <= 6);
    if (Fract(std::fabs(x)) == 0 || std::isnan(x))
        FUZZ_CHECK(form.DrawStyle == 3);
    // Clearing what was drawn keeps the shared form from growing from run to run.
    form.Cls();
    return 0;
}
