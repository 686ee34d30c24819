#include "defaultprinter.h"

#include <QLibrary>
#include <QMarginsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// Qt hands the finished document to CUPS without reporting the outcome; the
// status of that last request is still held by libcups for this thread.
// libcups is looked up here rather than linked: Qt's print plugin loads it on
// the first print, so a program that never prints never maps it (nor the
// cryptography libraries it brings along).
bool cupsRefusedLastJob()
{
    using LastError = int (*)();
    const auto cupsLastError =
        reinterpret_cast<LastError>(QLibrary::resolve(QStringLiteral("cups"), 2, "cupsLastError"));
    if (!cupsLastError)
        return false; // printing without CUPS: Qt's own state is all there is
    constexpr int LastSuccessStatus = 0x0007; // IPP successful-ok-events-complete
    return cupsLastError() > LastSuccessStatus;
}

} // namespace

PrintOutcome PrintOnDefaultPrinter(const QString& docName,
                                   const std::function<bool(QPrinter&, QPainter&)>& paint)
{
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull())
        return PrintOutcome::NoPrinter;

    QPrinter printer(printerInfo, QPrinter::HighResolution);
    printer.setDocName(docName);
    printer.setPageMargins(QMarginsF(PageMarginMm, PageMarginMm, PageMarginMm, PageMarginMm),
                           QPageLayout::Millimeter);

    QPainter painter;
    if (!painter.begin(&printer))
        return PrintOutcome::CannotStart;
    const bool painted = paint(printer, painter);
    if (!painter.end() || !painted || printer.printerState() == QPrinter::Error)
        return PrintOutcome::JobFailed;
    return cupsRefusedLastJob() ? PrintOutcome::JobFailed : PrintOutcome::Printed;
}
