/*
 * Estimates the leakage inductance between the primary and a secondary from the geometry of the
 * windings, and from it the short-circuit voltage. LeakageOf walks the sheet's windings,
 * InductanceOf turns core shape and winding layout into the lengths the formula needs, and
 * Concentric evaluates it with Rogowski's correction. Results are referred to the secondary;
 * lengths stay in mm until Concentric converts them.
 */
#include "leakage.h"

#include "designconstants.h"
#include "loadbehaviour.h"
#include "overloaded.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace {

constexpr double MmPerM = 1000;

// The factor for the field spreading at the coil's ends, nearing 1 for a tall, thin coil: height
// 30 and width 10 give about 0.894.
double Rogowski(double height, double width)
{
    if (!(height > 0) || !(width > 0))
        return 1;
    return 1 - (1 - std::exp(-Pi * height / width)) * width / (Pi * height);
}

// µ0·N²·MLT·(δ + (a1 + a2)/3)·K_R / h_w, sizes in mm.
double Concentric(double turns, double meanTurn, double a1, double between, double a2,
                  double height)
{
    if (!(height > 0))
        return 0;
    const double width = a1 + between + a2;
    return MagneticConstant * turns * turns * (meanTurn / MmPerM) *
           ((between + (a1 + a2) / 3) / MmPerM) * Rogowski(height, width) / (height / MmPerM);
}

// The leakage of one secondary, H.
double InductanceOf(const WindingSheet& sheet, const LaidPrimary& primary, const SheetWinding& w)
{
    const WindingSettings& s = sheet.settings;
    const double tb = s.bobbin;
    const double N = w.turns;
    return std::visit(
        Overloaded{
            [&](const RingCore& ring) {
                const double between = std::max(0.0, w.from - primary.to);
                const double width = primary.build() + between + w.build;
                const double middle = tb + primary.from + width / 2;
                const double meanTurn =
                    (ring.outer - ring.inner) + 2 * ring.height + 2 * Pi * middle;
                // The winding's length along the ring is the circle through its middle inside the
                // hole: an inner diameter of 40 and a middle 5 deep give 2π·15 ≈ 94 mm. It is 0
                // once the middle reaches the centre, and the inductance with it.
                const double height = 2 * Pi * std::max(0.0, ring.inner / 2 - middle);
                return Concentric(N, meanTurn, primary.build(), between, w.build, height);
            },
            [&](const auto& bobbinCore) {
                const double a = bobbinCore.a;
                const double b = bobbinCore.b;
                const double h = bobbinCore.h;
                // Two coils in series of half the turns: half of one coil's N².
                const double legs = std::holds_alternative<UCore>(sheet.core) ? 2 : 1;
                const double between = h - 2 * tb;
                if (s.sections == BobbinSections::Two) {
                    // Side by side the roles swap: the section's width along the leg stands for a
                    // winding's thickness, the partition for the gap, and the mean radial build
                    // for the height. With h = 40, walls of 1 and a partition of 2, each section
                    // is 18 mm.
                    const double section = (between - s.partition) / 2;
                    const double build = (primary.build() + w.build) / 2;
                    double primaryTurn = 0;
                    for (int i = 0; i < sheet.count; ++i)
                        if (sheet.windings[i].secondary == PrimaryWinding)
                            primaryTurn = sheet.windings[i].meanTurn;
                    const double meanTurn = (primaryTurn + w.meanTurn) / 2;
                    return Concentric(N, meanTurn, section, s.partition, section, build) / legs;
                }
                const double gap = std::max(0.0, w.from - primary.to);
                const double width = primary.build() + gap + w.build;
                const double meanTurn = 2 * (a + b) + 2 * Pi * (tb + primary.from + width / 2);
                const double height = between - 2 * s.marginTape;
                return Concentric(N, meanTurn, primary.build(), gap, w.build, height) / legs;
            },
        },
        sheet.core);
}

} // namespace

std::vector<WindingLeakage> LeakageOf(const WindingSheet& sheet)
{
    std::vector<WindingLeakage> leakage;
    const LaidPrimary primary = LaidPrimaryOf(sheet);
    if (!(primary.N1 > 0))
        return leakage;
    for (int i = 0; i < sheet.count; ++i) {
        const SheetWinding& w = sheet.windings[i];
        // Skipped windings get no entry, so match the results by `secondary`, not by position.
        if (w.secondary == PrimaryWinding || !w.fitsHeight)
            continue;
        WindingLeakage k;
        k.secondary = w.secondary;
        k.inductance = InductanceOf(sheet, primary, w);
        k.reactance = 2 * Pi * sheet.conditions.frequency * k.inductance;
        // The primary's resistance crosses over by the turns ratio squared: 50 Ω at 100 turns to
        // 1000 adds 0.5 Ω.
        const double ratio = w.turns / primary.N1;
        k.resistance = w.resistance + primary.R1 * ratio * ratio;
        if (w.U > 0) {
            k.resistanceShare = 100 * k.resistance * w.I / w.U;
            k.reactanceShare = 100 * k.reactance * w.I / w.U;
        }
        // Resistive and reactive drops stand at right angles: 3 % and 4 % make 5 %.
        k.shortCircuitVoltage = std::hypot(k.resistanceShare, k.reactanceShare);
        leakage.push_back(k);
    }
    return leakage;
}
