/*
 * Builds the candidate cores of one kind and searches them for the lightest that will do.
 * CoresOfKind sorts its list by steel volume, and the three searches lean on that order: the first
 * core to pass is the lightest. They differ in how much they test, from the product Sc·So alone to
 * a full winding sheet laid at a series of flux densities. A suggestion without a core means that
 * none was found.
 */
#include "kindcatalogue.h"

#include "buildwindingsheet.h"
#include "coregeometry.h"
#include "designedits.h"
#include "designsearch.h"
#include "methodsizing.h"
#include "overloaded.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds to the nearest multiple of `step`, but to no less than one step, so a small ring keeps a
// hole and a height: at a step of 5, 12 gives 10 and 2 gives 5.
double toStep(double value, double step)
{
    return std::max(step, std::round(value / step) * step);
}

double productOf(const Core& core)
{
    return CoreSc(core) * CoreSo(core);
}

// Pr, W; nothing to carry where the load leaves the range of a double.
double loadPower(const Design& design)
{
    const std::optional<LoadPower> load = LoadPowerOf(design.secondaries, design.conditions);
    return load ? load->Pr : 0;
}

WindingSheet sheetOn(Design design, const Core& core, double I1)
{
    design = WithCore(design, core);
    return BuildWindingSheet(design, I1);
}

} // namespace

bool SearchedByKind(const Core& core)
{
    const EICore* ei = std::get_if<EICore>(&core);
    return !ei || ei->tapeWound;
}

std::vector<Core> CoresOfKind(const Core& chosen)
{
    std::vector<Core> cores;
    std::visit(Overloaded{
                   [&](const EICore& ei) {
                       if (!ei.tapeWound)
                           return;
                       // The stack runs from one to two leg widths: a = 6 takes b = 6.5, 8 and 10,
                       // while 12.5 is past 12.
                       for (const double a : TapeLegSeries)
                           for (const double b : TapeStackSeries)
                               if (b >= a && b <= 2 * a)
                                   cores.emplace_back(EICore{"", a, b, a, 2.5 * a, true});
                   },
                   [&](const UCore& u) {
                       for (const double a : TapeLegSeries)
                           for (const double b : TapeStackSeries)
                               if (b >= a && b <= 2 * a)
                                   cores.emplace_back(UCore{a, b, std::round(a * u.c / u.a),
                                                            std::round(a * u.h / u.a)});
                   },
                   [&](const RingCore& ring) {
                       for (double D = SmallestRing; D <= LargestRing; D += RingStep) {
                           const double d = toStep(D * ring.inner / ring.outer, RingStep);
                           const double H = toStep(D * ring.height / ring.outer, RingStep);
                           // Rounding can close the hole: at d/D = 0.95, D = 40 gives 38, which
                           // rounds to 40, and that ring is dropped.
                           if (d < D)
                               cores.emplace_back(RingCore{D, d, H});
                       }
                   },
               },
               chosen);
    std::stable_sort(cores.begin(), cores.end(), [](const Core& x, const Core& y) {
        return SteelVolume(x, 1) < SteelVolume(y, 1);
    });
    return cores;
}

KindSuggestion LightestOfKind(double need, const Core& chosen)
{
    for (const Core& core : CoresOfKind(chosen))
        if (productOf(core) >= need)
            return {core, 0, 0};
    return {};
}

KindSuggestion FittingOfKind(const Design& design, double I1, double need, const Core& chosen)
{
    for (const Core& core : CoresOfKind(chosen)) {
        // Skipped rather than ending the search: the order is by steel, not by Sc·So, so a heavier
        // core may still reach the need. Asking this first also spares laying a sheet.
        if (productOf(core) < need)
            continue;
        const WindingSheet sheet = sheetOn(design, core, I1);
        if (sheet.fits && sheet.withinTemperature)
            return {core, design.conditions.induction, sheet.windingTemperature};
    }
    return {};
}

KindSuggestion DesignOfKind(const Design& design, double I1, const Core& chosen)
{
    const double power = loadPower(design);
    if (!(power > 0))
        return {};
    KindSuggestion best;
    double bestVolume = 0;
    const std::vector<Core> cores = CoresOfKind(chosen);
    // Counted in whole hundredths of a tesla, so the steps gather no rounding error.
    for (int hundredths = HighestSearchInduction; hundredths >= LowestSearchInduction;
         hundredths -= SearchInductionStep) {
        Design trial = WithNewPrimary(design);
        trial.conditions.induction = hundredths / 100.0;
        // The need changes with B, so it is worked out again at each step.
        const double need = CoreProductFor(power, trial.conditions);
        for (const Core& core : cores) {
            const double volume = SteelVolume(core, 1);
            // Lighter than the best so far, or as light at a higher B: the
            // one first found.
            if (best.core && volume >= bestVolume)
                break;
            if (productOf(core) < need)
                continue;
            const WindingSheet sheet = sheetOn(trial, core, I1);
            if (QualifiesForDesign(sheet)) {
                best = {core, trial.conditions.induction, sheet.windingTemperature};
                bestVolume = volume;
                // The cores after this one are no lighter at this B; a lower B replaces it only
                // with a strictly lighter core.
                break;
            }
        }
    }
    return best;
}
