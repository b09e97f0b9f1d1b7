// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as it opens, the level check and the operation guide.
#include "Drill.h"
#include "app/Application.h"
#include "app/Form_Read_Me.h"

#include <QAction>

using namespace Mod_Pub_1;

namespace {

const QString kLevelLine1 = QStringLiteral("ﾚﾍﾞﾙ を 指定して下さい");
const QString kLevelLine3 = QStringLiteral("ﾏｳｽの矢印を ﾚﾍﾞﾙ の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい");
const QString kEndLine1 = QStringLiteral("レベル の変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか を ｸﾘｯｸして下さい");

} // namespace

// Checks the main window as a new Drill opens it, before any choice, plus Level_Check and the
// Sousa guide.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Kirimo_Setup(); }

    void windowAndSharedValues()
    {
        Drill d;
        QCOMPARE(d.form.Caption(), QStringLiteral("C:\\ZW\\\\\\Kirimo_7_5    Form1                    Q.Zentor"));
        QCOMPARE(d.form.Left(), 0.0);
        QCOMPARE(d.form.Top(), 0.0);
        QCOMPARE(d.form.Width(), 30000.0);
        QCOMPARE(d.form.Height(), 20000.0);
        // The shared object points back at this same form.
        QCOMPARE(&d.form.PubObj->form, static_cast<tk::Form *>(&d.form));
        QCOMPARE(d.form.OwnerLabel, QStringLiteral("Q.Zentor"));
        QCOMPARE(d.form.ProgName, QStringLiteral("Kirimo_7_5"));
        QCOMPARE(d.form.VersionDate, QStringLiteral("2007/05/01"));
        QVERIFY(d.form.Folder1.isEmpty() && d.form.Folder2.isEmpty());
        QCOMPARE(d.form.AssistMode, False);
        QCOMPARE(d.form.lblTitle.Caption(), QStringLiteral("脳のKirimo"));
        QCOMPARE(d.form.lblTitle.ForeColor(), qint64(255));
        QVERIFY(d.form.lblTitle.Visible());
    }

    // With no level chosen, no button is selected, nothing is drawn, the answer and name boxes are
    // hidden, and txtEsc holds the focus.
    void noLevelChosen()
    {
        Drill d;
        QCOMPARE(d.form.drill.nLevel, short(0));
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(d.form.optLevel[i]->Value(), 0);
            QVERIFY(d.form.optLevel[i]->Visible());
        }
        QCOMPARE(d.form.optLevel[1]->ForeColor(), qint64(0));
        QVERIFY(d.form.drawn().isEmpty());
        QVERIFY(!d.form.txtK.Visible());
        QVERIFY(!d.form.txtName.Visible());
        QVERIFY(d.form.txtEsc.hasFocus());
        QVERIFY(!d.form.lblZW.Visible());
        QCOMPARE(d.form.fraLevel.Caption(), QStringLiteral("レベル"));
    }

    void guideLabels_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("size");
        QTest::addColumn<qint64>("color");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("caption");
        const qint64 blue = tk::RGB(0, 0, 255), red = tk::RGB(255, 0, 0), green = tk::RGB(0, 128, 0);
        QTest::newRow("heading") << 0 << 10.0 << 1.0 << 11.0 << blue << true << QStringLiteral("操作");
        QTest::newRow("line 1") << 1 << 23.0 << 1.0 << 10.0 << blue << true << kLevelLine1;
        QTest::newRow("line 2") << 2 << 23.0 << 6.0 << 10.0 << blue << false << QString();
        QTest::newRow("line 3") << 3 << 90.0 << 1.0 << 8.0 << red << true << kLevelLine3;
        QTest::newRow("line 4") << 4 << 90.0 << 4.0 << 10.0 << blue << false << QString();
        QTest::newRow("line 5") << 5 << 140.0 << 1.0 << 10.0 << red << false << QString();
        QTest::newRow("line 6") << 6 << 140.0 << 4.0 << 10.0 << red << false << QString();
        QTest::newRow("7") << 7 << 15.0 << 230.0 << 10.0 << green << false << QString();
        QTest::newRow("8") << 8 << 15.0 << 234.0 << 10.0 << green << false << QString();
        QTest::newRow("9") << 9 << 15.0 << 238.0 << 10.0 << green << false << QString();
    }
    void guideLabels()
    {
        QFETCH(int, index);
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(double, size);
        QFETCH(qint64, color);
        QFETCH(bool, visible);
        QFETCH(QString, caption);
        Drill d;
        const tk::Label &l = *d.form.lblSousa[index];
        QCOMPARE(l.Left(), left);
        QCOMPARE(l.Top(), top);
        QCOMPARE(l.FontSize(), size);
        QCOMPARE(l.ForeColor(), color);
        // Every guide label shares the background 16777215.
        QCOMPARE(l.BackColor(), qint64(16777215));
        QCOMPARE(l.Visible(), visible);
        QCOMPARE(l.Caption(), caption);
        // Only the heading, index 0, is bold and underlined.
        QCOMPARE(l.FontBold(), index == 0);
        QCOMPARE(l.FontUnderline(), index == 0);
    }

    // Labels lblM 0 to 100 and lblRem 0 to 20 all start visible, with BackStyle 0, and empty.
    void labelArraysTransparentAndEmpty()
    {
        Drill d;
        for (int i = 0; i <= 100; ++i) {
            QVERIFY(d.form.lblM[i]->Visible());
            QCOMPARE(d.form.lblM[i]->BackStyle(), 0);
            QVERIFY(d.form.lblM[i]->Caption().isEmpty());
        }
        for (int i = 0; i <= 20; ++i) {
            QVERIFY(d.form.lblRem[i]->Visible());
            QCOMPARE(d.form.lblRem[i]->BackStyle(), 0);
            QVERIFY(d.form.lblRem[i]->Caption().isEmpty());
        }
    }

    // txtEsc gets the same fore and back colour, 16777215, so any text in it does not stand out.
    // lblZW holds the "●" mark.
    void hiddenHelpersPlaced()
    {
        Drill d;
        QCOMPARE(d.form.txtEsc.Left(), 404.259);
        QCOMPARE(d.form.txtEsc.Top(), 1.0);
        QCOMPARE(d.form.txtEsc.BackColor(), qint64(16777215));
        QCOMPARE(d.form.txtEsc.ForeColor(), qint64(16777215));
        QCOMPARE(d.form.lblZW.Left(), 1.0);
        QCOMPARE(d.form.lblZW.Top(), 1.5);
        QCOMPARE(d.form.lblZW.Caption(), QStringLiteral("●"));
        QCOMPARE(d.form.lblL_Moji.Left(), 250.0);
        QVERIFY(d.form.lblL_Moji.Visible());
    }

    // The measuring label is moved out of the sheet's way, but a wide screen
    // shows that far: it must not show even a pixel there.
    void measuringLabelNeverShows_data()
    {
        QTest::addColumn<bool>("readMe");
        QTest::newRow("main window") << false;
        QTest::newRow("explanation window") << true;
    }
    void measuringLabelNeverShows()
    {
        QFETCH(bool, readMe);
        Drill d;
        d.choose(1);
        tk::Form *form = &d.form;
        if (readMe) {
            // The seventh menu action is what makes ReadMeForm available here.
            d.form.MnuForm1.action(6)->trigger();
            form = d.form.ReadMeForm.data();
        }
        // At 2400 px wide the measuring label's place falls inside the window, as the pxPerMm
        // check below requires.
        form->resize(2400, 1000);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        form->syncWidgets();
        QCoreApplication::processEvents();
        // Found by object name, so the same lookup works in either form.
        auto *measure = form->find<tk::Label>(QStringLiteral("lblL_Moji"));
        QVERIFY(measure);
        if (readMe) {
            // Nothing measures with it, so the explanation's stays hidden.
            QVERIFY(!measure->Visible());
            // The explanation window's second menu action is triggered before the early return.
            d.form.ReadMeForm->mnu_Form_Read_Me.action(1)->trigger();
            return;
        }
        QVERIFY(measure->Visible());
        QVERIFY(measure->Left() * form->pxPerMm() < 2300); // within the window
        // Visible yet showing no pixel while its caption is empty; setting "8" below shows the
        // check can fail.
        QVERIFY(measure->widget()->visibleRegion().isEmpty());
        // A label with a caption there would show.
        measure->setCaption(QStringLiteral("8"));
        form->syncWidgets();
        QVERIFY(!measure->widget()->visibleRegion().isEmpty());
        measure->setCaption(QString());
        if (readMe)
            d.form.ReadMeForm->mnu_Form_Read_Me.action(1)->trigger();
    }

    // Checking a button without a click starts nothing. Level_Check reads the checked button and
    // starts level 3: 12 rows × 4 = 48 problems.
    void levelCheckDrawsAChosenLevel()
    {
        Drill d;
        d.form.optLevel[3]->button()->setChecked(true); // selected without a click
        d.form.Level_Check();
        QCOMPARE(d.form.drill.nLevel, short(3));
        QCOMPARE(d.form.drill.nMondai, short(48));
        QVERIFY(!d.form.drawn().isEmpty());
        QVERIFY(d.form.txtK.hasFocus());
    }

    void guideForEnd()
    {
        Drill d;
        d.form.Sousa(QStringLiteral("End"));
        QVERIFY(d.form.lblSousa[0]->Visible());
        QVERIFY(d.form.lblSousa[1]->Visible());
        QCOMPARE(d.form.lblSousa[1]->Caption(), kEndLine1);
        for (int b = 2; b <= 6; ++b) {
            QVERIFY2(!d.form.lblSousa[b]->Visible(), qPrintable(QString::number(b)));
            QVERIFY(d.form.lblSousa[b]->Caption().isEmpty());
        }
        QVERIFY(d.form.txtEsc.hasFocus());
    }

    // An unknown key ends the program after one message box of style 16. The box names the key in
    // its text and Sousa in its title.
    void guideWithAnUnknownKeyEnds()
    {
        Drill d;
        QVERIFY(endsProgram([&d] { d.form.Sousa(QStringLiteral("level")); }));
        QCOMPARE(d.h.messages.size(), size_t(1));
        QCOMPARE(d.h.messages[0].text, QStringLiteral("level の 文字が ない"));
        QCOMPARE(d.h.messages[0].style, 16);
        QCOMPARE(d.h.messages[0].title, QStringLiteral("Private Sub Sousa"));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
