// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayList.h"
#include "Units.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace tk {

// The bounds go back to a null rectangle, which united() passes over, so the first item added
// after clearing sets the bounds on its own.
void DisplayList::clear()
{
    m_texts.clear();
    m_lines.clear();
    m_order.clear();
    m_bounds = QRectF();
}

QRectF DisplayList::addText(const DrawnText &text)
{
    // The font is built at the item's own point size, not zoomed, so the bounds stay in
    // millimetres at any zoom, starting at the top-left corner the text was given.
    const QFont font = makeFont(text.fontSize, text.bold, text.underline);
    const QRectF bounds(text.x, text.y, textWidthMm(font, text.text), textHeightMm(font));
    m_texts.push_back(text);
    // The entry records which list got the item and its index there, the one just pushed; paint
    // walks these entries so texts and lines keep the order they were drawn in.
    m_order.push_back({true, m_texts.size() - 1, bounds});
    m_bounds = m_bounds.united(bounds);
    return bounds;
}

QRectF DisplayList::addLine(const DrawnLine &line)
{
    // Wide enough for the pen at any zoom.
    const double pad = std::max(1, line.width) * 0.5 + 0.5;
    // The pad comes from the width in screen pixels, added as mm: width 1 gives 1.0, width 4 gives
    // 2.5, and 0 counts as 1. normalized() keeps the rectangle positive for a line drawn right to
    // left or upwards.
    const QRectF bounds = QRectF(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2)).normalized()
                              .adjusted(-pad, -pad, pad, pad);
    m_lines.push_back(line);
    m_order.push_back({false, m_lines.size() - 1, bounds});
    m_bounds = m_bounds.united(bounds);
    return bounds;
}

void DisplayList::paint(QPainter &painter, const PaintScale &scale, const QRectF &area) const
{
    // The pixel area is divided by pxPerMm to compare with the mm bounds: (100, 40, 200, 80) at 4
    // px/mm becomes (25, 10, 50, 20). A null area stays null, so no item is skipped.
    const QRectF mm = area.isNull() ? QRectF()
                                    : QRectF(area.topLeft() / scale.pxPerMm, area.size() / scale.pxPerMm);
    for (const Entry &e : m_order) {
        if (!mm.isNull() && !mm.intersects(e.bounds))
            continue;
        if (e.isText)
            paintText(painter, scale, m_texts[e.index]);
        else
            paintLine(painter, scale, m_lines[e.index]);
    }
}

void paintText(QPainter &painter, const PaintScale &scale, const DrawnText &text)
{
    // A point size is resolved by the device at its own resolution: scale it
    // only by how far this paint is zoomed against the device's millimetre.
    const double deviceDpmm = painter.device()->logicalDpiY() / 25.4;
    // At 96 dpi the device has about 3.78 px per mm; painting at 7.56 px/mm, twice that, draws a
    // 9.75 pt text at 19.5 pt.
    const QFont font = makeFont(text.fontSize * scale.pxPerMm / deviceDpmm, text.bold, text.underline);
    painter.setFont(font);
    painter.setPen(toQColor(text.color));
    // drawText places the baseline at the point given, so the item's top is moved down by the
    // unzoomed font's ascent in mm before scaling.
    const double ascent = textAscentMm(makeFont(text.fontSize, text.bold));
    painter.drawText(QPointF(text.x * scale.pxPerMm, (text.y + ascent) * scale.pxPerMm), text.text);
}

void paintLine(QPainter &painter, const PaintScale &scale, const DrawnLine &line)
{
    // Style 6 and any unlisted style fall through to a solid line below.
    if (line.style == 5)
        return; // invisible
    Qt::PenStyle style = Qt::SolidLine;
    // Dashes and dots only show on lines one pixel wide, as on the form toolkit.
    if (line.width <= 1) {
        switch (line.style) {
        case 1: style = Qt::DashLine; break;
        case 2: style = Qt::DotLine; break;
        case 3: style = Qt::DashDotLine; break;
        case 4: style = Qt::DashDotDotLine; break;
        default: break;
        }
    }
    QPen pen(toQColor(line.color));
    // A width of 0 or less draws as 1, and pxPerPixel scales it with the zoom; the flat cap ends
    // the stroke at each endpoint rather than half a pen width beyond it.
    pen.setWidthF(std::max(1, line.width) * scale.pxPerPixel);
    pen.setStyle(style);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(line.x1 * scale.pxPerMm, line.y1 * scale.pxPerMm),
                     QPointF(line.x2 * scale.pxPerMm, line.y2 * scale.pxPerMm));
}

} // namespace tk
