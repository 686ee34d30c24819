/*
 * Decides whether a change to a design calls for running the rectifier fills again, and runs them.
 * RefillDue compares the two designs with the rectifier rows' own figures blanked out.
 * RefillRectifierRows sweeps the rows on a working copy until the figures settle, then lists what
 * differs from the design it was given.
 */
#include "rectifierrefill.h"

#include "designedits.h"
#include "rectifierrows.h"
#include "sheetrectifier.h"

#include <map>

namespace {

// The design without what its rectifier rows hold of their own.
Design withoutRectifierRows(Design design, const Design& shape)
{
    for (int row = 0; row < SecondaryCount; ++row) {
        if (!shape.rectifiers[row])
            continue;
        const RectifierRows rows = RowsOf(*shape.rectifiers[row], row);
        for (int taken = rows.first; taken < rows.end() && taken < SecondaryCount; ++taken)
            design.secondaries[taken].U = design.secondaries[taken].I = 0;
    }
    // Both sides get the rectifiers of `shape`, so editing a rectifier does not by itself count as
    // a difference; nor does a new name.
    design.rectifiers = shape.rectifiers;
    for (SecondaryWinding& winding : design.secondaries)
        winding.name.clear();
    return design;
}

bool hasRectifier(const Design& design)
{
    for (const std::optional<Rectifier>& rectifier : design.rectifiers)
        if (rectifier)
            return true;
    return false;
}

} // namespace

bool RefillDue(const Design& before, const Design& after)
{
    if (!hasRectifier(after) || !(after.Sc.value_or(0) > 0 && after.So.value_or(0) > 0))
        return false;
    return withoutRectifierRows(before, after) != withoutRectifierRows(after, after);
}

Refill RefillRectifierRows(const Design& before, const Design& after)
{
    Refill refill{
        after, {}, before.core != after.core || before.Sc != after.Sc || before.So != after.So};
    Design& design = refill.design;
    // Each round overwrites a row's outcome, so the report at the end goes by its last fill.
    std::map<int, bool> reached;
    int rectifiers = 0;
    for (const std::optional<Rectifier>& rectifier : design.rectifiers)
        rectifiers += rectifier ? 1 : 0;
    for (int round = 0; round < FillRounds; ++round) {
        bool changed = false;
        for (int row = 0; row < SecondaryCount; ++row) {
            const std::optional<Rectifier> rectifier = design.rectifiers[row];
            if (!rectifier)
                continue;
            const RectifierFill fill = FillForRectifier(design, row, *rectifier);
            reached[row] = fill.outcome == FillOutcome::Found;
            if (!reached[row])
                continue;
            const SecondaryWinding& now = design.secondaries[row];
            // The equality is exact: figures that keep moving in their last digit run on until
            // FillRounds stops them.
            if (now.U == fill.U && now.I == fill.I)
                continue;
            design = WithRectifier(design, row, *rectifier, fill.U, fill.I);
            changed = true;
        }
        // A fill settles its own row's current; only another row's new
        // figures can move it again.
        if (!changed || rectifiers == 1)
            break;
    }
    for (const auto& [row, good] : reached) {
        // Compared with `after`, not `before`: a row that moved and came back to its figures is
        // left out, while one whose last fill failed is listed even if unchanged.
        const double fromU = after.secondaries[row].U;
        const double toU = design.secondaries[row].U;
        if (!good || fromU != toU || after.secondaries[row].I != design.secondaries[row].I)
            refill.rows.push_back({row, fromU, toU, good});
    }
    return refill;
}
