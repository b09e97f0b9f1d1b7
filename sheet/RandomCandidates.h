// SPDX-License-Identifier: GPL-3.0-or-later
// Random sets of different problems. Each routine lists every problem its
// bounds allow, in a fixed order, then takes nRnd different rows of that list
// in random order. Subtractions and divisions are built backwards from the
// answer, so a difference is never below its bound and a quotient is exact.
//
// A broken rule of the caller (a wrong Typ, too few candidates) shows its
// message and ends the program with a failure status.
#pragma once

#include <array>
#include <vector>

namespace Mod_Pub_1 {

// Rows 1..n hold X, Y, K in columns 1, 2, 3; row 0 holds nothing.
using CandidateTable = std::vector<std::array<short, 4>>;

// Additions (Typ 1, K = X + Y) and multiplications (Typ 3, K = X * Y) with X
// and Y in their ranges (either order) and K <= kmax. Returns R13_, nRnd rows.
CandidateTable Rnd_13(short Typ, short nRnd, short Xmin, short Xmax, short Ymin, short Ymax, short kmax);
// Subtractions (Typ 2, X = Y + K) and divisions (Typ 4, X = Y * K) with Y and
// K in their ranges (either order) and X <= Xmax. Returns R24_, nRnd rows, or
// no rows at all (after its message) when the bounds admit no problem.
CandidateTable Rnd_24(short Typ, short nRnd, short Xmax, short Ymin, short Ymax, short kmin, short kmax);
// nRnd values of nMin..nMax in random order, different while the range
// allows. Returns iRnd_, entries 1..nRnd.
std::vector<short> Rnd_0(short nRnd, short nMin, short nMax);

// The candidate lists themselves, in listing order (row 0 unused), for the
// checks that want to see them.
CandidateTable Rnd_13_List(short Typ, short Xmin, short Xmax, short Ymin, short Ymax, short kmax);
CandidateTable Rnd_24_List(short Typ, short Xmax, short Ymin, short Ymax, short kmin, short kmax);

} // namespace Mod_Pub_1
