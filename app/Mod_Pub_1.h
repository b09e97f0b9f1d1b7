// The shared module of the drill: the values every part reads, and the
// routines that work on whichever window PubObj names.
//
// How one drill runs:
//
//   Form1::Form_Load ── Start_Up ── Level_Check ──> Sousa("Level")      app/, marking/Guide
//        │ (a level button or Sample)
//        v
//   Form1::Mondai_Make ── Sheet_Layout: grid with Line_H / Line_V       sheet/SheetLayout, draw/
//                      └─ Sheet_Fill: Rnd_13 / Rnd_24 ── Rnd_0 ──> M_, MS_
//        │ (Enter in txtK)                                             sheet/Generation, sheet/RandomCandidates
//        v
//   Form1::Ans_Check ── record, Status_Show, next problem               marking/AnswerEntry
//                    └─ last one: Mark_Check ── Corr_Ask ... ── Result_Show ── Name_Show ── Sousa("End")
//                                                                       marking/Correction
//   Menu: assist switch, Sample, Print_Page (Wait_T in assist mode),    app/Menu, print/
//         end, Read_Me_Show
//
// Tables are used from index 1; index 0 holds nothing but the prompt label
// and the guide heading. Flags are -1 for true and 0 for false.
#pragma once

#include "draw/NumberHelpers.h"
#include "draw/Palette.h"
#include "draw/StyledLines.h"
#include "draw/TextPlacement.h"
#include "sheet/RandomCandidates.h"

#include <QString>

namespace tk {
class Form;
}
class Form1;
class Form_Read_Me;

namespace Mod_Pub_1 {

inline constexpr short True = -1;
inline constexpr short False = 0;

// The window that drawing, measuring and printing work on.
extern tk::Form *PubObj;
// The two windows; ReadMe is null while the explanation window is unloaded.
extern Form1 *MainForm;
extern Form_Read_Me *ReadMeForm;

extern QString OwnerLabel;
extern QString ProgName;
extern QString VersionDate;
extern QString Folder1;
extern QString Folder2;
// Switched by the first menu entry only.
extern short AssistMode;

// Sheet values shared with the generator and the answering.
inline constexpr int kSheetRows = 101; // problems 0..100
inline constexpr int kSheetCols = 9;   // columns 0..8
extern QString MS_[kSheetRows][kSheetCols];
// Confirmations so far. Wide enough that no correction round can wrap it.
extern int nCalc;
extern short Ie;
extern float OpType;
extern float GridX_[1001];
extern float GridY_[1001];

// The contact address shown at the end of the explanation.
QString ContactAddress();

} // namespace Mod_Pub_1
