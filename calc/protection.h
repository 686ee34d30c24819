#pragma once

// What happens when something goes wrong: every secondary shorted in turn,
// the fuses that protect the design, and the surge at switch-on. At the
// safety standard's 1.06·U1, the other secondaries at their rated load.
//  - A shorted secondary k carries I_sc = U0,k / |Rs,k + jX_k| (U0 at the
//    raised mains, X its leakage reactance); the windings run at the steady
//    temperature of that copper, their resistance rising with it,
//    R = R20·(1 + 0.00393·(T − 20)), worked to its fixed point, and of the
//    iron at its flux. Within the insulation class's short-circuit limit in
//    every case: inherently short-circuit proof.
//  - The primary fuse: the smallest T rating that carries I1,total at 1.06·U1
//    at most 75 % loaded and whose melting I²t, derated to 48 %, withstands
//    the switch-on surge ½·i_peak²/(2f). It clears a shorted secondary whose
//    short draws at least 2.1·In in the primary; another needs its own fuse,
//    the smallest T rating of at least 1.25 times its current.
//  - The surge: switched at a voltage zero with remanence of the same sign,
//    i_peak = √2·U1 / √(R1² + (ω·L_air)²) · (2·B + B_r − B_s)/B, L_air the
//    primary's inductance without its core, µ0·N1²·A_coil / l_coil. Beyond
//    30·I1, where the surge also asks for a primary fuse at least twice the
//    one the current needs, which then no longer clears what that one would
//    (a large toroid's; a small transformer's high multiple of a small
//    current the fuse for its current withstands), a soft start:
//    a resistor R ≥ √2·U1 / I_max in series for the surge I_max it allows
//    (the settings', 5·I1 unless set), bridged after 100 ms; at most
//    U1²/R·0.1 s of heat in it a switch-on.

#include "design.h"
#include "windingsheet.h"

#include <optional>
#include <vector>

// The remanence B_r the surge assumes: typical values, T.
inline constexpr double PlateRemanence = 0.5; // stacked plates with their joints
inline constexpr double TapeRemanence = 1.2;  // tape-wound cores and toroids
// The saturation of a steel of one's own, which has no curve to end, T.
inline constexpr double TypicalSaturation = 2.0;
inline constexpr double SoftStartMultiple = 30; // i_peak beyond it × I1: a soft start
inline constexpr double SurgeFuseShare = 2;  // and the surge's fuse this many times the current's
inline constexpr double SoftStartLimit = 5;  // the current it allows × I1
inline constexpr double SoftStartTime = 0.1; // s before it is bridged

struct ShortCircuitCase
{
    int secondary = 0;         // the row shorted
    double current = 0;        // I_sc, A
    double primaryCurrent = 0; // the primary's then, A
    double temperature = 0;    // the windings', °C
    bool runaway = false;      // no steady temperature below 1000 °C
    bool within = false;       // within the class's short-circuit limit
    // The primary fuse does not clear it: its own, A (0: none of the table).
    std::optional<double> ownFuse;
};

struct SwitchOn
{
    double peak = 0;          // i_peak, A
    double multiple = 0;      // i_peak / I1
    double airInductance = 0; // L_air, H
    double surgeI2t = 0;      // ½·i_peak²/(2f), A²s
    bool softStart = false;   // beyond 30·I1, and the fuse twice as large for it
    double resistor = 0;      // the soft start's, Ω
    double energy = 0;        // its heat a switch-on at most, J
};

struct Protection
{
    double mains = 0; // 1.06·U1, V
    double limit = 0; // the class's short-circuit limit, °C
    std::vector<ShortCircuitCase> shorts;
    bool shortCircuitProof = false;    // every case within the limit
    double primaryCurrent = 0;         // I1,total at 1.06·U1 under rated load, A
    std::optional<double> primaryFuse; // its T rating, A; nothing: none of the table
    // The rating the current alone would need, A: a larger primaryFuse is
    // the surge's.
    std::optional<double> fuseForCurrent;
    // For a design that is not short-circuit proof: the thermal cut-off in
    // the winding, its rated functioning temperature at most the class's
    // limit in normal use, °C.
    std::optional<double> thermalCutoff;
    SwitchOn switchOn;
};

// Nothing for a sheet without a primary or a secondary.
std::optional<Protection> ProtectionOf(const WindingSheet& sheet, const Design& design);

// The smallest T rating, A, of at least `current`; nothing beyond the table.
std::optional<double> FuseOfAtLeast(double current);
