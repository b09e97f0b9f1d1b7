// SPDX-License-Identifier: GPL-3.0-or-later
// Showing a new sheet: the problems' captions, the first question and, in
// assist mode, a listing of the sheet in the order it was drawn.
#include "Form1.h"
#include "Speech.h"
#include "draw/Palette.h"
#include "draw/TextPlacement.h"

using namespace Mod_Pub_1;

void Form1::Sheet_Fill()
{
    if (AssistMode == True) {
        canvas.PrintSize = 10;
        canvas.PrintX = 210;
        canvas.PrintY = 20;
        Print_Msg(canvas, 3, 0, QStringLiteral("Ie M_(Ie,0) M_(Ie,1) M_(Ie,2) M_(Ie,4)"));
        // Operation by operation, with a gap before each after the first.
        for (int op = 1; op <= 4; ++op) {
            if (op != 1)
                canvas.PrintY = canvas.PrintY + 5;
            for (int v = 1; v <= drill.nRow; ++v)
                Assist_Line(4 * (v - 1) + op);
        }
    }

    for (int p = 1; p <= drill.nMondai; ++p)
        lblM[p]->setCaption(drill.text(p));

    lblM[0]->setCaption(lblM[1]->Caption());
    txtK.setTop(lblM[0]->Top() - 1.5);
    txtK.setLeft(lblM[0]->Left() + lblM[0]->Width() + 3);
    txtK.setText(QString()); // nothing typed for the last sheet stays
    txtK.setVisible(true);
    txtK.SetFocus();

    if (AssistMode == True)
        lblRem[12]->setCaption(QStringLiteral("nCalc =") + tk::SignedBlank(drill.nCalc));
    lblM[1]->setForeColor(static_cast<qint64>(Color_No(1)));
    if (AssistMode == True)
        lblRem[11]->setCaption(QStringLiteral("iM =") + tk::SignedBlank(drill.iM));

    lblSousa[0]->setCaption(QString());
    lblSousa[1]->setCaption(QString());
    Speech::Ask(*this);
}

void Form1::Assist_Line(int Ie)
{
    // Number, code, X, Y and K, in columns.
    const auto &M_ = drill.M_;
    Print_Msg(canvas, 0, 0, (Ie <= 9 ? QStringLiteral(" ") : QString()) + tk::PlainText(Ie));
    Print_Msg(canvas, 0, -5, tk::PlainText(M_[Ie][colOp]));
    Print_Msg(canvas, 0, -15, tk::PlainText(M_[Ie][colX]));
    Print_Msg(canvas, 0, -15, tk::PlainText(M_[Ie][colY]));
    Print_Msg(canvas, 0, -15, tk::PlainText(M_[Ie][colK]));
}
