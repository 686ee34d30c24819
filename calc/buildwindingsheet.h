#pragma once

// Laying a design's windings on its core: the winding sheet of a design.

#include "design.h"
#include "windingsheet.h"

// The sheet for a design, with the primary current I1 as the main window
// holds it, at the design's conditions. No winding in use, or an Sc of 0 or
// less, gives an empty sheet.
// With the setting `compensate` the secondaries are wound with their turns
// N2*, and all their figures are those of the corrected turns; a secondary
// that feeds a rectifier is wound instead with the fewest whole turns whose
// rectifier, simulated on this sheet, gives the DC voltage asked for (so its
// voltage is not corrected twice: the rectifier dialog's voltage already
// allows for the drops). Every value is finite and not negative for every
// design the main window can hold.
WindingSheet BuildWindingSheet(const Design& design, double I1);

// The design as the core searches lay it on each core they try: a primary
// kept on the core at hand does not go with another, so they wind it new.
inline Design WithNewPrimary(Design design)
{
    design.winding.keptPrimary.reset();
    return design;
}
