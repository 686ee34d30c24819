#include "windingsheet.h"

#include "wiretable.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr double PrimaryTurnsPerVolt = 32;   // times 1/Sc
constexpr double SecondaryTurnsPerVolt = 35; // times 1/Sc
constexpr double CurrentDensity = 2.5;       // A per mm²
constexpr double Pi = 3.14159265;            // the eight decimals the wire tables use

// Annealed copper, IEC 60028.
constexpr double Resistivity = 0.017241;           // Ω·mm²/m at 20 °C
constexpr double TemperatureCoefficient = 0.00393; // 1/K at 20 °C
constexpr double ReferenceTemperature = 20;        // °C
constexpr double CopperMass = 8.89;                // g per mm² per m: 8.89 g/cm³

constexpr double MmPerM = 1000;

// Whole turns, standard sizes (in mm) and full layers come out exact in the
// sums a user does on paper; floating-point noise at such a boundary must not
// tip them over it.
constexpr double Noise = 1e-9;

double Area(double diameter)
{
    return Pi * diameter * diameter / 4;
}

// A size the core cannot have (below 0, infinite or no number) counts as 0.
double Size(double mm)
{
    return std::isfinite(mm) && mm > 0 ? mm : 0;
}

// The spin boxes and the design file keep every setting within its range;
// holding to it here too keeps each figure finite and not negative.
double Within(double value, const SettingRange& range)
{
    return value >= range.min ? std::min(value, range.max) : range.min;
}

bool InUse(double U, double I)
{
    return U > 0 && I > 0 && std::isfinite(U) && std::isfinite(I);
}

// The thinnest standard wire at least `diameter` thick, to within noise. No
// caller asks for more than the thickest; should one, it gets the thickest.
const Wire& ThinnestFrom(double diameter)
{
    const std::span<const Wire> wires = Wires();
    const auto wire = std::lower_bound(wires.begin(), wires.end(), diameter - Noise,
                                       [](const Wire& w, double d) { return w.bare < d; });
    return wire == wires.end() ? wires.back() : *wire;
}

struct Settings
{
    EnamelGrade grade;
    double tb, cl, ti, k, T;
};

struct Sizes
{
    double a, b, c, h; // mm
};

struct Wound
{
    SheetWinding winding;
    double enamelled; // N·n·π·d_o²/4: what it takes of the window, mm²
};

// Sizes the wire of one winding and lays it on the bobbin after the build
// `before` of the windings under it.
Wound Wind(int secondary, double U, double I, double turnsPerVolt, double sc, const Sizes& core,
           const Settings& s, double before)
{
    SheetWinding w;
    w.secondary = secondary;
    w.U = U;
    w.I = I;
    // A voltage too small for one turn gets none, not −0.
    w.turns = std::max(0.0, std::ceil(turnsPerVolt * U / sc - Noise));

    const double S = I / CurrentDensity;
    w.requiredDiameter = 2 * std::sqrt(S / Pi);

    // One strand up to the thickest wire; above it, as many strands of it as
    // the current needs, the count guarded against noise as the turns are
    // (and two at least, where that guard would undo the step above); then
    // the thinnest size that many strands can be.
    const double thickest = Wires().back().bare;
    double strands = 1;
    if (w.requiredDiameter > thickest + Noise)
        strands = std::max(2.0, std::ceil(S / Area(thickest) - Noise));
    const Wire& wire = ThinnestFrom(2 * std::sqrt(S / (strands * Pi)));
    // Only a current far beyond any window needs more strands than an int
    // holds; such a winding never fits the height. The copper and the fill
    // still count every strand.
    w.strands = strands < INT_MAX ? static_cast<int>(strands) : INT_MAX;
    w.bare = wire.bare;
    w.overall = wire.overall(s.grade);
    w.copper = strands * Area(w.bare);
    const double enamelled = w.turns * strands * Area(w.overall);

    const double turnsPerLayer =
        std::floor((core.h - 2 * s.tb) / (s.k * strands * w.overall) + Noise);
    if (!(turnsPerLayer >= 1))
        return {w, enamelled};
    w.fitsHeight = true;
    w.turnsPerLayer = turnsPerLayer;
    w.layers = std::ceil(w.turns / turnsPerLayer);
    w.build = w.layers * s.k * w.overall;

    const double r = s.tb + before + w.build / 2; // from the leg to the middle of the winding
    w.meanTurn = 2 * (core.a + core.b) + 2 * Pi * r;
    w.length = w.turns * w.meanTurn / MmPerM;
    w.resistance = Resistivity * w.length / w.copper *
                   (1 + TemperatureCoefficient * (s.T - ReferenceTemperature));
    w.mass = CopperMass * w.copper * w.length;
    w.drop = I * w.resistance;
    w.loss = I * I * w.resistance;
    return {w, enamelled};
}

} // namespace

WindingSheet BuildWindingSheet(const Design& design, double I1)
{
    WindingSheet sheet;

    const double sc = design.Sc.value_or(0);
    const double so = design.So.value_or(0);
    if (design.core) {
        sheet.core = *design.core;
    } else {
        sheet.core = EstimatedGeometry(std::isfinite(sc) ? sc : 0, std::isfinite(so) ? so : 0);
        sheet.estimated = true;
    }

    const WindingSettings& given = design.winding;
    const Settings settings{given.grade,
                            Within(given.bobbin, BobbinRange),
                            Within(given.clearance, ClearanceRange),
                            Within(given.insulation, InsulationRange),
                            Within(given.lay, LayRange),
                            Within(given.temperature, TemperatureRange)};
    sheet.settings = {settings.grade, settings.tb, settings.cl, settings.ti, settings.k, settings.T};

    if (!(sc > 0 && std::isfinite(sc)))
        return sheet;

    const Sizes core{Size(sheet.core.a), Size(sheet.core.b), Size(sheet.core.c),
                     Size(sheet.core.h)};

    double enamelled = 0; // Σ N·n·π·d_o²/4, mm²
    bool allFitHeight = true;
    const auto add = [&](int secondary, double U, double I, double turnsPerVolt) {
        const Wound wound = Wind(secondary, U, I, turnsPerVolt, sc, core, settings, sheet.build);
        const SheetWinding& w = sheet.windings[sheet.count++] = wound.winding;
        // A winding that does not fit the height has no build, but its
        // insulation is still laid.
        sheet.build += w.build + settings.ti;
        enamelled += wound.enamelled;
        sheet.mass += w.mass;
        sheet.loss += w.loss;
        allFitHeight = allFitHeight && w.fitsHeight;
    };
    if (InUse(design.U1, I1))
        add(PrimaryWinding, design.U1, I1, PrimaryTurnsPerVolt);
    for (int row = 0; row < SecondaryTable::RowCount; ++row) {
        const SecondaryWinding& winding = design.secondaries[row];
        if (InUse(winding.U, winding.I))
            add(row, winding.U, winding.I, SecondaryTurnsPerVolt);
    }
    if (sheet.count == 0)
        return sheet;

    sheet.space = std::max(0.0, core.c - settings.tb - settings.cl);
    const bool overflows = sheet.build > sheet.space + Noise;
    sheet.fits = allFitHeight && !overflows;
    sheet.shortfall = overflows ? sheet.build - sheet.space : 0;
    const double window = core.c * core.h;
    sheet.fill = window > 0 ? 100 * enamelled / window : 0;
    return sheet;
}
