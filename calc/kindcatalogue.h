#pragma once

// The cores of one kind the searches try when the core chosen is not of
// stamped Ш plates, lightest by steel volume first:
// - ШЛ tape-wound armoured cores: a × b with c = a and h = 2.5·a, the ШЛ
//   series' proportions, a from 6 to 40 mm and b from a to 2a in the series'
//   steps;
// - U (ПЛ) cores: a and b over the same series, c/a and h/a the chosen core's;
// - toroids: D from 40 to 200 mm in 5 mm steps, d/D and H/D the chosen
//   core's, d and H to 5 mm.
// The kind's default steel is grain-oriented strip (DefaultSteelOf).

#include "design.h"

#include <optional>
#include <vector>

// The series' leg widths a and stack depths b, mm.
inline constexpr double TapeLegSeries[] = {6, 8, 10, 12, 16, 20, 25, 32, 40};
inline constexpr double TapeStackSeries[] = {6.5, 8, 10, 12.5, 16, 20, 25, 32, 40, 50, 64, 80};
inline constexpr double SmallestRing = 40; // D, mm
inline constexpr double LargestRing = 200;
inline constexpr double RingStep = 5;

// Whether the searches take `core`'s kind from the catalogues below rather
// than from the stamped plates.
bool SearchedByKind(const Core& core);

// Every core of `chosen`'s kind, lightest first (of equal steel the first of
// the series); nothing for a core of stamped plates.
std::vector<Core> CoresOfKind(const Core& chosen);

// The search's answer and what the sheet gave on it.
struct KindSuggestion
{
    std::optional<Core> core;
    double induction = 0;   // B it was found at, T; the design's own for the first two searches
    double temperature = 0; // Tw, °C, where the sheet was laid
};

// The lightest core of the kind whose Sc·So reaches `need`.
KindSuggestion LightestOfKind(double need, const Core& chosen);

// The lightest core of the kind whose Sc·So reaches `need` and on which the
// windings fit and stay within T, the primary carrying I1.
KindSuggestion FittingOfKind(const Design& design, double I1, double need, const Core& chosen);

// The flux density from 1.70 T down to 1.00 T in steps of 0.05 T and the
// cores of the kind that reach the need at it: the lightest core on which the
// windings fit, stay within T and idle soundly at the mains' high end, at
// the highest B of its own.
KindSuggestion DesignOfKind(const Design& design, double I1, const Core& chosen);
