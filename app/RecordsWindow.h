// SPDX-License-Identifier: GPL-3.0-or-later
// The records window: for a name and a level chosen above, a chart of the
// time per problem and the score by date, the table of those records beneath,
// and a short explanation of where the records are kept. Its menu prints the
// window at true size, exports the table as CSV and deletes one child's
// records. It zooms like the drill's window (Ctrl and +, -, 0, Ctrl and the wheel).
#pragma once

#include "records/SheetRecord.h"

#include <QList>
#include <QMainWindow>

class QAction;
class QComboBox;
class QLabel;
class QStandardItemModel;
class QTableView;

class QChart;
class QChartView;
class QDateTimeAxis;
class QLineSeries;
class QValueAxis;

namespace records {
class RecordStore;
}

class RecordsWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit RecordsWindow(records::RecordStore &store, QWidget *parent = nullptr);
    ~RecordsWindow() override;

    // Reads the store again: the names, then the records of the choice.
    void reload();
    // Shows the records of one name at one level.
    void choose(const QString &name, int level);
    QString name() const;
    int level() const;
    const QList<records::SheetRecord> &shown() const { return m_shown; }

    // The menu's commands.
    void print();
    void exportCsv();
    void removeName();

    void zoomIn();
    void zoomOut();
    void zoomReset() { setZoom(1.0); }
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }

    // What it shows, for the tests and the screen reader.
    QLineSeries *timeSeries() const { return m_time; }
    QLineSeries *scoreSeries() const { return m_score; }
    QChartView *chartView() const { return m_chartView; }
    QTableView *table() const { return m_table; }
    QComboBox *nameChoice() const { return m_names; }
    QComboBox *levelChoice() const { return m_levels; }
    QString summary() const;
    QString explanation() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showChoice();
    void applyZoom();
    void paintPage(QPainter &painter, double pxPerMm, const QSizeF &pageMm, int firstRow, int &nextRow, bool chart);

    records::RecordStore &m_store;
    QList<records::SheetRecord> m_shown;
    QComboBox *m_names;
    QComboBox *m_levels;
    QChart *m_chart;
    QChartView *m_chartView;
    QLineSeries *m_time;
    QLineSeries *m_score;
    QDateTimeAxis *m_axisDate;
    QValueAxis *m_axisTime;
    QValueAxis *m_axisScore;
    QLabel *m_summary;
    QTableView *m_table;
    QStandardItemModel *m_model;
    QLabel *m_explanation;
    QFont m_baseFont;
    double m_zoom = 1.0;
    bool m_loading = false;
};
