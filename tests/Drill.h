// SPDX-License-Identifier: GPL-3.0-or-later
// The main window, loaded as at program start, with the outside world stood
// in for by a Harness; and the moves a child makes on it.
#pragma once

#include "Harness.h"
#include "app/Form1.h"

#include <QLineEdit>
#include <QRadioButton>

struct Drill {
    Harness h;
    Form1 form;

    explicit Drill(unsigned seed = 1) : h(seed) { form.Form_Load(); }

    // A click on a level button, as the mouse gives it.
    void choose(int level) { QTest::mouseClick(form.optLevel[level]->button(), Qt::LeftButton); }
    // Types text into the answer box and presses Enter.
    void answer(const QString &text)
    {
        form.txtK.lineEdit()->setText(text);
        QTest::keyClick(form.txtK.lineEdit(), Qt::Key_Return);
    }
    void answerRight() { answer(QString::number(form.drill.M_[form.drill.iM][4])); }
    void answerWrong() { answer(QString::number(form.drill.M_[form.drill.iM][4] + 1)); }
    // Answers the whole sheet, every nth answer wrong, then corrects them all.
    void finishSheet(int wrongEvery)
    {
        for (int p = 1; p <= form.drill.nMondai; ++p)
            p % wrongEvery ? answerRight() : answerWrong();
        while (form.txtK.Visible())
            answerRight();
    }
    QString rem(int i) const { return form.lblRem[i]->Caption(); }
    const tk::Label &problem(int p) const { return *form.lblM[p]; }
};
