#include "Units.h"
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
    font.setPointSizeF(pointSize > 0 ? pointSize : 9.75);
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
};

const Metrics &metricsOf(const QFont &font)
{
    static QHash<qint64, Metrics> cache;
    const qint64 key = fontKey(font);
    auto it = cache.constFind(key);
    if (it == cache.constEnd()) {
        const QFontMetricsF fm(font);
        it = cache.insert(key, Metrics{fm, fm.height() / basePxPerMm(), fm.ascent() / basePxPerMm()});
    }
    return *it;
}

} // namespace

double textWidthMm(const QFont &font, const QString &text)
{
    // Shaping a text is the dear part, and the same few hundred texts (problems,
    // numbers, messages) are measured again and again.
    static QHash<std::pair<qint64, QString>, double> widths;
    const std::pair<qint64, QString> key(fontKey(font), text);
    if (const auto it = widths.constFind(key); it != widths.constEnd())
        return *it;
    if (widths.size() > 4096)
        widths.clear();
    const double mm = metricsOf(font).metrics.horizontalAdvance(text) / basePxPerMm();
    widths.insert(key, mm);
    return mm;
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
    if (value == kWindowText)
        return QGuiApplication::palette().color(QPalette::WindowText);
    // Negative values and the high byte carry no colour of their own.
    const qint64 v = (value < 0 ? -value : value) & 0xFFFFFF;
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>((v >> 16) & 0xFF));
}

} // namespace tk
