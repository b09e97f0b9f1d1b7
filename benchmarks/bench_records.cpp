// SPDX-License-Identifier: GPL-3.0-or-later
// What keeping the records costs: saving a finished sheet (and a name typed
// afterwards), and opening the records window on a year of daily sheets, each
// beside a floor, the least work that does the same.
#include "app/Application.h"
#include "app/RecordsWindow.h"
#include "records/RecordStore.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QFile>
#include <QLineSeries>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QValueAxis>

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

records::SheetRecord sheet(int day)
{
    records::SheetRecord r;
    r.finishedAt = QDateTime(QDate(2025, 12, 13), QTime(17, 30)).addDays(day);
    r.level = 2;
    r.problems = 32;
    r.calcSeconds = 4 - day / 200.0;
    r.score = 70 + day % 31;
    r.wrong = day % 5;
    if (r.wrong)
        r.corrSeconds = 3.5;
    r.name = QStringLiteral("たろう");
    return r;
}

// The drill's save: one record in a transaction of its own, synchronised.
void BM_SaveRecord(benchmark::State &state)
{
    QTemporaryDir dir;
    records::RecordStore store(dir.path() + QStringLiteral("/records.sqlite"));
    store.open();
    int day = 0;
    for (auto _ : state) {
        records::SheetRecord r = sheet(day++);
        benchmark::DoNotOptimize(store.add(r));
    }
}
BENCHMARK(BM_SaveRecord);

// The floor: the same values as a line appended to a file and synchronised.
void BM_SaveRecordFloor(benchmark::State &state)
{
    QTemporaryDir dir;
    QFile file(dir.path() + QStringLiteral("/records.txt"));
    file.open(QIODevice::WriteOnly | QIODevice::Append);
    int day = 0;
    for (auto _ : state) {
        const records::SheetRecord r = sheet(day++);
        const QByteArray line = (r.finishedAt.toString(Qt::ISODate) + QStringLiteral(",%1,%2,%3,%4,%5,%6,")
                                                                           .arg(r.level)
                                                                           .arg(r.problems)
                                                                           .arg(r.calcSeconds)
                                                                           .arg(r.score)
                                                                           .arg(r.wrong)
                                                                           .arg(r.corrSeconds.value_or(0)) +
                                 r.name + QLatin1Char('\n'))
                                    .toUtf8();
        file.write(line);
        file.flush();
        ::fsync(file.handle());
    }
}
BENCHMARK(BM_SaveRecordFloor);

// One key typed in the name box: the sheet's name changed.
void BM_TypeNameKey(benchmark::State &state)
{
    QTemporaryDir dir;
    records::RecordStore store(dir.path() + QStringLiteral("/records.sqlite"));
    records::SheetRecord r = sheet(0);
    store.add(r);
    QString name;
    for (auto _ : state) {
        name += QChar(static_cast<char16_t>(0x3042 + name.size() % 40));
        benchmark::DoNotOptimize(store.setName(r.id, name));
    }
}
BENCHMARK(BM_TypeNameKey);

struct Year {
    QTemporaryDir dir;
    QString file = dir.path() + QStringLiteral("/records.sqlite");
    Year()
    {
        records::RecordStore store(file);
        for (int day = 0; day < 365; ++day) {
            records::SheetRecord r = sheet(day);
            store.add(r);
        }
    }
};

// Opening the records window on a year of daily sheets: opening the file,
// reading the records, building the chart and the table, and the first
// paint; the window is closed untimed.
void BM_OpenRecordsWindow(benchmark::State &state)
{
    Year year;
    for (auto _ : state) {
        records::RecordStore store(year.file);
        auto *window = new RecordsWindow(store);
        window->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        delete window;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenRecordsWindow)->Unit(benchmark::kMillisecond);

// The floor: the same points in a chart and the same cells in a table
// widget, shown and painted, with the values already in memory.
void BM_OpenRecordsWindowFloor(benchmark::State &state)
{
    QList<records::SheetRecord> rows;
    for (int day = 0; day < 365; ++day)
        rows << sheet(day);
    for (auto _ : state) {
        auto *window = new QWidget;
        auto *layout = new QVBoxLayout(window);
        auto *chart = new QChart;
        auto *time = new QLineSeries;
        auto *score = new QLineSeries;
        auto *table = new QTableWidget(static_cast<int>(rows.size()), 8);
        for (int i = 0; i < rows.size(); ++i) {
            const records::SheetRecord &r = rows[i];
            const double x = static_cast<double>(r.finishedAt.toMSecsSinceEpoch());
            time->append(x, r.calcSeconds);
            score->append(x, r.score);
            const QString cells[] = {r.finishedAt.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")),
                                     QString::number(r.level), QString::number(r.problems),
                                     QString::number(r.calcSeconds), QString::number(r.score),
                                     QString::number(r.wrong), QString::number(r.corrSeconds.value_or(0)), r.name};
            for (int c = 0; c < 8; ++c)
                table->setItem(i, c, new QTableWidgetItem(cells[c]));
        }
        chart->addSeries(time);
        chart->addSeries(score);
        auto *x = new QDateTimeAxis;
        auto *y1 = new QValueAxis;
        auto *y2 = new QValueAxis;
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y1, Qt::AlignLeft);
        chart->addAxis(y2, Qt::AlignRight);
        time->attachAxis(x);
        time->attachAxis(y1);
        score->attachAxis(x);
        score->attachAxis(y2);
        layout->addWidget(new QChartView(chart));
        layout->addWidget(table);
        window->resize(960, 760);
        window->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        delete window;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenRecordsWindowFloor)->Unit(benchmark::kMillisecond);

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
