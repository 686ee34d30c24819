#include "magnetisation.h"

std::optional<double> CurveWalk::fieldAt(double B)
{
    if (m_curve.empty() || !(B <= m_curve.back().J))
        return std::nullopt;
    if (!(B > 0))
        return 0.0;
    // The curve starts at 0, so a node lies below B; back to the first for
    // a B below the last one.
    if (m_curve[m_node].J > B)
        m_node = 0;
    while (m_node + 2 < m_curve.size() && m_curve[m_node + 1].J <= B)
        ++m_node;
    const CurveNode& below = m_curve[m_node];
    const CurveNode& above = m_curve[m_node + 1];
    return below.H + (B - below.J) / (above.J - below.J) * (above.H - below.H);
}

std::optional<double> FieldStrength(std::span<const CurveNode> curve, double B)
{
    return CurveWalk(curve).fieldAt(B);
}
