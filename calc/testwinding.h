#pragma once

// The turns of a primary no one counted, from a test winding: n turns wound
// over it read u volts with the primary on U1, so the primary has n·U1/u.

#include "windingsettings.h"

#include <cmath>
#include <optional>

// A test winding's turns and the voltage read across it, V.
inline constexpr SettingRange TestTurnsRange{1, 10000, 0, 1};
inline constexpr SettingRange TestVoltageRange{0, 1000, 2, 0.1};

// The whole number nearest to n·U1/u; nothing where the readings give no
// count a kept primary can have.
inline std::optional<double> TurnsFromTestWinding(double n, double u, double U1)
{
    if (!(n > 0 && u > 0 && U1 > 0))
        return std::nullopt;
    const double turns = std::round(n * U1 / u);
    if (!(turns >= PrimaryTurnsRange.min && turns <= PrimaryTurnsRange.max))
        return std::nullopt;
    return turns;
}
