#pragma once

// How hard the steel of each grade is to magnetise: its magnetisation curve,
// and the field strength that takes the steel to a flux density.

#include <optional>
#include <span>
#include <string_view>

struct CurveNode
{
    double H; // peak field strength, A/m
    double J; // peak polarisation, T, taken as the flux density
};

// The curve of a grade of the steel table; empty for a steel of one's own.
std::span<const CurveNode> MagnetisationCurve(std::string_view grade);

// H at the flux density B ≥ 0: linear between the two nodes whose J bracket
// it. Nothing above the last node, where the steel is saturated.
std::optional<double> FieldStrength(std::span<const CurveNode> curve, double B);
