#include "buildwindingsheet.h"

#include "coregeometry.h"
#include "corelaying.h"
#include "designconstants.h"
#include "leakage.h"
#include "loadbehaviour.h"
#include "rectifierrows.h"
#include "rectifiersource.h"
#include "steelgrades.h"
#include "wiretable.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

namespace {

constexpr double MmPerM = 1000;

constexpr double Noise = LayingNoise;

double Area(double diameter)
{
    return Pi * diameter * diameter / 4;
}

// The spin boxes and the design file keep every setting within its range;
// holding to it here too keeps each figure finite and not negative.
double Within(double value, const SettingRange& range)
{
    return value >= range.min ? std::min(value, range.max) : range.min;
}

WindingSettings SettingsWithin(const WindingSettings& given)
{
    WindingSettings s = given;
    s.bobbin = Within(given.bobbin, BobbinRange);
    s.clearance = Within(given.clearance, ClearanceRange);
    s.insulation = Within(given.insulation, InsulationRange);
    s.lay = Within(given.lay, LayRange);
    s.temperature = Within(given.temperature, TemperatureRange);
    // A steel of the table loses what the table says.
    const SteelGrade* steel = FindSteelGrade(given.steel);
    s.steelLoss = steel ? steel->loss : Within(given.steelLoss, SteelLossRange);
    s.stacking = Within(given.stacking, StackingRange);
    s.ambient = Within(given.ambient, AmbientRange);
    s.cooling = Within(given.cooling, CoolingRange);
    s.hole = Within(given.hole, HoleRange);
    s.jointGap = Within(given.jointGap, JointGapRange);
    s.interlayer = Within(given.interlayer, InterlayerRange);
    s.partition = Within(given.partition, PartitionRange);
    if (given.primaryInsulation)
        s.primaryInsulation = Within(*given.primaryInsulation, PrimaryInsulationRange);
    s.insulationLayers = std::round(Within(given.insulationLayers, InsulationLayersRange));
    s.marginTape = Within(given.marginTape, MarginTapeRange);
    s.screenThickness = Within(given.screenThickness, ScreenRange);
    s.softStartLimit = std::round(Within(given.softStartLimit, SoftStartLimitRange));
    if (given.keptPrimary) {
        KeptPrimary& kept = *s.keptPrimary;
        kept.turns = std::round(Within(kept.turns, PrimaryTurnsRange));
        kept.wire = Within(kept.wire, PrimaryWireRange);
        kept.build = Within(kept.build, PrimaryBuildRange);
    }
    return s;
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

struct Wound
{
    SheetWinding winding;
    double enamelled; // N·n·π·d_o²/4: what it takes of the window, mm²
};

// The standard wire a current needs: one strand up to the thickest wire;
// above it, as many strands of it as the current needs, the count guarded
// against noise as the turns are (and two at least, where that guard would
// undo the step above); then the thinnest size that many strands can be,
// and none thinner than the settings' least.
// Gives the count of strands, which may be more than SheetWinding holds.
double ChooseWire(SheetWinding& w, double S, EnamelGrade grade, double minWire)
{
    const double thickest = Wires().back().bare;
    double strands = 1;
    if (w.requiredDiameter > thickest + Noise)
        strands = std::max(2.0, std::ceil(S / Area(thickest) - Noise));
    const Wire& needed = ThinnestFrom(2 * std::sqrt(S / (strands * Pi)));
    // Only a size below the least is thickened, not a need between the two.
    w.thickened = needed.bare < minWire - Noise;
    const Wire& wire = w.thickened ? ThinnestFrom(minWire) : needed;
    // Only a current far beyond any window needs more strands than an int
    // holds; such a winding never fits the height. The copper and the fill
    // still count every strand.
    w.strands = strands < INT_MAX ? static_cast<int>(strands) : INT_MAX;
    w.bare = wire.bare;
    w.overall = wire.overall(grade);
    w.copper = strands * Area(w.bare);
    return strands;
}

// Sizes the wire of a winding of `turns` turns and lays it on the core after
// the build `before` of the windings under it; a kept primary has the wire
// and, where it was measured, the build it has. `sideBySide` windings of it
// go into the same layers: two halves wound bifilar.
Wound Wind(int secondary, double U, double I, double turns, const Core& core,
           const WindingSettings& s, double density, double before,
           const KeptPrimary* kept = nullptr, double sideBySide = 1)
{
    SheetWinding w;
    w.secondary = secondary;
    w.U = U;
    w.I = I;
    w.turns = turns;

    const double S = I / density;
    w.requiredDiameter = 2 * std::sqrt(S / Pi);
    double strands = 1;
    if (kept) {
        w.bare = kept->wire;
        w.overall = OverallDiameter(kept->wire, s.grade);
        w.copper = Area(w.bare);
    } else {
        strands = ChooseWire(w, S, s.grade, s.minWire);
    }
    const double enamelled = sideBySide * w.turns * strands * Area(w.overall);

    const bool measured = kept && kept->build > 0;
    const double laid = sideBySide * strands;
    const Coil coil =
        measured ? MeasuredCoil(core, RulesOf(s), w.turns, laid, w.overall, before, kept->build)
                 : LayCoil(core, RulesOf(s), w.turns, laid, w.overall, before);
    if (!coil.laid)
        return {w, enamelled};
    w.fitsHeight = true;
    w.turnsPerLayer = coil.turnsPerLayer;
    w.layers = coil.layers;
    w.build = coil.build;
    w.meanTurn = coil.meanTurn;
    w.length = w.turns * w.meanTurn / MmPerM;
    w.resistance =
        CopperResistivity * w.length / w.copper *
        (1 + CopperTemperatureCoefficient * (s.temperature - CopperReferenceTemperature));
    w.mass = CopperMassPerMetre * w.copper * w.length;
    w.drop = I * w.resistance;
    w.loss = I * I * w.resistance;
    return {w, enamelled};
}

// Whole turns for a voltage; one too small for a turn gets none, not −0.
double TurnsFor(double U, double turnsPerVolt, double sc, const DesignConditions& conditions)
{
    return std::max(0.0, std::ceil(TurnsAt(U, turnsPerVolt, sc, conditions) - Noise));
}

// The primary's turns from its start to a tap of U volts.
double TapTurns(double N1, double U1, double U)
{
    return std::ceil(N1 * U / U1 - Noise);
}

// The primary's turns: the kept ones with a section added over them, or
// those the method gives U1.
double PrimaryTurns(const Design& design, const WindingSettings& s, double sc)
{
    if (!s.keptPrimary)
        return TurnsFor(design.U1, PrimaryTurnsPerVolt, sc, design.conditions);
    // Two halves stay as they were kept: nothing is added to them.
    const bool halves = s.primary.form == PrimaryForm::Halves;
    return s.keptPrimary->turns + (halves ? 0 : s.keptPrimary->added);
}

// A secondary's turns by the method; over a kept primary, by the method's
// ratio of secondary to primary turns per volt: U·(W1/U1)·(35/32), with W1
// the turns in use, a section added over it included.
double SecondaryTurnsFor(double U, const Design& design, const WindingSettings& s, double sc)
{
    const double U1 = design.U1;
    if (!s.keptPrimary || !(U1 > 0 && std::isfinite(U1)))
        return TurnsFor(U, SecondaryTurnsPerVolt, sc, design.conditions);
    const double perVolt =
        PrimaryTurns(design, s, sc) / U1 * SecondaryTurnsPerVolt / PrimaryTurnsPerVolt;
    return std::max(0.0, std::ceil(U * perVolt - Noise));
}

// A part of the primary as it is laid.
struct PrimaryPart
{
    PrimaryForm form = PrimaryForm::Single;
    int index = 0;
    double U = 0; // across it: U1, U1/2 for a half, a tap's voltage for its section
    double turns = 0;
    bool carries = true;
    bool added = false; // the section wound over a kept primary
};

struct PrimaryParts
{
    std::array<PrimaryPart, MostTaps + 2> parts{};
    int count = 0;
    double turns = 0; // of them all
};

// The section for U1 of a kept primary with a section added over it: the
// kept turns first, the added ones in series over them, each with its share
// of U1. Two halves stay as they were kept.
void AddSection(PrimaryParts& laid, const KeptPrimary& kept)
{
    if (!(kept.added > 0) || laid.count == 0 || laid.parts[0].form == PrimaryForm::Halves)
        return;
    PrimaryPart& section = laid.parts[0];
    const double whole = section.turns;
    const PrimaryPart added{section.form, 0,    section.U * kept.added / whole,
                            kept.added,   true, true};
    section.U *= kept.turns / whole;
    section.turns = kept.turns;
    std::copy_backward(laid.parts.begin() + 1, laid.parts.begin() + laid.count,
                       laid.parts.begin() + laid.count + 1);
    laid.parts[1] = added;
    ++laid.count;
}

// The primary of N turns for U1 in its parts: the one winding; two halves
// of ⌈N/2⌉ turns; or the section of N turns for U1 and one for each tap,
// W_k = N·U_k/U1 from the start rounded as the sheet rounds.
PrimaryParts PartsOf(const PrimaryShape& shape, double U1, double N)
{
    PrimaryParts laid;
    const auto add = [&laid, &shape](double U, double turns, bool carries) {
        if (laid.count == int(laid.parts.size()))
            return; // the one and the taps fill it exactly
        laid.parts[laid.count] = {shape.form, laid.count, U, turns, carries};
        ++laid.count;
        laid.turns += turns;
    };
    switch (shape.form) {
    case PrimaryForm::Single:
        add(U1, N, true);
        break;
    case PrimaryForm::Halves: {
        const double half = std::ceil(N / 2 - Noise);
        add(U1 / 2, half, true);
        add(U1 / 2, half, true);
        break;
    }
    case PrimaryForm::Taps: {
        add(U1, N, true);
        const WoundTaps taps = WoundTapsOf(shape, U1);
        for (int k = 0; k < taps.count; ++k)
            add(taps.volts[k], TapTurns(N, U1, taps.volts[k]) - laid.turns, false);
        break;
    }
    }
    return laid;
}

// Over the primary, the insulation that parts it from the secondaries in
// place of the insulation between windings: of its own thickness, and with a
// screen the foil and the same insulation once more over it.
void LayPrimaryInsulation(WindingSheet& sheet, const WindingSettings& settings, double& stack)
{
    const double insulation = PrimaryInsulationOf(settings);
    const double screen = settings.screen ? settings.screenThickness : 0;
    const double laid = settings.screen ? 2 * insulation + screen : insulation;
    for (int i = sheet.count - 1; i >= 0 && sheet.windings[i].secondary == PrimaryWinding; --i) {
        SheetWinding& w = sheet.windings[i];
        // The last part laid, and a bifilar twin that shares its layers.
        if (i < sheet.count - 1 && !sheet.windings[i + 1].sharesLayers)
            break;
        w.insulationAfter = laid;
        w.screenAfter = screen;
    }
    stack += laid - settings.insulation;
}

// Lays every winding in use: the primary, then the secondaries by row, each
// secondary with the turns `secondaryTurns` gives it, if any.
void LayWindings(WindingSheet& sheet, const Design& design, double I1, double sc, const Core& core,
                 const std::array<std::optional<double>, SecondaryCount>& secondaryTurns)
{
    const WindingSettings& settings = sheet.settings;
    double enamelled = 0; // Σ N·n·π·d_o²/4, mm²
    bool allFitHeight = true;
    // Two halves wound bifilar are laid as one coil of both side by side;
    // the second is then the first's twin, in the same layers.
    const bool bifilar = settings.primary.form == PrimaryForm::Halves &&
                         settings.primary.laying == HalvesLaying::Bifilar;
    // A toroid's windings go round the whole ring: one section.
    const bool twoSections =
        settings.sections == BobbinSections::Two && !std::holds_alternative<RingCore>(core);
    std::array<double, 2> stacks{}; // the build of each section so far
    int section = 0;
    const auto add = [&](int secondary, double U, double I, double turns,
                         const KeptPrimary* kept = nullptr, const PrimaryPart& part = {}) {
        const bool twin = bifilar && secondary == PrimaryWinding && part.index == 1;
        SheetWinding& w = sheet.windings[sheet.count];
        if (twin) {
            w = sheet.windings[sheet.count - 1];
            w.sharesLayers = true;
        } else {
            double& stack = stacks[std::size_t(section)];
            const Wound wound =
                Wind(secondary, U, I, turns, core, settings, design.conditions.density, stack, kept,
                     bifilar && secondary == PrimaryWinding ? 2 : 1);
            w = wound.winding;
            enamelled += wound.enamelled;
            w.section = section;
            w.from = stack;
            w.insulationAfter = settings.insulation;
            // A winding that does not fit the height has no build, but its
            // insulation is still laid.
            stack += w.build + settings.insulation;
        }
        ++sheet.count;
        if (secondary != PrimaryWinding)
            w.name = design.secondaries[std::size_t(secondary)].name;
        w.form = part.form;
        w.part = part.index;
        w.carries = part.carries;
        w.added = part.added;
        if (!w.carries)
            w.drop = w.loss = 0;
        sheet.mass += w.mass;
        sheet.loss += w.loss;
        allFitHeight = allFitHeight && w.fitsHeight;
    };
    if (InUse(design.U1, I1)) {
        PrimaryParts parts =
            PartsOf(settings.primary, design.U1, PrimaryTurns(design, settings, sc));
        const std::optional<KeptPrimary>& kept = settings.keptPrimary;
        if (kept)
            AddSection(parts, *kept);
        const double addedTurns = kept && parts.count > 1 && parts.parts[1].added ? kept->added : 0;
        for (int i = 0; i < parts.count; ++i) {
            const PrimaryPart& part = parts.parts[i];
            // A measured build is the kept primary's: each of its parts has
            // its share; the added section is laid, of the same wire.
            std::optional<KeptPrimary> wire = kept;
            if (wire)
                wire->build =
                    part.added ? 0 : wire->build * part.turns / (parts.turns - addedTurns);
            add(PrimaryWinding, part.U, I1, part.turns, wire ? &*wire : nullptr, part);
        }
        if (twoSections)
            section = 1; // the partition parts the primary from the secondaries
        else if (sheet.count > 0)
            LayPrimaryInsulation(sheet, settings, stacks[0]);
    }
    for (int row = 0; row < SecondaryCount; ++row) {
        const SecondaryWinding& winding = design.secondaries[row];
        if (InUse(winding.U, winding.I))
            add(row, winding.U, winding.I,
                secondaryTurns[row].value_or(SecondaryTurnsFor(winding.U, design, settings, sc)));
    }
    if (sheet.count == 0)
        return;
    sheet.build = std::max(stacks[0], stacks[1]);

    sheet.space = WindingSpace(core, RulesOf(settings));
    const bool overflows = sheet.build > sheet.space + Noise;
    sheet.fits = allFitHeight && !overflows;
    sheet.shortfall = overflows ? sheet.build - sheet.space : 0;
    const double window = WindowArea(core);
    sheet.fill = window > 0 ? 100 * enamelled / window : 0;
}

// Each secondary's leakage to the primary, as the windings lie.
void AddLeakage(WindingSheet& sheet)
{
    for (const WindingLeakage& k : LeakageOf(sheet))
        for (int i = 0; i < sheet.count; ++i) {
            SheetWinding& w = sheet.windings[i];
            if (w.secondary != k.secondary)
                continue;
            w.leakage = k.inductance;
            w.leakageReactance = k.reactance;
            w.shortCircuitVoltage = k.shortCircuitVoltage;
        }
}

using SecondaryTurns = std::array<std::optional<double>, SecondaryCount>;
using Layer = std::function<WindingSheet(const SecondaryTurns&)>;

// Whether the rectifier of row `row`, its winding (and a centre tap's other
// half) given `turns` and the other secondaries theirs, reaches its DC
// voltage; nothing where it cannot be worked out.
std::optional<bool> RectifierReaches(const Layer& lay, const Design& design, int row,
                                     SecondaryTurns turns, double N)
{
    const RectifierRows rows = RowsOf(*design.rectifiers[row], row);
    for (int taken = rows.first; taken < rows.end(); ++taken)
        turns[taken] = N;
    const std::optional<RectifierInput> input = RectifierInputOf(lay(turns), design, row);
    if (!input)
        return std::nullopt;
    const Rectifier& rectifier = *design.rectifiers[row];
    return HeldVoltage(SimulateRectifier(*input), rectifier.target) >= rectifier.udc;
}

// The fewest whole turns from 1 up whose rectifier reaches its DC voltage,
// searched from the turns the sheet first gave it: in steps that double away
// from them, then by halves. Nothing where it cannot be worked out, or no
// count up to four times as many reaches it.
std::optional<double> RectifierTurns(const Layer& lay, const Design& design, int row,
                                     const SecondaryTurns& turns, double first)
{
    const auto reaches = [&](double N) { return RectifierReaches(lay, design, row, turns, N); };
    const std::optional<bool> atFirst = reaches(first);
    if (!atFirst)
        return std::nullopt;
    double reached = first; // reaches
    double short_ = first;  // does not
    if (*atFirst) {
        short_ = 0;
        for (double step = 1; reached - step >= 1; step *= 2) {
            const std::optional<bool> at = reaches(reached - step);
            if (!at || !*at) {
                short_ = reached - step;
                break;
            }
            reached -= step;
        }
    } else {
        const double most = 4 * first + 1;
        for (double step = 1;; step *= 2) {
            const double N = std::min(most, short_ + step);
            const std::optional<bool> at = reaches(N);
            if (at && *at) {
                reached = N;
                break;
            }
            if (N >= most)
                return std::nullopt;
            short_ = N;
        }
    }
    while (reached - short_ > 1) {
        const double middle = std::floor((reached + short_) / 2);
        const std::optional<bool> at = reaches(middle);
        (at && *at ? reached : short_) = middle;
    }
    return reached;
}

// Gives every secondary that feeds a rectifier, in the order of the rows,
// the turns its rectifier needs on the sheet laid with `turns`; which rows
// took them.
std::array<bool, SecondaryCount> WindForRectifiers(const WindingSheet& sheet, const Design& design,
                                                   const Layer& lay, SecondaryTurns& turns)
{
    std::array<bool, SecondaryCount> wound{};
    for (int row = 0; row < SecondaryCount; ++row) {
        const std::optional<Rectifier>& rectifier = design.rectifiers[row];
        if (!rectifier || RowsOf(*rectifier, row).end() > SecondaryCount)
            continue;
        const SheetWinding* laid = nullptr;
        for (int i = 0; i < sheet.count; ++i)
            if (sheet.windings[i].secondary == row)
                laid = &sheet.windings[i];
        if (!laid)
            continue;
        const std::optional<double> N = RectifierTurns(lay, design, row, turns, laid->turns);
        if (!N)
            continue;
        const RectifierRows rows = RowsOf(*rectifier, row);
        for (int taken = rows.first; taken < rows.end(); ++taken) {
            turns[taken] = *N;
            wound[taken] = true;
        }
    }
    return wound;
}

// A sheet with nothing laid on it yet: the design's core, or one guessed
// from its Sc and So, and its settings within their ranges.
WindingSheet Unwound(const Design& design)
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
    sheet.settings = SettingsWithin(design.winding);
    sheet.conditions = design.conditions;
    return sheet;
}

} // namespace

WindingSheet BuildWindingSheet(const Design& design, double I1)
{
    WindingSheet sheet = Unwound(design);
    const double sc = design.Sc.value_or(0);
    if (!(sc > 0 && std::isfinite(sc)))
        return sheet;

    // A size the core cannot have (below 0, infinite or no number) counts as 0.
    const Core core = SizesOrZero(sheet.core);
    LayWindings(sheet, design, I1, sc, core, {});
    if (sheet.empty())
        return sheet;

    const double N1 = PrimaryTurns(design, sheet.settings, sc);
    Primary primary = PrimaryOf(sheet, design.U1, I1, N1);
    AddLoadVoltages(sheet, primary);
    if (sheet.settings.compensate) {
        // Wound again with the turns that give each voltage at full load;
        // the voltages are then those of the corrected turns, the turns asked
        // for stay those the first winding gave.
        SecondaryTurns turns{};
        for (int i = 0; i < sheet.count; ++i) {
            const SheetWinding& w = sheet.windings[i];
            if (w.secondary != PrimaryWinding)
                turns[w.secondary] = w.loadTurns;
        }
        const auto lay = [&](const SecondaryTurns& given) {
            WindingSheet laid = Unwound(design);
            LayWindings(laid, design, I1, sc, core, given);
            return laid;
        };
        const std::array<bool, SecondaryCount> forRectifier =
            WindForRectifiers(sheet, design, lay, turns);
        WindingSheet corrected = lay(turns);
        primary = PrimaryOf(corrected, design.U1, I1, N1);
        AddLoadVoltages(corrected, primary);
        for (int i = 0; i < corrected.count; ++i) {
            SheetWinding& w = corrected.windings[i];
            w.loadTurns = sheet.windings[i].loadTurns;
            if (w.secondary != PrimaryWinding && forRectifier[w.secondary]) {
                w.forRectifier = true;
                w.loadTurns = w.turns;
            }
        }
        corrected.compensated = true;
        sheet = corrected;
    }
    AddLoadTotals(sheet, core, primary, sc, design.conditions);
    AddLeakage(sheet);
    return sheet;
}
