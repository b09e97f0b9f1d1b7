#include "OptionButton.h"
#include "Form.h"
#include "Frame.h"
#include "Units.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleFactory>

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

OptionButton::OptionButton(Form &form, const QString &name, int index, Control *container)
    : Control(form, name, index, container)
{
    auto *button = new QRadioButton;
    // Exclusivity is kept here, so that all buttons can also be unselected.
    button->setAutoExclusive(false);
    setWidget(button);
    setForeColor(kWindowText); // its own colour, not the frame's
    QObject::connect(button, &QRadioButton::clicked, button, [this] { clicked(); });
    // A screen reader toggles the button rather than click it; that chooses
    // as a click does. A click toggles too, and then clicks at once.
    QObject::connect(button, &QRadioButton::toggled, button, [this] {
        m_toggledAlone = true;
        QMetaObject::invokeMethod(
            this->button(),
            [this] {
                if (m_toggledAlone)
                    clicked();
            },
            Qt::QueuedConnection);
    });
}

void OptionButton::clicked()
{
    m_toggledAlone = false;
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
    for (Control *c : form().controls()) {
        if (c != this && c->Name() == Name()) {
            const QSignalBlocker quiet(static_cast<OptionButton *>(c)->button());
            static_cast<OptionButton *>(c)->button()->setChecked(false);
        }
    }
    const QSignalBlocker quiet(button());
    button()->setChecked(true);
}

void OptionButton::setValue(int value)
{
    if (value == 0) {
        const QSignalBlocker quiet(button());
        button()->setChecked(false);
        return;
    }
    const bool wasSelected = Value() != 0;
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
