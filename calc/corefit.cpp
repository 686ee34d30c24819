/*
 * Tries the plates and their stacks one by one, lays the design's windings on each core through
 * BuildWindingSheet and keeps the lightest core that fits and stays cool, with the coolest fitting
 * core as a fallback. One trial design serves for all cores, so its core, Sc and So must change
 * together before a sheet is built.
 */
#include "corefit.h"

#include "buildwindingsheet.h"
#include "coregeometry.h"
#include "designedits.h"
#include "windingsheet.h"

CoreSuggestion SuggestFittingCore(const Design& design, double I1, double need,
                                  std::span<const Plate> plates)
{
    CoreSuggestion best;
    // Written as a negation so that a NaN need ends here too.
    if (!(need > 0))
        return best;
    best.outcome = SuggestionOutcome::NoPlateFits;
    bool anyFits = false;
    PlateStack coolest;
    double coolestTemperature = 0;
    Design trial = WithPlateSteel(WithNewPrimary(design));
    for (const Plate& plate : plates) {
        for (int b = static_cast<int>(plate.a); b <= MaxStackPerLeg * plate.a; ++b) {
            // A thicker stack of this plate is heavier still.
            if (best.plate && !IsLighter(plate, b, *best.plate, best.b))
                break;
            const EICore core = PlateCore(plate, b);
            if (CoreSc(core) * CoreSo(core) < need)
                continue;
            trial.core = core;
            trial.Sc = CoreSc(core);
            trial.So = CoreSo(core);
            const WindingSheet sheet = BuildWindingSheet(trial, I1);
            // At the first core that fits anyFits is still false, so coolest.plate is read only
            // once it is set; anyFits must therefore be updated after this test.
            const bool cooler = !anyFits || sheet.windingTemperature < coolestTemperature ||
                                (sheet.windingTemperature == coolestTemperature &&
                                 IsLighter(plate, b, *coolest.plate, coolest.b));
            if (sheet.fits && cooler) {
                coolest = {&plate, b};
                coolestTemperature = sheet.windingTemperature;
            }
            anyFits = anyFits || sheet.fits;
            if (sheet.fits && sheet.withinTemperature)
                best = {SuggestionOutcome::Found, &plate, b, {}, 0, {}};
        }
    }
    if (!best.plate && anyFits) {
        best.outcome = SuggestionOutcome::NoneStaysCool;
        best.coolest = coolest;
        best.coolestTemperature = coolestTemperature;
    }
    // Set last, since each assignment of a found core to best clears its steel.
    best.steel = trial.winding.steel;
    return best;
}
