#pragma once

// Core steels, one record a grade: its thickness, what a kilogram of it
// loses, how hard it is to magnetise, and where those figures come from.

#include <optional>
#include <span>
#include <string_view>

struct CurveNode
{
    double H; // peak field strength, A/m
    double J; // peak polarisation, T, taken as the flux density
};

struct SteelGrade
{
    const char* name;                 // its grade, "M400-50A" by EN 10106
    double thickness;                 // mm
    double loss;                      // W/kg at most, at 1.5 T and 50 Hz
    std::span<const CurveNode> curve; // its magnetisation curve at 50 Hz
    const char* source;               // of the loss and the curve
    bool grainOriented;               // strip for tape-wound cores, never stamped plates
};

// From the thinnest and least lossy to the most.
std::span<const SteelGrade> SteelGrades();
// Nothing when no steel of the table has that name.
const SteelGrade* FindSteelGrade(std::string_view name);

// The curve of a grade of the table; empty for a steel of one's own.
std::span<const CurveNode> MagnetisationCurve(std::string_view grade);

// The steel of the plates of most salvaged and new mains transformers.
inline constexpr std::string_view DefaultSteelGrade = "M400-50A";
// The loss the default grade's record gives, W/kg: the winding settings'
// loss before any steel is chosen.
double DefaultSteelLoss();
// Whether the steel of this name is a grain-oriented grade of the table.
bool IsGrainOriented(std::string_view grade);

// The steel stamped E-I plates are made of, for a design's steel: its own
// where it is a non-oriented grade or a steel of one's own, else the
// default plate steel; a grain-oriented strip is never stamped into plates.
std::string_view PlateSteelFor(std::string_view steel);

// The strip most tape-wound cores, U cores and toroids, are wound from.
inline constexpr std::string_view GrainOrientedSteelGrade = "M-6";
