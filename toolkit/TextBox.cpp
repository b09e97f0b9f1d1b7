// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextBox.h"
#include "Form.h"
#include "Units.h"

#include "LineEdit.h"

#include <QAccessible>
#include <QPainter>

namespace tk {


TextBox::TextBox(Form &form, const QString &name, int index, Control *container)
    : Control(form, name, index, container)
{
    LineEdit *edit = makeEdit();
    edit->setTextMargins(0, 0, 0, 0);
    setWidget(edit);
    applyZoom();
    refreshColors();
}

LineEdit *TextBox::makeEdit()
{
    auto *edit = new LineEdit;
    edit->keyPressed = [this](int code) {
        if (KeyPress)
            KeyPress(code);
    };
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this](const QString &text) {
        if (Change)
            Change(text);
    });
    return edit;
}

TextBox::~TextBox()
{
    delete m_retired.data();
}

QLineEdit *TextBox::lineEdit() const
{
    return edit();
}

LineEdit *TextBox::edit() const
{
    return static_cast<LineEdit *>(widget());
}

QString TextBox::Text() const
{
    return lineEdit()->text();
}

void TextBox::setText(const QString &text)
{
    settleInput();
    lineEdit()->setText(text);
}

void TextBox::setVisible(bool visible)
{
    if (!visible)
        settleInput();
    Control::setVisible(visible);
}

void TextBox::setInputMethodEnabled(bool enabled)
{
    edit()->setInputMethodEnabled(enabled);
}

bool TextBox::inputMethodEnabled() const
{
    return edit()->inputMethodEnabled();
}

QString TextBox::Composing() const
{
    return edit()->composing();
}

void TextBox::settleInput()
{
    edit()->commitComposing();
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

void TextBox::FocusAnew(const QString &name, const QString &description)
{
    if (!m_visible)
        return;
    LineEdit *old = edit();
    // With no screen reader listening nobody hears the move: the box keeps
    // its line edit, and an Enter costs no new widget.
    if (!screenReaderListening()) {
        old->setAccessibleName(name);
        old->setAccessibleDescription(description);
        old->setFocus(Qt::OtherFocusReason);
        return;
    }
    LineEdit *edit = makeEdit();
    edit->setInputMethodEnabled(old->inputMethodEnabled());
    edit->setTextMargins(old->textMargins());
    edit->setReadOnly(old->isReadOnly());
    edit->setInputMethodHints(old->inputMethodHints());
    edit->setFocusPolicy(old->focusPolicy());
    edit->setAccessibleName(name);
    edit->setAccessibleDescription(description);
    // Setting even an empty text tells a screen reader that the caret moved;
    // heard just before the focus, that makes it take the box as known.
    if (!old->text().isEmpty())
        edit->setText(old->text());
    replaceWidget(edit);
    applyZoom();
    refreshColors();
    setBorder(m_border);
    setCentered(m_centered);
    edit->setFocus(Qt::OtherFocusReason);
    // The old one may be in the middle of handling the key that led here,
    // and the screen reader, presenting the new one, still asks about it:
    // it stays, hidden, until the next renewal.
    old->hide();
    if (m_retired)
        m_retired->deleteLater();
    m_retired = old;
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
