#pragma once

// How the windings are laid on the bobbin, and what the transformer works
// in: the winding sheet's settings.

#include "designconstants.h"
#include "iec61558.h"
#include "settingrange.h"
#include "steelgrades.h"

#include <array>
#include <optional>
#include <string>

enum class EnamelGrade
{
    Grade1 = 1, // thin enamel
    Grade2 = 2, // the usual thicker enamel of mains windings (ПЭТВ-2)
};

// The primary of a salvaged transformer, left on its core as it is, and the
// section that may be wound over it.
struct KeptPrimary
{
    double turns = 1000; // whole turns W1
    double wire = 0.35;  // bare diameter, mm
    double build = 0;    // radial thickness as measured, mm; 0: laid as the sheet lays a winding
    // Turns wound over it with the same wire, in series: the mains then goes
    // to the added section's end, and the old end is a tap for a lower mains.
    double added = 0;

    bool operator==(const KeptPrimary&) const = default;
};

// How the primary is wound: one winding, two equal halves for U1 in series
// or U1/2 in parallel, or with taps for higher mains voltages.
enum class PrimaryForm
{
    Single,
    Halves,
    Taps,
};

inline constexpr int MostTaps = 3;

// How two halves are laid: one over the other, or both side by side in the
// same layers (bifilar), so that their turns are as long and their
// resistances equal.
enum class HalvesLaying
{
    Stacked,
    Bifilar,
};

struct PrimaryShape
{
    PrimaryForm form = PrimaryForm::Single;
    // The taps' voltages, V, each above U1 and above the one before; 0: no
    // tap. A tap that is not is not wound, nor any after it.
    std::array<double, MostTaps> taps{};
    HalvesLaying laying = HalvesLaying::Bifilar; // a new design's; files before it stacked them

    bool operator==(const PrimaryShape&) const = default;
};

// The taps of a shape that are wound on a primary for U1, from the lowest.
struct WoundTaps
{
    std::array<double, MostTaps> volts{};
    int count = 0;
};
inline WoundTaps WoundTapsOf(const PrimaryShape& shape, double U1)
{
    WoundTaps wound;
    if (shape.form != PrimaryForm::Taps)
        return wound;
    double below = U1;
    for (const double tap : shape.taps) {
        if (tap == 0)
            continue;
        if (!(tap > below))
            break;
        wound.volts[wound.count++] = below = tap;
    }
    return wound;
}

// A bobbin of one section, the windings one over the other, or of two side
// by side along the leg with a partition between them: the primary in one,
// the secondaries in the other.
enum class BobbinSections
{
    One,
    Two,
};

struct WindingSettings
{
    EnamelGrade grade = EnamelGrade::Grade2;
    double bobbin = 1.0;     // bobbin wall tb, mm; on a toroid the wrapping on the core
    double clearance = 0.5;  // clearance between the last winding and the core cl, mm
    double insulation = 0.2; // insulation after each winding ti, mm
    double lay = 1.10;       // laying factor k: how much room a turn takes beyond its wire
    double temperature = MaxWindingTemperature; // winding temperature T, °C

    // The core's steel: a grade of the table, or empty for a steel of one's
    // own; steelLoss is the loss p in use, the grade's own for a grade.
    std::string steel{DefaultSteelGrade};
    double steelLoss = DefaultSteelLoss(); // W/kg at 1.5 T, 50 Hz
    double stacking = 0.95; // stacking factor kst: the part of the stack that is steel
    double ambient = 25;    // the air around the transformer Ta, °C
    double cooling = 10;    // heat transfer from its surface α, W/(m²·K)
    // The secondaries wound with the turns that give their voltage at full
    // load, instead of off load.
    bool compensate = false;
    double hole = 8; // what must stay free of a toroid's hole for the shuttle, mm
    // The air gap the butt joints of a core made of parts amount to, mm; a
    // measured idle current tells the real one.
    double jointGap = 0.020;
    // Paper or film laid between the layers of every winding, mm.
    double interlayer = 0;
    // No winding is wound of thinner wire than this, mm bare: a thinner one
    // breaks at the bench.
    double minWire = 0.10;
    // Nothing: the primary is wound new, with the method's turns and wire.
    std::optional<KeptPrimary> keptPrimary{};
    PrimaryShape primary{};

    // What the safety standard judges: the insulation's thermal class; the
    // bobbin's sections and the partition between two, mm; the insulation
    // between primary and secondaries, all its layers, mm (nothing: the
    // insulation between windings), and how many layers of tape it is;
    // the margin tape left empty at each cheek of every winding's layers, mm
    // (a bobbin's; a toroid's windings are wrapped whole); and a copper foil
    // screen between primary and secondaries, mm thick, with the primary's
    // insulation on each side of it.
    InsulationClass insulationClass = DefaultInsulationClass;
    BobbinSections sections = BobbinSections::One;
    double partition = 1.5;
    std::optional<double> primaryInsulation{};
    double insulationLayers = 1;
    double marginTape = 0;
    bool screen = false;
    double screenThickness = 0.05;
    // The surge a soft start allows at switch-on, × I1.
    double softStartLimit = 5;

    bool operator==(const WindingSettings&) const = default;
};

// The insulation between primary and secondaries in use, mm.
inline double PrimaryInsulationOf(const WindingSettings& s)
{
    return s.primaryInsulation.value_or(s.insulation);
}

inline constexpr SettingRange BobbinRange{0, 5, 2, 0.1};
inline constexpr SettingRange ClearanceRange{0, 5, 2, 0.1};
inline constexpr SettingRange InsulationRange{0, 5, 2, 0.05};
inline constexpr SettingRange LayRange{1.00, 1.50, 2, 0.01};
inline constexpr SettingRange TemperatureRange{20, 155, 0, 1};
inline constexpr SettingRange SteelLossRange{0.30, 20.00, 2, 0.1};
inline constexpr SettingRange StackingRange{0.80, 1.00, 2, 0.01};
inline constexpr SettingRange AmbientRange{0, 60, 0, 1};
inline constexpr SettingRange CoolingRange{5, 30, 1, 0.5};
inline constexpr SettingRange HoleRange{0, 100, 1, 1};
inline constexpr SettingRange JointGapRange{0, 0.5, 3, 0.005};
inline constexpr SettingRange InterlayerRange{0, 0.50, 2, 0.01};
inline constexpr SettingRange MinWireRange{0.05, 1.00, 2, 0.01};
inline constexpr SettingRange PrimaryTurnsRange{1, 20000, 0, 1};
inline constexpr SettingRange PrimaryWireRange{0.05, 3.00, 2, 0.01};
inline constexpr SettingRange PrimaryBuildRange{0, 30, 2, 0.1};
inline constexpr SettingRange AddedTurnsRange{0, 20000, 0, 1};
inline constexpr SettingRange TapRange{0, 1000, 1, 1};
inline constexpr SettingRange PartitionRange{0.3, 5, 2, 0.1};
inline constexpr SettingRange PrimaryInsulationRange = InsulationRange;
inline constexpr SettingRange InsulationLayersRange{1, 10, 0, 1};
inline constexpr SettingRange MarginTapeRange{0, 10, 1, 0.5};
inline constexpr SettingRange ScreenRange{0.01, 0.50, 2, 0.01};
inline constexpr SettingRange SoftStartLimitRange{1, 30, 0, 1};
