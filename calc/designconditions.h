#pragma once

// The conditions a design is made for: the mains frequency, the flux density
// the core is meant to run at and the current density in the windings. The
// rules of thumb of the method hold for 50 Hz, 1.5 T and 2.5 A/mm²; other
// conditions scale the turns, the wire and the core they give. The mains'
// tolerance says how far the mains may stray from U1, either way: the core,
// the idle current and the rectifiers are judged at its ends too.

#include "designconstants.h"
#include "settingrange.h"

struct DesignConditions
{
    double frequency = MainsFrequency; // f, Hz
    double induction = CoreInduction;  // B, T
    double density = CurrentDensity;   // J, A/mm²
    double tolerance = MainsTolerance; // ±%, of U1

    bool operator==(const DesignConditions&) const = default;
};

inline constexpr SettingRange FrequencyRange{40, 1000, 0, 1};
inline constexpr SettingRange InductionRange{0.50, 1.90, 2, 0.05};
inline constexpr SettingRange DensityRange{1.00, 6.00, 2, 0.10};
inline constexpr SettingRange ToleranceRange{0, 20, 0, 1};

// 1 + t and 1 − t: the mains at its high and its low end, against U1.
inline double HighMainsFactor(const DesignConditions& conditions)
{
    return 1 + conditions.tolerance / 100;
}
inline double LowMainsFactor(const DesignConditions& conditions)
{
    return 1 - conditions.tolerance / 100;
}

// k = (50 ÷ f) × (1.5 ÷ B): turns per volt grow as the frequency or the flux
// density falls. Exactly 1 at the defaults, so every figure stays as the
// rules of thumb give it there.
inline double TurnsFactor(const DesignConditions& conditions)
{
    return (MainsFrequency / conditions.frequency) * (CoreInduction / conditions.induction);
}

// Turns for a voltage: ((U × turns per volt) ÷ Sc) × k.
inline double TurnsAt(double U, double turnsPerVolt, double sc, const DesignConditions& conditions)
{
    return ((U * turnsPerVolt) / sc) * TurnsFactor(conditions);
}

// The Sc·So a design power Pr needs: (Pr × 0.89) × k × (2.5 ÷ J).
inline double CoreProductFor(double Pr, const DesignConditions& conditions)
{
    return (Pr * CoreFactor) * TurnsFactor(conditions) * (CurrentDensity / conditions.density);
}

// The largest load Σ U·I a core of this Sc·So carries by the same rule:
// Sc·So ÷ (1.15 × 0.89 × k × (2.5 ÷ J)).
inline double LoadCapacity(double scso, const DesignConditions& conditions)
{
    return scso / (PowerReserve * CoreFactor * TurnsFactor(conditions) *
                   (CurrentDensity / conditions.density));
}
