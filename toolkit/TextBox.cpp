#include "TextBox.h"
#include "Form.h"
#include "Units.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace tk {

namespace {

// The line edit of a text box: hands key presses to the box's handler.
class KeyLineEdit : public QLineEdit
{
public:
    explicit KeyLineEdit(TextBox &box) : m_box(box) {}

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter) {
            event->accept();
            if (m_box.KeyPress)
                m_box.KeyPress(TextBox::kEnter);
            return;
        }
        QLineEdit::keyPressEvent(event);
        const QString text = event->text();
        if (m_box.KeyPress && !text.isEmpty() && text.at(0).isPrint())
            m_box.KeyPress(text.at(0).unicode());
    }

private:
    TextBox &m_box;
};

} // namespace

TextBox::TextBox(Form &form, const QString &name, int index, Control *container)
    : Control(form, name, index, container)
{
    auto *edit = new KeyLineEdit(*this);
    edit->setTextMargins(0, 0, 0, 0);
    setWidget(edit);
    applyZoom();
    refreshColors();
}

QLineEdit *TextBox::lineEdit() const
{
    return static_cast<QLineEdit *>(widget());
}

QString TextBox::Text() const
{
    return lineEdit()->text();
}

void TextBox::setText(const QString &text)
{
    lineEdit()->setText(text);
}

void TextBox::setFontSize(double points)
{
    m_fontSize = points;
    applyZoom();
}

void TextBox::applyZoom()
{
    lineEdit()->setFont(makeFont(m_fontSize * form().zoom()));
    applyGeometry();
}

void TextBox::setForeColor(qint64 color)
{
    m_foreColor = color;
    refreshColors();
}

void TextBox::setBackColor(qint64 color)
{
    m_backColor = color;
    refreshColors();
}

void TextBox::setBorder(bool border)
{
    m_border = border;
    lineEdit()->setFrame(border);
    form().scheduleSync(this);
}

void TextBox::setCentered(bool centered)
{
    m_centered = centered;
    lineEdit()->setAlignment(centered ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
}

void TextBox::refreshColors()
{
    QLineEdit *e = lineEdit();
    QPalette pal = e->palette();
    pal.setColor(QPalette::Text, toQColor(m_foreColor));
    pal.setColor(QPalette::Base, toQColor(m_backColor));
    e->setPalette(pal);
    form().scheduleSync(this); // a box in the sheet's colours takes no room
}

bool TextBox::needsRoom() const
{
    // A borderless box in the sheet's white with nothing to read in it (a
    // focus holder) cannot be told from the sheet.
    const bool blank = Text().isEmpty() || m_foreColor == m_backColor;
    return Control::needsRoom() && (m_border || m_backColor != 0xFFFFFF || !blank);
}

void TextBox::SetFocus()
{
    lineEdit()->setFocus(Qt::OtherFocusReason);
}

bool TextBox::hasFocus() const
{
    return lineEdit()->window()->focusWidget() == lineEdit();
}

void TextBox::paint(QPainter &painter, const PaintScale &scale, double dx, double dy) const
{
    const QRectF box((m_left + dx) * scale.pxPerMm, (m_top + dy) * scale.pxPerMm, m_width * scale.pxPerMm,
                     m_height * scale.pxPerMm);
    painter.fillRect(box, toQColor(m_backColor));
    if (m_border) {
        QPen pen(Qt::black);
        pen.setWidthF(scale.pxPerPixel);
        painter.setPen(pen);
        painter.drawRect(box);
    }
    const QString text = Text();
    if (text.isEmpty())
        return;
    DrawnText t;
    t.text = text;
    t.fontSize = m_fontSize;
    t.color = m_foreColor;
    const QFont f = makeFont(m_fontSize);
    const double w = textWidthMm(f, text);
    t.x = m_left + dx + (m_centered ? (m_width - w) / 2 : 0.5);
    t.y = m_top + dy + (m_height - textHeightMm(f)) / 2;
    paintText(painter, scale, t);
}

} // namespace tk
