// SPDX-License-Identifier: GPL-3.0-or-later
// The words a screen reader is given for what the sheet shows: a problem as
// a child says it, a cell with what its colour and underline mean, and lines
// run together into one utterance.
#pragma once

#include <QString>
#include <QStringList>

namespace Mod_Pub_1 {

// "5 ＋ 4 ＝" as "5 たす 4 は": the signs ＋ － × ÷ read たす, ひく, かける,
// わる and ＝ reads は; blanks are evened out to one between words.
QString Problem_Words(const QString &shown);

// A problem cell as its caption (the problem and the answer typed), then,
// once the sheet is marked, what the eye takes from it: red and underlined,
// the answer is wrong; underlined only, it was wrong before its correction.
QString Cell_Words(const QString &caption, bool red, bool underlined);

// The lines that are not blank, trimmed, as one utterance.
QString Spoken_Lines(const QStringList &lines);

} // namespace Mod_Pub_1
