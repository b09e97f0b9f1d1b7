// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordsTable.h"
#include "toolkit/Platform.h"

QStringList Records_Header()
{
    return {QStringLiteral("日時"),   QStringLiteral("レベル"), QStringLiteral("問題数"),
            QStringLiteral("1問 計算時間 (sec)"), QStringLiteral("点数"), QStringLiteral("間違い"),
            QStringLiteral("1問 訂正時間 (sec)"), QStringLiteral("名前")};
}

// The cells come in the same order as Records_Header, eight per record. A record without a
// correction time gets an empty cell rather than zero.
QStringList Records_Cells(const records::SheetRecord &r)
{
    // Numbers in the plain form the drill's results use.
    return {r.finishedAt.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")),
            QString::number(r.level),
            QString::number(r.problems),
            tk::PlainText(r.calcSeconds),
            QString::number(r.score),
            QString::number(r.wrong),
            r.corrSeconds ? tk::PlainText(*r.corrSeconds) : QString(),
            r.name};
}

namespace {

QString csvField(const QString &text)
{
    // A field stays bare unless it holds a comma, a double quote, LF or CR. Otherwise its quotes
    // are doubled and the whole is wrapped in quotes, so a"b becomes "a""b".
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray csvLine(const QStringList &cells)
{
    QStringList fields;
    for (const QString &c : cells)
        fields << csvField(c);
    // The fields are joined with commas and then encoded as UTF-8. Every line ends in CRLF, the
    // last one included.
    return fields.join(QLatin1Char(',')).toUtf8() + "\r\n";
}

} // namespace

QByteArray Records_Csv(const QList<records::SheetRecord> &rows)
{
    QByteArray out("\xEF\xBB\xBF");
    out += csvLine(Records_Header());
    for (const records::SheetRecord &r : rows)
        out += csvLine(Records_Cells(r));
    return out;
}

QString Records_NameShown(const QString &name)
{
    return name.isEmpty() ? QStringLiteral("（名前なし）") : name;
}
