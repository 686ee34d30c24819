#pragma once

// The leakage inductance between the primary and each secondary, referred
// to the secondary, from the windings as the sheet lays them, and the short-
// circuit voltage it gives with the windings' resistance.
//  - Concentric (one section, E-I, ШЛ and U; a U core's coil on each leg is
//    two coils in series of half the turns each):
//    L = µ0·N2²·MLT·(δ + (a1 + a2)/3)·K_R / h_w, a1 and a2 the radial builds
//    of the primary and of the secondary, δ what lies between them, MLT the
//    mean turn over a1 + δ + a2, h_w the winding height, and the Rogowski
//    factor K_R = 1 − (1 − e^(−π·h_w/W))·W/(π·h_w), W = a1 + δ + a2.
//  - Two sections: the same with height and build exchanged: a1 = a2 the
//    sections' width along the leg, δ the partition, h_w their mean build;
//    a rougher estimate.
//  - Toroids: the concentric formula with h_w the inner circumference at
//    the windings' mean radius and MLT the mean turn round the section;
//    approximate.

#include "windingsheet.h"

#include <vector>

inline constexpr double MagneticConstant = 4 * 3.14159265 * 1e-7; // µ0, V·s/(A·m)

struct WindingLeakage
{
    int secondary = 0;              // the row
    double inductance = 0;          // L, H
    double reactance = 0;           // X = 2πf·L, Ω
    double resistance = 0;          // Rs = R2 + R1·(N2/N1)², Ω
    double resistanceShare = 0;     // R% = 100·Rs·I2/U2
    double reactanceShare = 0;      // X% = 100·X·I2/U2
    double shortCircuitVoltage = 0; // uk = √(R%² + X%²), %
};

// Every secondary laid on the sheet, by row; none without a primary.
std::vector<WindingLeakage> LeakageOf(const WindingSheet& sheet);
