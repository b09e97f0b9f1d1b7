// SPDX-License-Identifier: GPL-3.0-or-later
// What the drill records of its finished sheets, through the real main
// window: the values, the name typed into the name box, the sheets that leave
// nothing, and what happens when the records file cannot be used.
#include "Drill.h"
#include "RecordsTesting.h"
#include "app/Application.h"
#include "app/RecordKeeper.h"
#include "app/RecordsWindow.h"
#include "records/RecordStore.h"

#include <QComboBox>
#include <QInputMethodEvent>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>

using namespace Mod_Pub_1;
using records::SheetRecord;

namespace {

// A sheet answered with the given problems wrong at first, the clock at
// `from` on the first Enter and at `to` on the last, and at `corrTo` when
// the corrections end; `now` is the time the results appear.
void play(Drill &d, int level, const QList<int> &wrong, double from, double to, double corrTo, const QString &now)
{
    d.choose(level);
    const int n = d.form.drill.nMondai;
    for (int p = 1; p <= n; ++p) {
        if (p == 1)
            d.h.clock = from;
        if (p == n) {
            d.h.clock = to;
            d.h.now = now;
        }
        wrong.contains(p) ? d.answerWrong() : d.answerRight();
    }
    d.h.clock = corrTo;
    while (d.form.txtK.Visible())
        d.answerRight();
}

// A name as an input method gives it: the whole text committed at once.
void typeName(Drill &d, const QString &text)
{
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(d.form.txtName.lineEdit(), &commit);
}

void eraseName(Drill &d)
{
    QLineEdit *box = d.form.txtName.lineEdit();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
}

int messagesTitled(const Harness &h, const QString &title)
{
    int n = 0;
    for (const Message &m : h.messages)
        n += m.title == title;
    return n;
}

const QString kRecordsTitle = QStringLiteral("記録");

} // namespace

class TestRecording : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Kirimo_Setup(); }

    void finishedSheets_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("wrong");
        QTest::addColumn<bool>("assist");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("corrTo");
        QTest::addColumn<QString>("now");
        QTest::addColumn<bool>("recorded");
        QTest::addColumn<double>("calc");
        QTest::addColumn<int>("score");
        QTest::addColumn<double>("corr"); // -1: none

        QTest::newRow("all right") << 1 << QList<int>{} << false << 36000.0 << 36040.0 << 36040.0
                                   << QStringLiteral("2026/12/13 10:00:40") << true << 2.5 << 100 << -1.0;
        QTest::newRow("one wrong") << 1 << QList<int>{5} << false << 36000.0 << 36030.0 << 36037.5
                                   << QStringLiteral("2026/12/13 10:00:37") << true << 1.88 << 94 << 7.5;
        QTest::newRow("four wrong, level 2") << 2 << QList<int>{1, 8, 20, 32} << false << 50000.0 << 50064.0
                                             << 50074.0 << QStringLiteral("2026/12/13 13:54:34") << true << 2.0 << 88
                                             << 2.5;
        QTest::newRow("level 4, half wrong") << 4 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32}
                                             << false << 1000.0 << 1192.0 << 1200.0
                                             << QStringLiteral("2026/01/02 00:20:00") << true << 3.0 << 50 << 0.25;
        // The clock passes midnight during the sheet: the span runs on
        // through it, and the record carries the new day's date.
        QTest::newRow("midnight") << 1 << QList<int>{16} << false << 86390.0 << 10.0 << 16.0
                                  << QStringLiteral("2026/12/14 00:00:16") << true << 1.25 << 94 << 6.0;
        QTest::newRow("assist mode, all right") << 1 << QList<int>{} << true << 36000.0 << 36040.0 << 36040.0
                                                << QStringLiteral("2026/12/13 10:00:40") << false << 0.0 << 0 << 0.0;
        QTest::newRow("assist mode, wrong answers") << 3 << QList<int>{2} << true << 36000.0 << 36040.0 << 36050.0
                                                    << QStringLiteral("2026/12/13 10:00:50") << false << 0.0 << 0
                                                    << 0.0;
    }
    void finishedSheets()
    {
        QFETCH(int, level);
        QFETCH(QList<int>, wrong);
        QFETCH(bool, assist);
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(double, corrTo);
        QFETCH(QString, now);
        QFETCH(bool, recorded);
        QFETCH(double, calc);
        QFETCH(int, score);
        QFETCH(double, corr);

        RecordsFolder folder;
        Drill d;
        RecordKeeper keeper(d.form);
        if (assist)
            d.form.MnuForm1_Click(0);
        play(d, level, wrong, from, to, corrTo, now);
        QVERIFY(d.form.txtName.Visible()); // the results are shown

        const QList<SheetRecord> rows = folder.read();
        if (!recorded) {
            QVERIFY(rows.isEmpty());
            QCOMPARE(keeper.current(), 0);
            // Typing a name then changes nothing either.
            typeName(d, QStringLiteral("はなこ"));
            QVERIFY(folder.read().isEmpty());
            return;
        }
        QCOMPARE(rows.size(), 1);
        const SheetRecord &r = rows.first();
        QCOMPARE(r.id, keeper.current());
        QCOMPARE(r.finishedAt, QDateTime::fromString(now, QStringLiteral("yyyy/MM/dd hh:mm:ss")));
        QCOMPARE(r.level, level);
        QCOMPARE(r.problems, 16 * level);
        QCOMPARE(r.calcSeconds, calc);
        QCOMPARE(r.score, score);
        QCOMPARE(r.wrong, int(wrong.size()));
        QCOMPARE(r.corrSeconds.has_value(), corr >= 0);
        if (corr >= 0)
            QCOMPARE(*r.corrSeconds, corr);
        QCOMPARE(r.name, QString());
        // The record says what the window shows.
        QVERIFY(d.rem(3).endsWith(QStringLiteral("= ") + tk::PlainText(calc)));
        if (corr >= 0) {
            QCOMPARE(d.rem(1), QStringLiteral("点数 = %1").arg(score));
            QVERIFY(d.rem(4).endsWith(QStringLiteral("= ") + tk::PlainText(corr)));
        }
        QVERIFY(d.h.messages.empty());
    }

    // Only finished sheets leave a record: a sheet left for a new one, or
    // still in its correction round, leaves nothing.
    void unfinishedSheetsLeaveNothing()
    {
        RecordsFolder folder;
        Drill d;
        RecordKeeper keeper(d.form);
        d.choose(2);
        for (int p = 1; p <= 10; ++p)
            d.answerRight();
        d.choose(1); // a new sheet discards this one
        for (int p = 1; p <= 16; ++p)
            p == 3 ? d.answerWrong() : d.answerRight();
        QVERIFY(d.form.txtK.Visible()); // correction round
        QVERIFY(!QFile::exists(folder.file())); // not even an empty file
        d.answerRight();
        QCOMPARE(folder.read().size(), 1);
    }

    void namesAsTyped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("kana") << QStringLiteral("たろう");
        QTest::newRow("quotes and SQL") << QStringLiteral("O'Brien \"Bob\"'); DROP TABLE sheets; --");
        QTest::newRow("comma and percent") << QStringLiteral("山田, 花子 100%");
        QTest::newRow("emoji") << QStringLiteral("ゆい 🌸👧🏽");
        QTest::newRow("blanks kept") << QStringLiteral("  けん  ");
        QTest::newRow("very long") << QString(2000, QChar(0x6f22));
        QTest::newRow("half-width kana") << QStringLiteral("ﾀﾛｳ");
    }
    // A name typed after the results appear, even long after, is the
    // sheet's name; it is shown in the records window exactly as typed.
    void namesAsTyped()
    {
        QFETCH(QString, name);
        RecordsFolder folder;
        Drill d;
        RecordKeeper keeper(d.form);
        play(d, 1, {}, 100, 140, 140, QStringLiteral("2026/12/13 00:02:20"));
        QCOMPARE(folder.read().first().name, QString());
        d.h.clock += 3600; // typed an hour later
        typeName(d, name);
        QCOMPARE(d.form.txtName.Text(), name);
        QCOMPARE(folder.read().first().name, name);

        RecordsWindow window(folder.store());
        QCOMPARE(window.name(), name);
        QCOMPARE(window.nameChoice()->currentText(), name);
        QCOMPARE(window.table()->model()->index(0, 7).data().toString(), name);
        QVERIFY(d.h.messages.empty());
    }

    // The name follows the box while it shows, up to the next sheet; the next
    // sheet's name goes to the next record only.
    void nameUpToTheNextSheet()
    {
        RecordsFolder folder;
        Drill d;
        RecordKeeper keeper(d.form);
        play(d, 1, {2}, 100, 140, 150, QStringLiteral("2026/12/13 00:02:30"));
        typeName(d, QStringLiteral("たろ"));
        typeName(d, QStringLiteral("う"));
        QCOMPARE(folder.read().first().name, QStringLiteral("たろう"));
        eraseName(d);
        QCOMPARE(folder.read().first().name, QString());
        typeName(d, QStringLiteral("じろう"));

        d.choose(1); // empties and hides the box: the name stays
        QCOMPARE(folder.read().first().name, QStringLiteral("じろう"));
        QCOMPARE(keeper.current(), folder.read().first().id);
        play(d, 1, {}, 200, 240, 240, QStringLiteral("2026/12/13 00:04:00"));
        typeName(d, QStringLiteral("さぶろう"));
        const QList<SheetRecord> rows = folder.read();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].name, QStringLiteral("じろう"));
        QCOMPARE(rows[1].name, QStringLiteral("さぶろう"));

        // After a sheet in assist mode, typing renames no record.
        d.form.MnuForm1_Click(0);
        play(d, 1, {}, 300, 340, 340, QStringLiteral("2026/12/13 00:05:40"));
        typeName(d, QStringLiteral("よしこ"));
        QCOMPARE(folder.read(), rows);
    }

    void brokenFile_data()
    {
        QTest::addColumn<QByteArray>("damage"); // what the file is made into
        QTest::newRow("text, not a database") << QByteArray("These are not the records you are looking for.\n");
        QTest::newRow("damaged pages") << QByteArray("pages");
        QTest::newRow("header only") << QByteArray("SQLite format 3\0garbage", 23);
    }
    // A records file that cannot be read is moved aside, byte for byte; the
    // user is told once, with where it went; a new file takes the records.
    void brokenFile()
    {
        QFETCH(QByteArray, damage);
        RecordsFolder folder;
        QByteArray bytes = damage;
        if (damage == "pages") {
            // A real file with records, then its pages overwritten.
            {
                records::RecordStore store(folder.file());
                for (int i = 0; i < 50; ++i) {
                    SheetRecord r{0, QDateTime(QDate(2026, 1, 1), QTime(10, 0)).addDays(i), 1, 16, 2.5, 100, 0,
                                  std::nullopt, QString(300, QLatin1Char('x'))};
                    QVERIFY(store.add(r).ok());
                }
            }
            QFile f(folder.file());
            QVERIFY(f.open(QIODevice::ReadWrite));
            bytes = f.readAll();
            QVERIFY(bytes.size() > 3 * 4096);
            bytes.replace(4096, 2 * 4096, QByteArray(2 * 4096, '\xA5'));
            f.seek(0);
            f.write(bytes);
        } else {
            QDir().mkpath(folder.folder());
            QFile f(folder.file());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }

        Drill d;
        RecordKeeper keeper(d.form);
        play(d, 1, {}, 100, 140, 140, QStringLiteral("2026/12/13 00:02:20"));
        typeName(d, QStringLiteral("なまえ"));
        play(d, 2, {3}, 200, 280, 290, QStringLiteral("2026/12/13 00:04:50"));

        QCOMPARE(messagesTitled(d.h, kRecordsTitle), 1);
        const QStringList aside = QDir(folder.folder())
                                      .entryList({QStringLiteral("records-broken-*.sqlite")}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QVERIFY(d.h.messages.front().text.contains(aside.first()));
        QFile kept(folder.folder() + QLatin1Char('/') + aside.first());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), bytes);

        const QList<SheetRecord> rows = folder.read();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].name, QStringLiteral("なまえ"));
        QCOMPARE(rows[1].level, 2);
        records::RecordStore reopened(folder.file());
        QCOMPARE(reopened.schemaVersion(), records::RecordStore::kSchemaVersion);
    }

    // Without the records module the drill says so once and goes on.
    void withoutTheModule()
    {
        QTemporaryDir data;
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        Records_SetApi(nullptr); // nothing beside this test to load
        Drill d;
        RecordKeeper keeper(d.form);
        play(d, 1, {}, 100, 140, 140, QStringLiteral("2026/12/13 00:02:20"));
        typeName(d, QStringLiteral("たろう"));
        play(d, 1, {2}, 200, 240, 250, QStringLiteral("2026/12/13 00:04:10"));
        QCOMPARE(messagesTitled(d.h, kRecordsTitle), 1);
        QVERIFY(d.h.messages.front().text.contains(QStringLiteral("kirimo_records")));
        QCOMPARE(d.rem(1), QStringLiteral("点数 = 94"));
        QVERIFY(QDir(data.path()).isEmpty());
    }

    // A folder that cannot be written: one message, and the drill goes on.
    void readOnlyFolder()
    {
        if (!canMount())
            QSKIP("mounting a read-only folder needs root");
        RecordsFolder folder;
        SmallMount mount(folder.folder(), "size=1m,mode=0755");
        QVERIFY(mount.mounted);
        QVERIFY(mount.remountReadOnly());

        Drill d;
        RecordKeeper keeper(d.form);
        play(d, 1, {4}, 100, 140, 150, QStringLiteral("2026/12/13 00:02:30"));
        QCOMPARE(d.rem(1), QStringLiteral("点数 = 94"));
        QCOMPARE(messagesTitled(d.h, kRecordsTitle), 1);
        QVERIFY(d.h.messages.front().text.contains(folder.file()));
        typeName(d, QStringLiteral("たろう"));
        play(d, 2, {}, 200, 264, 264, QStringLiteral("2026/12/13 00:04:24"));
        QCOMPARE(messagesTitled(d.h, kRecordsTitle), 1); // told once
        QCOMPARE(d.form.drill.nMondai, short(32));
        QCOMPARE(d.rem(1), QStringLiteral("全問 正解"));
        QCOMPARE(d.h.ends, 0);
        QVERIFY(!QFile::exists(folder.file()));
    }

    // A full disk: the records written before stay whole, the user is told
    // once, the drill goes on, and records are kept again once there is room.
    void fullDisk()
    {
        if (!canMount())
            QSKIP("mounting a small file system needs root");
        RecordsFolder folder;
        SmallMount mount(folder.folder(), "size=256k,mode=0755");
        QVERIFY(mount.mounted);

        Drill d;
        RecordKeeper keeper(d.form);
        play(d, 1, {}, 100, 140, 140, QStringLiteral("2026/12/13 00:02:20"));
        typeName(d, QStringLiteral("まえ"));
        QCOMPARE(folder.read().size(), 1);

        // Fill the rest of the disk.
        QFile filler(folder.folder() + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();

        for (int sheet = 0; sheet < 3; ++sheet)
            play(d, 1, {2}, 200, 240, 250, QStringLiteral("2026/12/13 00:04:10"));
        typeName(d, QString(3000, QLatin1Char('n')));
        QCOMPARE(messagesTitled(d.h, kRecordsTitle), 1);
        QCOMPARE(d.rem(1), QStringLiteral("点数 = 94"));
        QCOMPARE(d.h.ends, 0);

        QVERIFY(QFile::remove(filler.fileName()));
        play(d, 3, {}, 300, 396, 396, QStringLiteral("2026/12/13 00:06:36"));
        const QList<SheetRecord> rows = folder.read();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].name, QStringLiteral("まえ"));
        QCOMPARE(rows[1].level, 3);
        QCOMPARE(messagesTitled(d.h, kRecordsTitle), 1);

        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        {
            db.setDatabaseName(folder.file());
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("ok"));
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
    }
};

QTEST_MAIN(TestRecording)
#include "tst_recording.moc"
