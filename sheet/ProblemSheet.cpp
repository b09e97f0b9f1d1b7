// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProblemSheet.h"
#include "LevelTable.h"
#include "toolkit/Platform.h"

#include <QStringBuilder>

namespace Mod_Pub_1 {

namespace {

// Operation texts: a half-width blank and one sign.
const QString kOpText[] = {QString(), QStringLiteral(" ＋"), QStringLiteral(" －"), QStringLiteral(" ×"),
                           QStringLiteral(" ÷")};
const QString kEquals = QStringLiteral(" ＝");

} // namespace

void ProblemSheet::clear()
{
    for (int p = 0; p < kSheetRows; ++p)
        for (int c = 0; c < kSheetCols; ++c) {
            M_[p][c] = 0;
            MS_[p][c].clear();
        }
}

void ProblemSheet::make(short level)
{
    clear();
    nLevel = level;
    nRow = kRowsOfLevel[level];
    nMondai = static_cast<short>(4 * nRow);
    fill();
}

void ProblemSheet::fill()
{
    for (short op = 1; op <= 4; ++op) {
        const CandidateTable R = Level_Call(op, nLevel, nRow);
        // A candidate routine that found nothing to draw from has said so;
        // going on would put an empty or an earlier sheet's problems here.
        if (R.size() < static_cast<size_t>(nRow) + 1)
            tk::Fail();
        for (int v = 1; v <= nRow; ++v) {
            const int p = 4 * (v - 1) + op;
            M_[p][colOp] = op;
            M_[p][colX] = R[v][1];
            M_[p][colY] = R[v][2];
            M_[p][colK] = R[v][3];
        }
    }
    for (int p = 1; p <= nMondai; ++p) {
        MS_[p][1] = tk::PlainText(M_[p][colX]);
        MS_[p][2] = tk::SignedBlank(M_[p][colY]);
        MS_[p][4] = tk::SignedBlank(M_[p][colK]);
        MS_[p][0] = MS_[p][1] % kOpText[M_[p][colOp]] % MS_[p][2] % kEquals;
    }
}

} // namespace Mod_Pub_1
