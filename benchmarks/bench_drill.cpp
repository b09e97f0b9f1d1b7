// SPDX-License-Identifier: GPL-3.0-or-later
// What the drill costs at its busiest moments, each beside a floor: the least
// Qt work that makes the same change on the screen, measured in the same run.
#include "app/Application.h"
#include "app/Form1.h"
#include "toolkit/Printer.h"
#include "toolkit/Units.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace Mod_Pub_1;

namespace {

void answer(Form1 &form, int value)
{
    form.txtK.lineEdit()->setText(QString::number(value));
    QTest::keyClick(form.txtK.lineEdit(), Qt::Key_Return);
}

// The rest of the event loop's turn, untimed: it paints what the step left
// dirty, as the drill's window does before the child's next key.
void finishTurn(benchmark::State &state)
{
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
}

std::unique_ptr<Form1> loadedForm()
{
    auto form = std::make_unique<Form1>();
    form->Form_Load();
    QCoreApplication::processEvents();
    return form;
}

// A window of bare labels and a line edit, as the floors use.
struct BareWindow {
    QWidget window;
    std::vector<QLabel *> labels;
    QLineEdit *edit;
    std::vector<QLineF> lines;
    explicit BareWindow(int count)
    {
        window.resize(1200, 900);
        for (int i = 0; i < count; ++i) {
            auto *l = new QLabel(&window);
            l->setFont(tk::makeFont(15));
            l->move(20 + (i % 4) * 180, 200 + (i / 4) * 30);
            labels.push_back(l);
        }
        edit = new QLineEdit(&window);
        window.show();
        QCoreApplication::processEvents();
    }
};

void setColour(QLabel *label, const QColor &colour)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

// One Enter in the calculation round.
void BM_Enter(benchmark::State &state)
{
    auto form = loadedForm();
    form->optLevel[4]->button()->click();
    for (auto _ : state) {
        if (form->drill.nCalc >= form->drill.nMondai - 1) {
            state.PauseTiming();
            form->optLevel[4]->button()->click();
            state.ResumeTiming();
        }
        answer(*form, form->drill.M_[form->drill.iM][4]);
        form->syncWidgets(); // the widgets' changes, which the event loop would make next
        finishTurn(state);
    }
}
BENCHMARK(BM_Enter);

// The same screen change with bare widgets: 5 captions, 8 colours, a line edit moved.
void BM_EnterFloor(benchmark::State &state)
{
    BareWindow w(64);
    int i = 0;
    for (auto _ : state) {
        const QString text = QStringLiteral("%1 ＋ 7 ＝").arg(i % 90);
        w.labels[i % 64]->setText(text + QStringLiteral("9"));
        w.labels[0]->setText(QString());
        w.labels[0]->setText(text);
        w.labels[1]->setText(QStringLiteral("iM = %1").arg(i));
        w.labels[2]->setText(QStringLiteral("nCalc = %1").arg(i));
        for (int c = 0; c < 8; ++c)
            setColour(w.labels[(i + c) % 64], (i + c) % 2 ? Qt::red : Qt::black);
        w.edit->move(100 + i % 50, 40);
        ++i;
        finishTurn(state);
    }
}
BENCHMARK(BM_EnterFloor);

void BM_MondaiMake(benchmark::State &state)
{
    auto form = loadedForm();
    form->optLevel[4]->button()->click();
    for (auto _ : state) {
        form->Mondai_Make(4);
        form->syncWidgets(); // the widgets' changes, which the event loop would make next
        finishTurn(state);
    }
}
BENCHMARK(BM_MondaiMake);

// 64 captions and 22 lines.
void BM_MondaiMakeFloor(benchmark::State &state)
{
    BareWindow w(64);
    int n = 0;
    for (auto _ : state) {
        for (int i = 0; i < 64; ++i)
            w.labels[i]->setText(QStringLiteral("%1 ＋ %2 ＝").arg((i + n) % 90).arg(i % 9));
        w.lines.clear();
        for (int i = 0; i < 22; ++i)
            w.lines.emplace_back(10, 50 + i * 8, 198, 50 + i * 8);
        w.window.update();
        ++n;
        finishTurn(state);
    }
}
BENCHMARK(BM_MondaiMakeFloor);

// The whole main window with a level-4 sheet and the assist listing, into an image.
void BM_PaintWindow(benchmark::State &state)
{
    auto form = loadedForm();
    form->AssistMode = True;
    form->optLevel[4]->button()->click();
    form->AssistMode = False;
    QCoreApplication::processEvents();
    QImage image(form->size(), QImage::Format_RGB32);
    for (auto _ : state)
        form->QWidget::render(&image);
}
BENCHMARK(BM_PaintWindow);

// The same number of bare labels and lines, painted the same way.
void BM_PaintFloor(benchmark::State &state)
{
    auto form = loadedForm();
    form->AssistMode = True;
    form->optLevel[4]->button()->click();
    form->AssistMode = False;
    QCoreApplication::processEvents();
    const std::vector<tk::DrawnText> texts = form->drawn().texts();
    const std::vector<tk::DrawnLine> lines = form->drawn().lines();
    const double s = tk::basePxPerMm();

    // Labels for the problem labels, and a plain widget that draws the rest.
    class Plain : public QWidget
    {
    public:
        std::vector<std::pair<QPointF, QString>> texts;
        std::vector<QLineF> lines;
        void paintEvent(QPaintEvent *) override
        {
            QPainter p(this);
            p.setFont(tk::makeFont(10));
            for (const QLineF &l : lines)
                p.drawLine(l);
            for (const auto &t : texts)
                p.drawText(t.first, t.second);
        }
    } plain;
    plain.resize(form->size());
    for (const tk::DrawnText &t : texts)
        plain.texts.emplace_back(QPointF(t.x * s, t.y * s + 12), t.text);
    for (const tk::DrawnLine &l : lines)
        plain.lines.emplace_back(l.x1 * s, l.y1 * s, l.x2 * s, l.y2 * s);
    for (int i = 1; i <= 64; ++i) {
        auto *label = new QLabel(form->lblM[i]->Caption(), &plain);
        label->setFont(tk::makeFont(15));
        label->move(form->lblM[i]->widget()->pos());
    }
    QImage image(form->size(), QImage::Format_RGB32);
    for (auto _ : state)
        plain.render(&image);
}
BENCHMARK(BM_PaintFloor);

void BM_PrintPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    tk::setPrintToFile(dir.filePath(QStringLiteral("page.pdf")));
    auto form = loadedForm();
    form->optLevel[4]->button()->click();
    for (auto _ : state) {
        tk::PrintForm(*form);
        tk::EndDoc();
    }
    tk::setPrintToFile(QString());
}
BENCHMARK(BM_PrintPdf);

// The same texts and lines into a PDF with plain painter calls.
void BM_PrintFloor(benchmark::State &state)
{
    QTemporaryDir dir;
    auto form = loadedForm();
    form->optLevel[4]->button()->click();
    std::vector<std::pair<QPointF, QString>> texts;
    for (const auto &c : form->controls())
        if (auto *l = dynamic_cast<tk::Label *>(c); l && l->Visible() && !l->Caption().isEmpty())
            texts.emplace_back(QPointF(l->Left(), l->Top()), l->Caption());
    const std::vector<tk::DrawnLine> lines = form->drawn().lines();
    for (auto _ : state) {
        QPdfWriter pdf(dir.filePath(QStringLiteral("floor.pdf")));
        pdf.setResolution(1200);
        QPainter p(&pdf);
        const double s = 1200 / 25.4;
        p.setFont(tk::makeFont(15));
        for (const tk::DrawnLine &l : lines)
            p.drawLine(QLineF(l.x1 * s, l.y1 * s, l.x2 * s, l.y2 * s));
        for (const auto &t : texts)
            p.drawText(t.first * s, t.second);
    }
}
BENCHMARK(BM_PrintFloor);

// A whole level-4 drill with 8 corrections, Enter by Enter.
void BM_WholeDrill(benchmark::State &state)
{
    auto form = loadedForm();
    for (auto _ : state) {
        form->optLevel[4]->button()->click();
        for (int p = 1; p <= 64; ++p)
            answer(*form, form->drill.M_[p][4] + (p % 8 == 0 ? 1 : 0));
        while (form->txtK.Visible())
            answer(*form, form->drill.M_[form->drill.iM][4]);
    }
}
BENCHMARK(BM_WholeDrill);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Kirimo_Setup();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
