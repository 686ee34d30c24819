#pragma once

// What the core draws with no load at all: the current that magnetises it,
// the current its iron loss takes, and the idle loss. A primary of too few
// turns drives the core toward saturation, and the magnetising current grows
// far faster than the flux: the transformer hums and runs hot unloaded.

#include "steelgrades.h"

#include <optional>
#include <span>

// The core's magnetic circuit as the primary drives it.
struct MagneticCircuit
{
    std::span<const CurveNode> curve; // the steel's; empty for a steel of one's own
    double induction = 0;             // the peak flux density B, T
    double path = 0;                  // the mean magnetic path l, mm
    double gap = 0;                   // the joints' equivalent air gap g, mm
    double turns = 0;                 // N1
};

// What the core draws at the mains' high end U1+ = U1·(1 + t), where the
// flux rises with the voltage: B+ = B·(1 + t), and the iron loss with B².
struct HighMainsIdle
{
    double U1 = 0;          // U1+, V
    double induction = 0;   // B+, T
    bool saturated = false; // B+ is beyond the curve's last node; no figure below is known
    double field = 0;       // H at B+, A/m
    double magnetising = 0; // Iµ+, A
    double ironLoss = 0;    // P_fe+ = P_fe·(1 + t)², W
    double ironCurrent = 0; // Ife+ = P_fe+ ÷ U1+, A
    double total = 0;       // I0+ = √(Iµ+² + Ife+²), A
    double power = 0;       // P0+ = P_fe+ + I0+²·R1, W

    bool operator==(const HighMainsIdle&) const = default;
};

struct IdleCurrent
{
    bool curve = false;     // the steel has a magnetisation curve: the figures below are known
    bool saturated = false; // B is beyond the curve's last node; no figure is known
    double magnetising = 0; // Iµ, A
    double ironCurrent = 0; // Ife = P_fe ÷ U1, A: the current the iron loss takes
    double total = 0;       // I0 = √(Iµ² + Ife²), A
    double power = 0;       // P0 = P_fe + I0²·R1, W
    HighMainsIdle high;     // the same at the mains' high end

    bool operator==(const IdleCurrent&) const = default;
};

// The rms of the current over a quarter period of a sinusoidal flux,
// hysteresis neglected: Iµ = (1 ÷ N1) × √((1/K) Σ [H(B·sin θk)·l + B·sin θk·g ÷ µ0]²),
// θk = (k + ½)·π ÷ (2K), K = 1000, l and g in m. Nothing where the steel
// saturates or has no curve.
std::optional<double> MagnetisingCurrent(const MagneticCircuit& circuit);

// The idle current and loss, with the iron loss P_fe (W) at the primary's
// voltage U1 (V) and resistance R1 (Ω), and at the mains `highMains` times U1
// (1 + t) as well: the same K samples, the same joint gap.
IdleCurrent IdleCurrentOf(const MagneticCircuit& circuit, double ironLoss, double U1, double R1,
                          double highMains = 1);

// `idle`, its figures at U1 known, with its `high` figures at the mains
// `factor` times U1 instead: the same K samples, the same joint gap.
IdleCurrent WithMainsAt(IdleCurrent idle, const MagneticCircuit& circuit, double ironLoss,
                        double U1, double R1, double factor);
