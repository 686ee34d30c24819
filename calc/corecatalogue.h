#pragma once

// Standard Ш-plates and the choice of the lightest standard core for a load.

#include "coretypes.h"

#include <span>
#include <string>
#include <string_view>

// A scrapless Ш-plate (an E-I lamination): for a centre leg `a` its window is
// a/2 wide and 1.5·a high, and the plate 3a wide and h + a high.
struct Plate
{
    const char* name;   // "Ш20"
    const char* eiName; // "EI60": the plate's width in mm, 3a
    double a;           // centre-leg width, mm

    double c() const { return a / 2; }
    double h() const { return 1.5 * a; }
    double width() const { return 3 * a; }
    double height() const { return h() + a; } // the window and two yokes a/2 high
};

std::span<const Plate> Plates();
// Nothing when no catalogue plate has that name.
const Plate* FindPlate(std::string_view name);

// A core of that plate stacked `b` mm thick.
EICore PlateCore(const Plate& plate, double b);

enum class SuggestionOutcome
{
    Found,
    NothingNeeded, // the load needs no core yet: Sc·So of 0 or less
    NoPlateFits,   // no plate reaches the need with a stack of at most 2a
    NoneStaysCool, // the windings fit some cores, but they run hotter than T on each
};

// A catalogue core: a plate and its stack.
struct PlateStack
{
    const Plate* plate = nullptr;
    int b = 0; // stack thickness, whole mm

    bool operator==(const PlateStack&) const = default;
};

struct CoreSuggestion
{
    SuggestionOutcome outcome = SuggestionOutcome::NothingNeeded;
    const Plate* plate = nullptr;
    int b = 0; // stack thickness, whole mm
    // Where none stays cool: of the cores the windings fit, the one they
    // warm least, the lightest of equals, and their temperature there, °C.
    PlateStack coolest;
    double coolestTemperature = 0;
    // The steel a search that laid the windings took the plates to be of:
    // the design's, or the default plate steel for a grain-oriented one.
    std::string steel;
};

// The usual stacks of a plate: from b = a to b = 2a.
inline constexpr double MaxStackPerLeg = 2;

// Whether a core of `plate` stacked `b` mm is lighter than one of `other`
// stacked `otherB`: the smaller volume of plate times stack, the smaller
// plate on a tie.
bool IsLighter(const Plate& plate, double b, const Plate& other, double otherB);

// Among the plates that reach `need` (cm⁴) with a whole-millimetre stack
// a ≤ b ≤ 2a, the one whose core is lightest.
CoreSuggestion SuggestCore(double need, std::span<const Plate> plates = Plates());

// The core the core picker starts on when the design has no core yet: the
// suggestion for `need`; Ш20 stacked 40 mm while nothing is needed; the
// largest plate at its thickest stack when no plate reaches the need.
EICore FirstCore(double need);

// The entry text the main window's Sc and So fields get: a full stop, the
// value rounded to two decimals, trailing zeros dropped ("8", "12.8", "7.68").
std::string CoreEntryText(double value);

// The smallest Sc or So that CoreEntryText still writes as more than 0.
inline constexpr double SmallestCoreEntry = 0.005;
