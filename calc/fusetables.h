#pragma once

// The fuse-links and thermal cut-offs the protection figures choose from,
// with their sources (the rows of ../shared/data, as makers print them).

#include <array>

// 5×20 mm time-lag (T) fuse-links, IEC 60127-2 sheet 3 (glass, low breaking
// capacity). Rated currents of the R10 series (ГОСТ IEC 60127-1-2010
// Annex A Table A.1; Bel Fuse 5ST, Littelfuse 213 and 218 ranges:
// fuses-rated-currents.csv). Melting I²t: the least of the makers' figures
// for sheet 3 (Bel 5ST "melting < 10 ms", Littelfuse 213 "nominal
// melting": fuses-i2t.csv); 0 where no maker prints one, and such a rating
// is not chosen where the switch-on surge must be checked.
struct FuseRating
{
    double rated;      // In, A
    double meltingI2t; // A²s
};

inline constexpr std::array<FuseRating, 28> TimeLagFuses{{
    {0.032, 0},    {0.040, 0},    {0.050, 0},    {0.063, 0.008}, {0.080, 0.015}, {0.100, 0.03},
    {0.125, 0.05}, {0.160, 0.08}, {0.200, 0.15}, {0.250, 0.26},  {0.315, 0.46},  {0.400, 0.81},
    {0.500, 1.4},  {0.630, 0.9},  {0.800, 1.6},  {1.0, 19.2},    {1.25, 27.15},  {1.6, 44.2},
    {2.0, 92.7},   {2.5, 138.0},  {3.15, 226.5}, {4.0, 202},     {5.0, 314},     {6.3, 600},
    {8.0, 0},      {10.0, 0},     {12.5, 0},     {16, 0},
}};

// The makers' derating: a T fuse-link carries at most 75 % of its rating
// continuously; it withstands 100 switch-on surges of 48 % of its melting
// I²t (Littelfuse's pulse derating).
inline constexpr double FuseContinuousShare = 0.75;
inline constexpr double FusePulseShare = 0.48;
// Sheet 3: a T fuse-link melts within 120 s at 2.1·In (fuses-time-current.csv,
// every maker's row).
inline constexpr double FuseMeltingMultiple = 2.1;
// A secondary's own fuse: at least 1.25 times the current it carries.
inline constexpr double SecondaryFuseShare = 1.25;

// Rated functioning temperatures Tf of thermal cut-offs made for small
// transformers, °C (AUPO A-F and BF series, IEC 60691: functioning within
// Tf +0/−10 °C; thermal-cutoffs.csv).
inline constexpr std::array<double, 9> ThermalCutoffs{73, 77, 84, 102, 115, 125, 130, 135, 138};
