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
constexpr double SettledTemperature = 1e-3; // °C: the root found to this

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
double AirInductance(const WindingSheet& sheet, const LaidPrimary& primary)
{
    const WindingSettings& s = sheet.settings;
    const double r = s.bobbin + primary.from + primary.build() / 2;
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

SwitchOn SwitchOnOf(const WindingSheet& sheet, const Design& design, const LaidPrimary& primary)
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
IdleCurrent IdleAtTest(const WindingSheet& sheet, const Design& design, const LaidPrimary& primary)
{
    return WithMainsAt(sheet.idle, SheetCircuit(sheet, sheet.coreInduction, primary.N1),
                       sheet.ironLoss, design.U1, primary.R1, HeatingTestMains);
}

// The secondaries at their rated load, together: their ampere-turns and
// their copper loss at the sheet's T.
struct Loads
{
    double ampereTurns = 0;
    double copper = 0;
};

Loads LoadsOf(const WindingSheet& sheet)
{
    Loads loads;
    for (int i = 0; i < sheet.count; ++i) {
        const SheetWinding& w = sheet.windings[i];
        if (w.secondary == PrimaryWinding || !w.fitsHeight)
            continue;
        loads.ampereTurns += w.I * w.turns;
        loads.copper += w.I * w.I * w.resistance;
    }
    return loads;
}

// One secondary shorted: what its losses at a temperature T depend on.
struct ShortedWinding
{
    int secondary = 0;
    double offLoad = 0;     // its U0 at the raised mains, V
    double source = 0;      // its Rs at the sheet's T, Ω
    double reactance = 0;   // X², Ω²
    double turns = 0;       // N2
    double resistance = 0;  // R2 at the sheet's T, Ω
    double otherTurns = 0;  // the other secondaries' ampere-turns
    double otherCopper = 0; // and their copper loss at the sheet's T, W
};

// The constants every shorted case shares.
struct ShortedDesign
{
    double ambient = 0;
    double iron = 0;     // W at the raised mains
    double transfer = 0; // α·A, W/K
    double atSheet = 0;  // 1/(1 + α(T_sheet − 20))
    double N1 = 0;
    double R1 = 0;          // at the sheet's T
    double ironCurrent = 0; // the idle current at the raised mains, where known
    double magnetising = 0;
};

// The windings' temperature the losses at T give, less T; the currents then.
double Excess(const ShortedDesign& d, const ShortedWinding& k, double T, ShortCircuitCase& shorted)
{
    const double warmed =
        d.atSheet * (1 + CopperTemperatureCoefficient * (T - CopperReferenceTemperature));
    const double source = k.source * warmed;
    shorted.current = k.offLoad / std::sqrt(source * source + k.reactance);
    const double inPhase = (shorted.current * k.turns + k.otherTurns) / d.N1 + d.ironCurrent;
    shorted.primaryCurrent = std::sqrt(inPhase * inPhase + d.magnetising * d.magnetising);
    const double copper =
        warmed * (shorted.current * shorted.current * k.resistance + k.otherCopper +
                  shorted.primaryCurrent * shorted.primaryCurrent * d.R1);
    return d.ambient + (copper + d.iron) / d.transfer - T;
}

// Where one case's search stands: the root bracketed by false position with
// the Illinois step.
struct Search
{
    double low = 0, atLow = 0, high = 0, atHigh = 0, T = 0;
    int kept = 0; // which end stayed in the last step: −1 low, 1 high
    bool done = false;
};

// The steady temperature of every shorted case: the root of T = Ta +
// P(T)/(α·A) between the ambient, where the losses warm the windings above
// it, and 1000 °C; none below 1000 °C is a runaway. The cases are searched
// side by side, a step of each in turn, so that the processor works on
// several at once.
std::vector<ShortCircuitCase> Shorted(const ShortedDesign& d,
                                      const std::vector<ShortedWinding>& windings)
{
    std::vector<ShortCircuitCase> cases(windings.size());
    std::vector<Search> searches(windings.size());
    for (std::size_t i = 0; i < windings.size(); ++i) {
        ShortCircuitCase& c = cases[i];
        Search& at = searches[i];
        c.secondary = windings[i].secondary;
        at.high = at.T = MostTemperature;
        at.atHigh = d.transfer > 0 ? Excess(d, windings[i], at.high, c) : 1;
        if (at.atHigh > 0) {
            c.temperature = MostTemperature;
            c.runaway = at.done = true;
            continue;
        }
        at.low = d.ambient;
        at.atLow = Excess(d, windings[i], at.low, c);
    }
    for (int round = 0; round < MostRounds; ++round) {
        bool searching = false;
        for (std::size_t i = 0; i < windings.size(); ++i) {
            Search& at = searches[i];
            if (at.done)
                continue;
            at.T = (at.atHigh * at.low - at.atLow * at.high) / (at.atHigh - at.atLow);
            const double excess = Excess(d, windings[i], at.T, cases[i]);
            if (excess > 0) {
                at.low = at.T;
                at.atLow = excess;
                if (at.kept == 1)
                    at.atHigh /= 2;
                at.kept = 1;
            } else {
                at.high = at.T;
                at.atHigh = excess;
                if (at.kept == -1)
                    at.atLow /= 2;
                at.kept = -1;
            }
            // The last try was at T: the currents are its.
            at.done =
                std::abs(excess) < SettledTemperature || at.high - at.low <= SettledTemperature;
            cases[i].temperature = at.T;
            searching = searching || !at.done;
        }
        if (!searching)
            break;
    }
    return cases;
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
    const LaidPrimary primary = LaidPrimaryOf(sheet);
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
        on.resistor = std::sqrt(2.0) * design.U1 / (sheet.settings.softStartLimit * primary.I1);
        on.energy = design.U1 * design.U1 / on.resistor * SoftStartTime;
    }
    protection.shortCircuitProof = true;
    const Loads loads = LoadsOf(sheet);
    const WindingSettings& s = sheet.settings;
    ShortedDesign shortedDesign;
    shortedDesign.ambient = s.ambient;
    shortedDesign.iron = sheet.ironLoss * HeatingTestMains * HeatingTestMains;
    shortedDesign.transfer = s.cooling * sheet.coolingSurface;
    shortedDesign.atSheet = Warmed(1, CopperReferenceTemperature, s.temperature);
    shortedDesign.N1 = primary.N1;
    shortedDesign.R1 = primary.R1;
    if (idle.curve && !idle.saturated && !idle.high.saturated) {
        shortedDesign.ironCurrent = idle.high.ironCurrent;
        shortedDesign.magnetising = idle.high.magnetising;
    }
    std::vector<ShortedWinding> windings;
    std::vector<const SheetWinding*> laid;
    for (int i = 0; i < sheet.count; ++i) {
        const SheetWinding& w = sheet.windings[i];
        if (w.secondary == PrimaryWinding || !w.fitsHeight)
            continue;
        const double ratio = w.turns / primary.N1;
        windings.push_back(
            {w.secondary, HeatingTestMains * w.offLoad, w.resistance + primary.R1 * ratio * ratio,
             w.leakageReactance * w.leakageReactance, w.turns, w.resistance,
             loads.ampereTurns - w.I * w.turns, loads.copper - w.I * w.I * w.resistance});
        laid.push_back(&w);
    }
    protection.shorts = Shorted(shortedDesign, windings);
    for (std::size_t i = 0; i < protection.shorts.size(); ++i) {
        ShortCircuitCase& shorted = protection.shorts[i];
        shorted.within = !shorted.runaway && shorted.temperature <= protection.limit;
        protection.shortCircuitProof = protection.shortCircuitProof && shorted.within;
        const bool cleared =
            protection.primaryFuse &&
            shorted.primaryCurrent >= FuseMeltingMultiple * *protection.primaryFuse;
        if (!shorted.within && !cleared)
            shorted.ownFuse = FuseOfAtLeast(SecondaryFuseShare * laid[i]->I).value_or(0);
    }
    if (!protection.shortCircuitProof)
        for (const double cutoff : ThermalCutoffs)
            if (cutoff <= record.limit)
                protection.thermalCutoff = cutoff;
    return protection;
}
