#pragma once

// The picture of the winding sheet's core window, to scale, as a widget of
// the sheet; the report paints the same picture with its own painter.

#include "windingpicture.h"
#include "windingsheet.h"

#include <QWidget>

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
