// Random sets of different problems. Each routine lists every problem its
// bounds allow, in a fixed order, then takes nRnd different rows of that list
// in random order. Subtractions and divisions are built backwards from the
// answer, so a difference is never below its bound and a quotient is exact.
#pragma once

#include <array>
#include <vector>

namespace Mod_Pub_1 {

// Rows 1..nRnd hold X, Y, K in columns 1, 2, 3.
extern std::vector<std::array<short, 4>> R13_;
extern std::vector<std::array<short, 4>> R24_;
// Entries 1..nRnd hold the values Rnd_0 picked, in the order picked.
extern std::vector<short> iRnd_;

// Additions (Typ 1, K = X + Y) and multiplications (Typ 3, K = X * Y) with X
// and Y in their ranges (either order) and K <= kmax.
void Rnd_13(short Typ, short nRnd, short Xmin, short Xmax, short Ymin, short Ymax, short kmax);
// Subtractions (Typ 2, X = Y + K) and divisions (Typ 4, X = Y * K) with Y and
// K in their ranges (either order) and X <= Xmax.
void Rnd_24(short Typ, short nRnd, short Xmax, short Ymin, short Ymax, short kmin, short kmax);
// nRnd values of nMin..nMax in random order, different while the range allows.
void Rnd_0(short nRnd, short nMin, short nMax);

// The candidate lists themselves, in listing order (row 0 unused), for the
// checks that want to see them.
std::vector<std::array<short, 4>> Rnd_13_List(short Typ, short Xmin, short Xmax, short Ymin, short Ymax, short kmax);
std::vector<std::array<short, 4>> Rnd_24_List(short Typ, short Xmax, short Ymin, short Ymax, short kmin, short kmax);

} // namespace Mod_Pub_1
