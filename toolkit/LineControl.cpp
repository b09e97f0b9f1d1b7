// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineControl.h"
#include "Units.h"

namespace tk {

// Converts both end points from twips to millimetres and stores them as given; the colour is kept
// unchanged.
LineControl::LineControl(Form &form, const QString &name, double x1Tw, double y1Tw, double x2Tw, double y2Tw,
                         qint64 color)
    : Control(form, name, -1)
{
    m_line.x1 = twipsToMm(x1Tw);
    m_line.y1 = twipsToMm(y1Tw);
    m_line.x2 = twipsToMm(x2Tw);
    m_line.y2 = twipsToMm(y2Tw);
    m_line.color = color;
    // The control's box is the line's bounding rectangle, whichever end comes first: ends (10, 5)
    // and (2, 8) mm give left 2, top 5, width 8 and height 3.
    m_left = std::min(m_line.x1, m_line.x2);
    m_top = std::min(m_line.y1, m_line.y2);
    m_width = std::abs(m_line.x2 - m_line.x1);
    m_height = std::abs(m_line.y2 - m_line.y1);
}

void LineControl::paint(QPainter &painter, const PaintScale &scale, double dx, double dy) const
{
    // Shifts a copy, so the stored ends stay in form coordinates.
    DrawnLine l = m_line;
    l.x1 += dx;
    l.x2 += dx;
    l.y1 += dy;
    l.y2 += dy;
    paintLine(painter, scale, l);
}

} // namespace tk
