// SPDX-License-Identifier: GPL-3.0-or-later
// The drill on one sheet, with no window: what is asked, what was answered,
// the clocks and the results. The windows ask it and show what it says.
//
//   newSheet(level) ──> Calculating ──(last answer)──> Correcting ──(all right)──> Finished
//                                    └──(none wrong)───────────────────────────────┘
//
// Every Enter is answer(text), then the step that answer calls for:
//   AskNext         askNext()                     the next problem of the round
//   EndCalculation  markCheck(), then corrAsk()   the round's time; wrong ones counted
//   CorrectNext     corrAsk()                     the lowest wrong problem, or the end
// Clock readings are seconds since midnight; a span across midnight counts on.
#pragma once

#include "sheet/ProblemSheet.h"

namespace Mod_Pub_1 {

enum class Phase { NoSheet, Calculating, Correcting, Finished };

class DrillModel : public ProblemSheet
{
public:
    // What an Enter leads to, once its answer is recorded.
    enum class Next { AskNext, EndCalculation, CorrectNext };

    short iM = 0;     // the problem now asked
    int nCalc = 0;    // confirmations so far, corrections included
    short nMiss = 0;  // answers wrong when the calculation round ended
    float Calc_Start = 0;
    float Calc_End = 0;
    float Corr_Start = 0;

    Phase phase() const { return m_phase; }

    // Draws a new sheet and asks problem 1.
    void newSheet(short level);
    // The text an Enter records for problem iM: what was typed, or, in assist
    // mode with nothing typed, the right answer (" 7").
    QString filledIn(const QString &typed, bool assist) const;
    // Records typed as the answer to problem iM at clock reading now; says
    // what follows. Only while a round is on (Calculating or Correcting).
    Next answer(const QString &typed, float now);
    // The next problem of the calculation round.
    void askNext();
    // Counts the wrong answers at the end of the calculation round; with none
    // the sheet is finished.
    void markCheck();
    // Asks the lowest-numbered wrong problem and returns it, or finishes the
    // sheet and returns 0 when none is wrong.
    int corrAsk(float now);

    // Results, once there are any.
    float calcPerProblem() const;        // seconds a problem in the calculation round
    float score() const;                 // share right at the first attempt, %
    float corrPerProblem(float now) const; // seconds a wrong problem in the correction round

private:
    Phase m_phase = Phase::NoSheet;
};

} // namespace Mod_Pub_1
