// SPDX-License-Identifier: GPL-3.0-or-later
// A frame with a caption; its option buttons sit inside it.
#pragma once

#include "Control.h"
#include "Platform.h"

class QGroupBox;

namespace tk {

class Frame : public Control
{
public:
    Frame(Form &form, const QString &name);

    void setCaption(const QString &caption);
    QString Caption() const;
    void setForeColor(qint64 color);
    void setFont(double points, bool bold);

    QGroupBox *groupBox() const;
    void paint(QPainter &painter, const PaintScale &scale, double dx, double dy) const override;
    void applyZoom() override;

private:
    qint64 m_foreColor = kWindowText;
    double m_fontSize = kDefaultFontPoints;
    bool m_bold = false;
};

} // namespace tk
