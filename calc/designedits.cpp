/*
 * Applies one edit to a copy of the design and returns it with whatever follows from the edit, so
 * a caller sees the change only in the result. A voltage of 0 leads on to the rectifier's removal,
 * and a catalogue plate to the plate steel rule. Rows count from 0 and must lie below
 * SecondaryCount.
 */
#include "designedits.h"

#include "corecatalogue.h"
#include "coregeometry.h"
#include "numbertext.h"
#include "rectifierrows.h"
#include "steelgrades.h"

Design WithSecondaryVoltage(Design design, int row, double U)
{
    design.secondaries[row].U = U;
    // A winding of no volts is none: it keeps neither rectifier nor name.
    if (U == 0)
        design.secondaries[row].name.clear();
    return U == 0 ? WithoutRectifierOf(std::move(design), row) : design;
}

Design WithSecondaryName(Design design, int row, std::string name)
{
    design.secondaries[row].name = std::move(name);
    return design;
}

Design WithSecondaryCurrent(Design design, int row, double I)
{
    // A current of 0 leaves name and rectifier in place; only a voltage of 0 clears them.
    design.secondaries[row].I = I;
    return design;
}

Design WithRectifier(Design design, int row, const Rectifier& rectifier, double U, double I)
{
    const RectifierRows rows = RowsOf(rectifier, row);
    for (int taken = rows.first; taken < rows.end(); ++taken) {
        design.secondaries[taken].U = U;
        design.secondaries[taken].I = I;
        design.rectifiers[taken].reset();
    }
    // Must follow the loop, which empties this row too.
    design.rectifiers[row] = rectifier;
    return design;
}

Design WithoutRectifierOf(Design design, int row)
{
    if (const std::optional<int> taken = RectifierRowOf(design, row))
        design.rectifiers[*taken].reset();
    return design;
}

Design WithCore(Design design, const Core& core)
{
    // Read back from the entry text, so the design holds the same number as the fields.
    design.Sc = ParseNumber(CoreEntryText(CoreSc(core)));
    design.So = ParseNumber(CoreEntryText(CoreSo(core)));
    // Taken before the new core replaces the old; with no core yet, the default grade counts as
    // the starting one.
    const std::string_view started =
        design.core ? DefaultSteelOf(*design.core) : std::string_view(DefaultSteelGrade);
    WindingSettings& settings = design.winding;
    if (settings.steel == started && DefaultSteelOf(core) != started) {
        settings.steel = DefaultSteelOf(core);
        settings.steelLoss = FindSteelGrade(settings.steel)->loss;
    }
    design.core = core;
    const auto* ei = std::get_if<EICore>(&core);
    return ei && !ei->plate.empty() ? WithPlateSteel(std::move(design)) : design;
}

Design WithPlateSteel(Design design)
{
    WindingSettings& settings = design.winding;
    const std::string_view plate = PlateSteelFor(settings.steel);
    // An unchanged grade keeps its steelLoss as it stands.
    if (plate != settings.steel) {
        settings.steel = plate;
        settings.steelLoss = FindSteelGrade(plate)->loss;
    }
    return design;
}
