#pragma once

// What the windings a user connects do when the mains strays: every
// secondary's voltage, and every rectifier's, at U1·(1 − t), U1 and U1·(1 + t),
// under full load and off load, and how warm the windings then run. The core
// is judged at the mains' ends by its idle current; these are the figures of
// what hangs on the windings.

#include "design.h"
#include "sheetrectifier.h"
#include "windingsheet.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The mains of the three cases: low, nominal, high.
inline constexpr int MainsCases = 3;
enum class MainsCase
{
    Low,
    Nominal,
    High,
};

struct DeviationFigure
{
    double underLoad = 0;         // V: an AC winding's rms, a rectifier's mean DC
    std::optional<double> valley; // a rectifier held at its valley: its least, V
    double offLoad = 0;           // V, the same off load
    // Under full load further from the voltage asked for than the mark
    // allows: DeviationMarkNominal at U1, DeviationMarkEnds at the ends; a
    // rectifier held at its valley where the valley lies below it.
    bool marked = false;
};

struct DeviationRow
{
    int row = 0;            // of the secondaries; a rectifier's own row
    std::string name{};     // the row's own name, where the user gave one
    bool rectifier = false; // the row feeds a rectifier: its DC figures
    double asked = 0;       // the voltage asked for: the winding's, or the rectifier's DC
    std::array<DeviationFigure, MainsCases> at{};
};

struct MainsDeviation
{
    std::array<double, MainsCases> mains{};       // U1−, U1, U1+, V
    std::vector<DeviationRow> rows;               // by row
    std::array<double, MainsCases> temperature{}; // the windings' Tw, °C
};

// Nothing for an empty sheet.
std::optional<MainsDeviation> MainsDeviationOf(const WindingSheet& sheet, const Design& design,
                                               const std::vector<SheetRectifier>& rectifiers);

// How warm the windings of a sheet run with the mains at `factor` times U1
// and the load unchanged: the secondaries at their rated currents, the
// primary at its load current with the idle current there, the iron at its
// flux there; and whether that idle current is known (a steel with a curve,
// not saturated there). Nothing for a sheet without a primary.
struct MainsHeating
{
    double temperature = 0; // Tw, °C
    bool idleKnown = false;
};
std::optional<MainsHeating> HeatingAtMains(const WindingSheet& sheet, double factor);
