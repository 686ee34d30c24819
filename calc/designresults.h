#pragma once

// Everything the program computes for a design, as the main window would
// show it after an entry and a tick, and its winding sheet. For a report of a
// design that no window shows.

#include "design.h"
#include "designvalues.h"
#include "recalcpower.h"
#include "recalcwindings.h"
#include "secondarytable.h"
#include "sheetrectifier.h"
#include "windingsheet.h"

#include <vector>

struct DesignResults
{
    PowerResult power;
    DesignValues values;
    WindingsDisplay display;
    SecondaryTable table; // every column, as the main window's lists would hold it
    // The winding sizing stopped at a step it cannot compute (a negative
    // current or load); what it reached before stays in values, display and table.
    bool windingsFailed = false;
    WindingSheet sheet;
    std::vector<SheetRectifier> rectifiers; // on that sheet, by row
};

// Throws CalcError only for a load beyond the range of a double, which no
// design within the entry limits has.
DesignResults ComputeDesign(const Design& design, char decimalSeparator);
