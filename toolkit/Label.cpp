// SPDX-License-Identifier: GPL-3.0-or-later
#include "Label.h"
#include "Form.h"
#include "Units.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>

namespace tk {

Label::Label(Form &form, const QString &name, int index, Control *container)
    : Control(form, name, index, container)
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setMargin(0);
    label->setIndent(0);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWidget(label);
    m_font = makeFont(m_fontSize, m_bold, m_underline);
    // Every part is pending, so the first syncWidget pushes font, text, colours and alignment into
    // the new QLabel at once.
    m_pending = kAll;
    syncWidget();
}

QLabel *Label::label() const
{
    return static_cast<QLabel *>(widget());
}

void Label::setCaption(const QString &caption)
{
    // Each setter returns early on an unchanged value, so repeated assignments schedule no widget
    // work.
    if (caption == m_caption)
        return;
    m_caption = caption;
    // A new caption can change the measured size of an auto-sized label, hence resizes is true.
    changed(kText, true);
}

void Label::setFontSize(double points)
{
    if (points == m_fontSize)
        return;
    m_fontSize = points;
    fontChanged();
}

void Label::setFontBold(bool bold)
{
    if (bold == m_bold)
        return;
    m_bold = bold;
    fontChanged();
}

void Label::setFontUnderline(bool underline)
{
    if (underline == m_underline)
        return;
    m_underline = underline;
    fontChanged();
}

void Label::setForeColor(qint64 color)
{
    if (color == m_foreColor)
        return;
    m_foreColor = color;
    // Colours never change the size, so only the widget is rescheduled, not a remeasure.
    changed(kColors, false);
}

void Label::setBackColor(qint64 color)
{
    if (color == m_backColor)
        return;
    m_backColor = color;
    changed(kColors, false);
}

void Label::setBackStyle(int style)
{
    if (style == m_backStyle)
        return;
    m_backStyle = style;
    changed(kColors, false);
}

void Label::setAutoSize(bool autoSize)
{
    // No early return here: even the same value marks the size for measuring again.
    m_autoSize = autoSize;
    sizeChanged();
}

void Label::setAlignment(Alignment alignment)
{
    m_alignment = alignment;
    changed(kAlignment, false);
}

bool Label::needsRoom() const
{
    // An empty caption needs room only with an opaque background on a fixed size; an auto-sized
    // empty label needs none.
    return Control::needsRoom() && (!m_caption.isEmpty() || (m_backStyle != 0 && !m_autoSize));
}

void Label::applyZoom()
{
    // Zoom never changes the size in mm, so only the font is marked and the widget placed again at
    // the new scale.
    changed(kFont, false);
    applyGeometry();
}

void Label::fontChanged()
{
    m_font = makeFont(m_fontSize, m_bold, m_underline);
    changed(kFont, true);
}

void Label::changed(unsigned what, bool resizes)
{
    // Flags accumulate in m_pending until syncWidget applies them; an auto-sized label whose
    // content changed goes through sizeChanged so it is measured before it is placed, any other
    // change through applyGeometry.
    m_pending |= what;
    if (resizes && m_autoSize)
        sizeChanged(); // schedules the widget as well
    else
        applyGeometry();
}

void Label::measureContent()
{
    // Only an auto-sized label overwrites its size; a fixed one keeps what was set. m_font is
    // unzoomed, so the result is in mm.
    if (!m_autoSize)
        return;
    m_width = textWidthMm(m_font, m_caption);
    m_height = textHeightMm(m_font);
}

void Label::syncWidget()
{
    // A routine often empties a caption and sets it again, or sets a colour
    // twice, in one go: the label takes only what stands when it is done.
    QLabel *l = label();
    if (m_pending & kFont) {
        QFont f = m_font;
        // m_font holds the unzoomed size; the widget gets it times the zoom, 9.75 pt at 1.5
        // becomes 14.625 pt.
        f.setPointSizeF(m_fontSize * form().zoom());
        l->setFont(f);
    }
    // setText is skipped when the widget already shows the caption, as after emptying and
    // restoring it in one go.
    if ((m_pending & kText) && l->text() != m_caption)
        l->setText(m_caption);
    if (m_pending & kColors) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, toQColor(m_foreColor));
        pal.setColor(QPalette::Window, toQColor(m_backColor));
        l->setPalette(pal);
        // Back style 0 leaves the background unfilled, so the Window colour set above shows only
        // when the style is not 0.
        l->setAutoFillBackground(m_backStyle != 0);
    }
    if (m_pending & kAlignment) {
        const Qt::Alignment h = m_alignment == RightJustify ? Qt::AlignRight
                                : m_alignment == Center     ? Qt::AlignHCenter
                                                            : Qt::AlignLeft;
        l->setAlignment(h | Qt::AlignTop);
    }
    // All pending parts are applied at this point, so they are cleared before the place is set.
    m_pending = 0;
    // spokenName is called only while a screen reader listens, and the accessible name is set only
    // when it differs.
    if (spokenName && screenReaderListening()) {
        const QString name = spokenName();
        if (l->accessibleName() != name)
            l->setAccessibleName(name);
    }
    placeWidget();
    // Hinting can make a zoomed text a pixel wider than its millimetres
    // say: the widget holds all of it.
    if (m_autoSize && form().zoom() != 1.0) {
        // Example: a measured width of 40 px with a size hint of 41 px widens the widget to 41;
        // the height stays.
        const int need = l->sizeHint().width();
        if (l->width() < need)
            l->resize(need, l->height());
    }
}

void Label::paint(QPainter &painter, const PaintScale &scale, double dx, double dy) const
{
    // Width() and Height() settle a stale auto-size first, so printing uses the measured size.
    const double width = Width(), height = Height();
    const double x = (m_left + dx) * scale.pxPerMm;
    const double y = (m_top + dy) * scale.pxPerMm;
    if (m_backStyle != 0)
        painter.fillRect(QRectF(x, y, width * scale.pxPerMm, height * scale.pxPerMm), toQColor(m_backColor));
    if (m_caption.isEmpty())
        return;
    DrawnText text;
    text.x = m_left + dx;
    text.y = m_top + dy;
    text.text = m_caption;
    text.fontSize = m_fontSize;
    text.bold = m_bold;
    text.underline = m_underline;
    text.color = m_foreColor;
    if (m_alignment != LeftJustify) {
        // Free space is the width left over by the text: width 30 mm, text 20 mm gives 10, moving
        // right-justified text by 10 and centred text by 5; it is negative when the text is wider.
        const double free = width - textWidthMm(m_font, m_caption);
        text.x += m_alignment == RightJustify ? free : free / 2;
    }
    paintText(painter, scale, text);
}

} // namespace tk
