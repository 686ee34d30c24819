#pragma once

// The core window of a winding sheet in cross-section, to scale, as its core
// type is wound: every winding as a band with its name, the bobbin, the free
// room, and what does not fit shown in red. E-I: the centre leg on the left,
// the window beside it. U: the window between the two legs, a coil on each.
// Toroid: half the ring cut along its axis, the windings round its section
// and the hole that is left.

#include "windingsheet.h"

#include <QSizeF>

class QPainter;
class QRectF;

// The picture's extent in mm; empty for a core that cannot be drawn.
QSizeF WindingWindowSize(const WindingSheet& sheet);

// Paints the picture into `area`, keeping the proportions of the core.
void PaintWindingWindow(QPainter& painter, const QRectF& area, const WindingSheet& sheet);
