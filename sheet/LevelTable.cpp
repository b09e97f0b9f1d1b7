// SPDX-License-Identifier: GPL-3.0-or-later
#include "LevelTable.h"

namespace Mod_Pub_1 {

// Additions and multiplications get Rnd_13, the other two Rnd_24. For example, level 1 addition
// passes 1, 9, 1, 9, 9.
CandidateTable Level_Call(short op, short level, short nRnd)
{
    const LevelCall &k = kLevelCalls[op][level];
    if (op == 1 || op == 3)
        return Rnd_13(op, nRnd, k.a, k.b, k.c, k.d, k.e);
    return Rnd_24(op, nRnd, k.a, k.b, k.c, k.d, k.e);
}

CandidateTable Level_Candidates(short op, short level)
{
    // Uses the same bounds as Level_Call, but returns the full list without drawing from it.
    const LevelCall &k = kLevelCalls[op][level];
    if (op == 1 || op == 3)
        return Rnd_13_List(op, k.a, k.b, k.c, k.d, k.e);
    return Rnd_24_List(op, k.a, k.b, k.c, k.d, k.e);
}

} // namespace Mod_Pub_1
