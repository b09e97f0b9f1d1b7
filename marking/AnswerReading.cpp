// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnswerReading.h"

#include <QByteArray>

#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace Mod_Pub_1 {

namespace {

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\u3000';
}

// The plain form of a character, or 0 when it can be no part of a number.
char plainChar(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return static_cast<char>(c);
    if (c >= u'\uFF10' && c <= u'\uFF19')
        return static_cast<char>('0' + (c - u'\uFF10'));
    switch (c) {
    case u'+': case u'\uFF0B': return '+';
    case u'-': case u'\uFF0D': return '-';
    case u'.': case u'\uFF0E': return '.';
    case u'e': case u'E': case u'd': case u'D': return 'e';
    default: return 0;
    }
}

// The C locale's conversion, whatever the desktop's locale says: a German
// desktop would otherwise stop "7.6" at the point.
double cLocaleStrtod(const char *text)
{
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    return strtod_l(text, nullptr, c);
}

} // namespace

double Answer_Value(const QString &text)
{
    QByteArray plain;
    plain.reserve(text.size());
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (isBlank(c))
            continue;
        const char p = plainChar(c);
        if (!p)
            break;
        plain.append(p);
    }

    // sign? digits [. digits] [e sign? digits], taking the longest start.
    qsizetype i = 0;
    const qsizetype n = plain.size();
    QByteArray number;
    if (i < n && (plain[i] == '+' || plain[i] == '-'))
        number.append(plain[i++]);
    qsizetype digits = 0;
    while (i < n && plain[i] >= '0' && plain[i] <= '9') {
        number.append(plain[i++]);
        ++digits;
    }
    if (i < n && plain[i] == '.') {
        number.append(plain[i++]);
        while (i < n && plain[i] >= '0' && plain[i] <= '9') {
            number.append(plain[i++]);
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    if (i < n && plain[i] == 'e') {
        qsizetype j = i + 1;
        QByteArray exponent("e");
        if (j < n && (plain[j] == '+' || plain[j] == '-'))
            exponent.append(plain[j++]);
        qsizetype expDigits = 0;
        while (j < n && plain[j] >= '0' && plain[j] <= '9') {
            exponent.append(plain[j++]);
            ++expDigits;
        }
        if (expDigits > 0)
            number.append(exponent);
    }
    return cLocaleStrtod(number.constData());
}

Answer Answer_Read(const QString &text)
{
    const double v = std::nearbyint(Answer_Value(text)); // ties to even
    Answer a;
    if (v >= -32768 && v <= 32767) {
        a.value = static_cast<short>(v);
    } else {
        a.inRange = false;
        a.value = v < 0 ? short(-32768) : short(32767);
    }
    return a;
}

} // namespace Mod_Pub_1
