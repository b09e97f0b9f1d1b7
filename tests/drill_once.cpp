// SPDX-License-Identifier: GPL-3.0-or-later
// One whole drill with corrections, a print into a PDF file and a visit to
// the explanation window, as plain as a program can run it: for memcheck.
//     drill_once <file.pdf>
#include "app/Application.h"
#include "app/Form1.h"
#include "toolkit/Printer.h"
#include "app/Form_Read_Me.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace Mod_Pub_1;

static void answer(Form1 &form, int value)
{
    form.txtK.lineEdit()->setText(QString::number(value));
    QTest::keyClick(form.txtK.lineEdit(), Qt::Key_Return);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Kirimo_Setup();
    if (argc > 1)
        tk::setPrintToFile(QString::fromLocal8Bit(argv[1]));
    {
        Form1 form;
        form.Form_Load();
        form.optLevel[1]->button()->click();
        for (int p = 1; p <= 16; ++p)
            answer(form, form.drill.M_[p][4] + (p == 3 || p == 10 ? 1 : 0));
        answer(form, form.drill.M_[form.drill.iM][4] + 1); // a wrong correction
        while (form.txtK.Visible())
            answer(form, form.drill.M_[form.drill.iM][4]);
        form.MnuForm1.action(4)->trigger();
        form.MnuForm1.action(6)->trigger();
        form.ReadMeForm->mnu_Form_Read_Me.action(2)->trigger();
        form.ReadMeForm->mnu_Form_Read_Me.action(1)->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!form.lblRem[1]->Caption().startsWith(QStringLiteral("点数 = 88")))
            return 1;
    }
    return 0;
}
