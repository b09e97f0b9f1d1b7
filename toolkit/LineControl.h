// SPDX-License-Identifier: GPL-3.0-or-later
// A line control: a straight line drawn on the form above its drawn output.
#pragma once

#include "Control.h"

namespace tk {

class LineControl : public Control
{
public:
    // End points in twips, as designed.
    LineControl(Form &form, const QString &name, double x1Tw, double y1Tw, double x2Tw, double y2Tw,
                qint64 color);

    DrawnLine line() const { return m_line; }
    void paint(QPainter &painter, const PaintScale &scale, double dx, double dy) const override;
    // A rule runs the window's designed length, not the content's.
    bool needsRoom() const override { return false; }

private:
    DrawnLine m_line;
};

} // namespace tk
