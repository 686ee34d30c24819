#include "rectifiersource.h"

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

std::optional<RectifierSource> SourceOf(const SheetWinding& primary, const SheetWinding* winding,
                                        double U1)
{
    if (!winding || !(primary.turns > 0))
        return std::nullopt;
    const double ratio = winding->turns / primary.turns;
    const RectifierSource source{U1 * ratio,
                                 winding->resistance + primary.resistance * ratio * ratio};
    if (!(source.resistance > 0) || !std::isfinite(source.acOffLoad))
        return std::nullopt;
    return source;
}

} // namespace

std::optional<RectifierInput> RectifierInputOf(const WindingSheet& sheet, const Design& design,
                                               int row)
{
    if (row < 0 || row >= SecondaryTable::RowCount)
        return std::nullopt;
    const std::optional<Rectifier>& rectifier = design.rectifiers[row];
    const SheetWinding* primary = WindingOf(sheet, PrimaryWinding);
    if (!rectifier || !primary)
        return std::nullopt;
    RectifierInput input;
    input.rectifier = *rectifier;
    input.frequency = design.conditions.frequency;
    input.tolerance = design.conditions.tolerance;
    const std::optional<RectifierSource> source =
        SourceOf(*primary, WindingOf(sheet, row), design.U1);
    if (!source)
        return std::nullopt;
    input.source = *source;
    if (const RectifierRows rows = RowsOf(*rectifier, row); rows.count > 1) {
        const std::optional<RectifierSource> second =
            rows.end() <= SecondaryTable::RowCount
                ? SourceOf(*primary, WindingOf(sheet, row + 1), design.U1)
                : std::nullopt;
        if (!second)
            return std::nullopt;
        input.secondHalf = *second;
    }
    return input;
}
