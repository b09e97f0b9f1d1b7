#include "Printer.h"
#include "Form.h"
#include "Units.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

namespace tk {

namespace {

struct Document {
    std::unique_ptr<QPrinter> printer;
    std::unique_ptr<QPainter> painter;
};

Document &document()
{
    static Document doc;
    return doc;
}

QString &printFile()
{
    static QString path;
    return path;
}

bool begin()
{
    Document &doc = document();
    if (doc.painter)
        return doc.painter->isActive();
    if (printFile().isEmpty()) {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            return false;
        doc.printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    } else {
        doc.printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        doc.printer->setOutputFormat(QPrinter::PdfFormat);
        doc.printer->setOutputFileName(printFile());
    }
    doc.printer->setDocName(QStringLiteral("Kirimo"));
    doc.painter = std::make_unique<QPainter>();
    if (!doc.painter->begin(doc.printer.get())) {
        doc.painter.reset();
        doc.printer.reset();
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
    if (!fresh)
        doc.printer->newPage();
    QPainter &painter = *doc.painter;
    // Millimetres of the window are millimetres of paper.
    const double pxPerMm = doc.printer->resolution() / 25.4;
    const PaintScale scale{pxPerMm, pxPerMm / basePxPerMm()};
    painter.save();
    painter.setClipRect(QRectF(QPointF(0, 0), doc.printer->pageLayout().paintRectPixels(doc.printer->resolution()).size()));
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
        doc.printer->newPage();
    const double pxPerMm = doc.printer->resolution() / 25.4;
    const QSizeF pageMm = doc.printer->pageLayout().paintRect(QPageLayout::Millimeter).size();
    doc.painter->save();
    doc.painter->setClipRect(QRectF(QPointF(0, 0), pageMm * pxPerMm));
    paint(*doc.painter, pxPerMm, pageMm);
    doc.painter->restore();
    return true;
}

void EndDoc()
{
    Document &doc = document();
    if (doc.painter)
        doc.painter->end();
    doc.painter.reset();
    doc.printer.reset();
}

void setPrintToFile(const QString &path)
{
    printFile() = path;
}

} // namespace tk
