// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintFailure.h"
#include "toolkit/Form.h"
#include "toolkit/OptionButton.h"
#include "toolkit/Platform.h"
#include "toolkit/Printer.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Mod_Pub_1 {

namespace {

// Title of both the PDF offer and the error box.
const QString kTitle = QStringLiteral("印刷");

// The printer's name inside Japanese corner brackets.
QString printerName(const tk::PrintResult &result)
{
    return QStringLiteral("「") + result.printer + QStringLiteral("」");
}

} // namespace

// None gives an empty text. Each other error gets its own sentence after the shared first line.
// Failed, and any value the switch does not return for, get the generic refusal, plus the detail
// in parentheses when there is one.
QString Print_Failure_Text(const tk::PrintResult &result)
{
    const QString head = QStringLiteral("印刷できませんでした。\n");
    switch (result.error) {
    case tk::PrintError::None:
        return QString();
    case tk::PrintError::NoServer:
        return head + QStringLiteral("このパソコンの 印刷の仕組み（プリントサーバー）に つながりません。");
    case tk::PrintError::NoPrinter:
        return head + QStringLiteral("プリンターが 設定されていません。");
    case tk::PrintError::NoSuchPrinter:
        return head + QStringLiteral("プリンター") + printerName(result) + QStringLiteral("が 見つかりません。");
    case tk::PrintError::Refused:
        return head + QStringLiteral("プリンター") + printerName(result) +
               QStringLiteral("が 今は 印刷を 受け付けていません。");
    case tk::PrintError::NoAnswer:
        // The timeout is given in whole seconds, by integer division of the milliseconds.
        return head + QStringLiteral("プリントサーバーが %1 秒 待っても 答えません。").arg(tk::kPrintTimeoutMs / 1000);
    case tk::PrintError::Failed:
        break;
    }
    QString text = head + QStringLiteral("プリントサーバーが 印刷を 断りました。");
    if (!result.detail.isEmpty())
        text += QStringLiteral("\n（") + result.detail + QStringLiteral("）");
    return text;
}

QString Pdf_File_Name(const tk::Form &form, const QString &date)
{
    // The first ten characters of the date with slashes turned to hyphens: "yyyy/MM/dd" becomes
    // "yyyy-MM-dd".
    QString name = QStringLiteral("Kirimo_") + date.left(10).replace(QLatin1Char('/'), QLatin1Char('-'));
    if (form.Name() == QLatin1String("Form_Read_Me"))
        return name + QStringLiteral("_Read_Me.pdf");
    // The first of optLevel 1..4 that is set names the level. A missing button is skipped, and
    // with none set there is no level part.
    for (int i = 1; i <= 4; ++i) {
        const auto *button = form.find<tk::OptionButton>(QStringLiteral("optLevel"), i);
        if (button && button->Value() != 0)
            return name + QStringLiteral("_level%1.pdf").arg(i);
    }
    return name + QStringLiteral(".pdf");
}

QString Pdf_Proposed_Path(const QString &fileName)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An empty or non-existent documents folder falls back to the home folder.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir(folder).filePath(fileName);
}

// The user can stop at two points: declining the offer, or cancelling the save dialog, which
// leaves the path empty. Only a failed write brings a further message.
void Print_Failed(const tk::PrintResult &result, const QByteArray &pdf, const QString &fileName)
{
    if (result.error == tk::PrintError::None)
        return;
    const QString offer = QStringLiteral("\n\nこのページを PDF ファイルとして 保存できます。");
    if (!tk::Ask(Print_Failure_Text(result) + offer, kTitle, QStringLiteral("PDF で保存する"),
                 QStringLiteral("保存しない")))
        return;
    const QString path = tk::SaveFileName(QStringLiteral("PDF で保存"), Pdf_Proposed_Path(fileName),
                                          QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!tk::WritePdf(pdf, path))
        tk::MsgBox(QStringLiteral("PDF ファイルを 保存できませんでした。\n") + path, tk::vbCritical, kTitle);
}

} // namespace Mod_Pub_1
