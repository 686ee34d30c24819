#pragma once

// The core window of a winding sheet in cross-section, to scale: the centre
// leg on the left, the bobbin, every winding as a band with its name, the
// free room, and what does not fit shown in red beyond the window.

#include "windingsheet.h"

#include <QWidget>

class QPainter;

// Paints the picture into `area`, keeping the proportions of the core.
void PaintWindingWindow(QPainter& painter, const QRectF& area, const WindingSheet& sheet);

class WindingPicture : public QWidget
{
    Q_OBJECT

public:
    explicit WindingPicture(QWidget* parent = nullptr);

    void setSheet(const WindingSheet& sheet);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    WindingSheet m_sheet;
};
