// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the text typed into the answer box.
#include "FuzzInput.h"
#include "marking/AnswerReading.h"

#include <cmath>
#include <regex>
#include <string>

using namespace Mod_Pub_1;

namespace {

// The reading rules, told another way: drop the blanks, then take the longest
// start that reads as a decimal number.
double model(const std::string &ascii)
{
    std::string s;
    for (char c : ascii)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            s += c;
    static const std::regex number(R"(^[+-]?(\d+\.?\d*|\.\d+)([eEdD][+-]?\d+)?)");
    std::smatch m;
    if (!std::regex_search(s, m, number))
        return 0;
    std::string text = m.str();
    for (char &c : text)
        if (c == 'd' || c == 'D')
            c = 'e';
    return std::strtod(text.c_str(), nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4096)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const Answer a = Answer_Read(text);
    const double v = Answer_Value(text);
    FUZZ_CHECK(a.value >= -32768 && a.value <= 32767);
    if (a.inRange) {
        FUZZ_CHECK(a.value == std::nearbyint(v));
        FUZZ_CHECK(std::fabs(v - a.value) <= 0.5);
    } else {
        FUZZ_CHECK(!(std::nearbyint(v) >= -32768 && std::nearbyint(v) <= 32767));
    }

    bool ascii = true;
    for (size_t i = 0; i < size; ++i)
        ascii = ascii && data[i] >= 0x20 && data[i] < 0x7F;
    if (ascii) {
        const std::string s(reinterpret_cast<const char *>(data), size);
        const double m = model(s);
        FUZZ_CHECK(v == m || (std::isnan(v) && std::isnan(m)));
        // Full-width digits, minus and point read the same.
        QString wide = text;
        for (QChar &c : wide) {
            if (c.isDigit())
                c = QChar(c.unicode() - '0' + 0xFF10);
            else if (c == QLatin1Char('-'))
                c = QChar(0xFF0D);
            else if (c == QLatin1Char('.'))
                c = QChar(0xFF0E);
        }
        FUZZ_CHECK(Answer_Value(wide) == v || std::isnan(v));
    }
    return 0;
}
