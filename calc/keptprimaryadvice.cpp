#include "keptprimaryadvice.h"

#include "buildwindingsheet.h"
#include "designverdicts.h"

#include <algorithm>
#include <cmath>

namespace {

class Added
{
public:
    Added(const Design& design, double I1) : m_design(design), m_I1(I1)
    {
        m_before = m_design.winding.keptPrimary->added;
    }

    // The verdict with `more` turns added beyond those added before.
    IdleVerdict with(double more)
    {
        m_design.winding.keptPrimary->added = m_before + more;
        return IdleVerdictOf(BuildWindingSheet(m_design, m_I1));
    }

    double most() const
    {
        const KeptPrimary& kept = *m_design.winding.keptPrimary;
        return PrimaryTurnsRange.max - kept.turns - m_before;
    }

private:
    Design m_design;
    double m_I1;
    double m_before = 0;
};

} // namespace

std::optional<double> TurnsToAdd(const Design& design, double I1)
{
    // Two halves of a kept primary take no section over them.
    if (!design.winding.keptPrimary || design.winding.primary.form == PrimaryForm::Halves)
        return std::nullopt;
    Added added(design, I1);
    const IdleVerdict now = added.with(0);
    if (now == IdleVerdict::Sound || now == IdleVerdict::Unknown)
        return std::nullopt;
    // More turns lower the flux and with it the growth at high mains: double
    // the count until it holds, then halve the gap to the fewest.
    double failing = 0;
    double holding = 1;
    while (added.with(holding) != IdleVerdict::Sound) {
        failing = holding;
        if (holding >= added.most())
            return std::nullopt;
        holding = std::min(added.most(), 2 * holding);
    }
    while (holding - failing > 1) {
        const double middle = std::floor((failing + holding) / 2);
        (added.with(middle) == IdleVerdict::Sound ? holding : failing) = middle;
    }
    return holding;
}
