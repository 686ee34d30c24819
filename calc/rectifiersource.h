#pragma once

// What a secondary feeds its rectifier with, from the turns and resistances
// a winding sheet lays.

#include "design.h"
#include "rectifier.h"
#include "windingsheet.h"

#include <optional>

// The source of row `row`'s rectifier on this sheet: U0 = U1·N2/N1 and Rs =
// R2 + R1·(N2/N1)² of the winding, and of the next row for a centre tap;
// of both rows in series for a split supply.
// Nothing when the row has no rectifier, or a winding it needs is not in use
// or has no resistance to limit its current.
std::optional<RectifierInput> RectifierInputOf(const WindingSheet& sheet, const Design& design,
                                               int row);
