#pragma once

#include "defaultprinter.h"

class QWidget;

// Prints the picture of `widget` as it is shown now, with every child, on the
// default printer as one job of one page, without any dialog. The picture
// keeps its size on the screen and sits at the top-left corner inside the
// page margins; only a window larger than the page is scaled down to fit.
[[nodiscard]] PrintOutcome PrintWidgetImage(QWidget& widget);
