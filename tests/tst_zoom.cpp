// SPDX-License-Identifier: GPL-3.0-or-later
// Zooming the window: the drill is the same at every zoom, only its pixels grow.
#include "Drill.h"
#include "app/Application.h"
#include "toolkit/Units.h"

#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <map>

using namespace Mod_Pub_1;

namespace {

// Everything a drill shows and keeps, with the pixel place of each control's widget.
struct Outcome {
    QStringList texts; // captions, marks and results
    QList<short> table; // the problem table
    std::map<QString, QRect> widgets;
    std::map<QString, double> fontSizes; // of the widgets, in points
    std::map<QString, QRectF> millimetres;
};

QString key(const tk::Control *c)
{
    return c->Name() + QLatin1Char('(') + QString::number(c->Index()) + QLatin1Char(')');
}

// A level-4 drill with every eighth answer wrong, the corrections and the
// name box, at the zoom given.
Outcome drillAt(double zoom)
{
    Drill d(7);
    d.form.setZoom(zoom);
    d.choose(4);
    d.finishSheet(8);
    QCoreApplication::processEvents();

    Outcome o;
    for (const tk::Control *c : d.form.controls()) {
        if (auto *label = dynamic_cast<const tk::Label *>(c))
            o.texts << key(c) + QLatin1Char('=') + label->Caption() + QLatin1Char('/') +
                           QString::number(label->ForeColor()) + (label->FontUnderline() ? QStringLiteral("_") : QString());
        o.millimetres[key(c)] = QRectF(c->Left(), c->Top(), c->Width(), c->Height());
        if (c->widget() && c->widget()->isVisibleTo(&d.form)) {
            o.widgets[key(c)] = c->widget()->geometry();
            o.fontSizes[key(c)] = c->widget()->font().pointSizeF();
        }
    }
    for (const tk::DrawnText &t : d.form.drawn().texts())
        o.texts << t.text;
    for (int p = 1; p <= 64; ++p)
        for (int c = 0; c <= 8; ++c)
            o.table << d.form.drill.M_[p][c];
    return o;
}

} // namespace

class TestZoom : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Kirimo_Setup(); }

    void wholeDrillIsTheSameAtDoubleSize()
    {
        const Outcome plain = drillAt(1.0);
        const Outcome zoomed = drillAt(2.0);
        QCOMPARE(zoomed.table, plain.table);
        QCOMPARE(zoomed.texts, plain.texts);
        QVERIFY(zoomed.millimetres == plain.millimetres);

        QVERIFY(plain.widgets.size() > 100);
        QCOMPARE(zoomed.widgets.size(), plain.widgets.size());
        for (const auto &[name, rect] : plain.widgets) {
            const QRect z = zoomed.widgets.at(name);
            // Each is rounded to whole pixels on its own: a pixel either way.
            QVERIFY2(std::abs(z.x() - 2 * rect.x()) <= 1 && std::abs(z.y() - 2 * rect.y()) <= 1,
                     qPrintable(name + QStringLiteral(" at %1,%2, was %3,%4")
                                           .arg(z.x()).arg(z.y()).arg(rect.x()).arg(rect.y())));
            QCOMPARE(zoomed.fontSizes.at(name), 2 * plain.fontSizes.at(name));
        }
    }

    void keysAndWheelStepTheZoom_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<QString>("input");
        QTest::addColumn<double>("to");
        QTest::newRow("Ctrl +") << 1.0 << "+" << 1.1;
        QTest::newRow("Ctrl =") << 1.0 << "=" << 1.1;
        QTest::newRow("Ctrl -") << 1.0 << "-" << 0.9;
        QTest::newRow("Ctrl 0") << 2.5 << "0" << 1.0;
        QTest::newRow("between steps") << 1.3 << "+" << 1.5;
        QTest::newRow("at the top") << 3.0 << "+" << 3.0;
        QTest::newRow("at the bottom") << 0.5 << "-" << 0.5;
        QTest::newRow("wheel up") << 1.0 << "wheel+" << 1.1;
        QTest::newRow("wheel down") << 0.5 << "wheel-" << 0.5;
        QTest::newRow("wheel without Ctrl") << 1.0 << "scroll" << 1.0;
    }
    void keysAndWheelStepTheZoom()
    {
        QFETCH(double, from);
        QFETCH(QString, input);
        QFETCH(double, to);
        Drill d;
        d.choose(1);
        d.form.show();
        QVERIFY(QTest::qWaitForWindowActive(&d.form));
        d.form.setZoom(from);
        if (input.startsWith(QLatin1String("wheel")) || input == QLatin1String("scroll")) {
            const int delta = input.endsWith(QLatin1Char('-')) ? -120 : 120;
            const Qt::KeyboardModifiers mods = input == QLatin1String("scroll") ? Qt::NoModifier : Qt::ControlModifier;
            // A real wheel event over a label travels up to the surface; one
            // made here does not travel, so it goes to the surface itself.
            QWidget *target = d.form.surface();
            const QPointF at(2, 2);
            QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, mods,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &wheel);
        } else {
            // Typed into the answer box, where the child's keys go.
            QTest::keyClick(d.form.txtK.lineEdit(), input.at(0).toLatin1(), Qt::ControlModifier);
        }
        QCOMPARE(d.form.zoom(), to);
        QCOMPARE(d.form.txtK.Text(), QString()); // the keys did not reach the answer
    }

    // The level buttons' round indicators grow with the zoom, and come back.
    void levelIndicatorsGrow()
    {
        Drill d;
        QRadioButton *button = d.form.optLevel[2]->button();
        auto indicator = [button] { return button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button); };
        const int plain = indicator();
        d.form.setZoom(2.0);
        QVERIFY(std::abs(indicator() - 2 * plain) <= 1);
        d.form.zoomReset();
        QCOMPARE(indicator(), plain);
    }

    // Zoomed in, the window scrolls over what it showed at 100 %; back at
    // 100 % the surface fits the window again.
    void zoomedSurfaceScrolls()
    {
        Drill d;
        d.form.resize(800, 600);
        d.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d.form));
        QWidget *viewport = d.form.surface()->parentWidget();
        const QSize window = viewport->size();
        d.form.setZoom(2.0);
        QCoreApplication::processEvents();
        QVERIFY(d.form.surface()->width() >= 2 * window.width() - 1);
        QVERIFY(d.form.surface()->height() >= 2 * window.height() - 1);
        d.form.zoomReset();
        QCoreApplication::processEvents();
        QCOMPARE(d.form.surface()->size(), window);
    }

    void contentScrollsIntoView_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<double>("zoom");
        QTest::newRow("scale 4 on a full-HD screen") << QSize(480, 270) << 1.0;
        QTest::newRow("scale 4, zoomed out") << QSize(480, 270) << 0.5;
        QTest::newRow("960x540") << QSize(960, 540) << 1.0;
        QTest::newRow("960x540, zoomed in") << QSize(960, 540) << 3.0;
        QTest::newRow("a large window, zoomed out") << QSize(1400, 1000) << 0.5;
    }
    // Whatever the window is too small for scrolls into view, at every zoom;
    // what fits does not scroll.
    void contentScrollsIntoView()
    {
        QFETCH(QSize, window);
        QFETCH(double, zoom);
        Drill d;
        d.form.resize(window);
        d.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d.form));
        d.choose(4);
        d.finishSheet(9);
        d.form.setZoom(zoom);
        // The controls settle, then the scrolling area follows the surface.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        auto *area = qobject_cast<QScrollArea *>(d.form.centralWidget());
        QVERIFY(area);
        QWidget *surface = d.form.surface();
        QWidget *viewport = area->viewport();
        const auto placeIn = [](QWidget *w, QWidget *in) { return QRect(w->mapTo(in, QPoint(0, 0)), w->size()); };

        // Every control that shows something lies on the surface.
        bool overflows = false;
        for (const tk::Control *c : d.form.controls()) {
            if (!c->widget() || !c->needsRoom())
                continue;
            const QRect r = placeIn(c->widget(), surface);
            QVERIFY2(surface->rect().contains(r), qPrintable(key(c)));
            overflows = overflows || !QRect(QPoint(0, 0), viewport->size()).contains(r);
        }
        QCOMPARE(area->verticalScrollBar()->maximum() > 0 || area->horizontalScrollBar()->maximum() > 0, overflows);

        // The last problem and the name box can be brought into view.
        for (QWidget *w : {static_cast<QWidget *>(d.problem(64).widget()), d.form.txtName.widget()}) {
            const QRect r = placeIn(w, surface);
            area->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 1, r.height() / 2 + 1);
            QVERIFY(viewport->rect().contains(placeIn(w, viewport)));
        }

        // The plain wheel goes past the surface to the scrolling area.
        QScrollBar *bar = area->verticalScrollBar();
        bar->setValue(0);
        const QPointF at(5, 5);
        QWheelEvent overSurface(at, surface->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                                Qt::NoScrollPhase, false);
        QApplication::sendEvent(surface, &overSurface);
        QVERIFY(!overSurface.isAccepted());
        QWheelEvent overViewport(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                                 Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &overViewport);
        QCOMPARE(bar->value() > 0, bar->maximum() > 0);
        QCOMPARE(d.form.zoom(), zoom);
    }

    // A smaller sheet after a larger one: the surface shrinks to it, and
    // still holds all of it.
    void surfaceFollowsTheContentBack()
    {
        Drill d;
        d.form.resize(480, 270);
        d.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d.form));
        const auto settle = [] {
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        };
        const auto lowest = [&d] {
            int bottom = 0;
            for (const tk::Control *c : d.form.controls())
                if (c->widget() && c->needsRoom())
                    bottom = std::max(bottom, c->widget()->mapTo(d.form.surface(), QPoint(0, c->widget()->height())).y());
            return bottom;
        };
        d.choose(4);
        settle();
        const int large = d.form.surface()->height();
        QVERIFY(large >= lowest());
        d.choose(1);
        settle();
        QVERIFY(d.form.surface()->height() < large);
        QVERIFY(d.form.surface()->height() >= lowest());
    }

    // What is printed is painted in millimetres: the window's zoom is not in it.
    void printedPageKeepsItsSize()
    {
        auto page = [](double zoom) {
            Drill d(3);
            d.form.setZoom(zoom);
            d.choose(2);
            QImage image(800, 600, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            d.form.render(painter, tk::PaintScale{2.0, 1.0});
            return image;
        };
        const QImage plain = page(1.0);
        QImage blank(plain.size(), plain.format());
        blank.fill(Qt::white);
        QVERIFY(plain != blank); // the sheet was painted
        QCOMPARE(page(2.5), plain);
    }
};

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
