#pragma once

// How a winding is laid on each type of core, and the room the core leaves
// all windings together.
//  - E-I: layer on layer on a bobbin round the centre leg, across the
//    window's height; the windings fill one window from the leg outwards.
//  - U: each winding in two halves in series, one on each leg, every half
//    laid as on an E-I bobbin; the two coils share the one window.
//  - Toroid: layer on layer round the ring through its hole, the primary
//    first; each layer takes the turns that go round the hole left.

#include "coretypes.h"
#include "windingsettings.h"

// The settings the laying uses, in mm, and the laying factor k.
struct LayingRules
{
    double tb;        // bobbin wall, or the wrapping on a toroid
    double cl;        // clearance left to the core
    double ti;        // insulation after each winding
    double k;         // room a turn takes beyond its wire
    double hole;      // what stays free of a toroid's hole
    double paper = 0; // between a winding's layers
    // On a bobbin: left empty at each cheek of every layer, and a partition
    // that parts the height into two sections side by side.
    double margin = 0;
    bool twoSections = false;
    double partition = 0;
};

inline LayingRules RulesOf(const WindingSettings& s)
{
    return {s.bobbin,   s.clearance,  s.insulation, s.lay,
            s.hole,     s.interlayer, s.marginTape, s.sections == BobbinSections::Two,
            s.partition};
}

struct Coil
{
    bool laid = false;        // every turn found room
    double turnsPerLayer = 0; // on a toroid, in its first layer
    double layers = 0;
    double build = 0;    // radial thickness t, mm
    double meanTurn = 0; // l, mm
};

// A winding of `turns` turns of `strands` wires side by side, each `overall`
// mm thick with its enamel, laid over the `before` mm that the windings under
// it take with their insulation. Sizes of 0 lay nothing. Paper between the
// layers adds to the build, not to the layers: L layers are (L − 1)·paper
// thicker, on a toroid on both faces alike.
Coil LayCoil(const Core& core, const LayingRules& rules, double turns, double strands,
             double overall, double before);

// A winding already on the core whose radial thickness was measured: laid as
// LayCoil lays it for its layers, where they can be worked out, but `build`
// thick, its mean turn that of this build, and in place however it lies.
Coil MeasuredCoil(const Core& core, const LayingRules& rules, double turns, double strands,
                  double overall, double before, double build);

// The radial room for every winding with its insulation, mm; never below 0.
double WindingSpace(const Core& core, const LayingRules& rules);

// Whole turns, standard sizes (in mm) and full layers come out exact in the
// sums a user does on paper; floating-point noise at such a boundary must
// not tip them over it.
inline constexpr double LayingNoise = 1e-9;
