#pragma once

// The lightest catalogue core on which the windings of a design fit, not
// only one whose Sc·So is large enough: the turns, and so the build, depend
// on the core's Sc.

#include "corecatalogue.h"
#include "design.h"

#include <span>

// Every plate with every whole-millimetre stack a ≤ b ≤ 2a, each with Sc =
// a·b/100 and So = c·h/100 and the design's windings and settings, the
// primary carrying I1: of the cores whose Sc·So reaches `need` (cm⁴) and on
// which the winding sheet fits, the lightest by the rule of SuggestCore.
CoreSuggestion SuggestFittingCore(const Design& design, double I1, double need,
                                  std::span<const Plate> plates = Plates());
