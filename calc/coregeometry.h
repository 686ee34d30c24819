#pragma once

#include <string>

// The shapes of core the program winds on. E-I takes the stacked Ш-plates and
// the tape-wound ШЛ cores alike: both have a centre leg and two outer legs of
// half its width.
enum class CoreType
{
    EI,     // Ш: the windings on the centre leg, in the two windows beside it
    U,      // ПЛ, a tape-wound U core: half of every winding on each of its two legs
    Toroid, // ОЛ, a tape-wound ring: the windings around it, through its hole
};

// The sizes of a core, in mm. E-I and U: the leg `a` the windings go round,
// the stack or tape `b`, and the window's width `c` and height `h`. A toroid:
// its outer and inner diameters and its height.
struct CoreGeometry
{
    std::string plate; // the catalogue plate, such as "Ш20"; empty for sizes of one's own
    double a = 0;
    double b = 0;
    double c = 0;
    double h = 0;
    CoreType type = CoreType::EI;
    double outer = 0;  // D
    double inner = 0;  // d, below D
    double height = 0; // H

    bool operator==(const CoreGeometry&) const = default;
};

// The sizes a core may have, mm: what a hobbyist's calliper measures on a
// core he can lift.
inline constexpr double SmallestCoreSize = 1;
inline constexpr double LargestCoreSize = 300;

// Core cross-section Sc and window area So, both in cm²: a·b and c·h, or for
// a toroid (D − d)/2·H and the hole π·d²/4.
double CoreSc(const CoreGeometry& core);
double CoreSo(const CoreGeometry& core);

// A core guessed from its Sc and So alone: a square centre leg, a = b =
// 10·√Sc, and a window three times as high as it is wide, c = 10·√(So/3),
// h = 3c. A value of 0 or less gives sizes of 0.
CoreGeometry EstimatedGeometry(double sc, double so);

// A core of `type` with about the same Sc and So: its leg or ring section
// a × b, its window or hole of the same area, three times as high as it is
// wide where it is a window. Sizes of its own type stay as they are.
CoreGeometry ConvertedCore(const CoreGeometry& core, CoreType type);

// The volume of the core's steel, cm³, with `stacking` the part of the stack
// or tape that is steel and not insulation between its layers.
double SteelVolume(const CoreGeometry& core, double stacking);

// The outer surface of the transformer, m², with its windings `build` mm
// thick on a bobbin or wrapping `bobbin` mm thick: the air cools it.
double CoolingSurface(const CoreGeometry& core, double bobbin, double build);
