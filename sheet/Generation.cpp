// Filling a new sheet: nRow different problems of each operation, their
// texts, the first question and, in assist mode, a listing of the sheet.
#include "LevelTable.h"
#include "app/Form1.h"
#include "app/Speech.h"

#include <QStringBuilder>

using namespace Mod_Pub_1;

namespace {

// Operation texts: a half-width blank and one sign.
const QString kOpText[] = {QString(), QStringLiteral(" ＋"), QStringLiteral(" －"), QStringLiteral(" ×"),
                           QStringLiteral(" ÷")};
const QString kEquals = QStringLiteral(" ＝");

} // namespace

void Form1::Sheet_Fill()
{
    for (short op = 1; op <= 4; ++op) {
        OpType = op;
        Level_Call(op, nLevel, nRow);
        const bool from13 = op == 1 || op == 3;

        if (op == 1 && AssistMode == True) {
            PrintSize = 10;
            PrintX = 210;
            PrintY = 20;
            Print_Msg(3, 0, QStringLiteral("Ie M_(Ie,0) M_(Ie,1) M_(Ie,2) M_(Ie,4)"));
        }
        if (op != 1)
            PrintY = PrintY + 5; // a gap before each operation in the listing

        const auto &R = from13 ? R13_ : R24_;
        for (int v = 1; v <= nRow; ++v) {
            Ie = static_cast<short>(4 * (v - 1) + op);
            M_[Ie][0] = op;
            M_[Ie][1] = R[v][1];
            M_[Ie][2] = R[v][2];
            M_[Ie][4] = R[v][3];
            if (AssistMode == True)
                Assist_Line();
        }
    }

    for (int p = 1; p <= nMondai; ++p) {
        MS_[p][1] = tk::PlainText(M_[p][1]);
        MS_[p][2] = tk::SignedBlank(M_[p][2]);
        MS_[p][4] = tk::SignedBlank(M_[p][4]);
    }
    for (int p = 1; p <= nMondai; ++p)
        MS_[p][0] = MS_[p][1] % kOpText[M_[p][0]] % MS_[p][2] % kEquals;
    for (int p = 1; p <= nMondai; ++p)
        lblM[p]->setCaption(MS_[p][0]);

    lblM[0]->setCaption(lblM[1]->Caption());
    txtK.setTop(lblM[0]->Top() - 1.5);
    txtK.setLeft(lblM[0]->Left() + lblM[0]->Width() + 3);
    txtK.setVisible(true);
    txtK.SetFocus();

    nCalc = 0;
    if (AssistMode == True)
        lblRem[12]->setCaption(QStringLiteral("nCalc =") + tk::SignedBlank(nCalc));
    iM = 1;
    lblM[1]->setForeColor(static_cast<qint64>(Color_No(1)));
    if (AssistMode == True)
        lblRem[11]->setCaption(QStringLiteral("iM =") + tk::SignedBlank(iM));

    lblSousa[0]->setCaption(QString());
    lblSousa[1]->setCaption(QString());
    Speech::Ask(*this);
}

void Form1::Assist_Line()
{
    // Number, code, X, Y and K, in columns.
    Print_Msg(0, 0, (Ie <= 9 ? QStringLiteral(" ") : QString()) + tk::PlainText(Ie));
    Print_Msg(0, -5, tk::PlainText(M_[Ie][0]));
    Print_Msg(0, -15, tk::PlainText(M_[Ie][1]));
    Print_Msg(0, -15, tk::PlainText(M_[Ie][2]));
    Print_Msg(0, -15, tk::PlainText(M_[Ie][4]));
}
