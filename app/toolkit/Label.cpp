/*
 * Wraps a QLabel so it behaves as a form label with caption, font, colours, back style, auto-size
 * and alignment. Each setter stores its value and updates only the part it affects: refreshFont
 * for the font, refreshColors for the palette, and measure for the size. Sizes are kept in
 * millimetres from the unzoomed font, while the widget's font is scaled by the form's zoom. paint
 * draws the same label onto a painter without using the widget.
 */
#include "Label.h"
#include "Form.h"
#include "Units.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>

namespace tk {

// With plain text, no margin or indent, and top-left alignment, the caption sits exactly at the
// control's Left and Top.
Label::Label(Form &form, const QString &name, int index, Control *container)
    : Control(form, name, index, container)
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setMargin(0);
    label->setIndent(0);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWidget(label);
    refreshFont();
    refreshColors();
    measure();
}

QLabel *Label::label() const
{
    return static_cast<QLabel *>(widget());
}

QFont Label::font() const
{
    return makeFont(m_fontSize, m_bold, m_underline);
}

void Label::setCaption(const QString &caption)
{
    // An unchanged caption returns early, which skips re-measuring.
    if (caption == m_caption)
        return;
    m_caption = caption;
    label()->setText(caption);
    measure();
}

void Label::setFontSize(double points)
{
    if (points == m_fontSize)
        return;
    m_fontSize = points;
    refreshFont();
}

void Label::setFontBold(bool bold)
{
    if (bold == m_bold)
        return;
    m_bold = bold;
    refreshFont();
}

void Label::setFontUnderline(bool underline)
{
    if (underline == m_underline)
        return;
    m_underline = underline;
    refreshFont();
}

void Label::setForeColor(qint64 color)
{
    if (color == m_foreColor)
        return;
    m_foreColor = color;
    refreshColors();
}

void Label::setBackColor(qint64 color)
{
    if (color == m_backColor)
        return;
    m_backColor = color;
    refreshColors();
}

void Label::setBackStyle(int style)
{
    if (style == m_backStyle)
        return;
    m_backStyle = style;
    refreshColors();
}

// This setter has no equality check, so it always re-measures.
void Label::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    measure();
}

// Vertical alignment stays at the top for every choice.
void Label::setAlignment(Alignment alignment)
{
    m_alignment = alignment;
    const Qt::Alignment h = alignment == RightJustify ? Qt::AlignRight
                            : alignment == Center     ? Qt::AlignHCenter
                                                      : Qt::AlignLeft;
    label()->setAlignment(h | Qt::AlignTop);
}

void Label::refreshFont()
{
    QFont f = font();
    // Only the widget's font is zoomed. font() stays unzoomed for measuring, so a 10 point label
    // shows at 15 points at zoom 1.5 but keeps the same size in millimetres.
    f.setPointSizeF(m_fontSize * form().zoom());
    label()->setFont(f);
    measure();
}

void Label::refreshColors()
{
    QLabel *l = label();
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, toQColor(m_foreColor));
    pal.setColor(QPalette::Window, toQColor(m_backColor));
    l->setPalette(pal);
    // BackStyle 0 turns off the background fill, so what lies behind the label shows through.
    l->setAutoFillBackground(m_backStyle != 0);
}

void Label::measure()
{
    // Without AutoSize the stored width and height are kept, but the geometry is still applied.
    if (m_autoSize) {
        const QFont f = font();
        m_width = textWidthMm(f, m_caption);
        m_height = textHeightMm(f);
    }
    applyGeometry();
}

void Label::paint(QPainter &painter, const PaintScale &scale, double dx, double dy) const
{
    const double x = (m_left + dx) * scale.pxPerMm;
    const double y = (m_top + dy) * scale.pxPerMm;
    if (m_backStyle != 0)
        painter.fillRect(QRectF(x, y, m_width * scale.pxPerMm, m_height * scale.pxPerMm), toQColor(m_backColor));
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
        // Free space example: a 40 mm wide label with a 30 mm caption moves the text 10 mm when
        // right-justified and 5 mm when centred. A caption wider than the label gives a negative
        // shift.
        const double free = m_width - textWidthMm(font(), m_caption);
        text.x += m_alignment == RightJustify ? free : free / 2;
    }
    paintText(painter, scale, text);
}

} // namespace tk
