#pragma once

// The turns of a primary no one counted, from a test winding: n turns wound
// over it read u volts with the primary on mains of U volts, so the primary
// has n·U/u.

#include "windingsettings.h"

#include <cmath>
#include <optional>

// A test winding's turns and the voltage read across it, V.
inline constexpr SettingRange TestTurnsRange{1, 10000, 0, 1};
inline constexpr SettingRange TestVoltageRange{0, 1000, 2, 0.1};
// The mains read at the same time, V: U1 unless the user reads otherwise.
inline constexpr SettingRange TestMainsRange{1, 1000, 1, 1};
// The turns a test winding has unless the user says otherwise.
inline constexpr double TestWindingTurns = 10;

// The whole number nearest to n·U/u; nothing where the readings give no
// count a kept primary can have.
inline std::optional<double> TurnsFromTestWinding(double n, double u, double mains)
{
    if (!(n > 0 && u > 0 && mains > 0))
        return std::nullopt;
    const double turns = std::round(n * mains / u);
    if (!(turns >= PrimaryTurnsRange.min && turns <= PrimaryTurnsRange.max))
        return std::nullopt;
    return turns;
}
