// An option button of a control array. Value is -1 when selected, 0 when not;
// selecting a button by code raises its Click as a user's click would.
#pragma once

#include "Control.h"
#include "Platform.h"

#include <functional>

class QRadioButton;

namespace tk {

class OptionButton : public Control
{
public:
    OptionButton(Form &form, const QString &name, int index, Control *container);

    int Value() const;
    void setValue(int value);
    QString Caption() const;
    void setCaption(const QString &caption);
    qint64 ForeColor() const { return m_foreColor; }
    void setForeColor(qint64 color);
    void setFont(double points, bool bold);

    // Raised with the button's index when it is clicked or selected by code.
    std::function<void(int index)> Click;

    QRadioButton *button() const;
    void paint(QPainter &painter, const PaintScale &scale, double dx, double dy) const override;
    void applyZoom() override;

private:
    void select();
    void clicked();
    // A toggle with no click after it (assistive technology toggles the
    // button) is yet to count as a click.
    bool m_toggledAlone = false;
    qint64 m_foreColor = kWindowText;
    double m_fontSize = kDefaultFontPoints;
    bool m_bold = false;
};

} // namespace tk
