#pragma once

// Where a window of the program opens beside the main one, and where it
// opens again next time.

#include <QSize>
#include <QString>

class QWidget;

// Shows `window` where it was last, as the settings keep it under `key`,
// while that lies on a screen; else at `size` (the screen's at most) to the
// right of `owner`, else below it, where the screen has room, and
// where it has none as little over it as the screen allows. Its place and
// size are kept under `key` from then on, each time it is hidden.
void PlaceBeside(QWidget* window, const QWidget* owner, const QString& key, QSize size);
