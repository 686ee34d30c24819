/*
 * Judges a finished winding sheet in two independent parts, a heating test at raised mains and a
 * check of the insulation between primary and secondaries, and derives the kind of transformer
 * from the second. The highest off-load output is worked out first, because it sets both the
 * working voltage of the insulation and the choice between a safety isolating and an isolating
 * transformer. A failed heating test is reported but does not change the kind. Nothing is kept
 * between calls.
 */
#include "safetycheck.h"

#include "buildwindingsheet.h"
#include "iec61558.h"
#include "mainsdeviation.h"
#include "rectifierrows.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace {

constexpr double Noise = 1e-9; // a path of exactly 6.0 mm is 6.0 mm

HeatingTest HeatingTestOf(const WindingSheet& sheet, double U1)
{
    HeatingTest test;
    test.mains = HeatingTestMains * U1;
    test.insulationClass = sheet.settings.insulationClass;
    test.limit = RecordOf(test.insulationClass).limit;
    // Without a heating result the temperature stays 0 and idleKnown false, while the mains
    // voltage and the limit are still filled in.
    if (const std::optional<MainsHeating> heating = HeatingAtMains(sheet, HeatingTestMains)) {
        test.temperature = heating->temperature;
        test.idleKnown = heating->idleKnown;
    }
    // idleKnown has to be asked first: an unknown temperature of 0 would otherwise pass under the
    // limit.
    test.within = test.idleKnown && test.temperature <= test.limit + Noise;
    return test;
}

// The outputs off load, a centre tap's and a split supply's two rows end to end.
double HighestOutput(const WindingSheet& sheet, const Design& design)
{
    // Indexed by secondary row, not by place on the sheet; a row without a winding stays 0 and
    // adds nothing.
    std::array<double, SecondaryCount> offLoad{};
    for (int i = 0; i < sheet.count; ++i) {
        const SheetWinding& w = sheet.windings[i];
        if (w.secondary != PrimaryWinding)
            offLoad[std::size_t(w.secondary)] = w.offLoad;
    }
    double highest = 0;
    for (int row = 0; row < SecondaryCount; ++row) {
        double output = offLoad[std::size_t(row)];
        if (const std::optional<Rectifier>& rectifier = design.rectifiers[row]) {
            const RectifierRows rows = RowsOf(*rectifier, row);
            // Two halves of 12 V each count as 24 V. The second bound keeps a pair that starts on
            // the last row inside the array.
            for (int other = rows.first + 1; other < rows.end() && other < SecondaryCount; ++other)
                output += offLoad[std::size_t(other)];
        }
        highest = std::max(highest, output);
    }
    return highest;
}

// The smallest margin in the setting's steps whose path round an insulation
// `thickness` thick reaches `needed`.
double MarginFor(double needed, double thickness)
{
    const double step = MarginTapeRange.step;
    // The path crosses the margin twice, hence the half. With 6.0 needed, 0.4 thick and a step of
    // 0.5, (6.0 − 0.4) / 2 = 2.8 goes up to 3.0. Noise comes off before rounding up so that an
    // exact multiple does not gain a step, and insulation thicker than the path needed gives 0.
    return std::max(0.0, std::ceil(((needed - thickness) / 2 - Noise) / step) * step);
}

// Either enough layers at the lower thickness, or the solid thickness with however many layers.
bool ThickEnough(double thickness, int layers)
{
    return (layers >= ReinforcedThinLayers && thickness >= ReinforcedThinInsulation - Noise) ||
           thickness >= ReinforcedSolidInsulation - Noise;
}

InsulationCheck InsulationCheckOf(const WindingSheet& sheet, const Design& design, double output)
{
    const WindingSettings& s = sheet.settings;
    InsulationCheck check;
    check.workingVoltage = std::max(design.U1, output);
    const bool ring = std::holds_alternative<RingCore>(sheet.core);
    // The order decides: on a bobbin, two sections win over a screen, so a screen there does not
    // change the check.
    check.laying = ring                                ? InsulationLaying::Wrapped
                   : s.sections == BobbinSections::Two ? InsulationLaying::TwoSections
                   : s.screen                          ? InsulationLaying::Screened
                                                       : InsulationLaying::Concentric;
    if (ring && s.screen)
        check.laying = InsulationLaying::Screened;
    check.thickness = PrimaryInsulationOf(s);
    check.layers = int(s.insulationLayers);
    // Keeps the first fault only, so the order of the calls below decides which one is reported.
    const auto fail = [&check](InsulationFault fault) {
        if (check.fault == InsulationFault::None)
            check.fault = fault;
    };
    // This does not end the check: the switch still fills in the figures for the laying.
    if (design.U1 > TablePrimaryVoltage + Noise ||
        check.workingVoltage > TableWorkingVoltage + Noise)
        fail(InsulationFault::AboveTable);
    switch (check.laying) {
    case InsulationLaying::TwoSections:
        // The partition is the insulation, its path round the walls.
        check.thickness = s.partition;
        check.layers = 1;
        if (s.partition < MouldedPartition - Noise)
            fail(InsulationFault::Partition);
        break;
    case InsulationLaying::Wrapped:
        // Tape round the whole core has no edge to creep round: its layers decide.
        if (!ThickEnough(check.thickness, check.layers))
            fail(InsulationFault::Thickness);
        break;
    case InsulationLaying::Screened: {
        // Each side of an earthed screen is basic insulation: no thickness asked.
        check.creepageNeeded = BasicCreepage;
        check.clearanceNeeded = BasicClearance;
        // A ring has no margins, so creepage, clearance and marginNeeded stay 0 here beside the
        // needed figures, without raising a fault.
        if (ring)
            break;
        check.creepage = check.clearance = 2 * s.marginTape + check.thickness;
        check.marginNeeded = MarginFor(BasicCreepage, check.thickness);
        if (check.creepage < BasicCreepage - Noise)
            fail(InsulationFault::Creepage);
        else if (check.clearance < BasicClearance - Noise)
            fail(InsulationFault::Clearance);
        break;
    }
    case InsulationLaying::Concentric:
        // Round the edge of the insulation: the margin on the primary's side,
        // across the insulation, the margin on the secondary's.
        check.creepage = check.clearance = 2 * s.marginTape + check.thickness;
        check.creepageNeeded = ReinforcedCreepage;
        check.clearanceNeeded = ReinforcedClearance;
        check.marginNeeded = MarginFor(ReinforcedCreepage, check.thickness);
        if (check.creepage < ReinforcedCreepage - Noise)
            fail(InsulationFault::Creepage);
        else if (check.clearance < ReinforcedClearance - Noise)
            fail(InsulationFault::Clearance);
        if (!ThickEnough(check.thickness, check.layers))
            fail(InsulationFault::Thickness);
        break;
    }
    // Must follow the switch, since it stands for no check having failed.
    check.reinforced = check.fault == InsulationFault::None;
    return check;
}

} // namespace

std::optional<SafetyCheck> SafetyCheckOf(const WindingSheet& sheet, const Design& design)
{
    if (sheet.empty())
        return std::nullopt;
    SafetyCheck check;
    check.heating = HeatingTestOf(sheet, design.U1);
    check.highestOutput = HighestOutput(sheet, design);
    check.insulation = InsulationCheckOf(sheet, design, check.highestOutput);
    // Otherwise the kind keeps its default, BasicOnly, however low the outputs are.
    if (check.insulation.reinforced)
        check.kind = check.highestOutput <= SelvOutputLimit + Noise ? SafetyKind::SafetyIsolating
                                                                    : SafetyKind::Isolating;
    // Reads the kind, so it has to come after the choice above.
    check.tapsNeedTool = check.kind != SafetyKind::BasicOnly &&
                         WoundTapsOf(sheet.settings.primary, design.U1).count > 0;
    check.testVoltage = check.insulation.reinforced ? ReinforcedTestVoltage : BasicTestVoltage;
    check.insulationResistance =
        check.insulation.reinforced ? ReinforcedInsulationResistance : BasicInsulationResistance;
    return check;
}
