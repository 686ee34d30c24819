#pragma once

// Which rows of the secondaries a rectifier takes, and whether a row may
// take one: asked here, once, by the rectifier dialog, the main window, the
// design file and the sheet.

#include "design.h"
#include "rectifier.h"

#include <optional>

// The rows a rectifier of row `row` takes: from it, one, or two for a
// centre tap or a split supply, whose second half is the next row.
struct RectifierRows
{
    int first = 0;
    int count = 1;

    int end() const { return first + count; }
    bool contains(int row) const { return row >= first && row < end(); }
};
RectifierRows RowsOf(const Rectifier& rectifier, int row);

// The row whose rectifier takes row `row`: its own, or the centre tap's row
// above it; nothing for a row that takes part in none.
std::optional<int> RectifierRowOf(const Design& design, int row);

// What keeps the rectifier `wanted` off row `row` of a design whose other
// rows stay as they are.
enum class RectifierRefusal
{
    None,
    SecondHalf,   // the row is the second half of the centre tap of the row above
    NoNextRow,    // a centre tap on the last row has no next one for its second half
    NextRowTaken, // the next row holds a winding or a rectifier of its own
};
RectifierRefusal RectifierRefusalOf(const Design& design, int row, const Rectifier& wanted);
