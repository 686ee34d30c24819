#pragma once

#include <functional>

class QPainter;
class QPrinter;
class QString;

// The margins of every printed page, and of the PDF report, which prints alike.
inline constexpr double PageMarginMm = 15.0;

// How a print job ended.
enum class PrintOutcome
{
    Printed,     // the job was accepted by the default printer's queue
    NoPrinter,   // no default printer is installed
    CannotStart, // the printer could not be opened for painting
    JobFailed,   // the page was painted but the queue refused or lost the job
};

// Opens the default printer for one job named `docName`, with 15 mm margins,
// and lets `paint` fill its pages (false: it could not). No dialog is shown.
[[nodiscard]] PrintOutcome
PrintOnDefaultPrinter(const QString& docName,
                      const std::function<bool(QPrinter&, QPainter&)>& paint);
