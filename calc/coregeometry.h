#pragma once

// What the shape of a core gives: its areas, its steel and its outside, a
// core guessed from Sc and So, and a core of another kind with about the
// same areas.

#include "coretypes.h"
#include "steelgrades.h"

#include <string_view>
#include <vector>

// A size of a core, mm, by the name the design file gives it.
struct NamedSize
{
    const char* name;
    double value;
};

// The sizes a core is measured by, in the order the core picker asks for
// them: a, b, c and h of an E-I or U core; a ring's outer, inner and height.
std::vector<NamedSize> SizesOf(const Core& core);

// Core cross-section Sc and window area So, both in cm²: a·b and c·h, or for
// a ring (D − d)/2·H and the hole π·d²/4.
double CoreSc(const Core& core);
double CoreSo(const Core& core);

// The window, or a ring's hole, in mm²: what the fill of the windings is
// measured against.
double WindowArea(const Core& core);

// A core guessed from its Sc and So alone: a square centre leg, a = b =
// 10·√Sc, and a window three times as high as it is wide, c = 10·√(So/3),
// h = 3c. A value of 0 or less gives sizes of 0.
EICore EstimatedGeometry(double sc, double so);

// A core of the kind of `kind` (its sizes unused) with about the same Sc and
// So as `core`: its leg or ring section a × b, its window or hole of the same
// area, three times as high as it is wide where it is a window. A core of
// the same kind stays as it is; a U core is wound on no plate.
Core ConvertedCore(const Core& core, const Core& kind);

// A core that can be made: a ring's hole narrower than the ring.
bool IsPossible(const Core& core);

// The core with every size that is not a finite number of 0 or more as 0.
Core SizesOrZero(const Core& core);

// What sets a kind of core apart where the windings are laid.
struct CoreTraits
{
    bool throughHole; // the windings go round it through its hole, with a shuttle
    bool joints;      // it is put together from parts whose butt joints are air gaps
    bool tapeWound;   // wound from strip, grain-oriented along it, not stacked from plates
    bool bobbin;      // its windings lie on a bobbin round a leg
};
CoreTraits TraitsOf(const Core& core);

// The steel a new core of this kind starts with: grain-oriented strip for a
// tape-wound one, the plates' usual steel for the rest.
std::string_view DefaultSteelOf(const Core& core);

// The mean length of the flux's path round the core, mm: on an E-I core
// 2(c + h) + 2.5·a, the centre line through the centre leg a wide and the
// outer legs and yokes a/2 wide; on a U core 2(c + h) + π·a; round a ring
// π(D + d)/2.
double MagneticPathLength(const Core& core);

// The volume of the core's steel, cm³, with `stacking` the part of the stack
// or tape that is steel and not insulation between its layers.
double SteelVolume(const Core& core, double stacking);

// The outer surface of the transformer, m², with its windings `build` mm
// thick on a bobbin or wrapping `bobbin` mm thick: the air cools it.
double CoolingSurface(const Core& core, double bobbin, double build);
