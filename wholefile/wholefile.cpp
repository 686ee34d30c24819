#include "wholefile.h"

#include <QSaveFile>

QString WriteWholeFile(const QString& path, const QByteArray& data)
{
    // Unbuffered, so that a full disk shows in write(): a buffered QSaveFile
    // commits a file cut short when only the flush at commit() fails
    // (QTBUG-75077), and reports an unknown error instead of why. A write
    // that stops here never replaces the old file: the destructor removes
    // the new one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    for (qint64 written = 0; written < data.size();) {
        // A short write is retried, so the next one says why it failed.
        const qint64 count = file.write(data.constData() + written, data.size() - written);
        if (count <= 0)
            return file.errorString();
        written += count;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
