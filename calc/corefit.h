#pragma once

// The lightest catalogue core on which the windings of a design fit and stay
// within their temperature, not only one whose Sc·So is large enough: the
// turns, and so the build and the losses, depend on the core's Sc.

#include "corecatalogue.h"
#include "design.h"

#include <span>

// Every plate with every whole-millimetre stack a ≤ b ≤ 2a, each with Sc =
// a·b/100 and So = c·h/100 and the design's windings, settings and
// conditions (its steel as stamped plates carry it, WithPlateSteel), the
// primary carrying I1: of the cores whose Sc·So reaches
// `need` (cm⁴), on which the winding sheet fits and whose windings stay
// within T at Ta, the lightest by the rule of SuggestCore. A stack that runs
// hot may be followed by a thicker one that does not. NoPlateFits where the
// windings fit no core, NoneStaysCool where they fit some but run hot on all,
// naming then the coolest of them.
CoreSuggestion SuggestFittingCore(const Design& design, double I1, double need,
                                  std::span<const Plate> plates = Plates());
