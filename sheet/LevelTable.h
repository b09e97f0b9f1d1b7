// SPDX-License-Identifier: GPL-3.0-or-later
// What each level asks of each operation: the arguments of its candidate
// call, after Typ and nRnd.
//   Rnd_13(Typ, nRnd, Xmin, Xmax, Ymin, Ymax, kmax)   additions, multiplications
//   Rnd_24(Typ, nRnd, Xmax, Ymin, Ymax, kmin, kmax)   subtractions, divisions
#pragma once

#include "RandomCandidates.h"

namespace Mod_Pub_1 {

struct LevelCall {
    short a, b, c, d, e;
};

// [operation 1..4][level 1..4]
inline constexpr LevelCall kLevelCalls[5][5] = {
    {},
    {{}, {1, 9, 1, 9, 9}, {1, 19, 1, 9, 30}, {2, 99, 2, 9, 50}, {2, 99, 2, 9, 99}},      // +
    {{}, {10, 1, 9, 1, 9}, {20, 1, 9, 2, 30}, {60, 2, 9, 11, 50}, {99, 2, 9, 11, 99}},   // -
    {{}, {1, 9, 1, 9, 9}, {1, 19, 1, 9, 30}, {2, 49, 2, 9, 50}, {2, 99, 2, 9, 99}},      // x
    {{}, {50, 2, 9, 2, 99}, {100, 2, 9, 2, 99}, {200, 2, 9, 2, 99}, {999, 2, 9, 2, 99}}, // /
};

// Draws nRnd problems of operation op at a level: R13_ or R24_, rows 1..nRnd.
CandidateTable Level_Call(short op, short level, short nRnd);
// Every problem that call can choose from, in listing order (row 0 unused).
CandidateTable Level_Candidates(short op, short level);

} // namespace Mod_Pub_1
