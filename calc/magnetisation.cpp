/*
 * Answers a single field-strength query with a fresh curve walk.
 */
#include "magnetisation.h"

std::optional<double> FieldStrength(std::span<const CurveNode> curve, double B)
{
    return CurveWalk(curve).fieldAt(B);
}
