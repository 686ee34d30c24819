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
    for (int i = 0; i < sheet.count; ++i) {
        SheetWinding& w = sheet.windings[i];
        if (w.secondary != PrimaryWinding)
            continue;
        const IdleCurrent& idle = sheet.idle;
        sheet.primaryCurrent = w.I;
        if (!idle.curve || idle.saturated || !(w.I > 0))
            return;
        const double inPhase = w.I + idle.ironCurrent;
        sheet.primaryCurrent = std::sqrt(inPhase * inPhase + idle.magnetising * idle.magnetising);
        const double loss = sheet.primaryCurrent * sheet.primaryCurrent * w.resistance;
        sheet.loss += loss - w.loss;
        w.loss = loss;
    }
}

} // namespace

Primary PrimaryOf(const WindingSheet& sheet, double U1, double I1, double N1)
{
    Primary primary;
    if (!(std::isfinite(U1) && U1 > 0))
        return primary;
    primary.U1 = U1;
    primary.N1 = N1;
    primary.E = U1;
    for (int i = 0; i < sheet.count; ++i) {
        const SheetWinding& w = sheet.windings[i];
        if (w.secondary == PrimaryWinding) {
            primary.N1 = w.turns;
            primary.R1 = w.resistance;
            primary.E = U1 - I1 * w.resistance;
        }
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
    const double drive = TransformerEquationFactor * frequency * primary.N1 * sc * s.stacking;
    sheet.coreInduction = drive > 0 ? primary.U1 * SquareCmPerSquareM / drive : 0;
    sheet.ironLoss = s.steelLoss * std::pow(sheet.coreInduction / SteelLossInduction, 2) *
                     std::pow(frequency / SteelLossFrequency, SteelLossFrequencyExponent) *
                     sheet.steelMass;

    sheet.pathLength = MagneticPathLength(sizes);
    const MagneticCircuit circuit{MagnetisationCurve(s.steel), sheet.coreInduction,
                                  sheet.pathLength, TraitsOf(sizes).joints ? s.jointGap : 0,
                                  primary.N1};
    sheet.idle =
        IdleCurrentOf(circuit, sheet.ironLoss, primary.U1, primary.R1, HighMainsFactor(conditions));
    AddIdleToThePrimary(sheet);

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
