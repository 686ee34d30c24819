#pragma once

// The lines under the winding sheet's table, as texts in the user's language
// and locale; the window and the report show the same.

#include "windingsheet.h"

#include <QString>

struct SheetSummary
{
    QString geometry;  // which core the sheet used
    QString build;     // the windings' thickness against the room for it
    QString fill;      // window fill with enamel, %
    QString mass;      // copper mass, and with a reserve for buying
    QString loss;      // copper loss, W
    QString fits;      // the verdict
    bool good = false; // the verdict is that everything fits

    // At full load.
    QString iron;       // the steel's mass and loss
    QString efficiency; // %
    QString heat;       // the temperature rise and what the windings reach
    bool cool = false;  // they stay within the temperature their resistance is computed at
    QString regulation; // the largest drop of a secondary from no load to full load
};

SheetSummary SummaryOf(const WindingSheet& sheet, char decimalSeparator);
