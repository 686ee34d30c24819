#pragma once

// A document of A4 pages written as a PDF file, whole or not at all.

#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPainter;

// Writes what `paint` lays out, page by page, into `path`, with `title` as
// the document's; empty when it is written, otherwise why not. The document
// is made first, so that a failure on the way leaves a file that was there
// as it was.
QString WritePdfDocument(const QString& path, const QString& title,
                         const std::function<void(QPainter&, QPagedPaintDevice&)>& paint);
