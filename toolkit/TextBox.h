// A one-line text box. Its key-press event passes the key code; Enter, on the
// main keyboard or the keypad, is code 13.
#pragma once

#include "Control.h"
#include "Platform.h"

#include <functional>

class QLineEdit;

namespace tk {

class TextBox : public Control
{
public:
    static constexpr int kEnter = 13;

    TextBox(Form &form, const QString &name, int index = -1, Control *container = nullptr);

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

    void SetFocus();
    bool hasFocus() const;

    // Run for every key that produces a key code; the box types it as usual
    // unless the code is Enter, which the box itself does not use.
    std::function<void(int keyCode)> KeyPress;

    QLineEdit *lineEdit() const;
    void paint(QPainter &painter, const PaintScale &scale, double dx, double dy) const override;
    void applyZoom() override;
    bool needsRoom() const override;

private:
    void refreshColors();

    double m_fontSize = kDefaultFontPoints;
    qint64 m_foreColor = kWindowText;
    qint64 m_backColor = 0xFFFFFF;
    bool m_border = true;
    bool m_centered = false;
};

} // namespace tk
