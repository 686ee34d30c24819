/*
 * Turns finished figures into verdicts by comparison alone, changing nothing on the sheet. Idle
 * current is weighed against load current, first for the whole primary, then tap by tap. A
 * rectifier's currents are weighed against those its wires are sized for.
 */
#include "designverdicts.h"

#include "designconstants.h"

#include <algorithm>

IdleVerdict IdleVerdictOf(const IdleCurrent& idle, double I1)
{
    if (!idle.curve)
        return IdleVerdict::Unknown;
    if (idle.saturated)
        return IdleVerdict::Saturated;
    // With I1 at 0 only the curve decides; at 2 A, an idle 2.1 A lands here.
    if (idle.high.saturated || (I1 > 0 && idle.high.total > I1))
        return IdleVerdict::SaturatesAtHighMains;
    return I1 > 0 && idle.high.total > LargeIdleShare * I1 ? IdleVerdict::Large
                                                           : IdleVerdict::Sound;
}

IdleVerdict IdleVerdictOf(const WindingSheet& sheet)
{
    // The verdicts run from the worst to the best: a tapped primary is as
    // sound as its worst tap.
    IdleVerdict worst = IdleVerdictOf(sheet.idle, PrimaryCurrentOf(sheet));
    for (int k = 0; k < sheet.tapCount; ++k) {
        const WindingSheet::Tap& tap = sheet.taps[k];
        // std::min relies on the enum's declaration order, so Unknown outranks even Saturated.
        worst = std::min(worst, IdleVerdictOf(tap.idle, tap.current));
    }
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
    // Requires delivery, so this and notDelivering are never both set.
    faults.emptiesAtLowMains = result.delivers && !(result.lowMainsMinimum > 0);
    faults.overloaded = CarriesMoreThanItsWire(result.rms, rectifier.current) ||
                        CarriesMoreThanItsWire(result.secondRms, rectifier.secondCurrent);
    return faults;
}
