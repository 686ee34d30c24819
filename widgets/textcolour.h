#pragma once

// The colour rule of every window: what the user enters is red, what the
// program computes blue; a verdict is blue when it is good news, red when not.

#include <QColor>
#include <QPalette>
#include <QWidget>

inline const QColor RedText(255, 0, 0);
inline const QColor BlueText(0, 0, 255);

inline void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}
