#pragma once

// A supply designed in one step: the core and the flux density searched for
// the windings, the rectifier rows filled for the core found, and the two
// again, until the core, the flux density and every row repeat.

#include "design.h"
#include "designsearch.h"

// The rounds of search and fill at most.
inline constexpr int SupplyRounds = 10;

enum class SupplyOutcome
{
    Found,
    NoDesign,  // the search finds no core at any flux density: `search` says why
    Unsettled, // the core or a row still changed after SupplyRounds rounds
};

struct SupplyDesign
{
    SupplyOutcome outcome = SupplyOutcome::NoDesign;
    Design design;           // the last design reached
    DesignSuggestion search; // the last search's answer
    int rounds = 0;
};

// From the rows as they stand (plain windings as entered, rectifier rows by
// their targets; a rectifier row with no voltage yet gets the ideal
// rectifier's estimate first), the search of core and flux density over the
// kind of core chosen (SuggestCoreAndInduction over the plate catalogue, or
// DesignOfKind), the core and its flux density written (WithCore), the
// rectifier rows filled on it, and again from there. `search` holds the
// plate search's answer, or for a kind only whether one was found.
SupplyDesign DesignSupply(const Design& design);
