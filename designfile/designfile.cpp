#include "designfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

DesignRead NotOpened(const QString& path, const QString& problem)
{
    return {std::nullopt, QCoreApplication::translate("DesignFile", "Файл «%1» не открыт: %2.")
                              .arg(QFileInfo(path).fileName(), problem)};
}

QString TooLarge()
{
    return QCoreApplication::translate("DesignFile", "он больше 1 МиБ");
}

QString NotSaved(const QString& path, const QString& why)
{
    return QCoreApplication::translate("DesignFile", "Файл «%1» не сохранен: %2.")
        .arg(QFileInfo(path).fileName(), why);
}

} // namespace

DesignRead LoadDesignFile(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return NotOpened(path, QCoreApplication::translate("DesignFile", "это папка, а не файл"));
    if (!info.exists())
        return NotOpened(path, QCoreApplication::translate("DesignFile", "такого файла нет"));
    // A pipe or a device would keep the program waiting for data that may never come.
    if (!info.isFile())
        return NotOpened(path, QCoreApplication::translate("DesignFile", "это не обычный файл"));
    if (info.size() > MaxDesignFileSize)
        return NotOpened(path, TooLarge());

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return NotOpened(path,
                         QCoreApplication::translate("DesignFile", "его не удалось прочитать (%1)")
                             .arg(file.errorString()));
    // Read with the limit as well: the file may have grown since, and a device
    // or a pipe tells no size.
    const QByteArray data = file.read(MaxDesignFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return NotOpened(path,
                         QCoreApplication::translate("DesignFile", "его не удалось прочитать (%1)")
                             .arg(file.errorString()));
    if (data.size() > MaxDesignFileSize)
        return NotOpened(path, TooLarge());

    DesignRead read = ReadDesign(data);
    if (!read.design)
        return NotOpened(path, read.problem);
    return read;
}

QString SaveDesignFile(const QString& path, const Design& design)
{
    const QByteArray data = WriteDesign(design);
    // A file the program would refuse to open again is no save at all.
    const DesignRead check = ReadDesign(data);
    if (!check.design)
        return QCoreApplication::translate(
                   "DesignFile",
                   "Файл «%1» не сохранен, потому что его нельзя было бы открыть: %2.")
            .arg(QFileInfo(path).fileName(), check.problem);

    // Unbuffered, so that a full disk shows in write(): a buffered QSaveFile
    // commits a file cut short when only the flush at commit() fails
    // (QTBUG-75077). A save that stops here never replaces the old file: the
    // destructor removes the new one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return NotSaved(path, file.errorString());
    for (qint64 written = 0; written < data.size();) {
        // A short write is retried, so the next one says why it failed.
        const qint64 count = file.write(data.constData() + written, data.size() - written);
        if (count <= 0)
            return NotSaved(path, file.errorString());
        written += count;
    }
    if (!file.commit())
        return NotSaved(path, file.errorString());
    return {};
}
