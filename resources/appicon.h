#pragma once

#include <QIcon>
#include <QImageReader>
#include <QPixmap>

// The icon of both windows: the 32 x 32 picture for the title and task bars,
// drawn finer for 150 % and 200 % screens. The window system is handed every
// size an icon holds, each as 32-bit pixels of its own: the launchers' large
// icon comes from the desktop's theme instead (the installed icon256.png).
// Each is read as the PNG it is, not guessed: a guess offers the file to
// every image format plugin first, which loads them all.
inline QIcon appIcon()
{
    QIcon icon;
    for (const char* size : {"32", "48", "64"}) {
        QImageReader reader(QStringLiteral(":/icon%1.png").arg(QLatin1StringView(size)), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}
