#include "Units.h"
#include "Platform.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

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

double textWidthMm(const QFont &font, const QString &text)
{
    return QFontMetricsF(font).horizontalAdvance(text) / basePxPerMm();
}

double textHeightMm(const QFont &font)
{
    return QFontMetricsF(font).height() / basePxPerMm();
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
