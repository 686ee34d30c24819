// ReadDesign over any bytes: it never crashes, and a refusal always says why.
// A design it accepts keeps to the file's limits, writes back (WriteDesign)
// to a file it accepts again with the same design, and that design writes
// the same bytes once more; its winding sheet, a kept primary and paper
// between the layers included, its safety check and its protection have
// finite figures that are not negative.

#include "designfile.h"

#include "buildwindingsheet.h"
#include "corecatalogue.h"
#include "coregeometry.h"
#include "fuzzcheck.h"
#include "methodsizing.h"
#include "protection.h"
#include "rectifierrows.h"
#include "safetycheck.h"
#include "sheetrectifier.h"
#include "windingsheet.h"

#include <array>
#include <cmath>

using namespace fuzzcheck;

namespace {

// Both ends count as inside. A NaN fails both comparisons, so every limit checked through here
// refuses it too.
bool Inside(double x, double min, double max)
{
    return x >= min && x <= max;
}

bool InRange(double x, const SettingRange& range)
{
    return Inside(x, range.min, range.max);
}

// The limits the file holds to, written out again here on their own.
void CheckLimits(const Design& design, std::string_view text)
{
    Require(Inside(design.U1, 0.00001, 1e6), "ReadDesign: primary voltage out of range", text);
    // Either area may be absent or exactly 0. Otherwise only its magnitude is limited, so -5
    // passes while 0.000001 and 2000 fail.
    for (const auto& area : {design.Sc, design.So})
        if (area)
            Require(*area == 0 || Inside(std::fabs(*area), 0.00001, 1000),
                    "ReadDesign: Sc or So out of range", text);
    // The sign is left free here: only the magnitudes of voltage and current have a limit, and 0
    // passes for both.
    for (const SecondaryWinding& winding : design.secondaries) {
        Require(std::fabs(winding.U) <= MaxVoltage, "ReadDesign: secondary voltage too high", text);
        Require(std::fabs(winding.I) <= MaxCurrent, "ReadDesign: secondary current too high", text);
    }
    if (const auto& core = design.core) {
        const auto size = [&text](double mm) {
            Require(Inside(mm, 1, 300), "ReadDesign: core size out of range", text);
        };
        for (const NamedSize& named : SizesOf(*core))
            size(named.value);
        // A core with no plate name may have sizes of its own. Once it names a plate, its sizes
        // must equal the catalogue's exactly, with no tolerance, so that the name and the numbers
        // can't disagree.
        if (const auto* ei = std::get_if<EICore>(&*core)) {
            if (!ei->plate.empty()) {
                const Plate* plate = FindPlate(ei->plate);
                Require(plate != nullptr, "ReadDesign: a plate not in the catalogue", text);
                Require(ei->a == plate->a && ei->c == plate->c() && ei->h == plate->h(),
                        "ReadDesign: core sizes not the plate's", text);
            }
        }
        // Sizes that each lie within 1 to 300 can still contradict one another, so the core is
        // also judged as a whole.
        Require(IsPossible(*core), "ReadDesign: a core that cannot be made", text);
    }
    const WindingSettings& winding = design.winding;
    // An enum can hold a number that none of its names stand for, so the value is compared with
    // both grades rather than taken for granted.
    Require(winding.grade == EnamelGrade::Grade1 || winding.grade == EnamelGrade::Grade2,
            "ReadDesign: enamel grade neither 1 nor 2", text);
    Require(InRange(winding.bobbin, BobbinRange) && InRange(winding.clearance, ClearanceRange) &&
                InRange(winding.insulation, InsulationRange) && InRange(winding.lay, LayRange) &&
                InRange(winding.temperature, TemperatureRange),
            "ReadDesign: winding setting out of range", text);
    const SteelGrade* steel = FindSteelGrade(winding.steel);
    // The conditional covers the whole condition: a listed steel must carry exactly the list's
    // loss, and without one the name must be empty and the loss within its range. A name that is
    // neither empty nor listed therefore fails.
    Require(steel ? winding.steelLoss == steel->loss
                  : winding.steel.empty() && InRange(winding.steelLoss, SteelLossRange),
            "ReadDesign: a steel not of the list, or its loss not the list's", text);
    Require(InRange(winding.stacking, StackingRange) && InRange(winding.ambient, AmbientRange) &&
                InRange(winding.cooling, CoolingRange) && InRange(winding.hole, HoleRange) &&
                InRange(winding.jointGap, JointGapRange) &&
                InRange(winding.interlayer, InterlayerRange),
            "ReadDesign: load setting out of range", text);
    // The two comparisons with floor() demand whole numbers of fields that could hold fractions: 3
    // passes, 2.5 fails even inside the range. The insulation class must be a valid index into
    // InsulationClasses, and its sign is tested before the cast, which would turn a negative
    // number into a huge one.
    Require(InRange(winding.partition, PartitionRange) &&
                (!winding.primaryInsulation ||
                 InRange(*winding.primaryInsulation, PrimaryInsulationRange)) &&
                InRange(winding.insulationLayers, InsulationLayersRange) &&
                winding.insulationLayers == std::floor(winding.insulationLayers) &&
                InRange(winding.marginTape, MarginTapeRange) &&
                InRange(winding.screenThickness, ScreenRange) &&
                InRange(winding.softStartLimit, SoftStartLimitRange) &&
                winding.softStartLimit == std::floor(winding.softStartLimit) &&
                int(winding.insulationClass) >= 0 &&
                std::size_t(winding.insulationClass) < InsulationClasses.size(),
            "ReadDesign: safety setting out of range", text);
    if (const std::optional<KeptPrimary>& kept = winding.keptPrimary)
        Require(InRange(kept->turns, PrimaryTurnsRange) && kept->turns == std::floor(kept->turns) &&
                    InRange(kept->wire, PrimaryWireRange) &&
                    InRange(kept->build, PrimaryBuildRange),
                "ReadDesign: kept primary out of range", text);
    const PrimaryShape& shape = winding.primary;
    if (shape.form == PrimaryForm::Taps) {
        // The taps wound are compared with the taps read position by position. If one in the
        // middle were left out, the next would move into its place and fail the comparison there.
        const WoundTaps wound = WoundTapsOf(shape, design.U1);
        Require(wound.count > 0, "ReadDesign: a tapped primary without a tap", text);
        for (int k = 0; k < wound.count; ++k)
            Require(wound.volts[k] == shape.taps[k] && InRange(shape.taps[k], TapRange),
                    "ReadDesign: a tap not wound as read", text);
    }
    const DesignConditions& conditions = design.conditions;
    Require(InRange(conditions.frequency, FrequencyRange) &&
                InRange(conditions.induction, InductionRange) &&
                InRange(conditions.density, DensityRange),
            "ReadDesign: design condition out of range", text);
    for (std::size_t row = 0; row < design.rectifiers.size(); ++row) {
        const std::optional<Rectifier>& rectifier = design.rectifiers[row];
        if (!rectifier)
            continue;
        Require(InRange(rectifier->udc, RectifierVoltageRange) &&
                    InRange(rectifier->idc, RectifierCurrentRange) &&
                    InRange(rectifier->capacitance, CapacitanceRange) &&
                    InRange(rectifier->diodeDrop, DiodeDropRange),
                "ReadDesign: rectifier value out of range", text);
        // One comparison covers both ends, since a negative value becomes a huge one when cast to
        // std::size_t.
        Require(std::size_t(rectifier->circuit) < RectifierCircuitCount,
                "ReadDesign: a circuit of no name", text);
        // Every row it takes is its own: a centre tap's next row has no
        // rectifier of its own, and the last row starts none.
        const RectifierRows rows = RowsOf(*rectifier, int(row));
        // end() is one past the last row taken, so it may equal SecondaryCount but not exceed it.
        // A rectifier in row 2 that takes two rows has an end of 4, and rows 2 and 3 must both
        // lead back to row 2. The bound comes first, so that the loop never asks about a row
        // beyond the last.
        Require(rows.end() <= SecondaryCount, "ReadDesign: a centre tap without a next row", text);
        for (int taken = rows.first; taken < rows.end(); ++taken)
            Require(RectifierRowOf(design, taken) == int(row),
                    "ReadDesign: a row of a rectifier taken by another", text);
    }
}

// Zero passes; a NaN and either infinity do not.
bool Sound(double x)
{
    return std::isfinite(x) && x >= 0;
}

// Expects a design that has passed CheckLimits(). One sheet is built and then handed to both the
// safety check and the protection, so a figure that goes wrong in the sheet is reported there,
// before it can spread into theirs.
void CheckSheet(const Design& design, std::string_view text)
{
    const WindingSheet sheet = BuildWindingSheet(design, MethodPrimaryCurrent(design));
    // Only the first `count` entries of the windings are looked at, here and in the second loop.
    for (int i = 0; i < sheet.count; ++i) {
        const SheetWinding& w = sheet.windings[i];
        Require(Sound(w.turns) && Sound(w.overall) && Sound(w.build) && Sound(w.meanTurn) &&
                    Sound(w.resistance) && Sound(w.loss),
                "BuildWindingSheet: a winding's figure not finite or negative", text);
    }
    Require(Sound(sheet.build) && Sound(sheet.fill) && Sound(sheet.loss) &&
                Sound(sheet.coreInduction) && Sound(sheet.windingTemperature),
            "BuildWindingSheet: a total not finite or negative", text);
    // The leakage figures come after the totals. Require() aborts at the first failure, so a bad
    // winding figure or total is the one reported.
    for (int i = 0; i < sheet.count; ++i) {
        const SheetWinding& w = sheet.windings[i];
        Require(Sound(w.leakage) && Sound(w.leakageReactance) && Sound(w.shortCircuitVoltage),
                "BuildWindingSheet: a leakage figure not finite or negative", text);
    }
    // The safety check and the protection of what the sheet lays.
    if (const std::optional<SafetyCheck> safety = SafetyCheckOf(sheet, design))
        Require(Sound(safety->heating.temperature) && Sound(safety->insulation.creepage) &&
                    Sound(safety->highestOutput),
                "SafetyCheckOf: a figure not finite or negative", text);
    // No protection at all is accepted, as is no safety check: the figures are tested only where
    // there is a result.
    if (const std::optional<Protection> protection = ProtectionOf(sheet, design)) {
        Require(Sound(protection->primaryCurrent) && Sound(protection->switchOn.peak) &&
                    Sound(protection->switchOn.surgeI2t),
                "ProtectionOf: a figure not finite or negative", text);
        // The temperature of a short circuit has an upper bound as well, so a finite but runaway
        // figure fails too.
        for (const ShortCircuitCase& shorted : protection->shorts)
            Require(Sound(shorted.current) && Sound(shorted.primaryCurrent) &&
                        Sound(shorted.temperature) && shorted.temperature <= 1000,
                    "ProtectionOf: a short circuit not finite, negative or beyond 1000 °C", text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The length is passed along because the input has no terminator and may hold zero bytes,
    // which must not cut it short. `text` only views `bytes`, so `bytes` has to outlive every
    // check that reports it.
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));

    const DesignRead read = ReadDesign(bytes);
    // A refusal is a normal outcome as long as it gives a reason, and there is then no design to
    // check further.
    if (!read.design) {
        Require(!read.problem.isEmpty(), "ReadDesign: refused without a reason", text);
        return 0;
    }
    Require(read.problem.isEmpty(), "ReadDesign: a design and a problem at once", text);
    // The limits are checked before the sheet, so a value let through by the reader is reported as
    // such and not as a bad figure worked out from it.
    CheckLimits(*read.design, text);
    CheckSheet(*read.design, text);

    const QByteArray written = WriteDesign(*read.design);
    const std::string_view writtenText(written.constData(),
                                       static_cast<std::size_t>(written.size()));
    // From here on a failure reports the text written rather than the fuzz input, since that is
    // what was being read.
    const DesignRead again = ReadDesign(written);
    // This has to hold before the next line may dereference again.design.
    Require(again.design.has_value(), "ReadDesign: refused what WriteDesign wrote", writtenText);
    Require(*again.design == *read.design, "ReadDesign: the design written back differs",
            writtenText);
    // Comparing bytes is stricter than comparing designs: 0 and -0 are equal as doubles, for
    // example, yet can be written differently.
    Require(WriteDesign(*again.design) == written, "WriteDesign: a second save differs",
            writtenText);
    return 0;
}
