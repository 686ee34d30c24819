#pragma once

#include <QIcon>
#include <QPixmap>
#include <cmath>

// A picture of `size` pixels at 100 % for a screen of the given device pixel
// ratio, drawn from name@2x.png beside `path` where the screen is denser than
// 100 %: Qt takes the @2x file only for whole ratios, so between them the
// larger picture is scaled down rather than the smaller one up.
inline QPixmap sharpPicture(const QString& path, QSize size, qreal ratio)
{
    QPixmap picture = QIcon(path).pixmap(size, std::ceil(ratio));
    if (qFuzzyCompare(picture.devicePixelRatio(), ratio))
        return picture;
    picture = picture.scaled((QSizeF(size) * ratio).toSize(), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    picture.setDevicePixelRatio(ratio);
    return picture;
}
