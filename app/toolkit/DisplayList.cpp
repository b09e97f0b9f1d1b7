#include "DisplayList.h"
#include "Units.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

namespace tk {

void DisplayList::clear()
{
    m_texts.clear();
    m_lines.clear();
    m_order.clear();
}

void DisplayList::paint(QPainter &painter, const PaintScale &scale) const
{
    for (const Entry &e : m_order) {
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
    const QFont font = makeFont(text.fontSize * scale.pxPerMm / deviceDpmm, text.bold, text.underline);
    painter.setFont(font);
    painter.setPen(toQColor(text.color));
    const QFontMetricsF metrics(font, painter.device());
    painter.drawText(QPointF(text.x * scale.pxPerMm, text.y * scale.pxPerMm + metrics.ascent()), text.text);
}

void paintLine(QPainter &painter, const PaintScale &scale, const DrawnLine &line)
{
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
    pen.setWidthF(std::max(1, line.width) * scale.pxPerPixel);
    pen.setStyle(style);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(line.x1 * scale.pxPerMm, line.y1 * scale.pxPerMm),
                     QPointF(line.x2 * scale.pxPerMm, line.y2 * scale.pxPerMm));
}

} // namespace tk
