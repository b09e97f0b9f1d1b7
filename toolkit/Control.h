// SPDX-License-Identifier: GPL-3.0-or-later
// A control of a form, placed in millimetres. Left, Top and Width read back
// exactly what was set or measured; only the widget behind the control is
// rounded to whole pixels.
#pragma once

#include <functional>

#include "DisplayList.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QPainter;

namespace tk {

class Form;

class Control
{
public:
    // Whether a screen reader listens: by default what Qt's accessibility
    // says (an assistive client on the bus). What only a screen reader hears
    // is worked out only then. Tests may stand in for it.
    static std::function<bool()> screenReaderListening;

    // index < 0: not part of a control array. container: the frame the
    // control sits in; it sits on the form itself when null.
    Control(Form &form, const QString &name, int index, Control *container = nullptr);
    virtual ~Control();
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    const QString &Name() const { return m_name; }
    int Index() const { return m_index; }
    Form &form() const { return m_form; }
    QWidget *widget() const { return m_widget; }

    double Left() const { return m_left; }
    double Top() const { return m_top; }
    double Width() const
    {
        settleSize();
        return m_width;
    }
    double Height() const
    {
        settleSize();
        return m_height;
    }
    void setLeft(double mm);
    void setTop(double mm);
    void setWidth(double mm);
    void setHeight(double mm);
    void Move(double left, double top);

    // Commits what an input method is composing in the control, if it takes
    // typing; run before the control moves and before actions elsewhere.
    virtual void settleInput() {}

    bool Visible() const { return m_visible; }
    virtual void setVisible(bool visible);
    // Whether the control shows something the window must make room for,
    // scrolling to it when the window is smaller.
    virtual bool needsRoom() const;
    // The area the control needs on the form, mm; null when it needs none.
    QRectF extent() const;
    // The extent the form last took into account.
    const QRectF &roomTaken() const { return m_roomTaken; }
    void setRoomTaken(const QRectF &extent) { m_roomTaken = extent; }

    // Places the widget after its geometry or the form's scale changed; the
    // widget moves when control returns to the event loop (see Form::syncWidgets).
    virtual void applyGeometry();
    // Brings the widget up to date with the control now: its place, and
    // whatever else a kind of control holds back until then.
    virtual void syncWidget();
    // Whether the form holds the control for its next syncWidgets.
    bool syncScheduled() const { return m_syncScheduled; }
    void setSyncScheduled(bool scheduled) { m_syncScheduled = scheduled; }
    // Follows a change of the form's zoom: fonts and geometry.
    virtual void applyZoom() { applyGeometry(); }
    // Draws the control with painter calls, offset by (dx, dy) mm, for printing.
    virtual void paint(QPainter &, const PaintScale &, double /*dx*/, double /*dy*/) const {}
    // Position of the control's container on the form, mm.
    double originX() const { return m_container ? m_container->Left() : 0; }
    double originY() const { return m_container ? m_container->Top() : 0; }

protected:
    void setWidget(QWidget *widget);
    // Puts a new widget in the old one's place (parent, visibility, place
    // and Tab position) and returns the old one, which the caller disposes of.
    QWidget *replaceWidget(QWidget *widget);
    // Moves the widget to the control's place.
    void placeWidget();
    // For a control whose size follows its content (an auto-sized label):
    // the content changed, so measure it when the size is next read or the
    // widget placed, not at every change.
    void sizeChanged();
    virtual void measureContent() {}

    double m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    bool m_visible = true;

private:
    Form &m_form;
    QString m_name;
    int m_index;
    Control *m_container;
    QPointer<QWidget> m_widget;
    bool m_syncScheduled = false;
    bool m_sizeStale = false;
    QRectF m_roomTaken;

    void settleSize() const;
};

} // namespace tk
