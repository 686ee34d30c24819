/*
 * Repeats a search for core and flux density, then a refill of the rectifier rows, feeding each
 * round's design into the next until a round changes nothing. Rectifier rows with no voltage are
 * estimated first, so that the first primary current counts them. The loop ends settled, without a
 * core, or at the round limit.
 */
#include "supplydesign.h"

#include "corecatalogue.h"
#include "designedits.h"
#include "kindcatalogue.h"
#include "methodsizing.h"
#include "rectifierrefill.h"
#include "sheetrectifier.h"

namespace {

// A rectifier row that holds nothing yet starts from the ideal rectifier.
Design withEstimatedRows(Design design)
{
    for (int row = 0; row < SecondaryCount; ++row) {
        const std::optional<Rectifier> rectifier = design.rectifiers[row];
        // A row with a voltage keeps its figures, so a design already filled goes into the search
        // as it stands.
        if (!rectifier || design.secondaries[row].U > 0)
            continue;
        const RectifierFill estimate = EstimatedFill(*rectifier, design.conditions);
        design = WithRectifier(design, row, *rectifier, estimate.U, estimate.I);
    }
    return design;
}

} // namespace

SupplyDesign DesignSupply(const Design& start)
{
    SupplyDesign supply;
    supply.design = withEstimatedRows(start);
    for (int round = 1; round <= SupplyRounds; ++round) {
        supply.rounds = round;
        const Design& now = supply.design;
        const double I1 = MethodPrimaryCurrent(now);
        Design next = now;
        // Asks `start`, not `now`: after the first round `now` has a core of its own, which must
        // not switch the kind of search midway.
        if (!start.core || !SearchedByKind(*start.core)) {
            supply.search = SuggestCoreAndInduction(now, I1);
            // `supply.design` is still the one this search began from, as `next` is stored only at
            // the end of a round.
            if (supply.search.outcome != DesignOutcome::Found) {
                supply.outcome = SupplyOutcome::NoDesign;
                return supply;
            }
            next = WithCore(now, PlateCore(*supply.search.core.plate, supply.search.core.b));
            next.conditions.induction = supply.search.induction;
        } else {
            // The kind of the core chosen, over its own series.
            const KindSuggestion found = DesignOfKind(now, I1, *start.core);
            if (!found.core) {
                supply.search.outcome = DesignOutcome::NoneFits;
                supply.outcome = SupplyOutcome::NoDesign;
                return supply;
            }
            supply.search.outcome = DesignOutcome::Found;
            supply.search.induction = found.induction;
            next = WithCore(now, *found.core);
            next.conditions.induction = found.induction;
        }
        // The rows were filled for this very core and flux density already.
        if (next == now) {
            supply.outcome = SupplyOutcome::Found;
            return supply;
        }
        next = RefillRectifierRows(now, next).design;
        if (next == now) {
            supply.outcome = SupplyOutcome::Found;
            return supply;
        }
        supply.design = next;
    }
    // The design kept here has its rows refilled for the last core, but no search has confirmed
    // that core for them.
    supply.outcome = SupplyOutcome::Unsettled;
    return supply;
}
