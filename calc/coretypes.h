#pragma once

// The shapes of core the program winds on, each with the sizes a calliper
// reads on it, in mm. A core is one of them; every question about a core
// (its areas, how a winding lies on it, its steel, its picture, its words in
// the file) is one function that takes each kind in turn, so a new kind is
// the list of places that then fail to compile.

#include <string>
#include <variant>

// Ш: stacked Ш-plates or a tape-wound ШЛ core, both a centre leg `a` wide
// with two outer legs of half its width; the stack or tape `b`; the windings
// on the centre leg, in the two windows c × h beside it.
struct EICore
{
    std::string plate; // the catalogue plate, such as "Ш20"; empty for sizes of one's own
    double a = 0;
    double b = 0;
    double c = 0;
    double h = 0;
    // A ШЛ core wound from grain-oriented strip and cut, not stacked from
    // stamped plates; only sizes of one's own can be.
    bool tapeWound = false;

    bool operator==(const EICore&) const = default;
};

// ПЛ, a tape-wound U core: two legs `a` wide of tape `b`, one window c × h
// between them; half of every winding on each leg.
struct UCore
{
    double a = 0;
    double b = 0;
    double c = 0;
    double h = 0;

    bool operator==(const UCore&) const = default;
};

// ОЛ, a tape-wound ring: the windings round it, through its hole.
struct RingCore
{
    double outer = 0;  // D
    double inner = 0;  // d, below D
    double height = 0; // H

    bool operator==(const RingCore&) const = default;
};

using Core = std::variant<EICore, UCore, RingCore>;

// The sizes a core may have, mm: what a hobbyist's calliper measures on a
// core he can lift.
inline constexpr double SmallestCoreSize = 1;
inline constexpr double LargestCoreSize = 300;
