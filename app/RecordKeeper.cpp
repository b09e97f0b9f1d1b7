// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordKeeper.h"
#include "Form1.h"
#include "RecordsApi.h"

#include <QLineEdit>

#include <cmath>

using namespace Mod_Pub_1;

namespace {

// Title of every message box the keeper shows.
const QString kTitle = QStringLiteral("記録");

// Times as the results show them, to the hundredth of a second.
double hundredths(double seconds)
{
    // For 3.14159 s: 314.159 rounds to 314, giving 3.14.
    return std::round(seconds * 100) / 100;
}

} // namespace

RecordKeeper::RecordKeeper(Form1 &form) : m_form(form)
{
    // The form must outlive the keeper; the destructor removes both hooks again.
    m_form.SheetFinished = [this] { sheetFinished(); };
    // Only what the user types: the box is emptied by the program when a new
    // sheet is drawn, which must not rename the last one.
    m_form.txtName.Change = [this](const QString &text) { nameTyped(text); };
}

RecordKeeper::~RecordKeeper()
{
    m_form.txtName.Change = nullptr;
    m_form.SheetFinished = nullptr;
}

void RecordKeeper::sheetFinished()
{
    // Cleared first, so a name typed after an assist-mode sheet or with the module missing renames
    // no earlier record.
    m_current = 0;
    if (m_form.AssistMode == True)
        return;
    const Form1 &f = m_form;
    const DrillModel &drill = f.drill;
    records::SheetRecord record;
    record.finishedAt = QDateTime::fromString(tk::Now(), QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    record.level = drill.nLevel;
    record.problems = drill.nMondai;
    record.calcSeconds = hundredths(drill.calcPerProblem());
    record.score = static_cast<int>(drill.score());
    record.wrong = drill.nMiss;
    // Without wrong answers there was no correction round, and the record's correction time is
    // left unset.
    if (drill.nMiss > 0)
        record.corrSeconds = hundredths(f.Corr_Time);
    record.name = f.txtName.Text();

    RecordsApi *api = Records_Api();
    if (!api) {
        // The missing module is told only once; later sheets are then passed over without a
        // message.
        if (!m_toldMissing)
            tk::MsgBox(QStringLiteral("記録の部品 (kirimo_records) が見つからないため、結果を記録できません。"
                                      "ドリルはこのまま続けられます。\n") +
                           Records_LoadError(),
                       tk::vbOKOnly, kTitle);
        m_toldMissing = true;
        return;
    }
    const records::StoreOutcome outcome = api->save(record);
    // save sets the id, and names typed from now on change that record.
    m_current = record.id;
    tell(outcome);
}

void RecordKeeper::nameTyped(const QString &name)
{
    // Typing before any sheet is kept, or after one that was not kept, changes nothing.
    if (m_current == 0)
        return;
    if (RecordsApi *api = Records_Api())
        tell(api->rename(m_current, name));
}

void RecordKeeper::tell(const records::StoreOutcome &outcome)
{
    // Each of the two file problems is told at most once per keeper; other outcomes pass without a
    // message.
    if (outcome.problem == records::StoreOutcome::MovedAside && !m_toldMovedAside) {
        m_toldMovedAside = true;
        tk::MsgBox(QStringLiteral("記録のファイルが壊れていたため、元のファイルを次の名前で残し、新しい記録を始めました。\n") +
                       outcome.asidePath,
                   tk::vbOKOnly, kTitle);
    } else if (outcome.problem == records::StoreOutcome::CannotWrite && !m_toldCannotWrite) {
        m_toldCannotWrite = true;
        tk::MsgBox(QStringLiteral("結果を記録できませんでした。記録のフォルダーに書き込めないか、ディスクがいっぱいです。"
                                  "ドリルはこのまま続けられます。\n") +
                       outcome.path + QStringLiteral("\n(") + outcome.detail + QLatin1Char(')'),
                   tk::vbOKOnly, kTitle);
    }
}
