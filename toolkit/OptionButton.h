// SPDX-License-Identifier: GPL-3.0-or-later
// An option button of a control array. Value is -1 when selected, 0 when not;
// selecting a button by code raises its Click as a user's click would.
//
// The buttons of one array form one exclusive group, as a screen reader
// sees it too (radio buttons): the group is a single Tab stop, the selected
// button or else the first; the arrow keys move the focus between the
// buttons without choosing; Space, a click and the accessibility toggle
// action choose the focused one, and all three raise Click alike.
#pragma once

#include "Control.h"
#include "Platform.h"

#include <functional>
#include <vector>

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
    friend class GroupRadioButton;
    void select();
    void uncheck();
    // The other buttons of the same array, in index order, this one included.
    std::vector<OptionButton *> group() const;
    // Makes this button the group's one Tab stop.
    void makeTabStop();
    // Moves the keyboard focus step buttons on, round the group.
    void focusNeighbour(int step);
    void toggledOn();
    bool m_selecting = false;
    qint64 m_foreColor = kWindowText;
    double m_fontSize = kDefaultFontPoints;
    bool m_bold = false;
};

} // namespace tk
