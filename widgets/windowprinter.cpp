#include "windowprinter.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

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
