#include "windowprinter.h"

#include <QLibrary>
#include <QMarginsF>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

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

PrintOutcome PrintWidgetImage(QWidget& widget)
{
    if (QPrinterInfo::defaultPrinter().isNull())
        return PrintOutcome::NoPrinter;
    // Taken before the printer is set up, so the picture is the one the user saw.
    const QPixmap picture = widget.grab();

    return PrintOnDefaultPrinter(widget.windowTitle(), [&](QPrinter& printer, QPainter& painter) {
        // The window's size on the screen, in printer dots: logical pixels at
        // the screen's logical resolution, as the window's geometry is laid out.
        const double dotsPerPixelX = double(printer.resolution()) / widget.logicalDpiX();
        const double dotsPerPixelY = double(printer.resolution()) / widget.logicalDpiY();
        const QSizeF logicalSize = picture.deviceIndependentSize();
        QSizeF printedSize(logicalSize.width() * dotsPerPixelX,
                           logicalSize.height() * dotsPerPixelY);
        const QSizeF printable = printer.pageLayout().paintRectPixels(printer.resolution()).size();
        if (printedSize.width() > printable.width() || printedSize.height() > printable.height())
            printedSize.scale(printable, Qt::KeepAspectRatio);
        painter.drawPixmap(QRectF(QPointF(0, 0), printedSize), picture, QRectF(picture.rect()));
        return true;
    });
}
