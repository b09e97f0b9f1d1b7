// SPDX-License-Identifier: GPL-3.0-or-later
// A window of the form toolkit: a surface whose drawing unit is the
// millimetre, a display list of what was drawn on it, controls placed in
// millimetres, and a menu bar. Window geometry is in twips.
#pragma once

#include "DisplayList.h"
#include "Platform.h"

#include <QMainWindow>

class QScrollArea;
#include <functional>
#include <vector>

namespace tk {

class Control;

class Form : public QMainWindow
{
    Q_OBJECT
public:
    explicit Form(const QString &name);
    ~Form() override;

    const QString &Name() const { return m_name; }
    QString Caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }

    // Window geometry in twips. The window never grows beyond the screen's
    // available area; the values read back are those asked for.
    void Move(double left, double top, double width, double height);
    double Left() const { return m_geometry[0]; }
    double Top() const { return m_geometry[1]; }
    double Width() const { return m_geometry[2]; }
    double Height() const { return m_geometry[3]; }

    void Show();

    // Drawing state, as the drawing routines set it.
    double CurrentX = 0;
    double CurrentY = 0;
    double FontSize = kDefaultFontPoints;
    bool FontBold = false;
    bool FontUnderline = false;
    qint64 ForeColor = kWindowText;
    int DrawWidth = 1;
    int DrawStyle = 0;

    // Writes text with its top-left corner at the current point, then moves
    // the current point to the start of the next line.
    void Print(const QString &text);
    // A line in ForeColor, or in the colour given.
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, qint64 color);
    // Clears what was drawn; the current point goes back to the corner.
    void Cls();
    const DisplayList &drawn() const { return m_drawn; }
    // What is drawn as text, in reading order: a line for each row of texts,
    // left to right. Screen readers find it as the window's description.
    QString drawnText() const;

    QWidget *surface() const { return m_surface; }
    // Pixels per millimetre on the screen, zoom included.
    double pxPerMm() const;
    double zoom() const { return m_zoom; }
    // Enlarges or shrinks the whole surface, drawn output, controls and fonts
    // together, between kMinZoom and kMaxZoom. Positions and widths that the
    // program reads stay in millimetres, and printing keeps the true size.
    void setZoom(double zoom);
    // One step up or down the zoom ladder (Ctrl and +, Ctrl and -, Ctrl and
    // the wheel), and back to 100 % (Ctrl and 0).
    void zoomIn();
    void zoomOut();
    void zoomReset() { setZoom(1.0); }
    static constexpr double kMinZoom = 0.5;
    static constexpr double kMaxZoom = 3.0;

    // Controls register themselves; print and measuring routines look them
    // up by name, and a control the window lacks is simply not found.
    void addControl(Control *control);
    void removeControl(Control *control);
    const std::vector<Control *> &controls() const { return m_controls; }
    Control *control(const QString &name, int index = -1) const;
    template <class T> T *find(const QString &name, int index = -1) const
    {
        return dynamic_cast<T *>(control(name, index));
    }

    // Commits what input methods are composing in the form's boxes, so that
    // a click on a button or a menu entry acts on what the user sees typed.
    void settleInput();

    // Widgets of controls that changed (place, caption, font, colour) follow
    // once per turn of the event loop; syncWidgets brings them up to date now.
    void scheduleSync(Control *control);
    void unscheduleSync(Control *control);
    void syncWidgets();

    // Paints the drawn output and every visible control with painter calls,
    // for printing: texts stay texts and lines stay lines.
    void render(QPainter &painter, const PaintScale &scale) const;

    // Run instead of closing when the user closes the window.
    std::function<void()> onClose;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    friend class Surface;
    void paintSurface(QPainter &painter, const QRect &area) const;
    // Sizes the surface for the zoom: a zoomed window scrolls.
    void fitSurface();
    // How far right and down the content reaches, mm.
    QPointF roomNeeded();
    // Takes in a control whose place, size or look changed.
    void noteRoom(Control *control);
    void postSync();
    // Places the window's frame on the rectangle Move asked for, pixels.
    void place();
    void placeWhenFramed();
    // Repaints the part of the surface that an item drawn in this area covers.
    void updateArea(const QRectF &mm);

    QString m_name;
    QWidget *m_surface;
    QScrollArea *m_scroll;
    DisplayList m_drawn;
    std::vector<Control *> m_controls;
    std::vector<Control *> m_pendingSync;
    bool m_syncPosted = false;
    bool m_describedStale = false;
    double m_geometry[4] = {0, 0, 0, 0};
    double m_zoom = 1.0;
    // How far right and down the content reaches, mm: of the controls, as
    // they last told (stale: go through all of them again), and what the
    // surface was last sized for.
    QPointF m_controlsRoom;
    bool m_roomStale = true;
    QPointF m_fittedRoom;
    QRect m_frameWanted;   // where Move put the frame, pixels
    bool m_placing = false; // until the frame's size is known
};

} // namespace tk
