// A label. With AutoSize on it takes the width and height of its caption in
// its font, and Width reads back that measured width in millimetres.
#pragma once

#include "Control.h"
#include "Platform.h"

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

    QFont font() const;
    QLabel *label() const;

    void paint(QPainter &painter, const PaintScale &scale, double dx, double dy) const override;
    void applyZoom() override { refreshFont(); }

private:
    void refreshFont();
    void refreshColors();
    void measure();

    QString m_caption;
    double m_fontSize = 9.75;
    bool m_bold = false;
    bool m_underline = false;
    qint64 m_foreColor = kWindowText;
    qint64 m_backColor = 0xC0C0C0; // grey, the toolkit's default face
    int m_backStyle = 1;
    bool m_autoSize = false;
    Alignment m_alignment = LeftJustify;
};

} // namespace tk
