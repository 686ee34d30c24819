/*
 * Works out which secondary rows a rectifier occupies from its circuit's record, and from that
 * whether a row is already claimed or may take a wanted rectifier.
 */
#include "rectifierrows.h"

RectifierRows RowsOf(const Rectifier& rectifier, int row)
{
    return {row, RecordOf(rectifier.circuit).rows};
}

std::optional<int> RectifierRowOf(const Design& design, int row)
{
    // No circuit takes more than two rows, so only the row above can reach this one: with a centre
    // tap on row 2, row 3 gives 2.
    for (int first = std::max(0, row - 1); first <= row; ++first) {
        const std::optional<Rectifier>& rectifier = design.rectifiers[first];
        if (rectifier && RowsOf(*rectifier, first).contains(row))
            return first;
    }
    return std::nullopt;
}

RectifierRefusal RectifierRefusalOf(const Design& design, int row, const Rectifier& wanted)
{
    const std::optional<int> taken = RectifierRowOf(design, row);
    if (taken && *taken != row)
        return RectifierRefusal::SecondHalf;
    const RectifierRows rows = RowsOf(wanted, row);
    if (rows.end() > SecondaryCount)
        return RectifierRefusal::NoNextRow;
    // A centre tap already on the row keeps the next row it has.
    const bool ownHalves = taken && RowsOf(*design.rectifiers[row], row).count == rows.count;
    // A one-row circuit skips this loop, so it is never refused for its neighbour.
    for (int next = row + 1; next < rows.end(); ++next) {
        const SecondaryWinding& winding = design.secondaries[next];
        const bool free = winding.U == 0 && winding.I == 0 && !design.rectifiers[next];
        if (!free && !ownHalves)
            return RectifierRefusal::NextRowTaken;
    }
    return RectifierRefusal::None;
}
