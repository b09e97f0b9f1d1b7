// SPDX-License-Identifier: GPL-3.0-or-later
#include "Control.h"

#include <QAccessible>
#include "Form.h"

#include <cmath>

namespace tk {

std::function<bool()> Control::screenReaderListening = [] { return QAccessible::isActive(); };

Control::Control(Form &form, const QString &name, int index, Control *container)
    : m_form(form), m_name(name), m_index(index), m_container(container)
{
    m_form.addControl(this);
}

Control::~Control()
{
    m_form.removeControl(this);
    m_form.unscheduleSync(this);
    delete m_widget.data();
}

void Control::setWidget(QWidget *widget)
{
    m_widget = widget;
    if (widget) {
        widget->setParent(m_container ? m_container->widget() : m_form.surface());
        widget->setVisible(m_visible);
    }
}

QWidget *Control::replaceWidget(QWidget *widget)
{
    QWidget *old = m_widget;
    setWidget(widget);
    if (old)
        QWidget::setTabOrder(old, widget);
    placeWidget();
    return old;
}

void Control::setLeft(double mm)
{
    if (mm != m_left)
        settleInput();
    m_left = mm;
    applyGeometry();
}

void Control::setTop(double mm)
{
    if (mm != m_top)
        settleInput();
    m_top = mm;
    applyGeometry();
}

void Control::setWidth(double mm)
{
    m_width = mm;
    applyGeometry();
}

void Control::setHeight(double mm)
{
    m_height = mm;
    applyGeometry();
}

void Control::Move(double left, double top)
{
    if (left != m_left || top != m_top)
        settleInput();
    m_left = left;
    m_top = top;
    applyGeometry();
}

void Control::setVisible(bool visible)
{
    m_visible = visible;
    if (m_widget)
        m_widget->setVisible(visible);
    else
        m_form.surface()->update();
    m_form.scheduleSync(this); // what the window shows changed
}

bool Control::needsRoom() const
{
    return m_visible && (!m_widget || m_widget->isVisibleTo(m_form.surface()));
}

QRectF Control::extent() const
{
    if (!needsRoom())
        return QRectF();
    return QRectF(originX() + m_left, originY() + m_top, Width(), Height());
}

void Control::applyGeometry()
{
    // Routines often move a control more than once in one go (to a corner,
    // then on from there): the widget follows once, when they are done.
    if (m_widget)
        m_form.scheduleSync(this);
}

void Control::sizeChanged()
{
    m_sizeStale = true;
    applyGeometry();
}

void Control::settleSize() const
{
    if (!m_sizeStale)
        return;
    // Measuring fills in the size the control already stands for.
    auto *self = const_cast<Control *>(this);
    self->m_sizeStale = false;
    self->measureContent();
}

void Control::syncWidget()
{
    placeWidget();
}

void Control::placeWidget()
{
    if (!m_widget)
        return;
    settleSize();
    const double s = m_form.pxPerMm();
    const int x = static_cast<int>(std::lround(m_left * s));
    const int y = static_cast<int>(std::lround(m_top * s));
    // Round the far edges, not the size, so neighbours do not drift apart.
    const int w = static_cast<int>(std::ceil((m_left + m_width) * s)) - x;
    const int h = static_cast<int>(std::ceil((m_top + m_height) * s)) - y;
    // A control of no size (an auto-sized label without a caption) gets no
    // pixel either: not even a sliver of its background shows.
    const QRect rect(x, y, m_width > 0 ? std::max(w, 1) : 0, m_height > 0 ? std::max(h, 1) : 0);
    if (m_widget->geometry() != rect)
        m_widget->setGeometry(rect);
}

} // namespace tk
