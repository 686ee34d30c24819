#pragma once

// A way out when no catalogue core keeps the windings cool at the design's
// flux density: the core and the flux density together. A lower flux density
// takes more turns and less iron loss, and a smaller idle current at the
// mains' high end.

#include "corecatalogue.h"
#include "design.h"
#include "windingsheet.h"

#include <optional>
#include <span>
#include <string>

// The flux densities tried, from the highest down, in hundredths of a tesla.
inline constexpr int HighestSearchInduction = 170;
inline constexpr int LowestSearchInduction = 100;
inline constexpr int SearchInductionStep = 5;

enum class DesignOutcome
{
    Found,
    NothingNeeded, // no load yet
    NoneFits,      // at no flux density do the windings fit a catalogue core
    NoneStaysCool, // the coolest of the cores they fit still runs hotter than T
    PastTheKnee,   // it stays cool, but at U1+ its core is past the knee of its curve
};

// A catalogue core at a flux density, and what the sheet gives there.
struct DesignSuggestion
{
    DesignOutcome outcome = DesignOutcome::NothingNeeded;
    PlateStack core;
    double induction = 0;   // B the design is then made for, T
    double temperature = 0; // Tw, °C
    // The idle current at U1 and at U1+, A, and against I1; nothing where it
    // is not known: a steel of one's own, which has no curve, or a flux
    // density beyond the curve.
    std::optional<double> idle;
    std::optional<double> highMainsIdle;
    std::optional<double> idleShare;
    std::optional<double> highMainsShare;
    double highMains = 0; // U1+, V
    std::string steel;    // the plates' steel it assumed (WithPlateSteel)
};

// Whether a core's sheet is one the search gives: the windings fit, stay
// within T, and the core idles below its knee at U1+ (a steel of one's own,
// with no curve to tell it, passes).
bool QualifiesForDesign(const WindingSheet& sheet);

// The flux density B in steps of 0.05 T from 1.70 T down to 1.00 T, and the
// catalogue cores a ≤ b ≤ 2a that reach the Sc·So the load needs at it, of
// the design's steel as stamped plates carry it (WithPlateSteel): of
// the pairs whose windings fit, stay within T (the primary carrying the idle
// current) and stay below the knee at U1+, their idle current there at most
// KneeIdleRatio times the one at U1 (a steel of one's own, with no curve to
// tell it, passes that check), the
// lightest core by the rule of SuggestCore, at the highest B of its pairs.
// Where none qualifies, at the lowest B at which the windings fit some of
// the cores, the one they warm least, and the first check it fails: at
// 1.00 T, unless they fit none there. The primary carries I1 under load.
DesignSuggestion SuggestCoreAndInduction(const Design& design, double I1,
                                         std::span<const Plate> plates = Plates());
