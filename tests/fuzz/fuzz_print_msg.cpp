// SPDX-License-Identifier: GPL-3.0-or-later
// Print_Msg with any text and any text cursor.
#include "FuzzInput.h"
#include "draw/TextPlacement.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/Units.h"


#include <cmath>

using namespace Mod_Pub_1;

namespace {

// One form with an auto-sized label and a surface, shared by every run. Cursor state left on the
// surface carries into the next run unless it is reset at the end.
struct Sheet {
    tk::Form form{QStringLiteral("Fuzz")};
    tk::Label lblL_Moji{form, QStringLiteral("lblL_Moji")};
    Surface on{form};
    Sheet() { lblL_Moji.setAutoSize(true); }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    startOffscreenApplication();
    tk::installFontSubstitution();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Sheet sheet;
    // Seeding from the input size lets the same bytes replay a run. The message count starts at
    // zero each time.
    FuzzWorld world(size);
    FuzzInput in(data, size);
    sheet.on.PrintX = in.take<float>();
    sheet.on.PrintY = in.take<float>();
    sheet.on.PrintSize = in.take<float>();
    const float code = in.take<float>();
    const float gap = in.take<float>();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(in.rest()),
                                           static_cast<qsizetype>(std::min<size_t>(in.restSize(), 256)));
    // A cursor, size, code or gap that is not finite, or is larger than a million, stops the run
    // before anything is drawn.
    for (float v : {sheet.on.PrintX, sheet.on.PrintY, sheet.on.PrintSize, code, gap})
        if (!std::isfinite(v) || std::fabs(v) > 1e6)
            return 0; // a cursor off any page
    sheet.form.FontSize = 9.75;
    const size_t before = sheet.form.drawn().texts().size();
    // The expected values are worked out before the call. A zero size reads as 10 points and a
    // zero X as 150. The old PrintEndX is kept for the negative-gap case.
    const float points = sheet.on.PrintSize == 0 ? 10 : sheet.on.PrintSize;
    const bool underlined = text.startsWith(QLatin1String("UL"));
    const float x0 = sheet.on.PrintX == 0 ? 150 : sheet.on.PrintX;
    const float endBefore = sheet.on.PrintEndX;

    bool ended = false;
    try {
        Print_Msg(sheet.on, code, gap, text);
    } catch (const Ended &) {
        ended = true;
    }
    // A size below 8 points ends the program when the line is measured, and only then.
    FUZZ_CHECK(ended == (std::fabs(points) < 8));
    FUZZ_CHECK(world.messages == (ended ? 1 : 0));
    // Even when the program is ended, exactly one text is drawn, and at 8 points or more.
    FUZZ_CHECK(sheet.form.drawn().texts().size() == before + 1);
    const tk::DrawnText &t = sheet.form.drawn().texts().back();
    FUZZ_CHECK(t.fontSize >= 8);
    FUZZ_CHECK(t.bold == (code < 0));
    FUZZ_CHECK(t.text == (underlined ? text.mid(3) : text));
    FUZZ_CHECK(sheet.form.FontSize == 9.75 && !sheet.form.FontBold && !sheet.form.FontUnderline);
    if (!ended) {
        FUZZ_CHECK(sheet.on.PrintSize > 0 && sheet.on.PrintSize == std::fabs(points));
        FUZZ_CHECK(t.underline == ((underlined ? -points : points) < 0)); // "UL" turns the size round
        const float width = static_cast<float>(tk::textWidthMm(tk::makeFont(sheet.on.PrintSize), t.text));
        // With a gap of zero or more, the text sits at the cursor X and PrintEndX moves past its
        // width. With a negative gap it sits |gap| after the previous end: an end of 40 and a gap
        // of -5 put it at 45.
        if (gap >= 0)
            FUZZ_CHECK(float(t.x) == x0 && sheet.on.PrintEndX == x0 + width);
        else
            FUZZ_CHECK(float(t.x) == endBefore + std::fabs(gap));
    }
    // The shared form keeps every drawn text, so it is cleared after a thousand. PrintEndX is
    // reset so the next run does not start from this line's end.
    if (sheet.form.drawn().texts().size() > 1000)
        sheet.form.Cls();
    sheet.on.PrintEndX = 0;
    return 0;
}
