#include "designverdicts.h"

#include "designconstants.h"

#include <algorithm>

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
    faults.emptiesAtLowMains = result.delivers && !(result.lowMainsMinimum > 0);
    faults.overloaded = CarriesMoreThanItsWire(result.rms, rectifier.current) ||
                        CarriesMoreThanItsWire(result.secondRms, rectifier.secondCurrent);
    return faults;
}
