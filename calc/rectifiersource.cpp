/*
 * Turns a winding sheet into the input of the rectifier simulation by referring the primary's
 * voltage and resistance to the secondary through the turns ratio. RectifierInputOf finds the
 * row's windings, then builds one source from them, or two for a centre tap. When a winding it
 * needs is missing or a figure fails its check, it returns nothing rather than a partial input.
 */
#include "rectifiersource.h"

#include "loadbehaviour.h"
#include "rectifierrows.h"

#include <cmath>

namespace {

const SheetWinding* WindingOf(const WindingSheet& sheet, int secondary)
{
    for (int i = 0; i < sheet.count; ++i)
        if (sheet.windings[i].secondary == secondary)
            return &sheet.windings[i];
    return nullptr;
}

// Windings in series of `turns` turns and `resistance` Ω together, driven
// by the primary: U0 = U1·N2/N1, Rs = R2 + R1·(N2/N1)².
std::optional<RectifierSource> SourceOf(const Primary& primary, double turns, double resistance)
{
    if (!(primary.N1 > 0))
        return std::nullopt;
    // For 100 turns on a primary of 1000 turns, 230 V and 10 Ω the ratio is 0.1: 23 V, and 0.1 Ω
    // on top of the winding's own resistance.
    const double ratio = turns / primary.N1;
    const RectifierSource source{primary.U1 * ratio, resistance + primary.R1 * ratio * ratio};
    // The simulation divides by this resistance, so zero must not pass; the negated test stops NaN
    // too.
    if (!(source.resistance > 0) || !std::isfinite(source.acOffLoad))
        return std::nullopt;
    return source;
}

std::optional<RectifierSource> SourceOf(const Primary& primary, const SheetWinding* winding)
{
    if (!winding)
        return std::nullopt;
    return SourceOf(primary, winding->turns, winding->resistance);
}

} // namespace

std::optional<RectifierInput> RectifierInputOf(const WindingSheet& sheet, const Design& design,
                                               int row)
{
    if (row < 0 || row >= SecondaryCount)
        return std::nullopt;
    const std::optional<Rectifier>& rectifier = design.rectifiers[row];
    if (!rectifier || !WindingOf(sheet, PrimaryWinding))
        return std::nullopt;
    const Primary primary = PrimaryOf(sheet, design.U1, 0, 0);
    RectifierInput input;
    input.rectifier = *rectifier;
    input.frequency = design.conditions.frequency;
    input.tolerance = design.conditions.tolerance;
    const SheetWinding* first = WindingOf(sheet, row);
    const RectifierRows rows = RowsOf(*rectifier, row);
    const SheetWinding* second =
        rows.count > 1 && rows.end() <= SecondaryCount ? WindingOf(sheet, row + 1) : nullptr;
    if (rows.count > 1 && !second)
        return std::nullopt;
    // Both halves of a split supply in series feed its bridge: the primary
    // carries the current of both.
    const ChargingModel charging = RecordOf(rectifier->circuit).charging;
    // Turns are summed before the ratio is squared: two halves of 100 turns on 1000 reflect
    // 0.04·R1, where adding two separate sources would give only 0.02·R1. A missing first winding
    // falls to the second branch, which returns nothing.
    const std::optional<RectifierSource> source =
        charging == ChargingModel::SeriesRails && first
            ? SourceOf(primary, first->turns + second->turns,
                       first->resistance + second->resistance)
            : SourceOf(primary, first);
    if (!source)
        return std::nullopt;
    input.source = *source;
    if (charging == ChargingModel::TwoHalves) {
        const std::optional<RectifierSource> half = SourceOf(primary, second);
        if (!half)
            return std::nullopt;
        input.secondHalf = *half;
    }
    return input;
}
