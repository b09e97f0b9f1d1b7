// SPDX-License-Identifier: GPL-3.0-or-later
#include "Frame.h"
#include "Form.h"
#include "Units.h"

#include <QGroupBox>
#include <QPainter>

namespace tk {

// A frame is never part of a control array and never sits in another container.
Frame::Frame(Form &form, const QString &name) : Control(form, name, -1)
{
    setWidget(new QGroupBox);
}

QGroupBox *Frame::groupBox() const
{
    // The cast relies on the widget being the QGroupBox set in the constructor.
    return static_cast<QGroupBox *>(widget());
}

void Frame::setCaption(const QString &caption)
{
    groupBox()->setTitle(caption);
}

QString Frame::Caption() const
{
    return groupBox()->title();
}

void Frame::setForeColor(qint64 color)
{
    // The colour is also kept here because paint draws the caption from it, not from the palette.
    m_foreColor = color;
    QPalette pal = groupBox()->palette();
    pal.setColor(QPalette::WindowText, toQColor(color));
    groupBox()->setPalette(pal);
}

void Frame::setFont(double points, bool bold)
{
    m_fontSize = points;
    m_bold = bold;
    applyZoom();
}

void Frame::applyZoom()
{
    // The widget gets the font scaled by the zoom; paint uses the unscaled size so printing keeps
    // true size.
    groupBox()->setFont(makeFont(m_fontSize * form().zoom(), m_bold));
    applyGeometry();
}

void Frame::paint(QPainter &painter, const PaintScale &scale, double dx, double dy) const
{
    const QFont f = makeFont(m_fontSize, m_bold);
    const double captionH = textHeightMm(f);
    // The border's top runs through the middle of the caption, and its height loses that half so
    // the bottom stays at m_top + m_height: caption 4 mm, top 10, height 30 gives a border from 12
    // to 40.
    const double top = m_top + dy + captionH / 2;
    QPen pen(QColor(160, 160, 160));
    pen.setWidthF(scale.pxPerPixel);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF((m_left + dx) * scale.pxPerMm, top * scale.pxPerMm, m_width * scale.pxPerMm,
                            (m_height - captionH / 2) * scale.pxPerMm));
    DrawnText t;
    t.text = Caption();
    t.fontSize = m_fontSize;
    t.bold = m_bold;
    t.color = m_foreColor;
    t.x = m_left + dx + 2;
    t.y = m_top + dy;
    // The white fill blanks the border line behind the caption before the caption is drawn over
    // it.
    painter.fillRect(QRectF(t.x * scale.pxPerMm, t.y * scale.pxPerMm, textWidthMm(f, t.text) * scale.pxPerMm,
                            captionH * scale.pxPerMm),
                     Qt::white);
    paintText(painter, scale, t);
}

} // namespace tk
