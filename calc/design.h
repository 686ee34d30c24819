#pragma once

// One whole design as the user made it: the inputs of the main window, the
// core chosen in the core picker, and the winding sheet's settings. The main
// window fills it from its controls; the design file, the winding sheet and
// the report work on it.

#include "coretypes.h"
#include "designconditions.h"
#include "recalcwindings.h"
#include "rectifier.h"
#include "secondarytable.h"
#include "windingsettings.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

struct SecondaryWinding
{
    double U = 0; // voltage, V
    double I = 0; // maximum current, A

    bool operator==(const SecondaryWinding&) const = default;
};

struct Design
{
    double U1 = 220;          // primary voltage, V
    std::optional<double> Sc; // core cross-section, cm²; nothing while its field holds no number
    std::optional<double> So; // core window area, cm²; the same
    std::array<SecondaryWinding, SecondaryTable::RowCount> secondaries{};
    std::optional<Core> core; // the core picker's choice, while Sc and So are its own
    WindingSettings winding;
    DesignConditions conditions;
    // The rectifier a row of the secondaries feeds, by row; a centre tap's
    // other half is the next row, which has none of its own.
    std::array<std::optional<Rectifier>, SecondaryTable::RowCount> rectifiers{};

    bool operator==(const Design&) const = default;
};

// What the entry dialogs take: a secondary voltage or current above these is
// asked for again.
inline constexpr double MaxVoltage = 1000000; // V
inline constexpr double MaxCurrent = 1000;    // A

// The main window's texts of a design: the three entry fields and the
// voltage and current columns of the lists.
struct DesignTexts
{
    WindingsInput fields;
    SecondaryTable table; // only the voltage and current columns are written
};

// The value of an entry field; nothing when its text holds no digit at all,
// as the "Sc" and "So" the fields start with.
std::optional<double> FieldValue(std::string_view entryText);

// A row of the voltage or current column whose text does not read back as a
// number: one written under another decimal separator than the one in use.
struct UnreadRow
{
    int row = 0; // 0–9
    Column column = Column::U;
    std::string text;

    bool operator==(const UnreadRow&) const = default;
};

// The texts that show a design: entry texts with a full stop for the fields
// ("Sc" and "So" for nothing), display texts for the rows.
DesignTexts TextsOfDesign(const Design& design, char decimalSeparator);
