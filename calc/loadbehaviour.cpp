#include "loadbehaviour.h"

#include "coregeometry.h"
#include "designconstants.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double GramsPerKilogram = 1000;
constexpr double SquareCmPerSquareM = 1e4;
constexpr double TurnsNoise = 1e-9; // a voltage met exactly needs no turn more

// Nothing for a value that is not a number one can show.
std::optional<double> Finite(double value)
{
    return std::isfinite(value) ? std::optional(std::max(0.0, value)) : std::nullopt;
}

// The primary carries its load current and the idle current together: the
// iron loss's part in phase with the load, the magnetising part behind it.
// Its wire stays the one the load current asks; its copper loss, and the
// total copper loss, are those of I1,total = √((I1 + Ife)² + Iµ²). With no
// curve, or a saturated core, the idle current is not known and I1 stands.
void AddIdleToThePrimary(WindingSheet& sheet)
{
    const IdleCurrent& idle = sheet.idle;
    for (int i = 0; i < sheet.count; ++i) {
        SheetWinding& w = sheet.windings[i];
        if (w.secondary != PrimaryWinding || !w.carries)
            continue;
        sheet.primaryCurrent = w.I;
        if (!idle.curve || idle.saturated || !(w.I > 0))
            return;
        sheet.primaryCurrent = PrimaryCurrentWithIdle(w.I, idle, false);
        const double loss = sheet.primaryCurrent * sheet.primaryCurrent * w.resistance;
        sheet.loss += loss - w.loss;
        w.loss = loss;
    }
}

// The flux density U·10⁴ ÷ (4.44·f·N·Sc·kst) of N turns on U volts.
double InductionOf(double U, double N, double sc, double frequency, double stacking)
{
    const double drive = TransformerEquationFactor * frequency * N * sc * stacking;
    return drive > 0 ? U * SquareCmPerSquareM / drive : 0;
}

double IronLossAt(double induction, double frequency, double steelLoss, double steelMass)
{
    return steelLoss * std::pow(induction / SteelLossInduction, 2) *
           std::pow(frequency / SteelLossFrequency, SteelLossFrequencyExponent) * steelMass;
}

} // namespace

LaidPrimary LaidPrimaryOf(const WindingSheet& sheet)
{
    LaidPrimary laid;
    bool placed = false;
    for (int i = 0; i < sheet.count; ++i) {
        const SheetWinding& w = sheet.windings[i];
        if (w.secondary != PrimaryWinding)
            continue;
        if (!w.sharesLayers) {
            laid.from = placed ? std::min(laid.from, w.from) : w.from;
            laid.to = std::max(laid.to, w.from + w.build);
            placed = true;
        }
        if (!w.carries)
            continue;
        laid.I1 = w.I;
        laid.N1 += w.turns;
        laid.R1 += w.resistance;
        laid.U1 += w.U; // the halves in series, or the section with what is added over it
        laid.copperLoss += w.loss;
    }
    return laid;
}

Primary PrimaryOf(const WindingSheet& sheet, double U1, double I1, double N1)
{
    Primary primary;
    if (!(std::isfinite(U1) && U1 > 0))
        return primary;
    primary.U1 = U1;
    primary.N1 = N1;
    primary.E = U1;
    // At U1 the current flows through both halves in series, or the section
    // for U1 of a tapped primary alone.
    double N = 0;
    double R = 0;
    for (int i = 0; i < sheet.count; ++i) {
        const SheetWinding& w = sheet.windings[i];
        if (w.secondary == PrimaryWinding && w.carries) {
            N += w.turns;
            R += w.resistance;
        }
    }
    if (N > 0) {
        primary.N1 = N;
        primary.R1 = R;
        primary.E = U1 - I1 * R;
    }
    return primary;
}

void AddLoadVoltages(WindingSheet& sheet, const Primary& primary)
{
    for (int i = 0; i < sheet.count; ++i) {
        SheetWinding& w = sheet.windings[i];
        if (w.secondary == PrimaryWinding)
            continue;
        w.offLoad = w.onLoad = 0;
        w.regulation = w.loadTurns = std::nullopt;
        if (!(primary.N1 > 0))
            continue;
        const double ratio = w.turns / primary.N1;
        w.offLoad = primary.U1 * ratio;
        w.onLoad = std::max(0.0, primary.E * ratio - w.I * w.resistance);
        if (!(w.onLoad > 0))
            continue;
        w.regulation = Finite(100 * (w.offLoad - w.onLoad) / w.onLoad);
        w.loadTurns = Finite(std::ceil(w.turns * w.U / w.onLoad - TurnsNoise));
        if (!w.regulation || !w.loadTurns)
            w.regulation = w.loadTurns = std::nullopt;
    }
}

void AddLoadTotals(WindingSheet& sheet, const Core& sizes, const Primary& primary, double sc,
                   const DesignConditions& conditions)
{
    const double frequency = conditions.frequency;
    const WindingSettings& s = sheet.settings;
    sheet.steelMass = SteelDensity * SteelVolume(sizes, s.stacking) / GramsPerKilogram;
    sheet.coreInduction = InductionOf(primary.U1, primary.N1, sc, frequency, s.stacking);
    sheet.ironLoss = IronLossAt(sheet.coreInduction, frequency, s.steelLoss, sheet.steelMass);

    sheet.pathLength = MagneticPathLength(sizes);
    const auto idleAt = [&](double U, double N, double R, double induction, double ironLoss) {
        return IdleCurrentOf(SheetCircuit(sheet, induction, N), ironLoss, U, R,
                             HighMainsFactor(conditions));
    };
    sheet.idle = idleAt(primary.U1, primary.N1, primary.R1, sheet.coreInduction, sheet.ironLoss);
    AddIdleToThePrimary(sheet);

    // On each tap's mains, the primary from its start to the tap.
    sheet.tapCount = 0;
    double turns = 0;
    double resistance = 0;
    double load = 0;
    for (int i = 0; i < sheet.count; ++i) {
        const SheetWinding& w = sheet.windings[i];
        if (w.secondary != PrimaryWinding || w.form != PrimaryForm::Taps)
            continue;
        turns += w.turns;
        resistance += w.resistance;
        if (w.part == 0) {
            load = w.I * primary.U1; // the primary's power is the same on every tap
            continue;
        }
        WindingSheet::Tap& tap = sheet.taps[sheet.tapCount++];
        tap.U = w.U;
        tap.turns = turns;
        tap.induction = InductionOf(w.U, turns, sc, frequency, s.stacking);
        tap.ironLoss = IronLossAt(tap.induction, frequency, s.steelLoss, sheet.steelMass);
        tap.current = w.U > 0 ? load / w.U : 0;
        tap.idle = idleAt(w.U, turns, resistance, tap.induction, tap.ironLoss);
    }

    sheet.output = 0;
    sheet.regulation = std::nullopt;
    for (int i = 0; i < sheet.count; ++i) {
        const SheetWinding& w = sheet.windings[i];
        if (w.secondary == PrimaryWinding)
            continue;
        sheet.output += w.U * w.I;
        if (w.regulation)
            sheet.regulation = std::max(sheet.regulation.value_or(0), *w.regulation);
    }
    const double losses = sheet.loss + sheet.ironLoss;
    const double input = sheet.output + losses;
    sheet.efficiency = input > 0 ? 100 * sheet.output / input : 0;

    sheet.coolingSurface = CoolingSurface(sizes, s.bobbin, sheet.build);
    const double transfer = s.cooling * sheet.coolingSurface;
    sheet.temperatureRise = transfer > 0 ? losses / transfer : 0;
    sheet.windingTemperature = s.ambient + sheet.temperatureRise;
    sheet.withinTemperature = sheet.windingTemperature <= s.temperature;
}

MagneticCircuit SheetCircuit(const WindingSheet& sheet, double induction, double turns)
{
    const WindingSettings& s = sheet.settings;
    return {MagnetisationCurve(s.steel), induction, sheet.pathLength,
            TraitsOf(sheet.core).joints ? s.jointGap : 0, turns};
}

double PrimaryCurrentWithIdle(double I1, const IdleCurrent& idle, bool atFactor)
{
    const bool known = idle.curve && !idle.saturated && !(atFactor && idle.high.saturated);
    if (!known)
        return I1;
    const double iron = atFactor ? idle.high.ironCurrent : idle.ironCurrent;
    const double magnetising = atFactor ? idle.high.magnetising : idle.magnetising;
    const double inPhase = I1 + iron;
    return std::sqrt(inPhase * inPhase + magnetising * magnetising);
}
