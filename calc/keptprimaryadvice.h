#pragma once

// What helps a kept primary whose core is past the knee: a lower flux
// density in the conditions does not, since the kept turns set the flux;
// more turns of the same wire over it do.

#include "design.h"

#include <optional>

// The fewest whole turns to add over the kept primary, beyond those added
// already, with which the core is below the knee at the mains' high end
// (IdleVerdictOf is Sound), the primary carrying I1. Nothing where the primary
// is not kept or is of two halves, its verdict holds already or cannot be
// known (no curve), or no
// count up to the largest primary the sheet takes gives one that holds.
std::optional<double> TurnsToAdd(const Design& design, double I1);
