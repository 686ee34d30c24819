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
// as over a quarter period: each node is found from the one before, and the
// slope of a stretch worked out once for the samples on it. Inline, as the
// idle current asks it a thousand times a sheet.
class CurveWalk
{
public:
    explicit CurveWalk(std::span<const CurveNode> curve) : m_curve(curve) {}

    std::optional<double> fieldAt(double B)
    {
        if (m_curve.empty() || !(B <= m_curve.back().J))
            return std::nullopt;
        if (!(B > 0))
            return 0.0;
        // The curve starts at 0, so a node lies below B; back to the first
        // for a B below the last one.
        std::size_t node = m_node == None || m_curve[m_node].J > B ? 0 : m_node;
        while (node + 2 < m_curve.size() && m_curve[node + 1].J <= B)
            ++node;
        const CurveNode& below = m_curve[node];
        if (node != m_node) {
            const CurveNode& above = m_curve[node + 1];
            m_node = node;
            m_slope = (above.H - below.H) / (above.J - below.J);
        }
        return below.H + (B - below.J) * m_slope;
    }

private:
    static constexpr std::size_t None = std::size_t(-1);

    std::span<const CurveNode> m_curve;
    std::size_t m_node = None; // the node at or below the last B
    double m_slope = 0;        // dH/dJ from it to the next
};
