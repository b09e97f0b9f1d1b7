// SPDX-License-Identifier: GPL-3.0-or-later
// Rnd_13, Rnd_24 and Rnd_0 with any arguments inside their contracts.
#include "FuzzInput.h"
#include "sheet/RandomCandidates.h"

#include <map>
#include <set>

using namespace Mod_Pub_1;

namespace {

// Checks rows 1..n of out. Only X, Y and K are taken; column 0 is set to 0 to match the list's
// rows. Each row must appear in the candidate list, and no row may appear twice.
void checkRows(const std::vector<std::array<short, 4>> &list, const std::vector<std::array<short, 4>> &out, int n)
{
    std::set<std::array<short, 4>> seen;
    for (int i = 1; i <= n; ++i) {
        const std::array<short, 4> row{0, out[i][1], out[i][2], out[i][3]};
        FUZZ_CHECK(std::find(list.begin() + 1, list.end(), row) != list.end()); // a listed candidate
        FUZZ_CHECK(seen.insert(row).second);                                  // no row repeats
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    // The first eight bytes seed the random source, so the same input replays the same draws.
    FuzzWorld world(in.take<uint64_t>());
    const int routine = in.between(0, 2);
    try {
        if (routine == 0) {
            // Only Typ 1 or 3 is drawn. Any other Typ breaks the caller's rule and would end the
            // program.
            const short typ = in.between(0, 1) ? 1 : 3;
            const short a = short(in.between(-20, 120)), b = short(in.between(-20, 120));
            const short c = short(in.between(-20, 30)), d = short(in.between(-20, 30));
            const short kmax = short(in.between(-5, 999));
            // Bounds may be drawn negative. adj maps them to 1 for the reference list, while
            // Rnd_13 gets the raw values. So the checks expect Rnd_13 to read a negative bound as
            // 1.
            auto adj = [](short v) { return v < 0 ? short(1) : v; };
            const auto list = Rnd_13_List(typ, adj(a), adj(b), adj(c), adj(d), kmax);
            const int n = int(list.size()) - 1;
            // With no candidate, there is no nRnd in 1..n to choose, so the run stops.
            if (n < 1)
                return 0;
            // nRnd is never more than the list holds (at most 64), so Rnd_13 must neither show a
            // message nor end.
            const short nRnd = short(in.between(1, std::min(n, 64)));
            const CandidateTable R13_ = Rnd_13(typ, nRnd, a, b, c, d, kmax);
            FUZZ_CHECK(world.messages == 0 && R13_.size() == size_t(nRnd) + 1);
            checkRows(list, R13_, nRnd);
            for (int i = 1; i <= nRnd; ++i) {
                const auto &r = R13_[i];
                // Each row keeps K within kmax and obeys its Typ. For Typ 3, X 4 and Y 6 must give
                // K 24.
                FUZZ_CHECK(r[3] <= kmax && r[3] == (typ == 1 ? r[1] + r[2] : r[1] * r[2]));
            }
        } else if (routine == 1) {
            const short typ = in.between(0, 1) ? 2 : 4;
            const short xmax = short(in.between(-5, 1000));
            const short ymin = short(in.between(-5, 30)), ymax = short(in.between(-5, 30));
            const short kmin = short(in.between(-5, 120)), kmax = short(in.between(-5, 120));
            auto adj = [](short v) { return v < 0 ? short(1) : v; };
            const auto list = Rnd_24_List(typ, adj(xmax), adj(ymin), adj(ymax), adj(kmin), adj(kmax));
            const int n = int(list.size()) - 1;
            // n may be 0 here, and max(1, ...) keeps the range 1..1 valid.
            const short nRnd = short(in.between(1, std::max(1, std::min(n, 64))));
            if (n < nRnd) {
                // No problem fits: the bounds message, and no rows at all.
                const int ylo = std::min(adj(ymin), adj(ymax)), klo = std::min(adj(kmin), adj(kmax));
                // Rnd_24 shows its message only when even the smallest Y and K break the X bound.
                // For Typ 4 with Xmax 10 and smallest Y 3 and K 4, 3 * 4 = 12 > 10. Any other
                // shortfall is left untested.
                const bool bounds = typ == 2 ? adj(xmax) < ylo + klo : adj(xmax) < ylo * klo;
                if (!bounds)
                    return 0; // a shortfall ends the program: outside the contract
                const CandidateTable R24_ = Rnd_24(typ, nRnd, xmax, ymin, ymax, kmin, kmax);
                FUZZ_CHECK(world.messages == 1 && R24_.size() == 1);
                return 0;
            }
            const CandidateTable R24_ = Rnd_24(typ, nRnd, xmax, ymin, ymax, kmin, kmax);
            FUZZ_CHECK(world.messages == 0 && R24_.size() == size_t(nRnd) + 1);
            checkRows(list, R24_, nRnd);
            for (int i = 1; i <= nRnd; ++i) {
                const auto &r = R24_[i];
                // A negative Xmax is read as 1, the same way adj reads it.
                FUZZ_CHECK(r[1] <= std::max<short>(xmax, 1) &&
                           r[1] == (typ == 2 ? r[2] + r[3] : r[2] * r[3]));
            }
        } else {
            const short nRnd = short(in.between(1, 300));
            const short a = short(in.between(-50, 400)), b = short(in.between(-50, 400));
            const std::vector<short> iRnd_ = Rnd_0(nRnd, a, b);
            FUZZ_CHECK(iRnd_.size() == size_t(nRnd) + 1);
            // Rnd_0 is expected to read a negative bound as 1 and to accept its bounds in either
            // order.
            const int lo = std::min(a < 0 ? 1 : a, b < 0 ? 1 : b), hi = std::max(a < 0 ? 1 : a, b < 0 ? 1 : b);
            // most is nRnd / range rounded up. Ten values drawn from a range of 4 allow each value
            // at most 3 times, and a range at least nRnd long allows no repeat.
            const int range = hi - lo + 1, most = (nRnd + range - 1) / range;
            std::map<int, int> count;
            for (int i = 1; i <= nRnd; ++i) {
                FUZZ_CHECK(iRnd_[i] >= lo && iRnd_[i] <= hi);
                FUZZ_CHECK(++count[iRnd_[i]] <= most);
            }
        }
    } catch (const Ended &) {
        // Every argument drawn here is inside the contract, so any end of the program is a
        // failure.
        FUZZ_CHECK(!"ended inside the contract");
    }
    return 0;
}
