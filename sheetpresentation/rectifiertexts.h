#pragma once

#include "rectifierrefill.h"

// The words of the sheet's rectifiers: each circuit's name, the titles and
// cells of their table, a fault, and what each rectifier's diodes,
// capacitor and regulator must stand. The sheet's table, the rectifier
// dialog and the report take them from here.

#include "sheetrectifier.h"

#include <QString>
#include <QStringList>

// A rectifier's circuit as the user chooses it.
QString CircuitName(RectifierCircuit circuit);
QString CircuitShortName(RectifierCircuit circuit);

// The capacitor's rated voltage a result asks: "35", "2 × 315" for two in
// series, "более 2 × 500" beyond two of the largest.
QString CapacitorRatingText(const RectifierResult& result, char decimalSeparator);

// The columns of the table of rectifiers, in their order.
enum class RectifierColumn
{
    Winding,
    Circuit,
    Capacitance,
    Load,
    Udc,
    Minimum,
    LowMains, // the least at the mains' low end
    Ripple,
    OffLoad,
    HighMains, // off load at the mains' high end
    Rating,
    RippleCurrent,
    WindingCurrent,
    Peak,
};
inline constexpr int RectifierColumnCount = int(RectifierColumn::Peak) + 1;

// The title of a column, the mains' ends named by `tolerance` (±%).
QString RectifierColumnTitle(RectifierColumn column, double tolerance);

// The texts of a rectifier's row, one a column; the circuit by its short
// name where a page has no room for the whole.
QStringList RectifierRowTexts(const SheetRectifier& rectifier, char decimalSeparator,
                              bool shortCircuitName = false);
// The cells that tell of a fault: the winding carrying more than its wire
// is sized for, a rectifier that does not deliver.
bool RectifierCellIsBad(const SheetRectifier& rectifier, RectifierColumn column);
// What the red cells of a row mean, for their tool tip; empty where none is red.
QString RectifierFault(const SheetRectifier& rectifier);

// What the diodes of a rectifier must stand, its capacitors and the
// regulator after it: a line for the sheet and the report, or none where it
// cannot be worked out.
QString RectifierDetails(const SheetRectifier& rectifier, char decimalSeparator);

// What the last edit's new fill did to the rectifier rows, row by row, each
// by its winding's name; empty where it filled none. `good` tells whether
// every row still reaches its target.
struct RefillTexts
{
    QString text;
    bool good = true;
};
RefillTexts RefillTextsOf(const std::vector<RefilledRow>& rows, bool forCore, const Design& design,
                          char decimalSeparator);
