// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form.h"
#include "Control.h"
#include "LineControl.h"
#include "Paper.h"
#include "Units.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace tk {

// The client area of a form: paints the drawn output and the line controls.
class Surface : public QWidget
{
public:
    explicit Surface(Form &form) : m_form(form)
    {
        setAutoFillBackground(true);
        QPalette pal = paperPalette();
        pal.setColor(QPalette::Window, Qt::white);
        setPalette(pal);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        m_form.paintSurface(painter, event->rect());
    }

    // Ctrl and the wheel zoom; the plain wheel scrolls a zoomed window.
    void wheelEvent(QWheelEvent *event) override
    {
        if (!(event->modifiers() & Qt::ControlModifier)) {
            event->ignore();
            return;
        }
        const int delta = event->angleDelta().y();
        if (delta > 0)
            m_form.zoomIn();
        else if (delta < 0)
            m_form.zoomOut();
        event->accept();
    }

private:
    Form &m_form;
};

Form::Form(const QString &name) : m_name(name), m_surface(new Surface(*this))
{
    setObjectName(name);
    setFont(makeFont(kDefaultFontPoints));
    m_surface->setFont(makeFont(kDefaultFontPoints));
    // The surface scrolls when zoomed beyond the window; it takes no focus,
    // so the keys stay with the controls.
    m_scroll = new QScrollArea;
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(m_surface);
    // The window is paper whatever the desktop's theme; only the menu bar
    // follows the theme.
    m_scroll->setPalette(paperPalette());
    setCentralWidget(m_scroll);
    // Leading blanks in menu captions space the entries; keep them.
    menuBar()->setNativeMenuBar(false);

    const std::pair<QKeySequence, void (Form::*)()> zoomKeys[] = {
        {QKeySequence::ZoomIn, &Form::zoomIn},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), &Form::zoomIn}, // + without Shift
        {QKeySequence::ZoomOut, &Form::zoomOut},
        {QKeySequence(Qt::CTRL | Qt::Key_0), &Form::zoomReset},
    };
    for (const auto &[keys, slot] : zoomKeys)
        connect(new QShortcut(keys, this), &QShortcut::activated, this, slot);
}

Form::~Form() = default;

void Form::Move(double left, double top, double width, double height)
{
    m_geometry[0] = left;
    m_geometry[1] = top;
    m_geometry[2] = width;
    m_geometry[3] = height;
    const double pxPerTwip = basePxPerMm() / kTwipsPerMm;
    QRect wanted(static_cast<int>(std::lround(left * pxPerTwip)), static_cast<int>(std::lround(top * pxPerTwip)),
                 static_cast<int>(std::lround(width * pxPerTwip)), static_cast<int>(std::lround(height * pxPerTwip)));
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        wanted.moveTopLeft(wanted.topLeft() + avail.topLeft());
        wanted = wanted.intersected(avail);
    }
    m_frameWanted = wanted;
    m_placing = true;
    place();
}

void Form::place()
{
    // The place asked for is the window's frame, title bar included, as a
    // window manager draws it: the frame must lie on the screen's work area,
    // and the client area inside it. The frame's size is known only once
    // the window manager has framed the window; until then the frame's
    // corner goes where asked, and the size is set again when it is known.
    const QMargins frame = windowHandle() && isVisible() ? windowHandle()->frameMargins() : QMargins();
    if (!frame.isNull()) {
        m_placing = false;
        setGeometry(m_frameWanted.marginsRemoved(frame));
        return;
    }
    if (!m_placing)
        return;
    move(m_frameWanted.topLeft());
    resize(m_frameWanted.size());
}

void Form::placeWhenFramed()
{
    if (m_placing && isVisible() && windowHandle() && !windowHandle()->frameMargins().isNull())
        place();
}

void Form::Show()
{
    syncWidgets();
    show();
    raise();
    activateWindow();
}

void Form::Print(const QString &text)
{
    DrawnText t;
    t.x = CurrentX;
    t.y = CurrentY;
    t.text = text;
    t.fontSize = FontSize;
    t.bold = FontBold;
    t.underline = FontUnderline;
    t.color = ForeColor;
    updateArea(m_drawn.addText(t));
    m_describedStale = true;
    postSync();
    CurrentX = 0;
    CurrentY += textHeightMm(makeFont(FontSize, FontBold));
}

void Form::Line(double x1, double y1, double x2, double y2)
{
    Line(x1, y1, x2, y2, ForeColor);
}

void Form::Line(double x1, double y1, double x2, double y2, qint64 color)
{
    DrawnLine l;
    l.x1 = x1;
    l.y1 = y1;
    l.x2 = x2;
    l.y2 = y2;
    l.color = color;
    l.width = DrawWidth;
    l.style = DrawStyle;
    updateArea(m_drawn.addLine(l));
    postSync(); // the surface may have to grow
    CurrentX = x2;
    CurrentY = y2;
}

void Form::Cls()
{
    m_drawn.clear();
    CurrentX = 0;
    CurrentY = 0;
    m_surface->update();
    m_describedStale = true;
    postSync();
}

double Form::pxPerMm() const
{
    return basePxPerMm() * m_zoom;
}

namespace {

// The zoom ladder, as browsers and office programs have it.
constexpr double kZoomSteps[] = {0.5, 0.67, 0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

} // namespace

void Form::setZoom(double zoom)
{
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    menuBar()->setFont(makeFont(kDefaultFontPoints * zoom));
    for (Control *c : m_controls)
        c->applyZoom();
    m_surface->update();
    fitSurface();
}

void Form::zoomIn()
{
    for (double step : kZoomSteps)
        if (step > m_zoom + 1e-9) {
            setZoom(step);
            return;
        }
}

void Form::zoomOut()
{
    for (auto it = std::rbegin(kZoomSteps); it != std::rend(kZoomSteps); ++it)
        if (*it < m_zoom - 1e-9) {
            setZoom(*it);
            return;
        }
}

QPointF Form::roomNeeded()
{
    // Kept up to date from the controls that change (see noteRoom); all of
    // them are gone through again only when one that held an edge moved in.
    if (m_roomStale) {
        m_roomStale = false;
        m_controlsRoom = QPointF(0, 0);
        for (Control *c : m_controls) {
            const QRectF e = c->extent();
            c->setRoomTaken(e);
            if (!e.isNull())
                m_controlsRoom = QPointF(std::max(m_controlsRoom.x(), e.right()), std::max(m_controlsRoom.y(), e.bottom()));
        }
    }
    const QRectF drawn = m_drawn.bounds();
    if (drawn.isNull())
        return m_controlsRoom;
    return QPointF(std::max(m_controlsRoom.x(), drawn.right()), std::max(m_controlsRoom.y(), drawn.bottom()));
}

void Form::noteRoom(Control *c)
{
    const QRectF now = c->extent();
    const QRectF was = c->roomTaken();
    if (now == was)
        return;
    c->setRoomTaken(now);
    if (!was.isNull() && (was.right() >= m_controlsRoom.x() || was.bottom() >= m_controlsRoom.y()))
        m_roomStale = true; // it may have held the edge it left
    else if (!now.isNull())
        m_controlsRoom = QPointF(std::max(m_controlsRoom.x(), now.right()), std::max(m_controlsRoom.y(), now.bottom()));
}

void Form::fitSurface()
{
    // Zoomed in, the surface holds what the window shows at 100 %, enlarged,
    // and scrolls over it; at 100 % and below it fills the window as it is.
    // At any zoom it holds all there is to see, drawn output and controls,
    // however small the window.
    QSize size(0, 0);
    if (m_zoom > 1)
        size = m_scroll->maximumViewportSize() * m_zoom;
    const QPointF room = roomNeeded();
    m_fittedRoom = room;
    const double s = pxPerMm();
    size = size.expandedTo(QSize(static_cast<int>(std::ceil(room.x() * s)) + 1, static_cast<int>(std::ceil(room.y() * s)) + 1));
    if (m_surface->minimumSize() != size)
        m_surface->setMinimumSize(size);
}

void Form::postSync()
{
    if (!m_syncPosted) {
        m_syncPosted = true;
        QMetaObject::invokeMethod(this, &Form::syncWidgets, Qt::QueuedConnection);
    }
}

void Form::scheduleSync(Control *control)
{
    if (!control->syncScheduled()) {
        control->setSyncScheduled(true);
        m_pendingSync.push_back(control);
    }
    postSync();
}

void Form::unscheduleSync(Control *control)
{
    if (!control->syncScheduled())
        return;
    control->setSyncScheduled(false);
    m_pendingSync.erase(std::remove(m_pendingSync.begin(), m_pendingSync.end(), control), m_pendingSync.end());
}

void Form::syncWidgets()
{
    m_syncPosted = false;
    std::vector<Control *> pending;
    pending.swap(m_pendingSync);
    for (Control *c : pending) {
        c->setSyncScheduled(false);
        c->syncWidget();
        noteRoom(c);
    }
    if (m_describedStale) {
        m_describedStale = false;
        setAccessibleDescription(drawnText());
    }
    if (roomNeeded() != m_fittedRoom)
        fitSurface();
}

QString Form::drawnText() const
{
    // Texts whose tops lie within a millimetre of each other share a row.
    std::vector<const DrawnText *> texts;
    for (const DrawnText &t : m_drawn.texts())
        if (!t.text.trimmed().isEmpty())
            texts.push_back(&t);
    std::stable_sort(texts.begin(), texts.end(), [](const DrawnText *a, const DrawnText *b) { return a->y < b->y; });
    QStringList rows;
    for (size_t i = 0; i < texts.size();) {
        size_t end = i + 1;
        while (end < texts.size() && texts[end]->y - texts[i]->y < 1.0)
            ++end;
        std::vector<const DrawnText *> row(texts.begin() + static_cast<std::ptrdiff_t>(i),
                                           texts.begin() + static_cast<std::ptrdiff_t>(end));
        std::stable_sort(row.begin(), row.end(), [](const DrawnText *a, const DrawnText *b) { return a->x < b->x; });
        QStringList parts;
        for (const DrawnText *t : row)
            parts << t->text.trimmed();
        rows << parts.join(QLatin1Char(' '));
        i = end;
    }
    return rows.join(QLatin1Char('\n'));
}

void Form::settleInput()
{
    for (Control *c : m_controls)
        c->settleInput();
}

void Form::addControl(Control *control)
{
    m_controls.push_back(control);
    m_roomStale = true;
}

void Form::removeControl(Control *control)
{
    m_roomStale = true;
    m_controls.erase(std::remove(m_controls.begin(), m_controls.end(), control), m_controls.end());
}

Control *Form::control(const QString &name, int index) const
{
    for (Control *c : m_controls)
        if (c->Index() == index && c->Name() == name)
            return c;
    return nullptr;
}

void Form::updateArea(const QRectF &mm)
{
    const double s = pxPerMm();
    m_surface->update(QRectF(mm.topLeft() * s, mm.size() * s).toAlignedRect().adjusted(-1, -1, 1, 1));
}

void Form::paintSurface(QPainter &painter, const QRect &area) const
{
    const PaintScale scale{pxPerMm(), m_zoom};
    m_drawn.paint(painter, scale, area);
    for (const Control *c : m_controls)
        if (!c->widget() && c->Visible())
            c->paint(painter, scale, 0, 0);
}

void Form::render(QPainter &painter, const PaintScale &scale) const
{
    m_drawn.paint(painter, scale);
    for (const Control *c : m_controls) {
        if (!c->Visible())
            continue;
        if (c->widget() && !c->widget()->isVisibleTo(const_cast<Form *>(this)))
            continue; // inside a hidden container
        c->paint(painter, scale, c->originX(), c->originY());
    }
}

void Form::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    fitSurface();
    placeWhenFramed();
}

void Form::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    placeWhenFramed();
}

void Form::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // A window manager frames a new window a moment after it is shown; the
    // frame's extents may come after the window's last move.
    for (int ms : {100, 500, 1500})
        QTimer::singleShot(ms, this, &Form::placeWhenFramed);
}

void Form::closeEvent(QCloseEvent *event)
{
    if (onClose) {
        event->ignore();
        onClose();
        return;
    }
    QMainWindow::closeEvent(event);
}

} // namespace tk
