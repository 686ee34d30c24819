#include "idlecurrent.h"

#include "designconstants.h"
#include "magnetisation.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int Samples = 1000;                      // K, over a quarter period
constexpr double MagneticConstant = 4 * Pi * 1e-7; // µ0, V·s/(A·m)
constexpr double MmPerM = 1000;

// sin θk for the K samples, worked out once.
const std::array<double, Samples>& Sines()
{
    static const std::array<double, Samples> sines = [] {
        std::array<double, Samples> s{};
        for (int k = 0; k < Samples; ++k)
            s[k] = std::sin((k + 0.5) * Pi / (2 * Samples));
        return s;
    }();
    return sines;
}

} // namespace

std::optional<double> MagnetisingCurrent(const MagneticCircuit& circuit)
{
    const std::span<const CurveNode> curve = circuit.curve;
    if (curve.empty() || !(circuit.induction <= curve.back().J) || !(circuit.turns > 0))
        return std::nullopt;
    const double path = circuit.path / MmPerM;
    const double gap = circuit.gap / MmPerM / MagneticConstant; // ampere-turns per tesla
    const std::array<double, Samples>& sines = Sines();
    double sum = 0;
    if (!(circuit.induction > 0)) {
        // No flux the steel needs a field for: the gap's alone.
        for (const double sine : sines) {
            const double ampereTurns = circuit.induction * sine * gap;
            sum += ampereTurns * ampereTurns;
        }
        return std::sqrt(sum / Samples) / circuit.turns;
    }
    // The samples rise with θ: they are taken stretch by stretch of the
    // curve, as FieldStrength reads it, each stretch's slope worked out once.
    // The sheets of the searches ask this thousands of times: the squares go
    // into four sums by the sample's number, which the processor adds side
    // by side, rather than into one that waits on each addition.
    std::array<double, 4> sums{};
    int k = 0;
    for (std::size_t node = 0; node + 1 < curve.size() && k < Samples; ++node) {
        const CurveNode& below = curve[node];
        const CurveNode& above = curve[node + 1];
        const bool last = node + 2 == curve.size();
        const double slope = (above.H - below.H) / (above.J - below.J);
        // The samples of this stretch: up to the first at or above its top.
        int end = Samples;
        if (!last)
            end = int(std::partition_point(
                          sines.begin() + k, sines.end(),
                          [&](double sine) { return circuit.induction * sine < above.J; }) -
                      sines.begin());
        const auto square = [&](int at) {
            const double B = circuit.induction * sines[at];
            const double ampereTurns = (below.H + (B - below.J) * slope) * path + B * gap;
            return ampereTurns * ampereTurns;
        };
        for (; k < end && k % 4 != 0; ++k)
            sums[k % 4] += square(k);
        double s0 = sums[0], s1 = sums[1], s2 = sums[2], s3 = sums[3];
        for (; k + 4 <= end; k += 4) {
            s0 += square(k);
            s1 += square(k + 1);
            s2 += square(k + 2);
            s3 += square(k + 3);
        }
        sums = {s0, s1, s2, s3};
        for (; k < end; ++k)
            sums[k % 4] += square(k);
    }
    sum = (sums[0] + sums[1]) + (sums[2] + sums[3]);
    return std::sqrt(sum / Samples) / circuit.turns;
}

namespace {

// Iµ, Ife, I0 and P0 of a circuit; false where the steel saturates.
template <typename Idle>
bool Draw(Idle& idle, const MagneticCircuit& circuit, double ironLoss, double U1, double R1)
{
    const std::optional<double> magnetising = MagnetisingCurrent(circuit);
    if (!magnetising)
        return false;
    idle.magnetising = *magnetising;
    idle.ironCurrent = U1 > 0 ? ironLoss / U1 : 0;
    idle.total =
        std::sqrt(idle.magnetising * idle.magnetising + idle.ironCurrent * idle.ironCurrent);
    idle.power = ironLoss + idle.total * idle.total * R1;
    return true;
}

} // namespace

IdleCurrent IdleCurrentOf(const MagneticCircuit& circuit, double ironLoss, double U1, double R1,
                          double highMains)
{
    IdleCurrent idle;
    idle.curve = !circuit.curve.empty();
    if (!idle.curve)
        return idle;
    idle.saturated = !Draw(idle, circuit, ironLoss, U1, R1);
    return WithMainsAt(idle, circuit, ironLoss, U1, R1, highMains);
}

IdleCurrent WithMainsAt(IdleCurrent idle, const MagneticCircuit& circuit, double ironLoss,
                        double U1, double R1, double factor)
{
    if (!idle.curve)
        return idle;
    HighMainsIdle& high = idle.high;
    high = {};
    MagneticCircuit driven = circuit;
    driven.induction = high.induction = circuit.induction * factor;
    high.U1 = U1 * factor;
    high.ironLoss = ironLoss * factor * factor;
    high.saturated = idle.saturated || !Draw(high, driven, high.ironLoss, high.U1, R1);
    if (!high.saturated)
        high.field = *FieldStrength(circuit.curve, high.induction);
    return idle;
}
