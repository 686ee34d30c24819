#pragma once

#include <string>

// The sizes of a stack of E-I plates, in mm: the centre leg `a`, the stack
// thickness `b`, and the window's width `c` and height `h`.
struct CoreGeometry
{
    std::string plate; // the catalogue plate, such as "Ш20"; empty for sizes of one's own
    double a = 0;
    double b = 0;
    double c = 0;
    double h = 0;

    bool operator==(const CoreGeometry&) const = default;
};

// The sizes a core may have, mm: what a hobbyist's calliper measures on a
// core he can lift.
inline constexpr double SmallestCoreSize = 1;
inline constexpr double LargestCoreSize = 300;

// Core cross-section Sc = a·b and window area So = c·h, both in cm².
double CoreSc(const CoreGeometry& core);
double CoreSo(const CoreGeometry& core);

// A core guessed from its Sc and So alone: a square centre leg, a = b =
// 10·√Sc, and a window three times as high as it is wide, c = 10·√(So/3),
// h = 3c. A value of 0 or less gives sizes of 0.
CoreGeometry EstimatedGeometry(double sc, double so);
