#pragma once

// The winding card of a design: one A4 page for the bench with the core and
// its bobbin, the windings in winding order with their wire, layers,
// insulation and leads, and a checklist to tick.

#include "designreport.h"

#include <QString>

class QPagedPaintDevice;
class QPainter;

void PaintWindingCard(QPainter& painter, QPagedPaintDevice& device, const ReportSource& source);

// Writes the card as a PDF file; empty when it is written, otherwise why
// not, naming the file. A failed write leaves a file that was there as it was.
QString WriteWindingCardPdf(const QString& path, const ReportSource& source);
