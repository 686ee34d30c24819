/*
 * Works out what a laid winding sheet does when the mains is low, nominal or high: how warm the
 * windings run, and the voltages of the secondaries and rectifiers under load and off load. The
 * primary is first summed from the sheet, then three mains factors scale its voltage for the
 * heating, the rectifier rows and the plain winding rows. The sheet is only read and must already
 * hold its totals (losses, idle current, cooling surface, temperature), as the heating starts from
 * them.
 */
#include "mainsdeviation.h"

#include "designconstants.h"
#include "loadbehaviour.h"
#include "rectifierrows.h"
#include "rectifiersource.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double ValleyNoise = 1e-9; // V: a valley the fill found exactly is not below it

// The deviation counts in both directions, relative to the voltage asked for. A figure exactly at
// the mark stays unmarked, and so does a row that asks for 0 V.
bool Marked(double underLoad, double asked, MainsCase at)
{
    const double mark = at == MainsCase::Nominal ? DeviationMarkNominal : DeviationMarkEnds;
    return asked > 0 && std::abs(underLoad - asked) > mark * asked;
}

// The windings' temperature with the mains at `factor` times U1: the
// secondaries' copper at their rated currents as at U1, the primary's at its
// load current with the idle current there, the iron at its flux there.
MainsHeating HeatingAt(const WindingSheet& sheet, const LaidPrimary& primary, double factor,
                       bool high)
{
    // The nominal factor is a literal 1, so the exact comparison holds and the sheet's own
    // temperature comes back unchanged. Pass `high` as true only with the factor that
    // sheet.idle.high was worked out for.
    if (factor == 1)
        return {sheet.windingTemperature, sheet.idle.curve && !sheet.idle.saturated};
    // The sheet has the idle current at the mains' high end already.
    const IdleCurrent idle =
        high ? sheet.idle
             : WithMainsAt(sheet.idle, SheetCircuit(sheet, sheet.coreInduction, primary.N1),
                           sheet.ironLoss, primary.U1, primary.R1, factor);
    // The `true` selects the figures in idle.high, which belong to this factor. Where they are not
    // known, the load current alone comes back.
    const double current = PrimaryCurrentWithIdle(primary.I1, idle, true);
    // sheet.loss already contains the primary's copper loss at U1, so that part is taken out
    // before the new one goes in. With 10 W in all, 4 W of it in the primary, and 0.5 A through 20
    // Ω, this gives 10 − 4 + 5 = 11 W.
    const double copper = sheet.loss - primary.copperLoss + current * current * primary.R1;
    // The flux follows the voltage and the loss its square: a factor of 1.1 gives 1.21 times the
    // iron loss.
    const double iron = sheet.ironLoss * factor * factor;
    const double transfer = sheet.settings.cooling * sheet.coolingSurface;
    const double rise = transfer > 0 ? (copper + iron) / transfer : 0;
    const bool known = idle.curve && !idle.saturated && !idle.high.saturated;
    return {sheet.settings.ambient + rise, known};
}

// Only U1 scales with the mains; the drops keep their full-load values, so low mains costs
// relatively more. With U1 = 220 V, a turns ratio of 0.1, 10 V lost in the primary and 0.4 V in
// the secondary, a factor of 0.9 gives 19.8 V off load and (198 − 10)·0.1 − 0.4 = 18.4 V under
// load.
DeviationRow WindingRow(const SheetWinding& w, const LaidPrimary& primary,
                        const std::array<double, MainsCases>& factors)
{
    DeviationRow row;
    row.row = w.secondary;
    row.name = w.name;
    row.asked = w.U;
    for (int k = 0; k < MainsCases; ++k) {
        DeviationFigure& figure = row.at[k];
        const double U1 = primary.U1 * factors[k];
        const double ratio = primary.N1 > 0 ? w.turns / primary.N1 : 0;
        figure.offLoad = U1 * ratio;
        figure.underLoad =
            std::max(0.0, (U1 - primary.I1 * primary.R1) * ratio - w.I * w.resistance);
        figure.marked = Marked(figure.underLoad, row.asked, MainsCase(k));
    }
    return row;
}

std::optional<DeviationRow> RectifierRow(const SheetRectifier& rectifier, const WindingSheet& sheet,
                                         const Design& design,
                                         const std::array<double, MainsCases>& factors)
{
    const std::optional<RectifierInput> input = RectifierInputOf(sheet, design, rectifier.row);
    if (!input)
        return std::nullopt;
    DeviationRow row;
    row.row = rectifier.row;
    row.name = rectifier.name;
    row.rectifier = true;
    row.asked = rectifier.rectifier.udc;
    const bool valley = rectifier.rectifier.target == RectifierTarget::Valley;
    for (int k = 0; k < MainsCases; ++k) {
        // A fresh copy for each case, or the factors would multiply up from one case to the next.
        RectifierInput driven = *input;
        driven.source.acOffLoad *= factors[k];
        driven.secondHalf.acOffLoad *= factors[k];
        // The simulation is skipped where the mains is nominal and the rectifier already has its
        // result.
        const RectifierResult result =
            factors[k] == 1 && rectifier.result ? *rectifier.result : SimulateRectifier(driven);
        DeviationFigure& figure = row.at[k];
        figure.underLoad = result.udc;
        figure.offLoad = result.dcOffLoad;
        if (valley)
            figure.valley = result.minimum;
        // A regulator after a valley takes what lies above it: only a
        // valley below the voltage asked for is worth marking.
        figure.marked = valley ? result.minimum < row.asked - ValleyNoise
                               : Marked(result.udc, row.asked, MainsCase(k));
    }
    return row;
}

} // namespace

std::optional<MainsDeviation> MainsDeviationOf(const WindingSheet& sheet, const Design& design,
                                               const std::vector<SheetRectifier>& rectifiers)
{
    if (sheet.empty())
        return std::nullopt;
    const LaidPrimary primary = LaidPrimaryOf(sheet);
    if (!(primary.N1 > 0))
        return std::nullopt;
    // The order must match MainsCase, as the loops use one index for both.
    const std::array<double, MainsCases> factors{LowMainsFactor(design.conditions), 1,
                                                 HighMainsFactor(design.conditions)};
    MainsDeviation deviation;
    for (int k = 0; k < MainsCases; ++k) {
        deviation.mains[k] = primary.U1 * factors[k];
        deviation.temperature[k] =
            HeatingAt(sheet, primary, factors[k], MainsCase(k) == MainsCase::High).temperature;
    }
    // The rows taken by a rectifier show its DC, once, on its own row.
    std::array<bool, SecondaryCount> taken{};
    // A rectifier that yields no row claims no windings, so these still appear below with their AC
    // voltages.
    for (const SheetRectifier& rectifier : rectifiers)
        if (const std::optional<DeviationRow> row =
                RectifierRow(rectifier, sheet, design, factors)) {
            const RectifierRows rows = RowsOf(rectifier.rectifier, rectifier.row);
            for (int r = rows.first; r < rows.end() && r < SecondaryCount; ++r)
                taken[r] = true;
            deviation.rows.push_back(*row);
        }
    for (int i = 0; i < sheet.count; ++i) {
        const SheetWinding& w = sheet.windings[i];
        // The primary is ruled out first, so `taken` is indexed by a secondary's row only.
        if (w.secondary != PrimaryWinding && !taken[w.secondary] && w.fitsHeight)
            deviation.rows.push_back(WindingRow(w, primary, factors));
    }
    // Rectifiers were added before the windings, so the rows are not yet in order.
    std::sort(deviation.rows.begin(), deviation.rows.end(),
              [](const DeviationRow& a, const DeviationRow& b) { return a.row < b.row; });
    return deviation;
}

std::optional<MainsHeating> HeatingAtMains(const WindingSheet& sheet, double factor)
{
    if (sheet.empty())
        return std::nullopt;
    const LaidPrimary primary = LaidPrimaryOf(sheet);
    if (!(primary.N1 > 0))
        return std::nullopt;
    // With `high` false the idle current is worked out afresh for whatever factor the caller
    // gives.
    return HeatingAt(sheet, primary, factor, false);
}
