// SPDX-License-Identifier: GPL-3.0-or-later
// A one-line text box. Its key-press event passes the key code; Enter, on the
// main keyboard or the keypad, is code 13.
#pragma once

#include "Control.h"
#include "Platform.h"

#include <functional>

class QLineEdit;

namespace tk {

class LineEdit;

class TextBox : public Control
{
public:
    static constexpr int kEnter = 13;

    TextBox(Form &form, const QString &name, int index = -1, Control *container = nullptr);
    ~TextBox() override;

    QString Text() const;
    void setText(const QString &text);
    double FontSize() const { return m_fontSize; }
    void setFontSize(double points);
    qint64 ForeColor() const { return m_foreColor; }
    void setForeColor(qint64 color);
    qint64 BackColor() const { return m_backColor; }
    void setBackColor(qint64 color);
    void setBorder(bool border);
    void setCentered(bool centered);

    // Hiding the box first commits what an input method is composing in it.
    void setVisible(bool visible) override;

    // Off: input methods stay out of the box and keys arrive as typed, so
    // digits are plain digits and the first Enter confirms. On by default.
    void setInputMethodEnabled(bool enabled);
    bool inputMethodEnabled() const;
    // What an input method is composing in the box, not yet committed.
    QString Composing() const;
    // Commits that text into the box, where it was typed, and closes it in
    // the input method. The box does so itself before its text is replaced,
    // before it is hidden or moved, and the form before an option button or
    // a menu entry acts, so nothing composed lands where it was not typed.
    void settleInput() override;

    void SetFocus();
    bool hasFocus() const;
    // Gives the keyboard focus to a fresh widget in the box's place, named
    // and described as given, with the text, look and Tab position of the
    // old one. A screen reader meets it as a new object and reads out its
    // name and description; it would keep reading a renamed one by the name
    // it first heard. Nothing happens while the box is hidden.
    // With no screen reader listening the box only takes the name, the
    // description and the focus.
    void FocusAnew(const QString &name, const QString &description = QString());

    // Run for every key that produces a key code; the box types it as usual
    // unless the code is Enter, which the box itself does not use.
    std::function<void(int keyCode)> KeyPress;
    // Raised for text the user types (or pastes), never for text the program
    // sets; it follows the box when FocusAnew gives it a new widget.
    std::function<void(const QString &text)> Change;

    QLineEdit *lineEdit() const;
    void paint(QPainter &painter, const PaintScale &scale, double dx, double dy) const override;
    void applyZoom() override;
    bool needsRoom() const override;

private:
    LineEdit *edit() const;
    LineEdit *makeEdit();
    void refreshColors();

    double m_fontSize = kDefaultFontPoints;
    qint64 m_foreColor = kWindowText;
    qint64 m_backColor = 0xFFFFFF;
    bool m_border = true;
    bool m_centered = false;
    QPointer<QWidget> m_retired; // the widget FocusAnew last replaced
};

} // namespace tk
