// SPDX-License-Identifier: GPL-3.0-or-later
// A label. With AutoSize on it takes the width and height of its caption in
// its font, and Width reads back that measured width in millimetres.
#pragma once

#include "Control.h"
#include "Platform.h"

#include <QFont>

#include <functional>

class QLabel;

namespace tk {

class Label : public Control
{
public:
    enum Alignment { LeftJustify = 0, RightJustify = 1, Center = 2 };

    Label(Form &form, const QString &name, int index = -1, Control *container = nullptr);

    const QString &Caption() const { return m_caption; }
    void setCaption(const QString &caption);

    double FontSize() const { return m_fontSize; }
    void setFontSize(double points);
    bool FontBold() const { return m_bold; }
    void setFontBold(bool bold);
    bool FontUnderline() const { return m_underline; }
    void setFontUnderline(bool underline);

    qint64 ForeColor() const { return m_foreColor; }
    void setForeColor(qint64 color);
    qint64 BackColor() const { return m_backColor; }
    void setBackColor(qint64 color);
    // 0 transparent, 1 opaque.
    int BackStyle() const { return m_backStyle; }
    void setBackStyle(int style);

    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize);
    void setAlignment(Alignment alignment);

    // What a screen reader is told the label says, asked whenever the label
    // changes while a screen reader listens; unset, it is the caption.
    std::function<QString()> spokenName;

    const QFont &font() const { return m_font; }
    QLabel *label() const;

    void paint(QPainter &painter, const PaintScale &scale, double dx, double dy) const override;
    void applyZoom() override;
    void syncWidget() override;
    bool needsRoom() const override;

protected:
    void measureContent() override;

private:
    // What the widget has yet to take from the control.
    enum Pending : unsigned { kText = 1, kFont = 2, kColors = 4, kAlignment = 8, kAll = 15 };
    void changed(unsigned what, bool resizes);
    void fontChanged();

    QString m_caption;
    double m_fontSize = kDefaultFontPoints;
    bool m_bold = false;
    bool m_underline = false;
    qint64 m_foreColor = kWindowText;
    qint64 m_backColor = 0xC0C0C0; // grey, the toolkit's default face
    int m_backStyle = 1;
    bool m_autoSize = false;
    Alignment m_alignment = LeftJustify;
    QFont m_font;
    unsigned m_pending = 0;
};

} // namespace tk
