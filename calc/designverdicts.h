#pragma once

// The rules that judge a design: whether its core idles at a sound current,
// and whether a rectifier's winding is sized for the current it draws. The
// windows and the report ask these and only choose the words and colours.

#include "sheetrectifier.h"
#include "windingsheet.h"

#include <optional>

// The core by its idle current at the mains' high end, its worst case, from
// the worst verdict to the best. The load plays no part: the idle current's
// share of the primary's current under load is information, not a verdict.
enum class IdleVerdict
{
    Unknown,   // the steel has no magnetisation curve
    Saturated, // the flux density lies beyond the steel's curve at U1 already
    // At U1+ the flux lies beyond the curve, or the idle current there is
    // more than KneeIdleRatio times the one at U1: past the knee.
    SaturatesAtHighMains,
    Sound,
};
IdleVerdict IdleVerdictOf(const IdleCurrent& idle);
// The sheet's: for a tapped primary the worst of its taps.
IdleVerdict IdleVerdictOf(const WindingSheet& sheet);

// I0+ / I0, how much the idle current grows at the mains' high end; nothing
// where either is not known.
std::optional<double> KneeRatioOf(const IdleCurrent& idle);

// The primary's current under load as the main window gives it; 0 when the
// primary carries none.
double PrimaryCurrentOf(const WindingSheet& sheet);

// A kept primary's wire against the current it carries, the idle current in
// it: too thin when that runs more than KeptWireOverload above the current
// density J; with the most load Σ U·I the wire carries at J, VA.
struct KeptWireVerdict
{
    bool tooThin = false;
    double mostLoad = 0;
};
// Nothing where the primary is not kept or carries no current.
std::optional<KeptWireVerdict> KeptWireOf(const WindingSheet& sheet);

// A current of `rms` A through a winding whose wire is sized for `current` A.
bool CarriesMoreThanItsWire(double rms, double current);

// What is wrong with a rectifier on its sheet.
struct RectifierFaults
{
    bool notDelivering = false;     // the capacitor discharges to 0 between the peaks
    bool emptiesAtLowMains = false; // it does so at the mains' low end
    bool overloaded = false;        // a winding carries more than its wire is sized for

    bool any() const { return notDelivering || emptiesAtLowMains || overloaded; }
};
RectifierFaults FaultsOf(const SheetRectifier& rectifier);
