#include "designverdicts.h"

#include "designconstants.h"

#include <algorithm>
#include <cmath>

std::optional<double> KneeRatioOf(const IdleCurrent& idle)
{
    if (!idle.curve || idle.saturated || idle.high.saturated || !(idle.total > 0))
        return std::nullopt;
    return idle.high.total / idle.total;
}

IdleVerdict IdleVerdictOf(const IdleCurrent& idle)
{
    if (!idle.curve)
        return IdleVerdict::Unknown;
    if (idle.saturated)
        return IdleVerdict::Saturated;
    if (idle.high.saturated || KneeRatioOf(idle).value_or(0) > KneeIdleRatio)
        return IdleVerdict::SaturatesAtHighMains;
    return IdleVerdict::Sound;
}

IdleVerdict IdleVerdictOf(const WindingSheet& sheet)
{
    // The verdicts run from the worst to the best: a tapped primary is as
    // sound as its worst tap.
    IdleVerdict worst = IdleVerdictOf(sheet.idle);
    for (int k = 0; k < sheet.tapCount; ++k)
        worst = std::min(worst, IdleVerdictOf(sheet.taps[k].idle));
    return worst;
}

double PrimaryCurrentOf(const WindingSheet& sheet)
{
    for (int i = 0; i < sheet.count; ++i)
        if (sheet.windings[i].secondary == PrimaryWinding)
            return sheet.windings[i].I;
    return 0;
}

std::optional<KeptWireVerdict> KeptWireOf(const WindingSheet& sheet)
{
    const double density = sheet.conditions.density;
    const std::optional<KeptPrimary>& kept = sheet.settings.keptPrimary;
    const double I1 = PrimaryCurrentOf(sheet);
    if (!kept || !(I1 > 0) || !(sheet.primaryCurrent > 0))
        return std::nullopt;
    const double carried = density * Pi * kept->wire * kept->wire / 4; // A at J
    KeptWireVerdict verdict;
    verdict.tooThin = sheet.primaryCurrent > KeptWireOverload * carried;
    // The primary carries √((I + Ife)² + Iµ²) for a load current I = 1.15·S/U1:
    // at J the load is that of I = √(carried² − Iµ²) − Ife.
    const IdleCurrent& idle = sheet.idle;
    const bool idleKnown = idle.curve && !idle.saturated;
    const double magnetising = idleKnown ? idle.magnetising : 0;
    const double iron = idleKnown ? idle.ironCurrent : 0;
    const double load =
        carried > magnetising ? std::sqrt(carried * carried - magnetising * magnetising) - iron : 0;
    // I1 is 1.15·S/U1 of the load S the sheet carries now.
    const double perAmpere = sheet.output > 0 ? sheet.output / I1 : 0;
    verdict.mostLoad = std::max(0.0, load) * perAmpere;
    return verdict;
}

bool CarriesMoreThanItsWire(double rms, double current)
{
    return rms > current + WireCurrentTolerance;
}

RectifierFaults FaultsOf(const SheetRectifier& rectifier)
{
    RectifierFaults faults;
    if (!rectifier.result)
        return faults;
    const RectifierResult& result = *rectifier.result;
    faults.notDelivering = !result.delivers;
    // Requires delivery, so this and notDelivering are never both set.
    faults.emptiesAtLowMains = result.delivers && !(result.lowMainsMinimum > 0);
    faults.overloaded = CarriesMoreThanItsWire(result.rms, rectifier.current) ||
                        CarriesMoreThanItsWire(result.secondRms, rectifier.secondCurrent);
    return faults;
}
