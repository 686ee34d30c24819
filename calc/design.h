#pragma once

// One whole design as the user made it: the inputs of the main window, the
// core chosen in the core picker, and the winding sheet's settings. The
// document of the main window holds it; the design file, the winding sheet
// and the report work on it.

#include "coretypes.h"
#include "designconditions.h"
#include "rectifier.h"
#include "windingsettings.h"

#include <array>
#include <optional>
#include <string>

inline constexpr int SecondaryCount = 10; // the rows of the main window's lists
// The longest name a winding may have, in characters.
inline constexpr int WindingNameLength = 40;

struct SecondaryWinding
{
    double U = 0; // voltage, V
    double I = 0; // maximum current, A
    // What the user calls it ("Накал", "Анод"); empty: its row's number.
    std::string name{};

    bool operator==(const SecondaryWinding&) const = default;
};

struct Design
{
    double U1 = 220;          // primary voltage, V
    std::optional<double> Sc; // core cross-section, cm²; nothing while its field holds no number
    std::optional<double> So; // core window area, cm²; the same
    std::array<SecondaryWinding, SecondaryCount> secondaries{};
    std::optional<Core> core; // the core picker's choice, while Sc and So are its own
    WindingSettings winding;
    DesignConditions conditions;
    // The rectifier a row of the secondaries feeds, by row; a centre tap's
    // other half is the next row, which has none of its own.
    std::array<std::optional<Rectifier>, SecondaryCount> rectifiers{};

    bool operator==(const Design&) const = default;
};

// What the entry dialogs take: a secondary voltage or current above these is
// asked for again.
inline constexpr double MaxVoltage = 1000000; // V
inline constexpr double MaxCurrent = 1000;    // A
