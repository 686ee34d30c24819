#pragma once

// Standard round enamelled copper winding wire.

#include "windingsettings.h"

#include <span>

struct Wire
{
    double bare;   // nominal bare diameter, mm
    double grade1; // maximum overall diameter with grade 1 enamel, mm
    double grade2; // the same with grade 2, mm

    double overall(EnamelGrade grade) const
    {
        return grade == EnamelGrade::Grade1 ? grade1 : grade2;
    }
};

// From the thinnest to the thickest, 0.050 to 2.500 mm.
std::span<const Wire> Wires();

// The overall diameter of a wire of any bare diameter with the grade's
// enamel, mm: a standard size's own, between two sizes the enamel of both in
// proportion, beyond the table's ends the enamel of its end.
double OverallDiameter(double bare, EnamelGrade grade);
