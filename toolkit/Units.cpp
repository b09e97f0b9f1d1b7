// SPDX-License-Identifier: GPL-3.0-or-later
#include "Units.h"
#include "DisplayList.h"
#include "Paper.h"
#include "Platform.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QPalette>
#include <QScreen>

#include <cmath>

namespace tk {

double basePxPerMm()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return dpi / 25.4;
}

void installFontSubstitution()
{
    QFont::insertSubstitution(kFormFontName, QStringLiteral("IPAGothic"));
}

QFont makeFont(double pointSize, bool bold, bool underline)
{
    QFont font(kFormFontName);
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(pointSize > 0 ? pointSize : kDefaultFontPoints);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

namespace {

// Looking a font up is far dearer than measuring with it, and the drill uses
// a handful of sizes of its one face: keep the metrics of each size.
qint64 fontKey(const QFont &font)
{
    return std::llround(font.pointSizeF() * 100) * 2 + (font.bold() ? 1 : 0);
}

struct Metrics {
    QFontMetricsF metrics;
    double heightMm;
    double ascentMm;
    QHash<char16_t, double> advances; // px, filled as characters come
};

Metrics &metricsOf(const QFont &font)
{
    static QHash<qint64, Metrics> cache;
    const qint64 key = fontKey(font);
    auto it = cache.find(key);
    if (it == cache.end()) {
        const QFontMetricsF fm(font);
        it = cache.insert(key, Metrics{fm, fm.height() / basePxPerMm(), fm.ascent() / basePxPerMm(), {}});
    }
    return *it;
}

// Characters that the window font sets one after another, each at its own
// advance: no kerning, ligatures or joining between them.
bool setsAlone(char16_t c)
{
    return (c >= 0x20 && c < 0x7F) || c == 0xD7 || c == 0xF7 // ASCII, × and ÷
           || (c >= 0x3000 && c <= 0x30FF)                    // Japanese signs and kana
           || (c >= 0x4E00 && c <= 0x9FFF)                    // kanji
           || (c >= 0xFF01 && c <= 0xFF9F);                   // full-width forms, half-width kana
}

} // namespace

double textWidthMm(const QFont &font, const QString &text)
{
    // Shaping a text is the dear part, and every Enter brings new texts. The
    // drill's texts are numbers, signs and Japanese, whose width is the sum
    // of their characters' advances: those are kept, and only other texts
    // are shaped.
    Metrics &m = metricsOf(font);
    double px = 0;
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (!setsAlone(c))
            return m.metrics.horizontalAdvance(text) / basePxPerMm();
        auto it = m.advances.constFind(c);
        if (it == m.advances.constEnd())
            it = m.advances.insert(c, m.metrics.horizontalAdvance(qc));
        px += *it;
    }
    return px / basePxPerMm();
}

double textHeightMm(const QFont &font)
{
    return metricsOf(font).heightMm;
}

double textAscentMm(const QFont &font)
{
    return metricsOf(font).ascentMm;
}

QColor toQColor(qint64 value)
{
    if (value == kWindowText) // as on a light desktop, whatever the theme
        return paperPalette().color(QPalette::WindowText);
    // Negative values and the high byte carry no colour of their own.
    const qint64 v = (value < 0 ? -value : value) & 0xFFFFFF;
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>((v >> 16) & 0xFF));
}

} // namespace tk
