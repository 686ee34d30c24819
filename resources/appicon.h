#pragma once

#include <QIcon>

// The icon of both windows: the 32 x 32 picture for the title and task bars,
// the large one where the window system asks for more pixels.
inline QIcon appIcon()
{
    QIcon icon(QStringLiteral(":/icon32.png"));
    icon.addFile(QStringLiteral(":/icon256.png"));
    return icon;
}
