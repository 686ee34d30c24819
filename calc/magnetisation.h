#pragma once

// The field strength that takes a steel to a flux density, read off its
// magnetisation curve: the one interpolation the idle current and every
// other figure use.

#include "steelgrades.h"

#include <cstddef>
#include <optional>
#include <span>

// H at the flux density B: 0 at or below 0, linear between the two nodes
// whose J bracket it, nothing above the last node, where the steel is
// saturated.
std::optional<double> FieldStrength(std::span<const CurveNode> curve, double B);

// The same along a curve for flux densities that rise from one to the next,
// as over a quarter period: each node is found from the one before.
class CurveWalk
{
public:
    explicit CurveWalk(std::span<const CurveNode> curve) : m_curve(curve) {}

    std::optional<double> fieldAt(double B);

private:
    std::span<const CurveNode> m_curve;
    std::size_t m_node = 0; // the node at or below the last B
};
