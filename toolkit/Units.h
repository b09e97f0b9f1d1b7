// SPDX-License-Identifier: GPL-3.0-or-later
// Units of the form toolkit. Everything the drill places or draws is in
// millimetres; window geometry and design positions are in twips.
#pragma once

#include <QFont>
#include <QString>
#include <QColor>

namespace tk {

inline constexpr double kTwipsPerMm = 1440.0 / 25.4;

constexpr double twipsToMm(double twips) { return twips / kTwipsPerMm; }
constexpr double mmToTwips(double mm) { return mm * kTwipsPerMm; }

// Pixels per millimetre at the screen's logical resolution, unzoomed. Widths
// that the drill reads back are measured at this scale, so they do not change
// with the zoom of a window.
double basePxPerMm();

// The window font's name. It is substituted to an installed Japanese Gothic
// face when the application starts (see installFontSubstitution).
inline const QString kFormFontName = QStringLiteral("ＭＳ ゴシック");
void installFontSubstitution();

QFont makeFont(double pointSize, bool bold = false, bool underline = false);

// Width and height in millimetres of a text set in a font of the window's
// face (see makeFont), at the base scale.
double textWidthMm(const QFont &font, const QString &text);
double textHeightMm(const QFont &font);
// How far the base line lies below the top of a line of text, mm.
double textAscentMm(const QFont &font);

// A colour value (red + 256 * green + 65536 * blue, or a system colour such as
// kWindowText, which is that of a light desktop) as a QColor.
QColor toQColor(qint64 value);

} // namespace tk
