// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrillModel.h"
#include "AnswerReading.h"
#include "NumberHelpers.h"
#include "toolkit/Platform.h"

namespace Mod_Pub_1 {

// Every counter and clock is reset, so answer() starts the calculation clock on the first Enter.
void DrillModel::newSheet(short level)
{
    make(level);
    nCalc = 0;
    iM = 1;
    nMiss = 0;
    Calc_Start = Calc_End = Corr_Start = 0;
    m_phase = Phase::Calculating;
}

QString DrillModel::filledIn(const QString &typed, bool assist) const
{
    if (assist && typed.isEmpty())
        return tk::SignedBlank(rightAnswer(iM));
    return typed;
}

// The first confirmation starts the calculation clock. During Calculating, the nMondai-th stops
// it.
DrillModel::Next DrillModel::answer(const QString &typed, float now)
{
    ++nCalc;
    if (nCalc == 1)
        Calc_Start = now;
    if (m_phase == Phase::Calculating && nCalc == nMondai)
        Calc_End = now;

    const Answer a = Answer_Read(typed);
    M_[iM][colTyped] = a.value;
    // An out-of-range answer is wrong even when its clamped value matches: typed 40000 against
    // 32767 stores 32767 but marks -1.
    M_[iM][colWrong] = !a.inRange || a.value != M_[iM][colK] ? -1 : 0;

    // During correction every Enter leads to CorrectNext, whatever the count.
    if (m_phase == Phase::Correcting)
        return Next::CorrectNext;
    return nCalc < nMondai ? Next::AskNext : Next::EndCalculation;
}

void DrillModel::askNext()
{
    ++iM;
}

void DrillModel::markCheck()
{
    nMiss = 0;
    for (int p = 1; p <= nMondai; ++p)
        if (wrong(p))
            ++nMiss;
    m_phase = nMiss == 0 ? Phase::Finished : Phase::Correcting;
}

// The loop runs downward, so lowest ends on the smallest wrong problem. With none left, the sheet
// is finished and 0 is returned.
int DrillModel::corrAsk(float now)
{
    ++nCalc;
    int lowest = 0;
    for (int p = nMondai; p >= 1; --p)
        if (wrong(p))
            lowest = p;
    if (lowest == 0) {
        m_phase = Phase::Finished;
        return 0;
    }
    iM = static_cast<short>(lowest);
    // The correction time covers the whole round: its clock starts at the
    // round's first question.
    if (nCalc == nMondai + 1)
        Corr_Start = now;
    return lowest;
}

float DrillModel::calcPerProblem() const
{
    // For example, 60 s over 20 problems gives 3.
    return Pround(Clock_Span(Calc_Start, Calc_End) / nMondai, 2);
}

float DrillModel::score() const
{
    return Pround((nMondai - nMiss) * 100.0 / nMondai, 0);
}

float DrillModel::corrPerProblem(float now) const
{
    // Divides by the wrong count taken in markCheck.
    return Pround(Clock_Span(Corr_Start, now) / nMiss, 2);
}

} // namespace Mod_Pub_1
