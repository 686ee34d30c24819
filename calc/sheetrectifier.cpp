#include "sheetrectifier.h"

#include "design.h"
#include "designconstants.h"

#include <cmath>

namespace {

constexpr double Hundredths = 100;
constexpr int MostRounds = 20;
constexpr double RoundingNoise = 1e-9; // an rms current of exactly 1.20 A is 1.20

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
    if (!(source.resistance > 0) || !std::isfinite(source.offLoad))
        return std::nullopt;
    return source;
}

double FirstGuess(const Rectifier& rectifier)
{
    switch (rectifier.circuit) {
    case RectifierCircuit::Bridge:
        return 1.8 * rectifier.idc;
    case RectifierCircuit::CentreTap:
        return 1.3 * rectifier.idc;
    case RectifierCircuit::HalfWave:
        break;
    }
    return 2.6 * rectifier.idc;
}

double UpToHundredths(double value)
{
    return std::ceil(value * Hundredths - RoundingNoise) / Hundredths;
}

// The design with row `row` (and its pair) set to U and I, the rectifier
// attached.
class Trial
{
public:
    Trial(const Design& design, int row, const Rectifier& rectifier) : m_design(design), m_row(row)
    {
        m_design.rectifiers[row] = rectifier;
        m_pair = rectifier.circuit == RectifierCircuit::CentreTap ? row + 1 : -1;
    }

    // What the rectifier gives with the winding at U and I; nothing where it
    // cannot be worked out.
    std::optional<RectifierResult> at(double U, double I)
    {
        for (const int row : {m_row, m_pair}) {
            if (row < 0)
                continue;
            m_design.secondaries[row].U = U;
            m_design.secondaries[row].I = I;
        }
        const WindingSheet sheet = BuildWindingSheet(m_design, PrimaryCurrentOf(m_design));
        const std::optional<RectifierInput> input = RectifierInputOf(sheet, m_design, m_row);
        if (!input)
            return std::nullopt;
        return SimulateRectifier(*input);
    }

    bool reaches(double U, double I, double udc)
    {
        const std::optional<RectifierResult> result = at(U, I);
        return result && result->udc >= udc;
    }

private:
    Design m_design;
    int m_row;
    int m_pair;
};

// The smallest U in hundredths of a volt, up to the entry's limit, whose
// rectifier reaches the DC voltage with the winding's current I.
std::optional<double> SmallestVoltage(Trial& trial, double I, const Rectifier& rectifier)
{
    const double limit = MaxVoltage * Hundredths;
    // From what an ideal rectifier would need, doubled until it is enough.
    double high =
        std::ceil((rectifier.udc + 2 * rectifier.diodeDrop) / std::sqrt(2.0) * Hundredths);
    while (!trial.reaches(high / Hundredths, I, rectifier.udc)) {
        if (high >= limit)
            return std::nullopt;
        high = std::min(limit, 2 * high);
    }
    double low = 0; // does not reach: a winding of no volts gives nothing
    while (high - low > 1) {
        const double middle = std::floor((low + high) / 2);
        if (trial.reaches(middle / Hundredths, I, rectifier.udc))
            high = middle;
        else
            low = middle;
    }
    return high / Hundredths;
}

} // namespace

double PrimaryCurrentOf(const Design& design)
{
    double sum = 0;
    for (const SecondaryWinding& winding : design.secondaries)
        sum += winding.U * winding.I;
    return design.U1 > 0 ? sum * PowerReserve / design.U1 : 0;
}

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
    const std::optional<RectifierSource> source =
        SourceOf(*primary, WindingOf(sheet, row), design.U1);
    if (!source)
        return std::nullopt;
    input.source = *source;
    if (rectifier->circuit == RectifierCircuit::CentreTap) {
        const std::optional<RectifierSource> second =
            row + 1 < SecondaryTable::RowCount
                ? SourceOf(*primary, WindingOf(sheet, row + 1), design.U1)
                : std::nullopt;
        if (!second)
            return std::nullopt;
        input.secondHalf = *second;
    }
    return input;
}

std::vector<SheetRectifier> RectifiersOfSheet(const WindingSheet& sheet, const Design& design,
                                              RectifierMemo* memo)
{
    std::vector<SheetRectifier> rectifiers;
    for (int row = 0; row < SecondaryTable::RowCount; ++row) {
        const std::optional<Rectifier>& rectifier = design.rectifiers[row];
        if (!rectifier)
            continue;
        SheetRectifier shown;
        shown.row = row;
        shown.rectifier = *rectifier;
        shown.current = design.secondaries[row].I;
        if (row + 1 < SecondaryTable::RowCount)
            shown.secondCurrent = design.secondaries[row + 1].I;
        if (const std::optional<RectifierInput> input = RectifierInputOf(sheet, design, row)) {
            auto* last = memo ? &memo->last[row] : nullptr;
            if (last && *last && (*last)->first == *input) {
                shown.result = (*last)->second;
            } else {
                shown.result = SimulateRectifier(*input);
                if (last)
                    *last = std::pair{*input, *shown.result};
            }
        }
        rectifiers.push_back(shown);
    }
    return rectifiers;
}

RectifierFill FillForRectifier(const Design& design, int row, const Rectifier& rectifier)
{
    RectifierFill fill;
    Trial trial(design, row, rectifier);
    double I = UpToHundredths(FirstGuess(rectifier));
    for (int round = 0; round < MostRounds; ++round) {
        const std::optional<double> U = SmallestVoltage(trial, I, rectifier);
        if (!U) {
            fill.outcome = FillOutcome::Unreachable;
            return fill;
        }
        const std::optional<RectifierResult> result = trial.at(*U, I);
        const double drawn = UpToHundredths(std::max(result->rms, result->secondRms));
        fill = {FillOutcome::Found, *U, I, *result};
        if (drawn == I)
            return fill;
        I = drawn;
    }
    fill.outcome = FillOutcome::Unsettled;
    return fill;
}
