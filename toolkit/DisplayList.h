// SPDX-License-Identifier: GPL-3.0-or-later
// What a window has drawn on its surface: texts and lines in millimetres, kept
// so that the window repaints them when uncovered and printing replays them.
#pragma once

#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace tk {

// The size, in points, of text that no one has sized: windows, controls and
// drawn texts all start at it.
inline constexpr double kDefaultFontPoints = 9.75;

// How millimetres and pixels map onto one paint device.
struct PaintScale {
    double pxPerMm = 1.0;   // device pixels per millimetre
    double pxPerPixel = 1.0; // device pixels per screen pixel (line widths)
};

struct DrawnText {
    double x = 0, y = 0; // top-left corner, mm
    QString text;
    double fontSize = kDefaultFontPoints;
    bool bold = false;
    bool underline = false;
    qint64 color = 0;
};

struct DrawnLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // mm
    qint64 color = 0;
    int width = 1; // screen pixels
    int style = 0; // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 invisible, 6 inside solid
};

class DisplayList
{
public:
    // Each returns the area the new item covers, in mm.
    QRectF addText(const DrawnText &text);
    QRectF addLine(const DrawnLine &line);
    void clear();

    const std::vector<DrawnText> &texts() const { return m_texts; }
    const std::vector<DrawnLine> &lines() const { return m_lines; }
    bool isEmpty() const { return m_order.empty(); }
    // What all items cover together, mm (null when nothing is drawn).
    QRectF bounds() const { return m_bounds; }

    // Paints, in the order they were drawn, the items that reach into the
    // area given in device pixels (everything when it is null).
    void paint(QPainter &painter, const PaintScale &scale, const QRectF &area = QRectF()) const;

private:
    struct Entry {
        bool isText;
        size_t index;
        QRectF bounds; // mm
    };
    std::vector<DrawnText> m_texts;
    std::vector<DrawnLine> m_lines;
    std::vector<Entry> m_order;
    QRectF m_bounds;
};

void paintText(QPainter &painter, const PaintScale &scale, const DrawnText &text);
void paintLine(QPainter &painter, const PaintScale &scale, const DrawnLine &line);

} // namespace tk
