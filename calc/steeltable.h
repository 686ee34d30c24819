#pragma once

// Core steels: what a kilogram of them loses in the core.

#include <span>
#include <string_view>

struct SteelGrade
{
    const char* name; // its EN 10106 grade, "M400-50A"
    double thickness; // mm
    double loss;      // W/kg at most, at 1.5 T and 50 Hz
};

// From the thinnest and least lossy to the most.
std::span<const SteelGrade> SteelGrades();
// Nothing when no steel of the table has that name.
const SteelGrade* FindSteelGrade(std::string_view name);

// The steel of the plates of most salvaged and new mains transformers.
inline constexpr std::string_view DefaultSteelGrade = "M400-50A";
