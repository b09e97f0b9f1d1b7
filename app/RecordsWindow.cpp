// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordsWindow.h"
#include "RecordsTable.h"
#include "print/PrintFailure.h"
#include "records/RecordStore.h"
#include "toolkit/DisplayList.h"
#include "toolkit/Platform.h"
#include "toolkit/Printer.h"
#include "toolkit/Units.h"

#include <QAccessible>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QMenuBar>
#include <QPainter>
#include <QSaveFile>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTableView>
#include <QValueAxis>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

const QString kTitle = QStringLiteral("記録");

// The drill's zoom ladder.
constexpr double kZoomSteps[] = {0.5, 0.67, 0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

QString day(const QDateTime &t)
{
    return t.toString(QStringLiteral("yyyy/MM/dd"));
}

} // namespace

RecordsWindow::RecordsWindow(records::RecordStore &store, QWidget *parent)
    : QMainWindow(parent),
      m_store(store),
      m_names(new QComboBox),
      m_levels(new QComboBox),
      m_chart(new QChart),
      m_time(new QLineSeries),
      m_score(new QLineSeries),
      m_axisDate(new QDateTimeAxis),
      m_axisTime(new QValueAxis),
      m_axisScore(new QValueAxis),
      m_summary(new QLabel),
      m_table(new QTableView),
      m_model(new QStandardItemModel(this)),
      m_explanation(new QLabel)
{
    setObjectName(QStringLiteral("RecordsWindow"));
    setWindowTitle(QStringLiteral("記録を見る — 脳のKirimo"));
    m_baseFont = tk::makeFont(tk::kDefaultFontPoints);
    // The menu bar is drawn inside the window rather than by the platform, so it takes the zoomed
    // font that applyZoom sets on it.
    menuBar()->setNativeMenuBar(false);

    // Each command is a member pointer called through a lambda. The lambda copies slot because a
    // structured binding cannot be captured directly before C++20.
    const std::pair<QString, void (RecordsWindow::*)()> commands[] = {
        {QStringLiteral("印刷"), &RecordsWindow::print},
        {QStringLiteral("CSV に書き出す"), &RecordsWindow::exportCsv},
        {QStringLiteral("この子の記録を消す"), &RecordsWindow::removeName},
    };
    for (const auto &[caption, slot] : commands) {
        QAction *a = menuBar()->addAction(caption);
        connect(a, &QAction::triggered, this, [this, slot = slot] { (this->*slot)(); });
    }
    connect(menuBar()->addAction(QStringLiteral("閉じる")), &QAction::triggered, this, &QWidget::close);

    auto *nameLabel = new QLabel(QStringLiteral("名前"));
    nameLabel->setBuddy(m_names);
    m_names->setAccessibleName(QStringLiteral("名前"));
    auto *levelLabel = new QLabel(QStringLiteral("レベル"));
    levelLabel->setBuddy(m_levels);
    m_levels->setAccessibleName(QStringLiteral("レベル"));
    // Each item carries its level as data, so index i holds level i + 1. Both level() and choose
    // rely on this.
    for (int level = 1; level <= 4; ++level)
        m_levels->addItem(QStringLiteral("レベル %1").arg(level), level);
    auto *choice = new QHBoxLayout;
    choice->addWidget(nameLabel);
    choice->addWidget(m_names, 1);
    choice->addSpacing(20);
    choice->addWidget(levelLabel);
    choice->addWidget(m_levels);
    choice->addStretch(2);
    // Both boxes fire while reload and choose fill or set them. m_loading makes showChoice ignore
    // those signals, and choose then redraws once.
    connect(m_names, &QComboBox::currentIndexChanged, this, [this] { showChoice(); });
    connect(m_levels, &QComboBox::currentIndexChanged, this, [this] { showChoice(); });

    m_time->setName(QStringLiteral("1問 計算時間 (sec)"));
    m_time->setPointsVisible(true);
    m_score->setName(QStringLiteral("点数"));
    m_score->setPointsVisible(true);
    m_chart->addSeries(m_time);
    m_chart->addSeries(m_score);
    m_axisDate->setFormat(QStringLiteral("MM/dd"));
    m_axisDate->setTitleText(QStringLiteral("日付"));
    m_axisTime->setTitleText(QStringLiteral("1問 計算時間 (sec)"));
    m_axisTime->setLabelFormat(QStringLiteral("%.1f"));
    m_axisScore->setTitleText(QStringLiteral("点数"));
    // Scores sit on a fixed 0 to 100 axis on the right. The time axis on the left is rescaled by
    // showChoice.
    m_axisScore->setRange(0, 100);
    m_axisScore->setLabelFormat(QStringLiteral("%d"));
    m_chart->addAxis(m_axisDate, Qt::AlignBottom);
    m_chart->addAxis(m_axisTime, Qt::AlignLeft);
    m_chart->addAxis(m_axisScore, Qt::AlignRight);
    m_time->attachAxis(m_axisDate);
    m_time->attachAxis(m_axisTime);
    m_score->attachAxis(m_axisDate);
    m_score->attachAxis(m_axisScore);
    m_chart->legend()->setAlignment(Qt::AlignTop);
    m_chartView = new QChartView(m_chart);
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setMinimumHeight(260);
    m_chartView->setAccessibleName(QStringLiteral("グラフ"));
    m_chartView->setFocusPolicy(Qt::StrongFocus);
    // A scroll area's wheel events arrive at its viewport, so the filter for Ctrl-and-wheel zoom
    // is installed there, on both the chart and the table.
    m_chartView->viewport()->installEventFilter(this);

    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_model->setHorizontalHeaderLabels(Records_Header());
    m_table->setModel(m_model);
    m_table->setAccessibleName(QStringLiteral("記録の表"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->setVisible(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->viewport()->installEventFilter(this);

    m_explanation->setWordWrap(true);
    m_explanation->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_explanation->setText(explanation());

    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->addLayout(choice);
    layout->addWidget(m_chartView, 3);
    layout->addWidget(m_summary);
    layout->addWidget(m_table, 2);
    layout->addWidget(m_explanation);
    setCentralWidget(central);

    const std::pair<QKeySequence, void (RecordsWindow::*)()> zoomKeys[] = {
        {QKeySequence::ZoomIn, &RecordsWindow::zoomIn},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), &RecordsWindow::zoomIn}, // + without Shift
        {QKeySequence::ZoomOut, &RecordsWindow::zoomOut},
        {QKeySequence(Qt::CTRL | Qt::Key_0), &RecordsWindow::zoomReset},
        {QKeySequence::Print, &RecordsWindow::print},
    };
    for (const auto &[keys, slot] : zoomKeys)
        connect(new QShortcut(keys, this), &QShortcut::activated, this, slot);

    resize(960, 760);
    applyZoom();
    reload();
}

RecordsWindow::~RecordsWindow() = default;

QString RecordsWindow::explanation() const
{
    return QStringLiteral("記録は このコンピューターの中だけに保存され、どこにも送られません。保存先: ") +
           QDir::toNativeSeparators(m_store.path()) +
           QStringLiteral("\n1人の記録を消すには、名前を選んで「この子の記録を消す」を選びます。"
                          "すべての記録を消すには、ドリルとこの画面を閉じてから、このファイルを消してください"
                          " (同じ名前で -wal、-shm で終わるファイルがあれば、それも)。");
}

void RecordsWindow::reload()
{
    // The choice is read before the box is cleared. hadChoice is false on the first call and after
    // removeName clears the box, and both cases fall through to the latest sheet.
    const QString wasName = name();
    const int wasLevel = level();
    const bool hadChoice = m_names->count() > 0;
    const QStringList names = m_store.names();
    m_loading = true;
    m_names->clear();
    // Each item shows the display name but keeps the stored name as data, so an empty name can
    // still be found with findData.
    for (const QString &n : names)
        m_names->addItem(Records_NameShown(n), n);
    m_loading = false;
    // The earlier choice is kept only if its name is still in the store. Otherwise the choice
    // falls back as on the first call.
    if (hadChoice && names.contains(wasName)) {
        choose(wasName, wasLevel);
        return;
    }
    // At first, the child and level of the latest sheet.
    if (const std::optional<records::SheetRecord> latest = m_store.latest())
        choose(latest->name, latest->level);
    else
        choose(QString(), 1);
}

void RecordsWindow::choose(const QString &name, int level)
{
    m_loading = true;
    // A null name is looked up as the empty string. If no item matches, the name box keeps its
    // current index.
    const int n = m_names->findData(name.isNull() ? QString(QLatin1String("")) : name);
    if (n >= 0)
        m_names->setCurrentIndex(n);
    // The level is clamped to 1 through 4 before it becomes an index, so level 7 selects index 3,
    // which is level 4.
    m_levels->setCurrentIndex(std::clamp(level, 1, 4) - 1);
    m_loading = false;
    showChoice();
}

QString RecordsWindow::name() const
{
    return m_names->currentIndex() >= 0 ? m_names->currentData().toString() : QString();
}

int RecordsWindow::level() const
{
    return m_levels->currentData().toInt();
}

void RecordsWindow::showChoice()
{
    if (m_loading)
        return;
    m_shown = m_names->count() > 0 ? m_store.records(name(), level()) : QList<records::SheetRecord>();

    QList<QPointF> times;
    QList<QPointF> scores;
    double slowest = 0;
    for (const records::SheetRecord &r : m_shown) {
        // The date axis plots x as milliseconds since the epoch, so each point uses finishedAt in
        // that unit.
        const double x = static_cast<double>(r.finishedAt.toMSecsSinceEpoch());
        times << QPointF(x, r.calcSeconds);
        scores << QPointF(x, r.score);
        slowest = std::max(slowest, r.calcSeconds);
    }
    m_time->replace(times);
    m_score->replace(scores);
    if (m_shown.isEmpty()) {
        // With no records, the date axis shows the seven days up to today's midnight.
        const QDateTime today(QDate::currentDate(), QTime(0, 0));
        m_axisDate->setRange(today.addDays(-7), today);
    } else {
        QDateTime first = m_shown.first().finishedAt;
        QDateTime last = m_shown.last().finishedAt;
        if (first.secsTo(last) < 86400) { // one day at least, so one sheet still shows
            // Each side is padded by 12 hours. A single sheet at 10:00 gives 22:00 the day before
            // to 22:00 that day, a span of 86400 s, which the format below shows with times.
            first = first.addSecs(-43200);
            last = last.addSecs(43200);
        }
        m_axisDate->setRange(first, last);
        // Sheets of a day or two apart by their times, longer spans by date.
        m_axisDate->setFormat(first.secsTo(last) <= 2 * 86400 ? QStringLiteral("MM/dd hh:mm") : QStringLiteral("MM/dd"));
    }
    // The time axis leaves 10% headroom above the slowest sheet and rounds up, so 4.2 s gives 4.62
    // and then 5. With no records, or only zero times, it spans 0 to 10.
    m_axisTime->setRange(0, slowest > 0 ? std::ceil(slowest * 1.1) : 10);
    m_chart->setTitle(m_names->count() > 0 ? Records_NameShown(name()) + QStringLiteral("  レベル %1").arg(level())
                                           : QString());

    // The table is rebuilt from m_shown each time, using the same cell strings as the CSV and the
    // printed page.
    m_model->removeRows(0, m_model->rowCount());
    for (const records::SheetRecord &r : m_shown) {
        QList<QStandardItem *> row;
        for (const QString &cell : Records_Cells(r)) {
            auto *item = new QStandardItem(cell);
            item->setEditable(false);
            row << item;
        }
        m_model->appendRow(row);
    }
    m_table->resizeColumnsToContents();
    m_table->scrollToBottom(); // the latest sheets first in view

    const QString text = summary();
    m_summary->setText(text);
    // The chart's accessible description carries the same summary text, so a screen reader hears
    // what the chart shows.
    m_chartView->setAccessibleDescription(text);
}

QString RecordsWindow::summary() const
{
    // An empty name box means there are no records at all. A chosen name with nothing at this
    // level gets its own message.
    if (m_names->count() == 0)
        return QStringLiteral("まだ記録はありません。");
    const QString who = Records_NameShown(name()) + QStringLiteral("、レベル %1").arg(level());
    if (m_shown.isEmpty())
        return who + QStringLiteral(": このレベルの記録はまだありません。");
    const records::SheetRecord &first = m_shown.first();
    const records::SheetRecord &last = m_shown.last();
    // fastest is the smallest time per problem and best is the highest score over all shown
    // sheets. "First" and "last" follow m_shown's order.
    double fastest = first.calcSeconds;
    int best = first.score;
    for (const records::SheetRecord &r : m_shown) {
        fastest = std::min(fastest, r.calcSeconds);
        best = std::max(best, r.score);
    }
    return who + QStringLiteral(": %1 回 (%2 から %3)。").arg(m_shown.size()).arg(day(first.finishedAt), day(last.finishedAt)) +
           QStringLiteral("1問 計算時間は 最初 %1 秒、最後 %2 秒、いちばん速いとき %3 秒。")
               .arg(tk::PlainText(first.calcSeconds), tk::PlainText(last.calcSeconds), tk::PlainText(fastest)) +
           QStringLiteral("点数は 最初 %1、最後 %2、いちばん高いとき %3。").arg(first.score).arg(last.score).arg(best);
}

void RecordsWindow::exportCsv()
{
    // The suggested name uses the chosen name, or "records" when the name is empty, followed by
    // the level.
    const QString suggested = QDir::homePath() + QLatin1Char('/') + QStringLiteral("kirimo-") +
                              (name().isEmpty() ? QStringLiteral("records") : name()) +
                              QStringLiteral("-level%1.csv").arg(level());
    const QString path = tk::SaveFileName(QStringLiteral("CSV に書き出す"), suggested, QStringLiteral("CSV (*.csv)"));
    if (path.isEmpty())
        return;
    // QSaveFile replaces the target only on commit. A failed open, a short write or a failed
    // commit therefore leaves any existing file untouched, and the checks stop at the first
    // failure.
    QSaveFile file(path);
    // Only the rows on show are exported, meaning one name at one level.
    const QByteArray bytes = Records_Csv(m_shown);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        tk::MsgBox(QStringLiteral("CSV のファイルを書けませんでした。\n") + path + QStringLiteral("\n(") +
                       file.errorString() + QLatin1Char(')'),
                   tk::vbOKOnly, kTitle);
}

void RecordsWindow::removeName()
{
    if (m_names->count() == 0)
        return;
    const QString who = name();
    int count = 0;
    // The count in the question adds up the name's records at all four levels, matching the
    // message's "all levels".
    for (int level = 1; level <= 4; ++level)
        count += static_cast<int>(m_store.records(who, level).size());
    if (!tk::Confirm(QStringLiteral("「%1」の記録を すべてのレベルで %2 件 消します。元には戻せません。よろしいですか？")
                         .arg(Records_NameShown(who))
                         .arg(count),
                     QStringLiteral("この子の記録を消す")))
        return;
    const records::StoreOutcome out = m_store.removeName(who);
    if (!out.ok())
        tk::MsgBox(QStringLiteral("記録を消せませんでした。\n") + out.path + QStringLiteral("\n(") + out.detail +
                       QLatin1Char(')'),
                   tk::vbOKOnly, kTitle);
    // The window reloads even when removal failed. Clearing the box first makes reload drop the
    // old choice.
    m_names->clear(); // the next choice is the latest sheet's
    reload();
}

// -- zoom ---------------------------------------------------------------------

void RecordsWindow::setZoom(double zoom)
{
    // The zoom is held between the ladder's ends, 0.5 and 3.0. A value between steps is kept as it
    // is, and an unchanged value does nothing.
    zoom = std::clamp(zoom, kZoomSteps[0], kZoomSteps[std::size(kZoomSteps) - 1]);
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    applyZoom();
}

void RecordsWindow::zoomIn()
{
    // The first step above the current zoom is taken. The 1e-9 margin stops a zoom equal to a step
    // from matching itself through rounding, and at 3.0 nothing happens.
    for (double step : kZoomSteps)
        if (step > m_zoom + 1e-9) {
            setZoom(step);
            return;
        }
}

void RecordsWindow::zoomOut()
{
    // This mirrors zoomIn, scanning from the top for the first step below the current zoom. At 0.5
    // nothing happens.
    for (auto it = std::rbegin(kZoomSteps); it != std::rend(kZoomSteps); ++it)
        if (*it < m_zoom - 1e-9) {
            setZoom(*it);
            return;
        }
}

void RecordsWindow::applyZoom()
{
    QFont font = m_baseFont;
    // The window font scales in points, and child widgets without a font of their own take it
    // over.
    font.setPointSizeF(m_baseFont.pointSizeF() * m_zoom);
    setFont(font);
    menuBar()->setFont(font);
    // The chart's texts in pixels: they keep their size when the chart is
    // painted onto a printer at another resolution.
    QFont chartFont = m_baseFont;
    // The pixel size is points × zoom × dpi / 72, rounded and at least 1. For example, 10 points
    // at zoom 1.25 on a 96 dpi screen gives 16.67, so 17 px.
    chartFont.setPixelSize(std::max(1, static_cast<int>(std::lround(m_baseFont.pointSizeF() * m_zoom * logicalDpiY() / 72.0))));
    QFont chartTitle = chartFont;
    // The title is bold and a quarter larger in whole pixels, so 17 px becomes 21 px.
    chartTitle.setPixelSize(chartFont.pixelSize() * 5 / 4);
    chartTitle.setBold(true);
    m_chart->setTitleFont(chartTitle);
    m_chart->legend()->setFont(chartFont);
    for (QAbstractAxis *axis : {static_cast<QAbstractAxis *>(m_axisDate), static_cast<QAbstractAxis *>(m_axisTime),
                                static_cast<QAbstractAxis *>(m_axisScore)}) {
        axis->setLabelsFont(chartFont);
        axis->setTitleFont(chartFont);
    }
    m_chartView->setMinimumHeight(static_cast<int>(260 * m_zoom));
    // Table rows take the zoomed font's line height plus 6 px, and the columns are refitted to the
    // new text.
    m_table->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 6);
    m_table->resizeColumnsToContents();
}

bool RecordsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        // Only Ctrl with the wheel zooms. That event is consumed, even with a zero vertical delta,
        // so the view does not also scroll. All other events go on to QMainWindow.
        if (wheel->modifiers() & Qt::ControlModifier) {
            if (wheel->angleDelta().y() > 0)
                zoomIn();
            else if (wheel->angleDelta().y() < 0)
                zoomOut();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// -- printing -------------------------------------------------------------------

void RecordsWindow::print()
{
    // row is captured by reference because paintPage writes the next row into it. The loop prints
    // one page at a time until every shown row is out or a page fails.
    int row = 0;
    bool first = true;
    bool printed = false;
    do {
        const int from = row;
        printed = tk::PrintPainted([&](QPainter &painter, double pxPerMm, const QSizeF &pageMm) {
            paintPage(painter, pxPerMm, pageMm, from, row, first);
        });
        // The chart and summary appear only on the first page. Later pages carry the header line
        // and the table.
        first = false;
    } while (printed && row < m_shown.size());
    // A page the print system cannot take is offered as a PDF, as the drill's is.
    if (printed)
        tk::EndDoc([name = QStringLiteral("Kirimo_records_") + tk::Now().left(10).replace(QLatin1Char('/'), QLatin1Char('-')) +
                           QStringLiteral(".pdf")](const tk::PrintResult &result, const QByteArray &pdf) {
            // The callback gets the print result and the PDF bytes. The offered file name uses
            // tk::Now()'s first ten characters with slashes turned to dashes, since a slash can't
            // be part of a file name.
            Mod_Pub_1::Print_Failed(result, pdf, name);
        });
}

void RecordsWindow::paintPage(QPainter &painter, double pxPerMm, const QSizeF &pageMm, int firstRow, int &nextRow,
                              bool chart)
{
    // mm converts page millimetres into painter units at pxPerMm.
    const auto mm = [pxPerMm](double v) { return v * pxPerMm; };
    // A row is 9 points in millimetres times 1.5 spacing: 9 × 25.4 / 72 = 3.175 mm, so about 4.76
    // mm per row.
    const double lineMm = 9 * 25.4 / 72 * 1.5; // a row of 9-point text
    double y = 1;

    QFont header = m_baseFont;
    header.setPointSizeF(8);
    painter.setFont(header);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(mm(1), mm(y), mm(pageMm.width() - 2), mm(5)), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("脳のKirimo  記録   ") + Records_NameShown(name()) +
                         QStringLiteral("   レベル %1   ").arg(level()) + tk::Now().mid(2, 8));
    y += 6;

    if (chart) {
        // The chart at the size it has on the screen at 100 %, or the page's
        // width when that is narrower.
        const double screenPxPerMm = logicalDpiX() / 25.4 * m_zoom;
        // Dividing the scene's pixels by the screen's pixels per millimetre at the current zoom
        // gives its size at 100%. At 96 dpi, 800 px is about 212 mm, and on a 210 mm page fit is
        // 208 / 211.7, about 0.98, applied to both sides.
        const QRectF source = m_chartView->sceneRect();
        double widthMm = source.width() / screenPxPerMm;
        double heightMm = source.height() / screenPxPerMm;
        const double fit = std::min(1.0, (pageMm.width() - 2) / widthMm);
        widthMm *= fit;
        heightMm *= fit;
        m_chart->scene()->render(&painter, QRectF(mm(1), mm(y), mm(widthMm), mm(heightMm)), source);
        y += heightMm + 2;
        QFont body = m_baseFont;
        body.setPointSizeF(9);
        painter.setFont(body);
        // Three rows of height are set aside for the wrapped summary, and y moves past them
        // however much text it holds.
        painter.drawText(QRectF(mm(1), mm(y), mm(pageMm.width() - 2), mm(3 * lineMm)),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, summary());
        y += 3 * lineMm;
    }

    // The table: the columns as wide as on the screen at 100 %.
    QFont body = m_baseFont;
    body.setPointSizeF(9);
    painter.setFont(body);
    // Paper column widths are the screen widths scaled back to 100%, with at least 12 mm each.
    const double screenPxPerMm = logicalDpiX() / 25.4 * m_zoom;
    QList<double> widths;
    for (int c = 0; c < m_model->columnCount(); ++c)
        widths << std::max(12.0, m_table->columnWidth(c) / screenPxPerMm);
    const auto paintRow = [&](const QStringList &cells, bool bold) {
        QFont f = body;
        f.setBold(bold);
        painter.setFont(f);
        double x = 1;
        // Cells stop at the right edge of the page. The last one is cut to the width that is left,
        // later columns are dropped, and a column without a width gets 20 mm.
        for (int c = 0; c < cells.size() && x < pageMm.width(); ++c) {
            const double w = std::min(widths.value(c, 20.0), pageMm.width() - x);
            painter.drawText(QRectF(mm(x), mm(y), mm(w - 1), mm(lineMm)), Qt::AlignLeft | Qt::AlignVCenter, cells[c]);
            x += w;
        }
        y += lineMm;
    };
    paintRow(Records_Header(), true);
    int row = firstRow;
    // Rows continue while one more whole row fits above the bottom edge.
    for (; row < m_shown.size() && y + lineMm <= pageMm.height(); ++row)
        paintRow(Records_Cells(m_shown[row]), false);
    // At least one row counts as done, so print always moves forward and its loop ends even when
    // no row fits on a page.
    nextRow = std::max(row, firstRow + 1);
}
