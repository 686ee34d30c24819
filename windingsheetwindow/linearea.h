#pragma once

// The room under the winding sheet's tables for its lines and the settings
// beside them: it asks for all their height, and where the window has less
// it scrolls them, each line whole, instead of squeezing them.

#include <QScrollArea>

class LineArea : public QScrollArea
{
public:
    LineArea(QWidget* lines, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
