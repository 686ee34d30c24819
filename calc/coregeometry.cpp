/*
 * Turns the sizes of a core, in mm, into areas in cm², steel in cm³ and cooling surface in m², and
 * builds cores back from areas. Nearly every function visits the Core variant with one lambda for
 * each kind, so a new kind does not compile until each of these visits handles it. The areas are
 * the common ground: CoreSo rests on WindowArea, and conversion between leg cores and rings
 * carries the window over through CoreSo. Nothing is kept between calls.
 */
#include "coregeometry.h"

#include "designconstants.h"
#include "overloaded.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double SquareMmPerSquareCm = 100;
constexpr double CubicMmPerCubicCm = 1000;
constexpr double SquareMmPerSquareM = 1e6;

// A leg core's section a × b and a window of `window` mm², three times as
// high as it is wide.
template <class Leg> Leg LegCore(double a, double b, double window)
{
    Leg core;
    core.a = a;
    core.b = b;
    // With h = 3c the window is 3c², so c is the root of a third of it: 300 mm² gives c = 10 and h
    // = 30. A negative window counts as 0, which keeps the root real.
    core.c = std::sqrt(std::max(window, 0.0) / 3);
    core.h = 3 * core.c;
    return core;
}

// A ring of section a × b round a hole of `window` mm².
RingCore Ring(double a, double b, double window)
{
    RingCore ring;
    // The hole's area π·d²/4 solved for d: 314.16 mm² gives 20 mm. The ring then adds `a` on both
    // sides, so (outer − inner)/2 is `a` again and CoreSc still gives a·b/100.
    ring.inner = 2 * std::sqrt(std::max(window, 0.0) / Pi);
    ring.outer = ring.inner + 2 * a;
    ring.height = b;
    return ring;
}

double Size(double mm)
{
    return std::isfinite(mm) && mm > 0 ? mm : 0;
}

// The outside of a box W × H × D, m².
double BoxSurface(double W, double H, double D)
{
    return 2 * (W * H + W * D + H * D) / SquareMmPerSquareM;
}

// The window or hole in mm² as So gives it, with its rounding to cm² and back.
double WindowMm2(const Core& core)
{
    return CoreSo(core) * SquareMmPerSquareCm;
}

} // namespace

std::vector<NamedSize> SizesOf(const Core& core)
{
    // The names are string literals, so the entries stay valid after the core is gone.
    return std::visit(
        Overloaded{
            [](const EICore& ei) {
                return std::vector<NamedSize>{{"a", ei.a}, {"b", ei.b}, {"c", ei.c}, {"h", ei.h}};
            },
            [](const UCore& u) {
                return std::vector<NamedSize>{{"a", u.a}, {"b", u.b}, {"c", u.c}, {"h", u.h}};
            },
            [](const RingCore& ring) {
                return std::vector<NamedSize>{
                    {"outer", ring.outer}, {"inner", ring.inner}, {"height", ring.height}};
            },
        },
        core);
}

double CoreSc(const Core& core)
{
    return std::visit(Overloaded{
                          [](const EICore& ei) { return ei.a * ei.b / SquareMmPerSquareCm; },
                          [](const UCore& u) { return u.a * u.b / SquareMmPerSquareCm; },
                          [](const RingCore& ring) {
                              // The ring's radial width times its height: outer 80, inner 40 and
                              // height 30 mm give 20 · 30 / 100 = 6 cm².
                              return (ring.outer - ring.inner) / 2 * ring.height /
                                     SquareMmPerSquareCm;
                          },
                      },
                      core);
}

double WindowArea(const Core& core)
{
    // An E-I core counts one of its two windows: a turn round the centre leg passes once through
    // each, so the winding has a single window's area to fill.
    return std::visit(Overloaded{
                          [](const EICore& ei) { return ei.c * ei.h; },
                          [](const UCore& u) { return u.c * u.h; },
                          [](const RingCore& ring) { return Pi * ring.inner * ring.inner / 4; },
                      },
                      core);
}

double CoreSo(const Core& core)
{
    return WindowArea(core) / SquareMmPerSquareCm;
}

EICore EstimatedGeometry(double sc, double so)
{
    EICore core;
    // Sc in cm² is a²/100 with `a` in mm, hence the factor 10: an Sc of 9 gives a = b = 30 mm. An
    // So of 3 gives c = 10 and h = 30, which CoreSo turns back into 3.
    core.a = 10 * std::sqrt(std::max(sc, 0.0));
    core.b = core.a;
    core.c = 10 * std::sqrt(std::max(so, 0.0) / 3);
    core.h = 3 * core.c;
    return core;
}

Core ConvertedCore(const Core& core, const Core& kind)
{
    // Both variants are visited together, and of the second only the type counts. Each pair of
    // kinds has its own lambda, so a further kind needs one for every pairing with the others and
    // with itself.
    return std::visit(
        Overloaded{
            [](const EICore& ei, const EICore&) -> Core { return ei; },
            [](const EICore& ei, const UCore&) -> Core {
                return UCore{ei.a, ei.b, ei.c, ei.h};
            },
            [&core](const EICore& ei, const RingCore&) -> Core {
                // WindowMm2 takes the whole variant, so `core` is captured beside its unpacked
                // alternative. A leg 20 × 40 with a window 10 × 30 becomes a ring with a hole of
                // 2·√(300/π) ≈ 19.5 mm, about 59.5 mm across and 40 mm high.
                return Ring(ei.a, ei.b, WindowMm2(core));
            },
            [](const UCore& u, const EICore&) -> Core {
                return EICore{"", u.a, u.b, u.c, u.h};
            },
            [](const UCore& u, const UCore&) -> Core { return u; },
            [&core](const UCore& u, const RingCore&) -> Core {
                return Ring(u.a, u.b, WindowMm2(core));
            },
            [&core](const RingCore& ring, const EICore&) -> Core {
                // The ring's radial width becomes the leg's `a` and its height the stack `b`,
                // which keeps Sc.
                return LegCore<EICore>((ring.outer - ring.inner) / 2, ring.height, WindowMm2(core));
            },
            [&core](const RingCore& ring, const UCore&) -> Core {
                return LegCore<UCore>((ring.outer - ring.inner) / 2, ring.height, WindowMm2(core));
            },
            [](const RingCore& ring, const RingCore&) -> Core { return ring; },
        },
        core, kind);
}

bool IsPossible(const Core& core)
{
    // Equal diameters are refused too: such a ring has no section, and a still wider hole would
    // make CoreSc and SteelVolume negative.
    return std::visit(Overloaded{
                          [](const EICore&) { return true; },
                          [](const UCore&) { return true; },
                          [](const RingCore& ring) { return ring.inner < ring.outer; },
                      },
                      core);
}

Core SizesOrZero(const Core& core)
{
    return std::visit(
        Overloaded{
            [](const EICore& ei) -> Core {
                return EICore{ei.plate, Size(ei.a), Size(ei.b), Size(ei.c), Size(ei.h)};
            },
            [](const UCore& u) -> Core {
                return UCore{Size(u.a), Size(u.b), Size(u.c), Size(u.h)};
            },
            [](const RingCore& ring) -> Core {
                return RingCore{Size(ring.outer), Size(ring.inner), Size(ring.height)};
            },
        },
        core);
}

CoreTraits TraitsOf(const Core& core)
{
    return std::visit(Overloaded{
                          [](const EICore& ei) {
                              // The values stand in the order throughHole, joints, tapeWound,
                              // bobbin. Only on an E-I core does one depend on the core itself,
                              // which may be stacked or wound from strip.
                              return CoreTraits{false, true, ei.tapeWound, true};
                          },
                          [](const UCore&) {
                              return CoreTraits{false, true, true, true};
                          },
                          [](const RingCore&) {
                              return CoreTraits{true, false, true, false};
                          },
                      },
                      core);
}

std::string_view DefaultSteelOf(const Core& core)
{
    // Asks the traits and not the kind, so a tape-wound E-I core gets the grain-oriented grade
    // just as a U core or a ring does.
    return TraitsOf(core).tapeWound ? GrainOrientedSteelGrade : DefaultSteelGrade;
}

double MagneticPathLength(const Core& core)
{
    // On a U core the path rounds each of the four corners on a quarter circle of radius a/2,
    // together π·a. A ring's path is the circle of its mean diameter.
    return std::visit(Overloaded{
                          // Across: half the centre leg, the window and a quarter of an
                          // outer leg, twice; up: the window and a quarter of a yoke at
                          // each end, twice. 2(a/2 + c + a/4) + 2(h + a/2) = 2(c + h) + 5a/2.
                          [](const EICore& ei) { return 2 * (ei.c + ei.h) + 5 * ei.a / 2; },
                          [](const UCore& u) { return 2 * (u.c + u.h) + Pi * u.a; },
                          [](const RingCore& ring) { return Pi * (ring.outer + ring.inner) / 2; },
                      },
                      core);
}

double SteelVolume(const Core& core, double stacking)
{
    // On leg cores the steel is the plate's outline less its windows, times the stack. An E-I core
    // with a = 20, c = 10, h = 30 and b = 40 has 60 · 50 − 600 = 2400 mm² of plate, so 96 cm³
    // before `stacking`.
    return std::visit(
        Overloaded{
            [stacking](const EICore& ei) {
                // The plate: outer legs and yokes a/2 wide round two windows.
                const double plate = (2 * ei.a + 2 * ei.c) * (ei.h + ei.a) - 2 * ei.c * ei.h;
                return stacking * plate * ei.b / CubicMmPerCubicCm;
            },
            [stacking](const UCore& u) {
                // Two legs and two yokes, all a wide, round one window.
                const double plate = (2 * u.a + u.c) * (u.h + 2 * u.a) - u.c * u.h;
                return stacking * plate * u.b / CubicMmPerCubicCm;
            },
            [stacking](const RingCore& ring) {
                const double D = ring.outer, d = ring.inner;
                return stacking * Pi * (D * D - d * d) / 4 * ring.height / CubicMmPerCubicCm;
            },
        },
        core);
}

double CoolingSurface(const Core& core, double bobbin, double build)
{
    const double wound = 2 * (bobbin + build); // the windings on both sides
    // On leg cores the coil deepens only the stack's side of the box, as across and upwards the
    // steel sets the outline. An E-I core of 20, 40, 10 and 30 mm with bobbin 1 and build 8 has
    // wound = 18 and a box 60 × 50 × 58, so 0.01876 m².
    return std::visit(Overloaded{
                          [wound](const EICore& ei) {
                              return BoxSurface(2 * ei.a + 2 * ei.c, ei.h + ei.a, ei.b + wound);
                          },
                          [wound](const UCore& u) {
                              return BoxSurface(2 * u.a + u.c, u.h + 2 * u.a, u.b + wound);
                          },
                          [wound](const RingCore& ring) {
                              // The windings wrap the ring's whole section, so they add to its
                              // diameter and its height alike. The surface is two full end discs
                              // and the outer wall: the hole is neither taken off the discs nor
                              // its inner wall added.
                              const double D = ring.outer + wound;
                              const double H = ring.height + wound;
                              return (2 * Pi * D * D / 4 + Pi * D * H) / SquareMmPerSquareM;
                          },
                      },
                      core);
}
