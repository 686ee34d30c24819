/*
 * Paints an A4 PDF into memory through the caller's callback, then hands the finished bytes over
 * to be written at the path.
 */
#include "pdfdocument.h"

#include "calcerror.h"
#include "defaultprinter.h"
#include "wholefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>

namespace {

// Equal to MeasureDpi in reportpage.cpp, so report text is drawn at the resolution its wrapping
// was measured at.
constexpr int DocumentDpi = 600;

} // namespace

QString WritePdfDocument(const QString& path, const QString& title,
                         const std::function<void(QPainter&, QPagedPaintDevice&)>& paint)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // This block must close before the buffer is read: the painter, declared last, goes first
        // and ends the document, then the writer goes.
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(PageMarginMm, PageMarginMm, PageMarginMm, PageMarginMm),
                              QPageLayout::Millimeter);
        writer.setResolution(DocumentDpi);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Vitkoved"));
        QPainter painter(&writer);
        if (!painter.isActive())
            return QCoreApplication::translate("DesignReport", "документ не создается");
        try {
            paint(painter, writer);
        } catch (const CalcError&) {
            return QCoreApplication::translate("DesignReport", "расчет выходит за пределы чисел");
        }
    }
    return WriteWholeFile(path, pdf.data());
}
