// SPDX-License-Identifier: GPL-3.0-or-later
// The line edit behind a text box. It hands key presses to the box, can keep
// the input method out of the box, and knows the text an input method is
// composing in it, so that the box can settle that text before it is cleared,
// hidden, moved, or the user acts elsewhere on the window.
#pragma once

#include <QLineEdit>

#include <functional>

namespace tk {

class LineEdit : public QLineEdit
{
public:
    // Raised for every key that produces a key code; 13 for Enter.
    std::function<void(int keyCode)> keyPressed;

    // Off: the line edit tells input methods it takes no composed text, so
    // keys arrive as typed (digits stay half-width, the first Enter is a key
    // press) and composed text that reaches it anyway is not taken.
    void setInputMethodEnabled(bool enabled);
    bool inputMethodEnabled() const { return m_imEnabled; }

    // The text being composed and not yet committed; empty when none is open.
    const QString &composing() const { return m_composing; }

    // Commits an open composition where it was typed and closes it in the
    // input method. Some input methods send the closed composition once more
    // (IBus commits it again when it is reset); that copy is not taken, here
    // or in any other line edit.
    void commitComposing();

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    bool m_imEnabled = true;
    QString m_composing;
};

} // namespace tk
