// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the window: the header, what is hidden while printing, and the
// page itself, read back from a PDF file with poppler's pdftotext.
#include "Drill.h"
#include "app/Application.h"
#include "toolkit/Printer.h"
#include "print/PrintPage.h"
#include "app/Form_Read_Me.h"

#include <QAction>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Mod_Pub_1;

namespace {

// One word as pdftotext's bounding-box output reports it, with its box in PDF points.
struct Word {
    QString text;
    double xMin, yMin, xMax, yMax; // points
};

// Every word on the first page, with its box. Japanese text comes in pieces.
QList<Word> pdfWords(const QString &pdf)
{
    QProcess p;
    // -bbox makes pdftotext write each word in an HTML-like element with its box, and "-" sends
    // that output to stdout. The call waits up to 30 seconds. If the tool is absent, the output is
    // empty and no words are returned.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    // Built once and reused. The regex takes only the four coordinates and the element's text, and
    // "&amp;" is the only entity turned back into a character.
    static const QRegularExpression re(QString::fromLatin1(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<Word> words;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(5).replace(QStringLiteral("&amp;"), QStringLiteral("&")), m.captured(1).toDouble(),
                         m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

QString allText(const QList<Word> &words)
{
    QStringList t;
    for (const Word &w : words)
        t << w.text;
    // Words are joined with no separator, so searches must leave out the spaces: "点数 = 97" on the
    // window is looked for as "点数=97".
    return t.join(QString()); // Japanese lines come split into pieces
}

// Where the window's corner lands on the page, in mm.
QPointF printableCorner()
{
    // A fresh PDF printer with its default page layout. The top-left corner of its paint rect, in
    // mm, is the origin the tests add window coordinates to.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    return printer.pageLayout().paintRect(QPageLayout::Millimeter).topLeft();
}

// 72 points per inch over 25.4 mm per inch, about 2.835 points per mm.
constexpr double kPtPerMm = 72.0 / 25.4;

// Returns the texts drawn from index `from` onward. Given the count taken just before printing,
// that is only what the print step added.
QStringList headerTexts(const tk::Form &form, size_t from)
{
    QStringList t;
    for (size_t i = from; i < form.drawn().texts().size(); ++i)
        t << form.drawn().texts()[i].text;
    return t;
}

} // namespace

class TestPrint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Kirimo_Setup(); }
    // Clears the print-to-file path after each test so the next test does not inherit another
    // test's PDF target.
    void cleanup() { tk::setPrintToFile(QString()); }

    void headerAndRestoring_data()
    {
        QTest::addColumn<bool>("assist");
        QTest::newRow("printing") << false;
        // The assist-mode row first triggers the menu's action 0. In that mode printing becomes a
        // wait, and no PDF is written.
        QTest::newRow("assist mode: a wait instead") << true;
    }
    void headerAndRestoring()
    {
        QFETCH(bool, assist);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
        tk::setPrintToFile(pdf);
        Drill d;
        // A fixed "now" makes the date at the end of the header predictable as "25/05/01".
        d.h.now = QStringLiteral("2025/05/01 09:30:00");
        if (assist)
            d.form.MnuForm1.action(0)->trigger();
        d.choose(1);
        // Texts drawn before printing are counted so that the header can be picked out as what
        // comes after them.
        const size_t before = d.form.drawn().texts().size();

        bool markHiddenDuringWait = true, linesShownDuringWait = true;
        // Runs on each yield of the wait. It records whether the mark stayed hidden and both lines
        // stayed shown throughout. It also advances the stood-in clock by one, which is what lets
        // the wait end.
        d.h.onYield = [&](int) {
            markHiddenDuringWait = markHiddenDuringWait && !d.form.lblZW.Visible();
            linesShownDuringWait = linesShownDuringWait && d.form.Line1.Visible() && d.form.Line2.Visible();
            d.h.clock += 1;
        };
        // Action 4 of the main menu is the print command in these tests.
        d.form.MnuForm1.action(4)->trigger();

        QCOMPARE(headerTexts(d.form, before),
                 (QStringList{QStringLiteral("Q.Zentor"), QStringLiteral("07/05/01"), QStringLiteral(" /"),
                              QStringLiteral(" /"), QStringLiteral("Kirimo_7_5"), QStringLiteral("25/05/01")}));
        const auto &texts = d.form.drawn().texts();
        QCOMPARE(texts[before].x, 1.0);
        QCOMPARE(texts[before].y, 1.0);
        // Expected colour of each of the six header texts, in the order they are drawn.
        const qint64 colours[] = {16711680, 16711680, 0, 0, 0, 16711680};
        for (size_t i = 0; i < 6; ++i) {
            QCOMPARE(texts[before + i].color, colours[i]);
            QCOMPARE(texts[before + i].fontSize, 8.0);
            QCOMPARE(texts[before + i].y, 1.0); // one line
        }
        // The last header text is drawn to the right of the fifth, on the same line, because each
        // of the six has y = 1.
        QVERIFY(texts[before + 5].x > texts[before + 4].x);

        // After printing, all ten lblSousa labels stay hidden and both lines are shown again.
        // lblZW is shown only in assist mode, and the PDF exists only when the page was really
        // printed.
        for (int i = 0; i <= 9; ++i)
            QVERIFY(!d.form.lblSousa[i]->Visible());
        QVERIFY(d.form.Line1.Visible() && d.form.Line2.Visible());
        QCOMPARE(d.form.lblZW.Visible(), assist);
        QCOMPARE(QFile::exists(pdf), !assist);
        if (assist) {
            // In assist mode, the wait takes exactly five yields at one clock step each.
            QCOMPARE(d.h.yields, 5);
            QVERIFY(markHiddenDuringWait);
            QVERIFY(linesShownDuringWait);
        }
    }

    void pageHoldsTheSheetAtTrueSize()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
        tk::setPrintToFile(pdf);
        Drill d;
        d.choose(2);
        // Level 2 with problem 6 answered wrong and the rest right, then one more right answer;
        // the score line must then read 97.
        for (int p = 1; p <= 32; ++p)
            p == 6 ? d.answerWrong() : d.answerRight();
        d.answerRight();
        QCOMPARE(d.rem(1), QStringLiteral("点数 = 97"));
        d.form.MnuForm1.action(4)->trigger();

        const QList<Word> words = pdfWords(pdf);
        const QString text = allText(words);
        for (const char *expected : {"Q.Zentor07/05/01", "Kirimo_7_5", "点数=97", "訂正前に間違っていたものです"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        // The on-screen guide and the ● mark must not reach the page.
        QVERIFY2(!text.contains(QStringLiteral("ﾒﾆｭ")), "the guide is not printed");
        QVERIFY(!text.contains(QStringLiteral("●")));

        // Problem 6 and the header's first word stand where the window has them.
        const QPointF corner = printableCorner();
        // The first text of problem 6, used to find that problem's word on the page.
        const QString first6 = d.form.drill.MS_[6][1];
        // Problem positions are in mm from the window's corner; adding the printable corner and
        // multiplying by kPtPerMm gives the PDF x in points.
        const double p6x = (corner.x() + d.problem(6).Left()) * kPtPerMm;
        const Word *p6 = nullptr, *owner = nullptr;
        for (const Word &w : words) {
            if (!owner && w.text == QLatin1String("Q.Zentor"))
                owner = &w;
            // A word belongs to problem 6's row if its top lies within 4 mm of the problem's Top.
            // Among matching words, the one whose x is nearest the expected x wins, because the
            // same text can occur more than once on a row.
            const bool rowOf6 = std::abs(w.yMin / kPtPerMm - corner.y() - d.problem(6).Top()) < 4;
            if (rowOf6 && w.text.startsWith(first6) && (!p6 || std::abs(w.xMin - p6x) < std::abs(p6->xMin - p6x)))
                p6 = &w;
        }
        QVERIFY(owner && p6);
        // A 0.6 pt tolerance, about 0.2 mm, shows the page is at true size. The header is checked
        // 1 mm in from the corner, matching the drawn text's x and y of 1.0. The vertical
        // tolerance is looser because yMin is the top of the word's box.
        QVERIFY(std::abs(owner->xMin - (corner.x() + 1) * kPtPerMm) < 0.6);
        QVERIFY(std::abs(p6->xMin - p6x) < 0.6);
        QVERIFY(std::abs(owner->yMin - (corner.y() + 1) * kPtPerMm) < 1.5);
    }

    void rulesLeftOffThePage()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("rules.pdf"));
        tk::setPrintToFile(pdf);
        Drill d;
        d.choose(1);
        d.form.MnuForm1.action(4)->trigger();
        QProcess p;
        // The PDF is rendered by pdftoppm at 96 dpi into a single PNG. -singlefile names it
        // page.png with no page-number suffix.
        p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                                             QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))});
        QVERIFY(p.waitForFinished(30000));
        const QImage page(dir.filePath(QStringLiteral("page.png")));
        QVERIFY(!page.isNull());
        const QPointF corner = printableCorner();
        // Converts mm to pixels at 96 dpi: 198 mm alone is 198 × 96 / 25.4 ≈ 748 px.
        const auto px = [](double mm) { return int(std::lround(mm * 96 / 25.4)); };
        // The rule down the window at 204.26 mm is gone; the grid line at 198 mm is there.
        bool rule = false, grid = false;
        // Scans 60 to 99 mm down the page, one pixel either side of each x. Any pixel that is not
        // white counts as a line being there.
        for (double y = 60; y < 100; y += 1) {
            for (int dx = -1; dx <= 1; ++dx) {
                rule = rule || page.pixelColor(px(corner.x() + 204.26) + dx, px(corner.y() + y)) != QColor(Qt::white);
                grid = grid || page.pixelColor(px(corner.x() + 198) + dx, px(corner.y() + y)) != QColor(Qt::white);
            }
        }
        QVERIFY(grid);
        QVERIFY(!rule);
    }

    void refusedJobChangesNothingElse()
    {
        // A path in a folder that does not exist, so the print job cannot be written.
        tk::setPrintToFile(QStringLiteral("/nonexistent-folder/page.pdf"));
        Drill d;
        d.choose(1);
        d.form.MnuForm1.action(4)->trigger();
        // The failure leaves no message box, the lines and the answer box stay visible, and
        // answering still moves iM on to 2.
        QVERIFY(d.h.messages.empty());
        QVERIFY(d.form.Line1.Visible() && d.form.Line2.Visible());
        QVERIFY(d.form.txtK.Visible());
        d.answerRight(); // and the drill goes on
        QCOMPARE(d.form.drill.iM, short(2));
    }

    void readMeWindowPrintsItsOwnHeader()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("readme.pdf"));
        tk::setPrintToFile(pdf);
        Drill d;
        // Action 6 opens the explanation window. In that window's own menu, action 2 prints and
        // action 1 closes it.
        d.form.MnuForm1.action(6)->trigger();
        Form_Read_Me *readMe = d.form.ReadMeForm;
        QVERIFY(readMe);
        readMe->mnu_Form_Read_Me.action(2)->trigger();
        const tk::DrawnText &last = readMe->drawn().texts().back();
        // The explanation's header is drawn as its last text, in colour 255. lblGamenSize is
        // hidden while printing, and the window stays open afterwards.
        QCOMPARE(last.text, QStringLiteral("File Name : Kirimo_7_5 の Read_Me"));
        QCOMPARE(last.color, qint64(255));
        QVERIFY(!readMe->lblGamenSize.Visible());
        QCOMPARE(d.form.ReadMeForm, readMe); // still open
        const QString text = allText(pdfWords(pdf));
        QVERIFY(text.contains(QStringLiteral("Read_Me")));
        QVERIFY(text.contains(QStringLiteral("連絡先")));
        QVERIFY(!text.contains(QStringLiteral("ﾋﾟｸｾﾙ")));
        readMe->mnu_Form_Read_Me.action(1)->trigger();
    }

    void readMePrintsItselfAfterALevelChoice()
    {
        // A level chosen on the main window while the explanation is open
        // makes the main window the one drawn on; printing the explanation
        // still prints the explanation.
        QTemporaryDir dir;
        tk::setPrintToFile(dir.filePath(QStringLiteral("readme.pdf")));
        Drill d;
        d.form.MnuForm1.action(6)->trigger();
        Form_Read_Me *readMe = d.form.ReadMeForm;
        d.choose(2);
        // Choosing a level makes PubObj's form the main window. Printing the explanation must
        // still draw its header on the explanation, and must add nothing to the main window's
        // texts.
        QCOMPARE(&d.form.PubObj->form, static_cast<tk::Form *>(&d.form));
        const size_t sheetTexts = d.form.drawn().texts().size();
        readMe->mnu_Form_Read_Me.action(2)->trigger();
        QCOMPARE(readMe->drawn().texts().back().text, QStringLiteral("File Name : Kirimo_7_5 の Read_Me"));
        QCOMPARE(d.form.drawn().texts().size(), sheetTexts);
        readMe->mnu_Form_Read_Me.action(1)->trigger();
    }

    void readMeInAssistModeWaitsInstead()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("none.pdf"));
        tk::setPrintToFile(pdf);
        Drill d;
        d.form.MnuForm1.action(0)->trigger();
        d.form.MnuForm1.action(6)->trigger();
        Form_Read_Me *readMe = d.form.ReadMeForm;
        // Each yield moves the clock one step, so the assist-mode wait ends after five yields.
        d.h.onYield = [&d](int) { d.h.clock += 1; };
        readMe->mnu_Form_Read_Me.action(2)->trigger();
        QCOMPARE(d.h.yields, 5);
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(readMe->drawn().texts().back().text, QStringLiteral("File Name : Kirimo_7_5 の Read_Me"));
        // Only the printed window's controls are hidden; lblZW on the main window stays shown.
        QVERIFY(d.form.lblZW.Visible()); // only the printed window's controls are hidden
        readMe->mnu_Form_Read_Me.action(1)->trigger();
    }

    void windowClosedDuringTheWait()
    {
        // Back to the drill while the explanation window's print waits: the
        // wait goes on and ends, and nothing touches the closed window.
        Drill d;
        d.form.MnuForm1.action(0)->trigger();
        d.choose(1);
        d.form.MnuForm1.action(6)->trigger();
        // QPointer becomes null once the window is deleted, so the test can tell the window is
        // gone.
        QPointer<Form_Read_Me> readMe = d.form.ReadMeForm;
        d.h.onYield = [&d, &readMe](int) {
            // At the second yield the explanation window is closed. Posted deferred deletes are
            // then carried out inside the wait, so the window is really freed while the print
            // still runs.
            if (d.h.yields == 2 && readMe)
                readMe->mnu_Form_Read_Me.action(1)->trigger();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            d.h.clock += 1;
        };
        readMe->mnu_Form_Read_Me.action(2)->trigger();
        // The window is gone, PubObj points back at the main window, the lines are shown, and the
        // drill still advances.
        QVERIFY(readMe.isNull());
        QCOMPARE(&d.form.PubObj->form, static_cast<tk::Form *>(&d.form));
        QVERIFY(d.form.Line1.Visible() && d.form.Line2.Visible());
        d.answerRight();
        QCOMPARE(d.form.drill.iM, short(2));
    }
};

// Needs a full QApplication, because it creates widgets, printers and windows.
QTEST_MAIN(TestPrint)
#include "tst_print.moc"
