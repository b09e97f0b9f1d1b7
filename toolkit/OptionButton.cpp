// SPDX-License-Identifier: GPL-3.0-or-later
#include "OptionButton.h"
#include "Form.h"
#include "Frame.h"
#include "Units.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleFactory>

#include <algorithm>
#include <cmath>
#include <map>

namespace tk {

namespace {

// The application's style with the round indicator grown by a zoom factor,
// so that a zoomed button is as large to see and to hit as its caption.
class ZoomedIndicatorStyle : public QProxyStyle
{
public:
    explicit ZoomedIndicatorStyle(double zoom)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), m_zoom(zoom)
    {
        setParent(qApp);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight ||
            metric == PM_RadioButtonLabelSpacing)
            return static_cast<int>(std::lround(base * m_zoom));
        return base;
    }

private:
    double m_zoom;
};

// One style for each zoom in use; the application owns them.
QStyle *styleForZoom(double zoom)
{
    if (zoom == 1.0)
        return nullptr; // the application's own
    static std::map<long, QPointer<ZoomedIndicatorStyle>> styles;
    QPointer<ZoomedIndicatorStyle> &style = styles[std::lround(zoom * 100)];
    if (!style)
        style = new ZoomedIndicatorStyle(zoom);
    return style;
}

} // namespace

// The widget of an option button: arrows move the focus within the group,
// and a toggle that no click caused (the accessibility action) chooses.
class GroupRadioButton : public QRadioButton
{
public:
    explicit GroupRadioButton(OptionButton &owner) : m_owner(owner) {}

    // A click checks the button through here; the click itself then raises
    // Click, so the toggle it causes must not.
    bool clicking = false;

protected:
    void nextCheckState() override
    {
        clicking = true;
        QRadioButton::nextCheckState();
        clicking = false;
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        int step = 0;
        if (!(event->modifiers() & ~Qt::KeypadModifier)) {
            switch (event->key()) {
            case Qt::Key_Up:
            case Qt::Key_Left:
                step = -1;
                break;
            case Qt::Key_Down:
            case Qt::Key_Right:
                step = 1;
                break;
            default:
                break;
            }
        }
        if (step == 0) {
            QRadioButton::keyPressEvent(event);
            return;
        }
        // Choosing a level draws a new sheet: moving along the buttons must not.
        m_owner.focusNeighbour(step);
        event->accept();
    }

private:
    OptionButton &m_owner;
};

OptionButton::OptionButton(Form &form, const QString &name, int index, Control *container)
    : Control(form, name, index, container)
{
    auto *button = new GroupRadioButton(*this);
    button->setAutoExclusive(true);
    setWidget(button);
    setForeColor(kWindowText); // its own colour, not the frame's
    // Only the first button of an array is a Tab stop to begin with.
    if (group().size() > 1)
        button->setFocusPolicy(Qt::FocusPolicy(button->focusPolicy() & ~Qt::TabFocus));
    QObject::connect(button, &QRadioButton::clicked, button, [this] {
        this->form().settleInput();
        select();
        if (Click)
            Click(Index());
    });
    QObject::connect(button, &QRadioButton::toggled, button, [this, button](bool on) {
        if (on && !button->clicking && !m_selecting)
            toggledOn();
    });
}

std::vector<OptionButton *> OptionButton::group() const
{
    std::vector<OptionButton *> buttons;
    for (Control *c : form().controls())
        if (c->Name() == Name())
            if (auto *b = dynamic_cast<OptionButton *>(c))
                buttons.push_back(b);
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const OptionButton *a, const OptionButton *b) { return a->Index() < b->Index(); });
    return buttons;
}

void OptionButton::makeTabStop()
{
    for (OptionButton *b : group()) {
        QWidget *w = b->button();
        const int policy = b == this ? w->focusPolicy() | Qt::TabFocus : w->focusPolicy() & ~Qt::TabFocus;
        w->setFocusPolicy(Qt::FocusPolicy(policy));
    }
}

void OptionButton::focusNeighbour(int step)
{
    const std::vector<OptionButton *> buttons = group();
    const auto here = std::find(buttons.begin(), buttons.end(), this);
    const auto n = static_cast<std::ptrdiff_t>(buttons.size());
    const std::ptrdiff_t at = ((here - buttons.begin()) + step % n + n) % n;
    OptionButton *next = buttons[static_cast<size_t>(at)];
    next->makeTabStop();
    next->button()->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

void OptionButton::toggledOn()
{
    select();
    if (Click)
        Click(Index());
}

QRadioButton *OptionButton::button() const
{
    return static_cast<QRadioButton *>(widget());
}

int OptionButton::Value() const
{
    return button()->isChecked() ? -1 : 0;
}

void OptionButton::select()
{
    m_selecting = true;
    button()->setChecked(true);
    m_selecting = false;
    // Checking one button unchecks its siblings; an array spread over two
    // frames needs the others unchecked as well.
    for (OptionButton *b : group())
        if (b != this && b->Value() != 0)
            b->uncheck();
    makeTabStop();
}

void OptionButton::uncheck()
{
    // An exclusive group keeps its checked button checked; by code, all
    // buttons can be unselected.
    button()->setAutoExclusive(false);
    button()->setChecked(false);
    button()->setAutoExclusive(true);
}

void OptionButton::setValue(int value)
{
    if (value == 0) {
        uncheck();
        return;
    }
    const bool wasSelected = Value() != 0;
    if (!wasSelected)
        form().settleInput();
    select();
    if (!wasSelected && Click)
        Click(Index());
}

QString OptionButton::Caption() const
{
    return button()->text();
}

void OptionButton::setCaption(const QString &caption)
{
    button()->setText(caption);
}

void OptionButton::setForeColor(qint64 color)
{
    m_foreColor = color;
    QPalette pal = button()->palette();
    pal.setColor(QPalette::WindowText, toQColor(color));
    pal.setColor(QPalette::ButtonText, toQColor(color));
    button()->setPalette(pal);
}

void OptionButton::setFont(double points, bool bold)
{
    m_fontSize = points;
    m_bold = bold;
    applyZoom();
}

void OptionButton::applyZoom()
{
    button()->setStyle(styleForZoom(form().zoom()));
    button()->setFont(makeFont(m_fontSize * form().zoom(), m_bold));
    applyGeometry();
}

void OptionButton::paint(QPainter &painter, const PaintScale &scale, double dx, double dy) const
{
    const double r = 1.4; // mm
    const QPointF centre((m_left + dx + r + 0.3) * scale.pxPerMm, (m_top + dy + m_height / 2) * scale.pxPerMm);
    QPen pen(Qt::black);
    pen.setWidthF(scale.pxPerPixel);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, r * scale.pxPerMm, r * scale.pxPerMm);
    if (Value() != 0) {
        painter.setBrush(Qt::black);
        painter.drawEllipse(centre, r * 0.45 * scale.pxPerMm, r * 0.45 * scale.pxPerMm);
        painter.setBrush(Qt::NoBrush);
    }
    DrawnText t;
    t.text = Caption();
    t.fontSize = m_fontSize;
    t.bold = m_bold;
    t.color = m_foreColor;
    t.x = m_left + dx + 2 * r + 1.5;
    t.y = m_top + dy + (m_height - textHeightMm(makeFont(m_fontSize, m_bold))) / 2;
    paintText(painter, scale, t);
}

} // namespace tk
