// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenWords.h"

namespace Mod_Pub_1 {

// Each character is checked against the five signs. A sign is replaced by its word padded with
// blanks, and simplified() then collapses runs of blanks and trims the ends: "5＋4＝" gives "5 たす 4
// は".
QString Problem_Words(const QString &shown)
{
    static const std::pair<QChar, QString> kSigns[] = {
        {QChar(0xFF0B), QStringLiteral("たす")},   // ＋
        {QChar(0xFF0D), QStringLiteral("ひく")},   // －
        {QChar(0x00D7), QStringLiteral("かける")}, // ×
        {QChar(0x00F7), QStringLiteral("わる")},   // ÷
        {QChar(0xFF1D), QStringLiteral("は")},     // ＝
    };
    QString words;
    words.reserve(shown.size() * 2);
    for (const QChar c : shown) {
        bool sign = false;
        for (const auto &[symbol, word] : kSigns)
            if (c == symbol) {
                words += QLatin1Char(' ') + word + QLatin1Char(' ');
                sign = true;
                break;
            }
        if (!sign)
            words += c;
    }
    return words.simplified();
}

// A blank or non-underlined caption is returned as it stands. The red flag matters only once the
// caption is underlined.
QString Cell_Words(const QString &caption, bool red, bool underlined)
{
    if (caption.trimmed().isEmpty() || !underlined)
        return caption;
    return caption + (red ? QStringLiteral(" 間違い") : QStringLiteral(" 訂正前は間違い"));
}

// Lines are joined with "。" between them and none after the last. An empty or all-blank list gives
// an empty string.
QString Spoken_Lines(const QStringList &lines)
{
    QStringList kept;
    for (const QString &line : lines)
        if (!line.trimmed().isEmpty())
            kept << line.trimmed();
    return kept.join(QStringLiteral("。"));
}

} // namespace Mod_Pub_1
