#pragma once

// How the windings are laid on the bobbin: the winding sheet's settings.

enum class EnamelGrade
{
    Grade1 = 1, // thin enamel
    Grade2 = 2, // the usual thicker enamel of mains windings (ПЭТВ-2)
};

struct WindingSettings
{
    EnamelGrade grade = EnamelGrade::Grade2;
    double bobbin = 1.0;     // bobbin wall tb, mm
    double clearance = 0.5;  // clearance between the last winding and the core cl, mm
    double insulation = 0.2; // insulation after each winding ti, mm
    double lay = 1.10;       // laying factor k: how much room a turn takes beyond its wire
    double temperature = 50; // winding temperature T, °C

    bool operator==(const WindingSettings&) const = default;
};

// The values a setting may take; the sheet's spin boxes and the design file
// both keep to them.
struct SettingRange
{
    double min;
    double max;
    int decimals;
    double step;
};

inline constexpr SettingRange BobbinRange{0, 5, 2, 0.1};
inline constexpr SettingRange ClearanceRange{0, 5, 2, 0.1};
inline constexpr SettingRange InsulationRange{0, 5, 2, 0.05};
inline constexpr SettingRange LayRange{1.00, 1.50, 2, 0.01};
inline constexpr SettingRange TemperatureRange{20, 155, 0, 1};
