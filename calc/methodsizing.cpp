/*
 * Turns a design's voltages and currents into load power, the core product it needs, and the turns
 * and wire of its windings. LoadPowerOf comes first, as its Pr and ScSo feed SizeWindings;
 * MethodFiguresOf runs both on a whole design. Sizing goes step by step and stops at the first
 * figure it cannot give, leaving the earlier ones filled in.
 */
#include "methodsizing.h"

#include "designconstants.h"
#include "numbertext.h"

#include <cmath>

namespace {

// Finite inputs can still overflow or divide by zero, so results are tested after each step.
bool Beyond(double value)
{
    return !std::isfinite(value);
}

// The bare diameter of a round wire of this cross-section; nothing for a
// negative one, whose root the method cannot take.
std::optional<double> Diameter(double crossSection)
{
    const double t = crossSection / Pi;
    if (t < 0)
        return std::nullopt;
    return 2 * std::sqrt(t);
}

// The secondaries' rows in their order; false where one stops the sizing.
bool SizeRows(const SizingInput& input, WindingFigures& figures)
{
    for (int row = 0; row < SecondaryCount; ++row) {
        WindingFigures::Row& sized = figures.rows[row];
        if (!input.U[row])
            return false;
        const double turns =
            TurnsAt(*input.U[row], SecondaryTurnsPerVolt, input.Sc, input.conditions);
        if (Beyond(turns))
            return false;
        sized.W2 = turns;
        if (!input.I[row])
            return false;
        const double crossSection = *input.I[row] / input.conditions.density;
        if (Beyond(crossSection))
            return false;
        sized.Q2 = crossSection;
        // The wire is chosen by its cross-section as shown.
        sized.D2 = Diameter(ShownHundredths(crossSection));
        if (!sized.D2)
            return false;
    }
    return true;
}

} // namespace

std::optional<LoadPower> LoadPowerOf(std::span<const SecondaryWinding> windings,
                                     const DesignConditions& conditions)
{
    LoadPower power;
    for (const SecondaryWinding& winding : windings)
        power.LoadSum += winding.U * winding.I;
    // Exactly the warning load does not warn yet. For 12 V·5 A + 6 V·1 A the sum is 66 W and Pr is
    // 66 × 1.15 = 75.9 W.
    power.WarningDue = power.LoadSum > WarningLoad;
    power.Pr = power.LoadSum * PowerReserve;
    power.ScSo = CoreProductFor(power.Pr, conditions);
    if (Beyond(power.LoadSum) || Beyond(power.Pr) || Beyond(power.ScSo))
        return std::nullopt;
    return power;
}

WindingFigures SizeWindings(const SizingInput& input, std::optional<double> earlierI1)
{
    WindingFigures figures;
    const double product = input.Sc * input.So;
    if (Beyond(product))
        return figures;
    figures.UserScSo = product;
    // A product equal to the one needed counts as fitting.
    figures.verdict = product < input.ScSo ? CoreVerdict::Weak : CoreVerdict::Fits;

    // With U1 at 0 the division is skipped and I1 stays empty, but the sizing goes on.
    if (input.U1 != 0) {
        const double current = input.Pr / input.U1;
        if (Beyond(current))
            return figures;
        figures.I1 = current;
    }

    // Without a core area no turns can be found, so the secondaries are skipped too. The primary
    // wire below needs only the current and is still sized.
    if (input.Sc == 0) {
        figures.noCore = true;
    } else {
        const double turns = TurnsAt(input.U1, PrimaryTurnsPerVolt, input.Sc, input.conditions);
        if (Beyond(turns))
            return figures;
        figures.W1 = turns;
        if (!SizeRows(input, figures))
            return figures;
    }

    // The current is this run's I1, else the earlier one, else 0, which gives a zero diameter and
    // still completes. D1 comes from the unrounded Q1, unlike a secondary's D2. A negative current
    // leaves D1 empty and the sizing incomplete.
    figures.Q1 = figures.I1.value_or(earlierI1.value_or(0)) / input.conditions.density;
    figures.D1 = Diameter(*figures.Q1);
    figures.complete = figures.D1.has_value();
    return figures;
}

// The result is dereferenced unchecked, so x must be a finite number; SizeRows tests that before
// calling.
double ShownHundredths(double x)
{
    // The shown text has a full stop and two decimals, which read back exactly.
    return *TextToNumber(ShownFixed(x, '.'), '.');
}

MethodFigures MethodFiguresOf(const Design& design)
{
    MethodFigures figures;
    figures.power = LoadPowerOf(design.secondaries, design.conditions);
    if (!figures.power)
        return figures;
    SizingInput input;
    input.U1 = design.U1;
    // A missing Sc or So becomes 0: no Sc means no turns, and either one makes the core product 0.
    input.Sc = design.Sc.value_or(0);
    input.So = design.So.value_or(0);
    for (int row = 0; row < SecondaryCount; ++row) {
        input.U[row] = design.secondaries[row].U;
        input.I[row] = design.secondaries[row].I;
    }
    input.Pr = figures.power->Pr;
    input.ScSo = figures.power->ScSo;
    input.conditions = design.conditions;
    figures.windings = SizeWindings(input);
    return figures;
}

double MethodPrimaryCurrent(const Design& design)
{
    const std::optional<LoadPower> power = LoadPowerOf(design.secondaries, design.conditions);
    // Written as a negated comparison so that a U1 that is not a number also gives 0.
    if (!power || !(design.U1 > 0))
        return 0;
    return power->Pr / design.U1;
}
