#pragma once

// A file written whole or not at all.

#include <QByteArray>
#include <QString>

// Writes `data` as the file at `path`, replacing what was there only once
// all of it is written. Empty when it is written; otherwise the system's
// reason, and a file that was there stays as it was.
QString WriteWholeFile(const QString& path, const QByteArray& data);
