// SPDX-License-Identifier: GPL-3.0-or-later
// A child at the keyboard: many random events against the main window, with
// the drill's rules checked after every one. A failure names the seed and the
// event, so that
//     KIRIMO_MONKEY_SEED=<seed> KIRIMO_MONKEY_EVENTS=<n> tst_monkey
// replays it.
#include "Drill.h"
#include "app/Application.h"
#include "toolkit/Printer.h"
#include "app/Form_Read_Me.h"

#include <QAction>
#include <QLineEdit>

#include <set>

using namespace Mod_Pub_1;

namespace {

// Indexed by the operation code in column 0 of M_, 1 to 4. Index 0 is empty so the codes index the
// array directly.
const QString kOpText[] = {QString(), QStringLiteral(" ＋"), QStringLiteral(" －"), QStringLiteral(" ×"),
                           QStringLiteral(" ÷")};

// A negative number keeps its minus sign and any other gets a leading blank, so 7 gives " 7" and
// -3 gives "-3".
QString signedBlank(int v)
{
    return v < 0 ? QString::number(v) : QLatin1Char(' ') + QString::number(v);
}

// What must survive a visit to the explanation window, or a print.
struct Snapshot {
    // All 101 rows of M_ with their 9 columns each, flattened row by row.
    std::vector<short> table;
    // The captions of lblM 0 to 100, followed by those of lblRem 0 to 20.
    QStringList captions;
    std::vector<qint64> colours;
    std::vector<bool> underlines;
    int calc;
    short asked;
    QString typedName;
    // The defaulted comparison checks every field member by member.
    bool operator==(const Snapshot &) const = default;
};

// Every random choice comes from one generator seeded with the run's seed, so the same seed
// repeats the same choices as long as the program answers the same way.
class Monkey
{
public:
    Monkey(Drill &d, quint64 seed) : m_d(d), m_random(seed) {}

    // The modulo gives a value from 0 to n-1, so n must be positive.
    int pick(int n) { return static_cast<int>(m_random() % static_cast<quint64>(n)); }

    QString randomText()
    {
        const Form1 &f = m_d.form;
        // Outside rows 1 to 100 there is no problem to read, and 0 serves as the answer.
        const int right = f.drill.iM >= 1 && f.drill.iM <= 100 ? f.drill.M_[f.drill.iM][4] : 0;
        switch (pick(10)) {
        case 0: return QString();
        case 1: return QString(pick(3) + 1, QLatin1Char(' '));
        case 2:
        case 3:
        // Cases 2 to 4 give three draws out of ten the right answer, so sheets do get finished.
        case 4: return QString::number(right); // right, most of the time
        // The result is one below, equal to, or one above the right answer.
        case 5: return QString::number(right + pick(3) - 1);
        case 6: {
            QString t = QString::number(right);
            // Each digit moves to its full-width form, which begins at U+FF10, and the answer
            // reading must still accept it.
            for (QChar &c : t)
                c = QChar(c.unicode() - '0' + 0xFF10);
            return t;
        }
        // The range is -5000000000 to 4999999999, which reaches past a 32-bit int both ways.
        case 7: return QString::number(static_cast<qint64>(m_random() % 10000000000ULL) - 5000000000LL);
        case 8: return QStringLiteral("abc");
        // Trailing junk after a decimal, for example "42.5x" when 42 is drawn.
        default: return QStringLiteral("%1.5x").arg(pick(100));
        }
    }

    // The kind of the next event: more kinds while the explanation is open.
    int nextKind() { return pick(m_d.form.ReadMeForm ? 16 : 14); }
    // Kinds that must leave the sheet and the answers as they were.
    static bool keepsSheet(int kind) { return kind == 2 || kind == 4 || kind == 5 || kind == 7 || kind >= 14; }

    // One random event; returns its name.
    QString event(int depth = 0) { return event(nextKind(), depth); }
    // Kinds 0 to 7 are single commands and 8 to 13 fall to the default, an Enter. Kinds 14 and 15
    // use the explanation window and are drawn only while it is open. depth counts the waits this
    // event is nested in; from depth 2 on, prints are skipped so waits don't pile up.
    QString event(int kind, int depth)
    {
        Form1 &f = m_d.form;
        // This is null unless the explanation window is open, and it is dereferenced only by kinds
        // 14 and 15.
        Form_Read_Me *r = f.ReadMeForm;
        switch (kind) {
        case 0:
        case 1: {
            const int level = pick(4) + 1;
            // A click on the button goes through the same signal path a user's click takes.
            f.optLevel[level]->button()->click();
            return QStringLiteral("level %1").arg(level);
        }
        case 2:
            f.MnuForm1.action(0)->trigger();
            return QStringLiteral("assist switch");
        case 3:
            f.MnuForm1.action(1)->trigger();
            return QStringLiteral("Sample");
        case 4:
            if (depth > 1)
                return QStringLiteral("(no deeper print)");
            f.MnuForm1.action(4)->trigger();
            return QStringLiteral("print");
        case 5:
            f.MnuForm1.action(6)->trigger();
            return QStringLiteral("Read Me");
        case 6:
            f.txtName.lineEdit()->setText(randomText());
            return QStringLiteral("name");
        case 7: {
            // When the explanation window is open, a coin decides which window is zoomed;
            // otherwise it is always the main window.
            tk::Form &w = r && pick(2) ? static_cast<tk::Form &>(*r) : static_cast<tk::Form &>(f);
            switch (pick(3)) {
            case 0: w.zoomIn(); break;
            case 1: w.zoomOut(); break;
            default: w.zoomReset(); break;
            }
            return QStringLiteral("zoom %1 to %2").arg(w.Name()).arg(w.zoom());
        }
        case 14:
            switch (pick(4)) {
            case 0:
                r->mnu_Form_Read_Me.action(0)->trigger();
                return QStringLiteral("Read Me: (menu bar)");
            case 1:
                r->mnu_Form_Read_Me.action(1)->trigger();
                return QStringLiteral("Read Me: back");
            case 2:
                if (depth > 1)
                    return QStringLiteral("(no deeper print)");
                r->mnu_Form_Read_Me.action(2)->trigger();
                return QStringLiteral("Read Me: print");
            default:
                r->close();
                return QStringLiteral("Read Me: close");
            }
        case 15:
            r->mnu_Form_Read_Me.action(1)->trigger();
            return QStringLiteral("Read Me: back");
        default: {
            // Keys reach the answer box while it is shown, else the focus holder.
            const QString text = randomText();
            // While the answer box is hidden, the keys go to txtEsc instead.
            tk::TextBox &box = f.txtK.Visible() ? f.txtK : f.txtEsc;
            box.lineEdit()->setText(text);
            // Both the main Return key and the keypad Enter key must submit.
            QTest::keyClick(box.lineEdit(), pick(2) ? Qt::Key_Return : Qt::Key_Enter);
            return QStringLiteral("Enter \"%1\"").arg(text);
        }
        }
    }

    // It records everything that an event kept by keepsSheet must leave untouched.
    Snapshot snapshot() const
    {
        const Form1 &f = m_d.form;
        Snapshot s;
        for (int p = 0; p <= 100; ++p) {
            for (int c = 0; c <= 8; ++c)
                s.table.push_back(f.drill.M_[p][c]);
            s.captions << f.lblM[p]->Caption();
            s.colours.push_back(f.lblM[p]->ForeColor());
            s.underlines.push_back(f.lblM[p]->FontUnderline());
        }
        for (int i = 0; i <= 20; ++i)
            s.captions << f.lblRem[i]->Caption();
        s.calc = f.drill.nCalc;
        s.asked = f.drill.iM;
        s.typedName = f.txtName.Text();
        return s;
    }

    // The drill's rules; an empty text when they hold.
    QString broken() const
    {
        const Form1 &f = m_d.form;
        // PubObj must point at the main window or at the explanation window that is still open.
        if (&f.PubObj->form != &f && (!f.ReadMeForm || &f.PubObj->form != f.ReadMeForm.data()))
            return QStringLiteral("PubObj names no open window");
        // Printing hides the two rules only while it draws. After every event both must be visible
        // again.
        if (!f.Line1.Visible() || !f.Line2.Visible())
            return QStringLiteral("a rule stays hidden after printing");
        if (f.ReadMeForm && (!f.ReadMeForm->Line1.Visible() || !f.ReadMeForm->Line2.Visible()))
            return QStringLiteral("a rule of the explanation window stays hidden");
        if (f.lblZW.Visible() != (f.AssistMode == True))
            return QStringLiteral("the assist mark does not follow the mode");
        // Without a level there is no sheet, so no answer may have been counted.
        if (f.drill.nLevel == 0)
            return f.drill.nCalc == 0 ? QString() : QStringLiteral("answers without a sheet");

        const int n = f.drill.nMondai;
        // Each level adds 16 problems, so level 3 has 48.
        if (n != 16 * f.drill.nLevel)
            return QStringLiteral("nMondai %1 at level %2").arg(n).arg(f.drill.nLevel);
        // There is one set per operation, indexed 1 to 4. A failed insert means the same x, y pair
        // came up twice under one operation.
        std::set<std::pair<int, int>> seen[5];
        int marked = 0, lowest = 0;
        for (int p = 1; p <= n; ++p) {
            const short *m = f.drill.M_[p];
            // The operations repeat 1 to 4 down the rows, so row 5 is again operation 1.
            const int op = (p - 1) % 4 + 1, x = m[1], y = m[2], k = m[4];
            if (m[0] != op)
                return QStringLiteral("problem %1 has operation %2").arg(p).arg(m[0]);
            // A division row holds when y times k equals x. Every operand and answer must lie
            // between 1 and 891.
            const bool holds = op == 1 ? x + y == k : op == 2 ? x - y == k && k >= 1 : op == 3 ? x * y == k : y * k == x;
            if (!holds || x > 891 || y > 891 || k > 891 || x < 1 || y < 1 || k < 1)
                return QStringLiteral("problem %1 breaks its relation").arg(p);
            if (!seen[op].insert({x, y}).second)
                return QStringLiteral("problem %1 repeats").arg(p);
            if (!textsAgree(p, op, x, y, k))
                return QStringLiteral("M_ and m_MS_ disagree at problem %1").arg(p);
            // Column 8 holds -1 for a wrong answer and 0 otherwise. lowest keeps the first marked
            // row, which the correction round must ask.
            if (m[8] == -1) {
                ++marked;
                if (!lowest)
                    lowest = p;
            } else if (m[8] != 0) {
                return QStringLiteral("problem %1 has mark %2").arg(p).arg(m[8]);
            }
        }

        // The prompt label has to show the text of the problem asked, with the answer box open to
        // take its answer.
        const bool promptRight = f.lblM[0]->Caption() == m_d.form.drill.MS_[f.drill.iM][0] && f.txtK.Visible();
        // Each answer of the calculation round adds one to nCalc, so the problem asked is always
        // the next one, nCalc + 1.
        if (f.drill.nCalc < n) { // calculation round
            if (f.drill.iM != f.drill.nCalc + 1)
                return QStringLiteral("calculation round asks %1 after %2 answers").arg(f.drill.iM).arg(f.drill.nCalc);
            // Columns 8 and 6 of rows not yet answered must still be zero.
            for (int p = f.drill.nCalc + 1; p <= n; ++p)
                if (f.drill.M_[p][8] != 0 || f.drill.M_[p][6] != 0)
                    return QStringLiteral("problem %1 is marked before it is answered").arg(p);
            if (!promptRight)
                return QStringLiteral("the prompt does not show the problem asked");
            return QString();
        }
        if (marked > 0) { // correction round
            // Ending the calculation round leaves nCalc at n + 1, and each correction adds 2, so
            // the difference stays odd. For 16 problems that gives 17, 19, 21 and so on.
            if ((f.drill.nCalc - n) % 2 != 1)
                return QStringLiteral("correction round with nCalc %1").arg(f.drill.nCalc);
            if (f.drill.iM != lowest)
                return QStringLiteral("the correction asks %1, not the lowest wrong %2").arg(f.drill.iM).arg(lowest);
            if (!promptRight)
                return QStringLiteral("the prompt does not show the correction asked");
            return QString();
        }
        // finished
        if (f.txtK.Visible())
            return QStringLiteral("the answer box is still open after the sheet");
        const QString score = f.lblRem[1]->Caption();
        // A finish with nCalc equal to n means the correction round never ran, so the all-right
        // text is expected. Any other finish must show a score.
        if (f.drill.nCalc == n ? score != QStringLiteral("全問 正解") : !score.startsWith(QStringLiteral("点数 = ")))
            return QStringLiteral("finished with \"%1\" after %2 answers").arg(score).arg(f.drill.nCalc);
        return QString();
    }

private:
    // m_d.form.drill.MS_ against M_, composing the expected texts only when a problem changes.
    bool textsAgree(int p, int op, int x, int y, int k) const
    {
        // There is one cache entry per row. It is mutable because broken() is const, and it is
        // rebuilt only when the row's operation or numbers change.
        Expected &e = m_expected[p];
        if (e.key != std::array<int, 4>{op, x, y, k}) {
            e.key = {op, x, y, k};
            // For example, operation 1 with x 12 and y 5 expects "12", then " ＋", " 5" and " ＝"
            // joined into one text.
            e.texts = {QString::number(x) + kOpText[op] + signedBlank(y) + QStringLiteral(" ＝"), QString::number(x),
                       signedBlank(y), signedBlank(k)};
        }
        return m_d.form.drill.MS_[p][0] == e.texts[0] && m_d.form.drill.MS_[p][1] == e.texts[1] && m_d.form.drill.MS_[p][2] == e.texts[2] && m_d.form.drill.MS_[p][4] == e.texts[3];
    }
    struct Expected {
        std::array<int, 4> key{};
        std::array<QString, 4> texts;
    };
    // There are 101 entries so that row numbers index the array directly.
    mutable std::array<Expected, 101> m_expected;

    Drill &m_d;
    // The 64-bit Mersenne Twister gives the same sequence for the same seed on every platform.
    std::mt19937_64 m_random;
};

} // namespace

// The offscreen platform cannot raise windows, and printing is refused on
// purpose here: those warnings would drown the run's own output.
QtMessageHandler previousHandler = nullptr;

// The handler drops just these two warnings and passes every other message on to the handler it
// replaced.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")) ||
        message == QLatin1String("QPainter::begin(): Returned false"))
        return;
    previousHandler(type, context, message);
}

class TestMonkey : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Kirimo_Setup();
        previousHandler = qInstallMessageHandler(quietHandler);
        // The folder does not exist, so every print fails to open its file, as it would with no
        // printer.
        tk::setPrintToFile(QStringLiteral("/nonexistent-folder/page.pdf")); // as without a printer
    }

    void randomEvents()
    {
        // Without KIRIMO_MONKEY_SEED the current time becomes the seed. The qInfo line below
        // prints it so the run can be replayed.
        const quint64 seed = qEnvironmentVariableIsSet("KIRIMO_MONKEY_SEED")
                                 ? qEnvironmentVariable("KIRIMO_MONKEY_SEED").toULongLong()
                                 : quint64(QDateTime::currentMSecsSinceEpoch());
        // Only a positive KIRIMO_MONKEY_EVENTS takes effect; anything else runs 200000 events.
        const int events = qEnvironmentVariableIntValue("KIRIMO_MONKEY_EVENTS") > 0
                               ? qEnvironmentVariableIntValue("KIRIMO_MONKEY_EVENTS")
                               : 200000;
        qInfo("seed %llu, %d events", static_cast<unsigned long long>(seed), events);

        // The drill gets the same seed, cut to unsigned, so its sheets replay along with the
        // events.
        Drill d(static_cast<unsigned>(seed));
        Monkey monkey(d, seed);
        int depth = 0;
        // The assist mode's print waits; a child goes on clicking meanwhile.
        d.h.onYield = [&](int) {
            // One second per yield lets every wait end after its own length.
            d.h.clock += 1;
            // One yield in three fires a nested event, at most two levels deep. The depth is
            // passed on so that event(kind, depth) refuses a third print.
            if (depth < 2 && monkey.pick(3) == 0) {
                ++depth;
                monkey.event(depth);
                --depth;
            }
            // Windows closed during a wait are deleted before the wait goes on.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };

        for (int i = 1; i <= events; ++i) {
            const int kind = monkey.nextKind();
            const bool keeps = Monkey::keepsSheet(kind);
            // Only kinds that must keep the sheet pay for a snapshot; for the others an empty
            // Snapshot stays unused.
            const Snapshot before = keeps ? monkey.snapshot() : Snapshot();
            const QString what = monkey.event(kind, 0);
            // As the event loop would between a child's clicks: layouts, paints
            // (gathered over a few events, as on a busy screen) and deletions.
            if (i % 16 == 0)
                QCoreApplication::processEvents();
            // Deletions run after every event, so the checks never see a window that has been
            // closed but not yet deleted.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QString fault = monkey.broken();
            // The monkey never takes the ending path, so any end or message box counts as a fault.
            if (fault.isEmpty() && (d.h.ends != 0 || !d.h.messages.empty()))
                fault = QStringLiteral("a message or the end");
            // A print in assist mode waits, and other events may change the sheet meanwhile.
            if (fault.isEmpty() && keeps && d.h.yields == 0 && !(monkey.snapshot() == before))
                fault = QStringLiteral("the sheet changed");
            // The failure text names the seed and event number that KIRIMO_MONKEY_SEED and
            // KIRIMO_MONKEY_EVENTS replay.
            if (!fault.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1, event %2 (%3): %4").arg(seed).arg(i).arg(what, fault)));
            // Resetting the count makes the next event's wait check see only its own yields.
            d.h.yields = 0;
        }
    }
};

// QTEST_MAIN builds a full QApplication, which the windows need.
QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
