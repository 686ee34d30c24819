#pragma once

// The design file (.vitkoved): one Design as UTF-8 JSON. Reading checks the
// whole file before it gives a design, so a file is taken entirely or not at
// all. Every problem is one Russian sentence for the user.

#include "design.h"

#include <QByteArray>
#include <QString>
#include <optional>

// A design takes a few kilobytes; anything beyond this is not opened.
inline constexpr qint64 MaxDesignFileSize = 1024 * 1024;

// Indented JSON with its keys in a fixed order: one design always gives the
// same bytes.
QByteArray WriteDesign(const Design& design);

// Either a design and no problem, or no design and why.
struct DesignRead
{
    std::optional<Design> design;
    QString problem;
};

// The text of a design file. A field the program does not know is skipped: a
// later version may add some.
DesignRead ReadDesign(const QByteArray& data);

// The problem names the file.
DesignRead LoadDesignFile(const QString& path);

// An empty string when the file is saved; otherwise why not, naming the file.
// A failed save leaves the file that was there as it was.
QString SaveDesignFile(const QString& path, const Design& design);
