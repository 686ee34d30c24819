#pragma once

// The report of a design: one A4 document in real text, with the design's
// inputs, the main window's results, the core, the winding sheet and its
// picture. The same painting makes the PDF and the printed pages.

#include "defaultprinter.h"
#include "design.h"
#include "designresults.h"

#include <QDate>
#include <QString>

class QPagedPaintDevice;
class QPainter;

struct ReportSource
{
    Design design;
    QString fileName; // the design file's name, or empty for a design not saved
    QDate date;
    // What the report shows of it: the results a window already has, or computed here.
    DesignResults results = ComputeDesign(design);
};

// Paints every page; starts a new page on `device` where one is full.
void PaintReport(QPainter& painter, QPagedPaintDevice& device, const ReportSource& source);

// Writes the report as a PDF file; empty when it is written, otherwise why
// not, naming the file. A failed write leaves a file that was there as it was.
QString WriteReportPdf(const QString& path, const ReportSource& source);

// Prints the report on the default printer as one job.
[[nodiscard]] PrintOutcome PrintReport(const ReportSource& source);
