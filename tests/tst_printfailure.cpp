// SPDX-License-Identifier: GPL-3.0-or-later
// A page that cannot be printed: what the user is told, the PDF offered in
// its place (through the stood-in question and save dialog), and the print
// server that is absent or never answers, which costs a message rather than
// a window that stops answering.
#include "Drill.h"
#include "app/Application.h"
#include "print/PrintFailure.h"
#include "app/Form_Read_Me.h"
#include "toolkit/Printer.h"

#include <QAction>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <optional>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Mod_Pub_1;
using tk::PrintError;

namespace {

QString pdfText(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    // Spaces are removed from the extracted text, so comparisons ignore how pdftotext spaces out
    // words.
    return QString::fromUtf8(p.readAllStandardOutput()).remove(QLatin1Char(' '));
}

// A print server's socket that takes connections and never answers: it
// listens, and nobody reads what comes.
struct MuteServer {
    // -1 when the socket could not be made; the test checks this before relying on the server.
    int fd = -1;
    explicit MuteServer(const QString &path)
    {
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        const QByteArray p = path.toLocal8Bit();
        // A path too long for sun_path leaves fd at -1. The address was zero-filled, and the
        // length check leaves room for a terminating zero, so the copied path is always
        // terminated.
        if (size_t(p.size()) >= sizeof addr.sun_path)
            return;
        std::copy(p.begin(), p.end(), addr.sun_path);
        fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // The socket listens with a backlog of 16 and never accepts, so a client's connection is
        // queued but gets no reply. If bind or listen fails, the socket is closed and fd is reset.
        if (fd >= 0 && (::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0)) {
            ::close(fd);
            fd = -1;
        }
    }
    ~MuteServer()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Stands in for the question and the save dialog, and remembers them.
struct Offer {
    QStringList questions;
    QStringList proposed;
    bool accept = true;
    QString saveAs; // empty: the dialog is cancelled

    Offer()
    {
        // Replaces the yes/no question with one that records the text, requires both button labels
        // to be non-empty, and answers with `accept`.
        tk::hooks().ask = [this](const QString &text, const QString &, const QString &yes, const QString &no) {
            questions << text;
            // QVERIFY returns from the function it is in, so it is wrapped in a void lambda; the
            // hook itself must return a bool.
            [&] { QVERIFY(!yes.isEmpty() && !no.isEmpty()); }();
            return accept;
        };
        // Replaces the save dialog with one that records the proposed path, requires a PDF filter,
        // and returns saveAs.
        tk::hooks().saveFileName = [this](const QString &, const QString &path, const QString &filter) {
            proposed << path;
            [&] { QVERIFY(filter.contains(QLatin1String("*.pdf"))); }();
            return saveAs;
        };
    }
};

// Keeps a timer ticking on the event thread and records the longest gap.
struct Liveness {
    QTimer timer;
    QElapsedTimer since;
    qint64 longest = 0;
    Liveness()
    {
        since.start();
        // Each 20 ms timeout stores the time since the previous one, keeping the largest gap. A
        // blocked event loop shows up as a long gap.
        QObject::connect(&timer, &QTimer::timeout, [this] { longest = std::max(longest, since.restart()); });
        timer.start(20);
    }
};

} // namespace

class TestPrintFailure : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Kirimo_Setup();
        // A home of its own, with a documents folder, for the offered file.
        QVERIFY(m_home.isValid());
        // HOME points at a temporary folder, and XDG_CONFIG_HOME is unset, so the documents
        // location is taken from it. The Documents folder is created so the offer has a place to
        // propose.
        qputenv("HOME", m_home.path().toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
        QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("Documents")));
    }
    void cleanup()
    {
        tk::setPrintToFile(QString());
        // Drops the server override so later tests do not reach the fake socket.
        qunsetenv("CUPS_SERVER");
    }

    void toldWhatHappened_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("printer");
        QTest::addColumn<QString>("said");
        QTest::newRow("no print server") << int(PrintError::NoServer) << QString() << "プリントサーバー）に つながりません";
        QTest::newRow("no printer") << int(PrintError::NoPrinter) << QString() << "プリンターが 設定されていません";
        QTest::newRow("no such printer") << int(PrintError::NoSuchPrinter) << "Q2" << "プリンター「Q2」が 見つかりません";
        QTest::newRow("refused") << int(PrintError::Refused) << "Q3" << "「Q3」が 今は 印刷を 受け付けていません";
        QTest::newRow("no answer") << int(PrintError::NoAnswer) << QString() << "5 秒 待っても 答えません";
        // For any other error, the message carries the detail given with the error, here "out of
        // paper".
        QTest::newRow("anything else") << int(PrintError::Failed) << "Q4" << "印刷を 断りました。\n（out of paper）";
    }
    // Told in plain words, offered the PDF in the documents folder, and the
    // very page written where the user chose.
    void toldWhatHappened()
    {
        QFETCH(int, error);
        QFETCH(QString, printer);
        QFETCH(QString, said);
        Harness h;
        Offer offer;
        QTemporaryDir dir;
        offer.saveAs = dir.filePath(QStringLiteral("kept.pdf"));
        const QByteArray pdf("%PDF-1.4 a page\n");
        // The error, printer name and detail go in together with the page bytes and a suggested
        // file name. The saved file must hold exactly those bytes.
        Print_Failed({PrintError(error), printer, QStringLiteral("out of paper")}, pdf, QStringLiteral("page.pdf"));
        QCOMPARE(offer.questions.size(), 1);
        QVERIFY2(offer.questions[0].startsWith(QStringLiteral("印刷できませんでした。")), qPrintable(offer.questions[0]));
        QVERIFY2(offer.questions[0].contains(said), qPrintable(offer.questions[0]));
        QVERIFY(offer.questions[0].contains(QStringLiteral("PDF")));
        // The proposed path is the suggested name inside the Documents folder under the test's
        // HOME.
        QCOMPARE(offer.proposed, QStringList(m_home.filePath(QStringLiteral("Documents/page.pdf"))));
        QFile kept(offer.saveAs);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), pdf);
        QVERIFY(h.messages.empty());
    }

    void offerDeclinedOrCancelled_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("saveAs");
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<int>("errors");
        // Declining shows no dialog. Cancelling shows the dialog and writes nothing. A missing
        // folder shows the dialog, then one critical message. In every case the folder is left
        // with no files.
        QTest::newRow("declined") << false << "kept.pdf" << 0 << 0;
        QTest::newRow("dialog cancelled") << true << QString() << 1 << 0;
        QTest::newRow("folder that does not exist") << true << "no-such-folder/kept.pdf" << 1 << 1;
    }
    void offerDeclinedOrCancelled()
    {
        QFETCH(bool, accept);
        QFETCH(QString, saveAs);
        QFETCH(int, dialogs);
        QFETCH(int, errors);
        Harness h;
        Offer offer;
        QTemporaryDir dir;
        offer.accept = accept;
        offer.saveAs = saveAs.isEmpty() ? QString() : dir.filePath(saveAs);
        Print_Failed({PrintError::NoPrinter, QString(), QString()}, "%PDF", QStringLiteral("page.pdf"));
        QCOMPARE(offer.proposed.size(), dialogs);
        QCOMPARE(int(h.messages.size()), errors);
        if (errors)
            QCOMPARE(h.messages[0].style, int(tk::vbCritical));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }

    void printedPageIsNotOffered()
    {
        Harness h;
        Offer offer;
        // When the error is None, the page was printed, so nothing is asked or offered.
        Print_Failed({PrintError::None, QStringLiteral("Q"), QString()}, "%PDF", QStringLiteral("page.pdf"));
        QVERIFY(offer.questions.isEmpty() && offer.proposed.isEmpty());
    }

    void fileNameHoldsDateAndLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("readMe");
        QTest::addColumn<QString>("name");
        // The date part comes from the given time with slashes turned to dashes. A chosen level
        // adds _levelN, and the explanation window adds _Read_Me in place of the level, even
        // though level 2 was chosen.
        QTest::newRow("before a level") << 0 << false << "Kirimo_2026-01-31.pdf";
        QTest::newRow("level 1") << 1 << false << "Kirimo_2026-01-31_level1.pdf";
        QTest::newRow("level 4") << 4 << false << "Kirimo_2026-01-31_level4.pdf";
        QTest::newRow("explanation") << 2 << true << "Kirimo_2026-01-31_Read_Me.pdf";
    }
    void fileNameHoldsDateAndLevel()
    {
        QFETCH(int, level);
        QFETCH(bool, readMe);
        QFETCH(QString, name);
        Drill d;
        if (level)
            d.choose(level);
        const tk::Form *form = &d.form;
        if (readMe) {
            d.form.MnuForm1.action(6)->trigger();
            form = d.form.ReadMeForm.data();
        }
        QCOMPARE(Pdf_File_Name(*form, QStringLiteral("2026/01/31 23:59:59")), name);
        // Closes the explanation window again so it does not outlive the test.
        if (readMe)
            d.form.ReadMeForm->mnu_Form_Read_Me.action(1)->trigger();
    }

    void serverThatCannotBeReached_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::addColumn<int>("error");
        QTest::newRow("nothing listens") << false << int(PrintError::NoServer);
        QTest::newRow("accepts and never answers") << true << int(PrintError::NoAnswer);
    }
    // Through the print menu, with the print server's socket where nothing
    // or a mute server listens: the menu returns at once, the window keeps
    // answering, and the page is explained and offered, and written.
    void serverThatCannotBeReached()
    {
        QFETCH(bool, listening);
        QFETCH(int, error);
        QTemporaryDir dir;
        const QString socket = dir.filePath(QStringLiteral("cups.sock"));
        // Only the listening row creates the mute server. In the other row the socket path does
        // not exist, so nothing answers a connection to it.
        std::optional<MuteServer> mute;
        if (listening) {
            mute.emplace(socket);
            QVERIFY(mute->fd >= 0);
        }
        // The print code is pointed at this socket through CUPS_SERVER.
        qputenv("CUPS_SERVER", socket.toLocal8Bit());

        Drill d;
        Offer offer;
        offer.saveAs = dir.filePath(QStringLiteral("kept.pdf"));
        d.choose(2);
        Liveness live;
        QElapsedTimer menu;
        menu.start();
        d.form.MnuForm1.action(4)->trigger();
        // The menu command must return within 2 seconds, without waiting out the print.
        QVERIFY(menu.elapsed() < 2000);
        // Polls, processing events, until the question appears, for up to the print timeout plus 5
        // seconds. The event processing is also what lets Liveness's timer tick.
        QTRY_COMPARE_WITH_TIMEOUT(offer.questions.size(), 1, tk::kPrintTimeoutMs + 5000);
        // No gap in the event loop may reach 2 seconds while the failure is pending.
        QVERIFY2(live.longest < 2000, qPrintable(QString::number(live.longest)));
        // The question is the failure text for the row's error, followed by the sentence offering
        // a PDF.
        QCOMPARE(offer.questions[0], Print_Failure_Text({PrintError(error), QString(), QString()}) +
                                         QStringLiteral("\n\nこのページを PDF ファイルとして 保存できます。"));
        QVERIFY(offer.proposed[0].endsWith(QStringLiteral("_level2.pdf")));
        const QString text = pdfText(offer.saveAs);
        QVERIFY2(text.contains(QStringLiteral("Kirimo_7_5")), qPrintable(text));
        // The saved PDF holds the window's page, checked by its header and by the text of the
        // first problem with its spaces removed.
        QVERIFY(text.contains(QString(d.form.drill.MS_[1][0]).remove(QLatin1Char(' '))));
        // And the drill goes on.
        d.answerRight();
        QCOMPARE(d.form.drill.iM, short(2));
    }

private:
    QTemporaryDir m_home;
};

QTEST_MAIN(TestPrintFailure)
#include "tst_printfailure.moc"
