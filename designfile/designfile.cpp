#include "designfile.h"

#include "wholefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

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

    const QString why = WriteWholeFile(path, data);
    if (!why.isEmpty())
        return NotSaved(path, why);
    return {};
}
