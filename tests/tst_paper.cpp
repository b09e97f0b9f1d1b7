// SPDX-License-Identifier: GPL-3.0-or-later
// The drill's windows are paper whatever the desktop's theme: under a dark
// palette every control and every drawn text resolves to the colours it has
// under a light one, the window looks the same pixel for pixel, and so does
// the printed page.
#include "Drill.h"
#include "app/Application.h"
#include "toolkit/Units.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>

#include <cmath>
#include <map>

namespace {

// Dark schemes as desktops ship them.
QPalette darkPalette(const QColor &window, const QColor &base, const QColor &button)
{
    QPalette p(button, window);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
        p.setColor(role, QColor(238, 238, 238));
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::Light, window.lighter(150));
    p.setColor(QPalette::Mid, window.lighter(120));
    p.setColor(QPalette::Dark, window.darker(150));
    return p;
}

// WCAG's relative luminance and contrast ratio.
double luminance(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr QPalette::ColorRole kRoles[] = {QPalette::WindowText, QPalette::Text,   QPalette::Base,
                                          QPalette::Window,     QPalette::Button, QPalette::ButtonText,
                                          QPalette::Light,      QPalette::Dark,   QPalette::Mid};

// What a drill looks like at one moment: the colours each control's widget
// resolves, the colour of each drawn text and line, the window's pixels and
// the printed page's pixels.
struct Look {
    std::map<QString, QList<QRgb>> colours;
    QList<QRgb> drawn;
    QImage screen;
    QImage page;
    // The texts that are to be read, with the colour they show in and the
    // colour behind them; and those of them set in the system's text colour.
    QList<std::tuple<QString, QColor, QColor>> texts;
    QStringList systemColoured;
};

Look lookOf(Drill &d)
{
    d.form.syncWidgets();
    QCoreApplication::processEvents();
    Look look;
    const QColor sheet = d.form.surface()->palette().color(QPalette::Window);
    for (const tk::Control *c : d.form.controls()) {
        QWidget *w = c->widget();
        if (!w)
            continue;
        const QString key = c->Name() + QString::number(c->Index());
        QList<QRgb> &list = look.colours[key];
        for (QPalette::ColorRole role : kRoles)
            list << w->palette().color(role).rgba();
        if (!w->isVisibleTo(&d.form))
            continue;
        qint64 colour = 0;
        if (auto *label = dynamic_cast<const tk::Label *>(c); label && !label->Caption().isEmpty()) {
            look.texts.append({key, w->palette().color(QPalette::WindowText),
                               label->BackStyle() ? w->palette().color(QPalette::Window) : sheet});
            colour = label->ForeColor();
        } else if (auto *box = dynamic_cast<const tk::TextBox *>(c);
                   box && !box->Text().isEmpty() && box->BackColor() != box->ForeColor()) {
            look.texts.append({key, w->palette().color(QPalette::Text), w->palette().color(QPalette::Base)});
            colour = box->ForeColor();
        } else if (auto *button = dynamic_cast<const tk::OptionButton *>(c)) {
            look.texts.append({key, w->palette().color(QPalette::ButtonText), sheet});
            colour = button->ForeColor();
        }
        if (colour == tk::kWindowText)
            look.systemColoured << key;
    }
    for (const tk::DrawnText &t : d.form.drawn().texts()) {
        look.drawn << tk::toQColor(t.color).rgba();
        look.texts.append({t.text, tk::toQColor(t.color), sheet});
        if (t.color == tk::kWindowText)
            look.systemColoured << t.text;
    }
    for (const tk::DrawnLine &l : d.form.drawn().lines())
        look.drawn << tk::toQColor(l.color).rgba();
    look.screen = d.form.surface()->grab().toImage();

    look.page = QImage(1700, 2300, QImage::Format_RGB32);
    look.page.fill(Qt::white);
    QPainter painter(&look.page);
    const double pxPerMm = 1700 / 210.0;
    d.form.render(painter, tk::PaintScale{pxPerMm, pxPerMm / tk::basePxPerMm()});
    return look;
}

// The same drill, looked at as it starts and when it is finished.
std::pair<Look, Look> drill()
{
    Drill d(11);
    d.form.resize(1000, 1000);
    const Look start = lookOf(d);
    d.choose(3);
    d.finishSheet(6);
    d.form.txtName.setText(QStringLiteral("やまだ はなこ"));
    return {start, lookOf(d)};
}

void compare(const Look &dark, const Look &light)
{
    QVERIFY(!light.colours.empty());
    for (const auto &[key, colours] : light.colours)
        QVERIFY2(dark.colours.at(key) == colours, qPrintable(key));
    QCOMPARE(dark.drawn, light.drawn);
    QCOMPARE(dark.texts, light.texts);
    // What the theme's text colour used to paint keeps a light desktop's
    // contrast: black on white.
    QCOMPARE(dark.systemColoured, light.systemColoured);
    for (const auto &[what, fore, back] : dark.texts)
        if (dark.systemColoured.contains(what))
            QVERIFY2(contrast(fore, back) >= 7, qPrintable(what + QStringLiteral(": %1 on %2").arg(fore.name(), back.name())));
    QCOMPARE(dark.screen, light.screen);
    QCOMPARE(dark.page, light.page);
}

} // namespace

class TestPaper : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Kirimo_Setup();
        // A steady cursor, so that two pictures of a focused box agree.
        QApplication::setCursorFlashTime(0);
        m_light = QApplication::palette();
        QVERIFY(luminance(m_light.color(QPalette::Window)) > luminance(m_light.color(QPalette::WindowText)));
    }
    void cleanup()
    {
        QApplication::setPalette(m_light);
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }

    void darkThemeChangesNothing_data()
    {
        QTest::addColumn<QPalette>("dark");
        QTest::addColumn<bool>("fusionDark");
        QTest::newRow("a darker scheme") << darkPalette(QColor(53, 53, 53), QColor(42, 42, 42), QColor(53, 53, 53))
                                         << false;
        QTest::newRow("Adwaita dark") << darkPalette(QColor(36, 36, 36), QColor(30, 30, 30), QColor(48, 48, 48))
                                      << false;
        QTest::newRow("Fusion's own, darkened") << QPalette() << true;
    }
    void darkThemeChangesNothing()
    {
        QFETCH(QPalette, dark);
        QFETCH(bool, fusionDark);
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        const auto [lightStart, lightEnd] = drill();
        if (fusionDark) {
            // The style's palette with its light and dark sides swapped.
            dark = QApplication::style()->standardPalette();
            for (QPalette::ColorRole role : kRoles) {
                const QColor c = dark.color(role);
                dark.setColor(role, QColor(255 - c.red(), 255 - c.green(), 255 - c.blue()));
            }
        }
        QApplication::setPalette(dark);
        QVERIFY(luminance(QApplication::palette().color(QPalette::Window)) < 0.1);
        const auto [darkStart, darkEnd] = drill();
        compare(darkStart, lightStart);
        compare(darkEnd, lightEnd);
    }

private:
    QPalette m_light;
};

QTEST_MAIN(TestPaper)
#include "tst_paper.moc"
