#include "protection.h"

#include "coregeometry.h"
#include "designconstants.h"
#include "fusetables.h"
#include "iec61558.h"
#include "leakage.h"
#include "loadbehaviour.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace {

constexpr double MmPerM = 1000;
constexpr double MostTemperature = 1000; // °C: beyond it no steady state is told
constexpr int MostRounds = 200;

// The primary as it carries the current at U1.
struct PrimaryLaid
{
    double N1 = 0;
    double R1 = 0;
    double I1 = 0;       // its load current, A
    double from = 1e300; // where its first part lies, mm
    double to = 0;       // where its last ends
};

PrimaryLaid PrimaryLaidOf(const WindingSheet& sheet)
{
    PrimaryLaid laid;
    for (int i = 0; i < sheet.count; ++i) {
        const SheetWinding& w = sheet.windings[i];
        if (w.secondary != PrimaryWinding)
            continue;
        if (!w.sharesLayers) {
            laid.from = std::min(laid.from, w.from);
            laid.to = std::max(laid.to, w.from + w.build);
        }
        if (!w.carries)
            continue;
        laid.N1 += w.turns;
        laid.R1 += w.resistance;
        laid.I1 = w.I;
    }
    return laid;
}

// The resistance at T of one worked out at the sheet's T.
double Warmed(double resistance, double temperature, double sheetTemperature)
{
    return resistance *
           (1 + CopperTemperatureCoefficient * (temperature - CopperReferenceTemperature)) /
           (1 + CopperTemperatureCoefficient * (sheetTemperature - CopperReferenceTemperature));
}

// The area a turn at `r` mm from the leg (or the ring's section) encloses
// round a rectangle w × h, its corners rounded, mm².
double Enclosed(double w, double h, double r)
{
    return (w + 2 * r) * (h + 2 * r) - (4 - Pi) * r * r;
}

// µ0·N1²·A_coil / l_coil, H.
double AirInductance(const WindingSheet& sheet, const PrimaryLaid& primary)
{
    const WindingSettings& s = sheet.settings;
    const double r = s.bobbin + primary.from + (primary.to - primary.from) / 2;
    const double N = primary.N1;
    return std::visit(
        [&](const auto& core) -> double {
            using Kind = std::decay_t<decltype(core)>;
            double area = 0;
            double length = 0;
            double coils = 1;
            if constexpr (std::is_same_v<Kind, RingCore>) {
                area = Enclosed((core.outer - core.inner) / 2, core.height, r);
                length = Pi * (core.outer + core.inner) / 2;
            } else {
                area = Enclosed(core.a, core.b, r);
                const double between = core.h - 2 * s.bobbin;
                length = s.sections == BobbinSections::Two ? (between - s.partition) / 2 : between;
                // A U core's primary is two coils of N1/2 in series.
                coils = std::is_same_v<Kind, UCore> ? 2 : 1;
            }
            if (!(length > 0))
                return 0;
            return MagneticConstant * N * N / coils * (area / (MmPerM * MmPerM)) /
                   (length / MmPerM);
        },
        sheet.core);
}

double RemanenceOf(const Core& core)
{
    return TraitsOf(core).tapeWound ? TapeRemanence : PlateRemanence;
}

SwitchOn SwitchOnOf(const WindingSheet& sheet, const Design& design, const PrimaryLaid& primary)
{
    SwitchOn on;
    const double U1 = design.U1;
    const double omega = 2 * Pi * design.conditions.frequency;
    on.airInductance = AirInductance(sheet, primary);
    const double B = sheet.coreInduction;
    const MagneticCircuit circuit = SheetCircuit(sheet, B, primary.N1);
    const double saturation = circuit.curve.empty() ? TypicalSaturation : circuit.curve.back().J;
    const double swing = B > 0 ? (2 * B + RemanenceOf(sheet.core) - saturation) / B : 0;
    const double impedance = std::hypot(primary.R1, omega * on.airInductance);
    const double surge = impedance > 0 ? std::sqrt(2.0) * U1 / impedance * swing : 0;
    // A core that never saturates draws no more than its working peak.
    on.peak = std::max(surge, std::sqrt(2.0) * sheet.primaryCurrent);
    on.multiple = primary.I1 > 0 ? on.peak / primary.I1 : 0;
    on.surgeI2t = on.peak * on.peak / 2 / (2 * design.conditions.frequency);
    return on;
}

// The idle current at the raised mains.
IdleCurrent IdleAtTest(const WindingSheet& sheet, const Design& design, const PrimaryLaid& primary)
{
    return WithMainsAt(sheet.idle, SheetCircuit(sheet, sheet.coreInduction, primary.N1),
                       sheet.ironLoss, design.U1, primary.R1, HeatingTestMains);
}

ShortCircuitCase Shorted(const WindingSheet& sheet, const PrimaryLaid& primary,
                         const IdleCurrent& idle, int index)
{
    const WindingSettings& s = sheet.settings;
    const SheetWinding& k = sheet.windings[index];
    ShortCircuitCase shorted;
    shorted.secondary = k.secondary;
    const double ratio = k.turns / primary.N1;
    const double offLoad = HeatingTestMains * k.offLoad;
    const double iron = sheet.ironLoss * HeatingTestMains * HeatingTestMains;
    const double transfer = s.cooling * sheet.coolingSurface;
    double T = s.temperature;
    bool settled = false;
    for (int round = 0; round < MostRounds; ++round) {
        const double Rs = Warmed(k.resistance + primary.R1 * ratio * ratio, T, s.temperature);
        shorted.current = offLoad / std::hypot(Rs, k.leakageReactance);
        double ampereTurns = shorted.current * k.turns;
        double copper = shorted.current * shorted.current * Warmed(k.resistance, T, s.temperature);
        for (int i = 0; i < sheet.count; ++i) {
            const SheetWinding& w = sheet.windings[i];
            if (i == index || w.secondary == PrimaryWinding || !w.fitsHeight)
                continue;
            ampereTurns += w.I * w.turns;
            copper += w.I * w.I * Warmed(w.resistance, T, s.temperature);
        }
        shorted.primaryCurrent = PrimaryCurrentWithIdle(ampereTurns / primary.N1, idle, true);
        copper +=
            shorted.primaryCurrent * shorted.primaryCurrent * Warmed(primary.R1, T, s.temperature);
        const double next = transfer > 0 ? s.ambient + (copper + iron) / transfer : INFINITY;
        settled = std::abs(next - T) < 1e-6;
        T = next;
        if (settled || !std::isfinite(T))
            break;
    }
    shorted.temperature = T;
    shorted.runaway = !settled || !(T <= MostTemperature);
    return shorted;
}

// The smallest rating of the table that carries `current` at most 75 %
// loaded and whose derated melting I²t withstands `surge`.
std::optional<double> PrimaryFuseFor(double current, double surge)
{
    for (const FuseRating& fuse : TimeLagFuses)
        if (fuse.meltingI2t > 0 && current <= FuseContinuousShare * fuse.rated &&
            FusePulseShare * fuse.meltingI2t >= surge)
            return fuse.rated;
    return std::nullopt;
}

} // namespace

std::optional<double> FuseOfAtLeast(double current)
{
    for (const FuseRating& fuse : TimeLagFuses)
        if (fuse.rated >= current)
            return fuse.rated;
    return std::nullopt;
}

std::optional<Protection> ProtectionOf(const WindingSheet& sheet, const Design& design)
{
    const PrimaryLaid primary = PrimaryLaidOf(sheet);
    if (sheet.empty() || !(primary.N1 > 0) || !(design.U1 > 0))
        return std::nullopt;
    Protection protection;
    const InsulationClassRecord& record = RecordOf(sheet.settings.insulationClass);
    protection.mains = HeatingTestMains * design.U1;
    protection.limit = record.shortCircuit;
    const IdleCurrent idle = IdleAtTest(sheet, design, primary);
    protection.primaryCurrent = PrimaryCurrentWithIdle(primary.I1, idle, true);
    protection.switchOn = SwitchOnOf(sheet, design, primary);
    protection.primaryFuse =
        PrimaryFuseFor(protection.primaryCurrent, protection.switchOn.surgeI2t);
    protection.fuseForCurrent = PrimaryFuseFor(protection.primaryCurrent, 0);
    SwitchOn& on = protection.switchOn;
    on.softStart = on.multiple > SoftStartMultiple && protection.fuseForCurrent &&
                   (!protection.primaryFuse ||
                    *protection.primaryFuse >= SurgeFuseShare * *protection.fuseForCurrent);
    if (on.softStart) {
        on.resistor = std::sqrt(2.0) * design.U1 / (SoftStartLimit * primary.I1);
        on.energy = design.U1 * design.U1 / on.resistor * SoftStartTime;
    }
    protection.shortCircuitProof = true;
    for (int i = 0; i < sheet.count; ++i) {
        const SheetWinding& w = sheet.windings[i];
        if (w.secondary == PrimaryWinding || !w.fitsHeight)
            continue;
        ShortCircuitCase shorted = Shorted(sheet, primary, idle, i);
        shorted.within = !shorted.runaway && shorted.temperature <= protection.limit;
        protection.shortCircuitProof = protection.shortCircuitProof && shorted.within;
        const bool cleared =
            protection.primaryFuse &&
            shorted.primaryCurrent >= FuseMeltingMultiple * *protection.primaryFuse;
        if (!shorted.within && !cleared)
            shorted.ownFuse = FuseOfAtLeast(SecondaryFuseShare * w.I).value_or(0);
        protection.shorts.push_back(shorted);
    }
    if (!protection.shortCircuitProof)
        for (const double cutoff : ThermalCutoffs)
            if (cutoff <= record.limit)
                protection.thermalCutoff = cutoff;
    return protection;
}
