#pragma once

// What the transformer of a winding sheet does at full load, its load
// resistive and at the rated currents, leakage neglected: the voltages of its
// secondaries, the loss in its steel, its efficiency and how warm it runs.

#include "idlecurrent.h"
#include "windingsheet.h"

// The primary as the secondaries see it.
struct Primary
{
    double U1 = 0; // V
    double N1 = 0; // turns
    double R1 = 0; // Ω; 0 while the primary carries no current
    double E = 0;  // the EMF behind the primary's own drop, U1 − I1·R1, V
};

// The primary of the sheet as it carries the current at U1: both halves in
// series, or a tapped primary's section for U1; `N1` its turns when it is
// not in use.
Primary PrimaryOf(const WindingSheet& sheet, double U1, double I1, double N1);

// The primary as the sheet lays it: its parts that carry the current at U1
// (their turns, resistance, load current, the voltage across them and their
// copper loss, the idle current in it), and where all its parts lie, from
// the build under the first to the end of the last, mm.
struct LaidPrimary
{
    double U1 = 0;
    double I1 = 0;
    double N1 = 0;
    double R1 = 0;
    double copperLoss = 0;
    double from = 0;
    double to = 0;
    double build() const { return to - from; }
};
LaidPrimary LaidPrimaryOf(const WindingSheet& sheet);

// For every secondary: U0 = U1·N2/N1, UL = max(0, E·N2/N1 − I2·R2), the
// regulation 100·(U0 − UL)/UL and the turns N2* = ⌈N2·U2/UL − 1e-9⌉ that
// give U2 at full load; the last two are nothing when UL is 0.
void AddLoadVoltages(WindingSheet& sheet, const Primary& primary);

// The flux density B = U1·10⁴ ÷ (4.44·f·N1·Sc·kst) the primary drives in a
// core of Sc cm², the steel's mass and its loss p·(B/1.5)²·(f/50)^1.3·M, the
// idle current at U1 and at the mains' high end, the primary's current with
// the idle current in it and its copper loss, the output Σ U·I, the
// efficiency, the surface, the temperature rise and the largest regulation,
// on the core of these sizes with the sheet's settings at the conditions; for
// a tapped primary each tap's flux density and idle current on its own mains.
void AddLoadTotals(WindingSheet& sheet, const Core& sizes, const Primary& primary, double sc,
                   const DesignConditions& conditions);

// The sheet's magnetic circuit at a flux density, driven by N turns: its
// steel's curve, the core's path and, on a core made of parts, the joints' gap.
MagneticCircuit SheetCircuit(const WindingSheet& sheet, double induction, double turns);

// The sheet's primary current with the idle current in it, √((I1 + Ife)² + Iµ²),
// for the idle current at mains `factor` times U1 (the `high` part of idle's
// figures where the factor is not 1); I1 where the idle current is not known.
double PrimaryCurrentWithIdle(double I1, const IdleCurrent& idle, bool atFactor);
