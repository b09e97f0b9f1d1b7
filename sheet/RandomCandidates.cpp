// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomCandidates.h"
#include "toolkit/Platform.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <map>

namespace Mod_Pub_1 {

namespace {

using Table = CandidateTable;

short notNegative(short v)
{
    return v < 0 ? short(1) : v;
}

void typeMessage(const char *allowed, short Typ, const char *title)
{
    tk::MsgBox(QStringLiteral("Typ は %1    now Typ = %2").arg(QLatin1String(allowed)).arg(Typ), tk::vbOKOnly,
               QLatin1String(title));
    tk::Fail();
}

void shortfallMessage(short nRnd, qsizetype n, const char *title)
{
    const QString cr2(2, QChar(13));
    tk::MsgBox(QStringLiteral("所要乱数個数 = ") + QString::number(nRnd) + cr2 + QStringLiteral("乱数候補個数 = ") +
                   QString::number(n) + cr2 + QStringLiteral("変数範囲 変更 の 事"),
               tk::vbOKOnly, QLatin1String(title));
    tk::Fail();
}

// Candidate rows iRnd_(1..nRnd), as rows 1..nRnd.
Table pick(const Table &candidates, short nRnd)
{
    const std::vector<short> iRnd_ = Rnd_0(nRnd, 1, static_cast<short>(candidates.size() - 1));
    Table out(static_cast<size_t>(nRnd) + 1);
    for (int i = 1; i <= nRnd; ++i)
        out[i] = candidates[iRnd_[i]];
    return out;
}

// A level asks for the same lists at every sheet, and a list depends on its
// bounds alone: each is made once (a few dozen at most are kept).
template <class MakeList> const Table &listedOnce(const std::array<short, 6> &bounds, MakeList &&make)
{
    static std::map<std::array<short, 6>, Table> lists;
    auto it = lists.find(bounds);
    if (it == lists.end()) {
        if (lists.size() >= 64)
            lists.clear();
        it = lists.emplace(bounds, make()).first;
    }
    return it->second;
}

} // namespace

Table Rnd_13_List(short Typ, short Xmin, short Xmax, short Ymin, short Ymax, short kmax)
{
    Table list(1);
    const int xlo = std::min(Xmin, Xmax), xhi = std::max(Xmin, Xmax);
    const int ylo = std::min(Ymin, Ymax), yhi = std::max(Ymin, Ymax);
    for (int x = xlo; x <= xhi; ++x)
        for (int y = ylo; y <= yhi; ++y) {
            const int k = Typ == 1 ? x + y : x * y;
            if (k <= kmax)
                list.push_back({0, short(x), short(y), short(k)});
        }
    return list;
}

Table Rnd_24_List(short Typ, short Xmax, short Ymin, short Ymax, short kmin, short kmax)
{
    Table list(1);
    const int ylo = std::min(Ymin, Ymax), yhi = std::max(Ymin, Ymax);
    const int klo = std::min(kmin, kmax), khi = std::max(kmin, kmax);
    for (int y = ylo; y <= yhi; ++y)
        for (int k = klo; k <= khi; ++k) {
            const int x = Typ == 2 ? y + k : y * k;
            if (x <= Xmax)
                list.push_back({0, short(x), short(y), short(k)});
        }
    return list;
}

Table Rnd_13(short Typ, short nRnd, short Xmin, short Xmax, short Ymin, short Ymax, short kmax)
{
    Xmin = notNegative(Xmin);
    Xmax = notNegative(Xmax);
    Ymin = notNegative(Ymin);
    Ymax = notNegative(Ymax);
    if (Typ != 1 && Typ != 3)
        typeMessage("1 or 3", Typ, "Sub Rnd_13");
    const Table &candidates = listedOnce({Typ, Xmin, Xmax, Ymin, Ymax, kmax},
                                         [&] { return Rnd_13_List(Typ, Xmin, Xmax, Ymin, Ymax, kmax); });
    const qsizetype n = static_cast<qsizetype>(candidates.size()) - 1;
    if (n < nRnd)
        shortfallMessage(nRnd, n, "Sub Rnd_13");
    return pick(candidates, nRnd);
}

Table Rnd_24(short Typ, short nRnd, short Xmax, short Ymin, short Ymax, short kmin, short kmax)
{
    Xmax = notNegative(Xmax);
    Ymin = notNegative(Ymin);
    Ymax = notNegative(Ymax);
    kmin = notNegative(kmin);
    kmax = notNegative(kmax);
    if (Typ != 2 && Typ != 4)
        typeMessage("2 or 4", Typ, "Sub Rnd_24");
    const int ylo = std::min(Ymin, Ymax), klo = std::min(kmin, kmax);
    if (Typ == 2 && Xmax < ylo + klo) {
        tk::MsgBox(QStringLiteral("Typ = 2 And Xmax < (Ymin + kmin)"), tk::vbOKOnly, QStringLiteral("Sub Rnd_24"));
        return Table(1);
    }
    if (Typ == 4 && Xmax < ylo * klo) {
        tk::MsgBox(QStringLiteral("Typ = 4 And Xmax < (Ymin * kmin)"), tk::vbOKOnly, QStringLiteral("Sub Rnd_24"));
        return Table(1);
    }
    const Table &candidates = listedOnce({Typ, Xmax, Ymin, Ymax, kmin, kmax},
                                         [&] { return Rnd_24_List(Typ, Xmax, Ymin, Ymax, kmin, kmax); });
    const qsizetype n = static_cast<qsizetype>(candidates.size()) - 1;
    if (n < nRnd)
        shortfallMessage(nRnd, n, "Sub Rnd_24");
    return pick(candidates, nRnd);
}

std::vector<short> Rnd_0(short nRnd, short nMin, short nMax)
{
    if (nRnd < 1) {
        tk::MsgBox(QStringLiteral("所要個数 nRnd < 1 です"), tk::vbOKOnly, QStringLiteral("Sub Rnd_0"));
        tk::Fail();
    }
    nMin = notNegative(nMin);
    nMax = notNegative(nMax);
    if (nMax < nMin)
        std::swap(nMin, nMax);

    // The pool: the range, appended again until it holds nRnd entries. Entry
    // j holds nMin + j % range, so the pool itself need not be built.
    const int range = nMax - nMin + 1;
    const int poolSize = range * ((nRnd + range - 1) / range);

    // Each entry draws a key in [0, 1), and entries are taken in the order of
    // their keys, the earlier entry first among equal keys. Only the nRnd
    // smallest matter, so a heap keeps those while the keys are drawn. A key
    // outside [0, 1) is never taken; should the entries run out, the first
    // entry stands in for the rest.
    struct Keyed {
        double key;
        int entry;
        bool operator<(const Keyed &o) const { return key < o.key || (key == o.key && entry < o.entry); }
    };
    std::vector<Keyed> smallest;
    smallest.reserve(static_cast<size_t>(nRnd));
    tk::Randomize();
    for (int j = 0; j < poolSize; ++j) {
        const Keyed k{tk::Rnd(), j};
        if (!(k.key < 1))
            continue;
        if (smallest.size() < static_cast<size_t>(nRnd)) {
            smallest.push_back(k);
            std::push_heap(smallest.begin(), smallest.end());
        } else if (k < smallest.front()) {
            std::pop_heap(smallest.begin(), smallest.end());
            smallest.back() = k;
            std::push_heap(smallest.begin(), smallest.end());
        }
    }
    std::sort_heap(smallest.begin(), smallest.end());

    std::vector<short> picked(static_cast<size_t>(nRnd) + 1, nMin);
    for (size_t i = 0; i < smallest.size(); ++i)
        picked[i + 1] = static_cast<short>(nMin + smallest[i].entry % range);
    return picked;
}

} // namespace Mod_Pub_1
