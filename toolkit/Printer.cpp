// SPDX-License-Identifier: GPL-3.0-or-later
#include "Printer.h"
#include "Form.h"
#include "Units.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <memory>

namespace tk {

namespace {

// No QPrinter here: making one asks the print server for its default
// printer, and waits as long as the server does.
struct Document {
    // The PDF collects in these bytes: the buffer writes into them, the writer draws into the
    // buffer and the painter onto the writer, so EndDoc releases them painter first and buffer
    // last.
    QByteArray bytes;
    std::unique_ptr<QBuffer> buffer;
    std::unique_ptr<QPdfWriter> writer;
    std::unique_ptr<QPainter> painter;
};

// A single document shared by PrintForm, PrintPainted and EndDoc: pages add up in it until EndDoc
// sends it.
Document &document()
{
    static Document doc;
    return doc;
}

// Empty means the printer; EndDoc reads it, and setPrintToFile sets it.
QString &printFile()
{
    static QString path;
    return path;
}

const QString kDocName = QStringLiteral("Kirimo");

bool begin()
{
    Document &doc = document();
    // A painter already present means a document is open, so no second one is started.
    if (doc.painter)
        return doc.painter->isActive();
    doc.bytes.clear();
    doc.buffer = std::make_unique<QBuffer>(&doc.bytes);
    doc.buffer->open(QIODevice::WriteOnly);
    // A4 with 10-point margins, at 1200 dots per inch: what Qt's own PDF
    // printer uses.
    doc.writer = std::make_unique<QPdfWriter>(doc.buffer.get());
    doc.writer->setTitle(kDocName);
    doc.writer->setCreator(kDocName);
    doc.painter = std::make_unique<QPainter>();
    if (!doc.painter->begin(doc.writer.get())) {
        // All three are dropped so that the next call tries afresh and EndDoc finds no document to
        // send.
        doc.painter.reset();
        doc.writer.reset();
        doc.buffer.reset();
        return false;
    }
    return true;
}

} // namespace

bool PrintForm(const Form &form)
{
    Document &doc = document();
    const bool fresh = !doc.painter;
    if (!begin())
        return false;
    // The first page comes with begin; calling newPage on it too would leave a blank first page.
    if (!fresh)
        doc.writer->newPage();
    QPainter &painter = *doc.painter;
    // Millimetres of the window are millimetres of paper.
    const int dpi = doc.writer->resolution();
    // At 1200 dpi that is about 47.24 pixels to the millimetre; with a 96 dpi screen (3.78 per
    // mm), one screen pixel becomes about 12.5 printer pixels.
    const double pxPerMm = dpi / 25.4;
    const PaintScale scale{pxPerMm, pxPerMm / basePxPerMm()};
    painter.save();
    // The clip keeps a window wider than the page off its margin; save and restore stop it
    // carrying over to the next page.
    painter.setClipRect(QRectF(QPointF(0, 0), doc.writer->pageLayout().paintRectPixels(dpi).size()));
    form.render(painter, scale);
    painter.restore();
    return true;
}

bool PrintPainted(const PagePainter &paint)
{
    Document &doc = document();
    const bool fresh = !doc.painter;
    if (!begin())
        return false;
    if (!fresh)
        doc.writer->newPage();
    const double pxPerMm = doc.writer->resolution() / 25.4;
    const QSizeF pageMm = doc.writer->pageLayout().paintRect(QPageLayout::Millimeter).size();
    doc.painter->save();
    doc.painter->setClipRect(QRectF(QPointF(0, 0), pageMm * pxPerMm));
    paint(*doc.painter, pxPerMm, pageMm);
    doc.painter->restore();
    return true;
}

void EndDoc(PrintDone done)
{
    Document &doc = document();
    if (!doc.painter)
        return;
    doc.painter->end();
    doc.painter.reset();
    doc.writer.reset();
    doc.buffer.reset();
    // The exchange leaves the buffer empty for the next document.
    const QByteArray pdf = std::exchange(doc.bytes, QByteArray());
    if (!printFile().isEmpty()) {
        // A file that cannot be written is passed over, and done is not run.
        WritePdf(pdf, printFile());
        return;
    }
    SpoolPdf(pdf, kDocName, [pdf, done = std::move(done)](const PrintResult &result) {
        if (done)
            done(result, pdf);
    });
}

void setPrintToFile(const QString &path)
{
    printFile() = path;
}

bool WritePdf(const QByteArray &pdf, const QString &path)
{
    QSaveFile file(path);
    // QSaveFile replaces the file only on commit, so a failed or short write leaves any earlier
    // file as it was.
    return file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size() && file.commit();
}

} // namespace tk
