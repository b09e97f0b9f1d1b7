// SPDX-License-Identifier: GPL-3.0-or-later
// One sheet of problems: the problem table M_, its text twin MS_, the level
// and the sheet's size. Problems are numbered from 1, row by row across the
// four columns (+, -, x, /), so problem p has operation ((p - 1) mod 4) + 1.
#pragma once

#include <QString>

namespace Mod_Pub_1 {

// The columns of M_ that a sheet uses; the others stay 0.
enum SheetColumn : int {
    colOp = 0,    // operation code 1..4
    colX = 1,     // left operand
    colY = 2,     // right operand
    colK = 4,     // the right answer
    colTyped = 6, // the answer last confirmed
    colWrong = 8, // -1 while that answer is wrong, else 0
};

inline constexpr int kSheetRows = 101; // problems 0..100
inline constexpr int kSheetCols = 9;   // columns 0..8

// Rows per column and problems on a sheet, by level 1..4.
inline constexpr short kRowsOfLevel[] = {0, 4, 8, 12, 16};

class ProblemSheet
{
public:
    short nLevel = 0;
    short nRow = 0;
    short nMondai = 0;
    short M_[kSheetRows][kSheetCols] = {};
    QString MS_[kSheetRows][kSheetCols];

    // Discards the sheet and draws a new one of the level (1..4): nRow
    // different problems of each operation, and their texts.
    void make(short level);
    // Empties the whole table and its texts.
    void clear();

    // The problem as shown, "3 ＋ 4 ＝".
    const QString &text(int p) const { return MS_[p][0]; }
    short rightAnswer(int p) const { return M_[p][colK]; }
    bool wrong(int p) const { return M_[p][colWrong] == -1; }

private:
    void fill();
};

} // namespace Mod_Pub_1
