#pragma once

// The rows that feed a rectifier follow the design: a row holds the voltage
// and current its rectifier's fill gave on the design as it was, and when
// the core, the conditions, the winding settings or another row change, the
// fill is run again for the new design.

#include "design.h"

#include <vector>

// What a row's new fill made of it.
struct RefilledRow
{
    int row = 0;
    double fromU = 0; // V
    double toU = 0;   // V; fromU where the target is out of reach
    bool reached = true;
    bool operator==(const RefilledRow&) const = default;
};

// Whether `after` differs from `before` in anything a rectifier row's fill
// depends on but the rectifier rows' own voltages, currents and rectifiers:
// a row's values typed by hand, or a rectifier's new fill, are not filled
// again. Only on a core (Sc and So above 0) and with some rectifier.
bool RefillDue(const Design& before, const Design& after);

struct Refill
{
    Design design;
    std::vector<RefilledRow> rows; // each rectifier row whose values changed or were out of reach
    bool changesCore = false;      // `before` and `after` differ in the core
};

// Fills every rectifier row again, in row order, each on the design the
// rows before it left, until no row's voltage and current change, in
// FillRounds rounds at most. A row whose target is no longer reached keeps
// its values.
Refill RefillRectifierRows(const Design& before, const Design& after);
