#pragma once

#include <functional>

class QPainter;
class QPrinter;
class QString;
class QWidget;

// The margins of every printed page, and of the PDF report, which prints alike.
inline constexpr double PageMarginMm = 15.0;

// How printing the picture of a window ended.
enum class PrintOutcome
{
    Printed,     // the job was accepted by the default printer's queue
    NoPrinter,   // no default printer is installed
    CannotStart, // the printer could not be opened for painting
    JobFailed,   // the page was painted but the queue refused or lost the job
};

// Prints the picture of `widget` as it is shown now, with every child, on the
// default printer as one job of one page, without any dialog. The picture
// keeps its size on the screen and sits at the top-left corner inside the
// page margins; only a window larger than the page is scaled down to fit.
[[nodiscard]] PrintOutcome PrintWidgetImage(QWidget& widget);

// Opens the default printer for one job named `docName`, with 15 mm margins,
// and lets `paint` fill its pages (false: it could not). No dialog is shown.
[[nodiscard]] PrintOutcome
PrintOnDefaultPrinter(const QString& docName,
                      const std::function<bool(QPrinter&, QPainter&)>& paint);
