#include "sheetrectifier.h"

#include "buildwindingsheet.h"
#include "design.h"
#include "designconstants.h"
#include "methodsizing.h"
#include "rectifierrows.h"

#include <cmath>
#include <limits>
#include <map>
#include <utility>

namespace {

constexpr double Hundredths = 100;
constexpr double RoundingNoise = 1e-9; // an rms current of exactly 1.20 A is 1.20

double FirstGuess(const Rectifier& rectifier)
{
    return RecordOf(rectifier.circuit).firstCurrentRate * rectifier.idc;
}

double UpToHundredths(double value)
{
    return std::ceil(value * Hundredths - RoundingNoise) / Hundredths;
}

// The larger rms current of the two halves of a centre tap, or the winding's.
double DrawnCurrent(const RectifierResult& result)
{
    return UpToHundredths(std::max(result.rms, result.secondRms));
}

// The design with row `row` (and its pair) set to U and I, the rectifier
// attached.
class Trial
{
public:
    Trial(const Design& design, int row, const Rectifier& rectifier)
        : m_design(design), m_row(row), m_rows(RowsOf(rectifier, row))
    {
        m_design.rectifiers[row] = rectifier;
        // The voltage is sought for the turns the method gives it; a
        // compensated sheet then winds the row for its rectifier itself.
        m_design.winding.compensate = false;
    }

    double lowMains() const { return LowMainsFactor(m_design.conditions); }

    // What the rectifier gives with the winding at U and I; nothing where it
    // cannot be worked out.
    std::optional<RectifierResult> at(double U, double I)
    {
        const auto [known, fresh] = m_known.try_emplace({U, I});
        if (fresh)
            known->second = workOut(U, I);
        return known->second;
    }

private:
    std::optional<RectifierResult> workOut(double U, double I)
    {
        for (int row = m_rows.first; row < m_rows.end(); ++row) {
            m_design.secondaries[row].U = U;
            m_design.secondaries[row].I = I;
        }
        const WindingSheet sheet = BuildWindingSheet(m_design, MethodPrimaryCurrent(m_design));
        const std::optional<RectifierInput> input = RectifierInputOf(sheet, m_design, m_row);
        if (!input)
            return std::nullopt;
        return SimulateRectifier(*input);
    }

    Design m_design;
    int m_row;
    RectifierRows m_rows; // the row and a centre tap's other half
    // What each pair tried gave: the searches of a fill come back to them.
    std::map<std::pair<double, double>, std::optional<RectifierResult>> m_known;
};

// What the search for a winding voltage found at one current.
struct VoltageSearch
{
    std::optional<double> U;             // the smallest that reaches the target, V
    bool workedOut = false;              // some voltage could be worked out at all
    double most = 0;                     // the highest DC voltage seen, V
    std::optional<RectifierResult> best; // what gives it
};

// The DC voltages held, mean or least at low mains, of the winding voltages
// in hundredths of a volt at one current, each worked out once; nothing
// worked out counts as lowest of all.
class VoltageCurve
{
public:
    VoltageCurve(Trial& trial, double I, RectifierTarget target, VoltageSearch& found)
        : m_trial(trial), m_I(I), m_target(target), m_found(found)
    {
    }

    double operator()(double hundredths)
    {
        const std::optional<RectifierResult> result = m_trial.at(hundredths / Hundredths, m_I);
        if (!result)
            return -std::numeric_limits<double>::infinity();
        const double held = HeldVoltage(*result, m_target);
        if (!m_found.workedOut || held > m_found.most) {
            m_found.most = held;
            m_found.best = result;
        }
        m_found.workedOut = true;
        return held;
    }

private:
    Trial& m_trial;
    double m_I;
    RectifierTarget m_target;
    VoltageSearch& m_found;
};

// The smallest U in (low, high] that reaches `target`, for low that does not
// and high that does, the DC voltage rising between them.
double Bisect(VoltageCurve& dc, double low, double high, double target)
{
    while (high - low > 1) {
        const double middle = std::floor((low + high) / 2);
        (dc(middle) >= target ? high : low) = middle;
    }
    return high;
}

// The smallest U in hundredths of a volt, up to the entry's limit, whose
// rectifier reaches the DC voltage with the winding's current I. From what an
// ideal rectifier would need the voltage doubles until it reaches the target,
// or until the DC voltage falls again, or up to the limit; then the highest
// DC voltage lies between the voltage before the last rise and the last one
// tried, and is found there by thirds, and the rising side below it is
// searched by halves.
VoltageSearch SmallestVoltage(Trial& trial, double I, const Rectifier& rectifier)
{
    VoltageSearch found;
    VoltageCurve dc(trial, I, rectifier.target, found);
    const double target = rectifier.udc;
    const double limit = MaxVoltage * Hundredths;
    // What an ideal rectifier would need, at the mains' low end for its least.
    const double ideal = (rectifier.udc + 2 * rectifier.diodeDrop) / std::sqrt(2.0) /
                         (rectifier.target == RectifierTarget::Valley ? trial.lowMains() : 1);
    double high = std::max(1.0, std::ceil(ideal * Hundredths));
    double before = 0; // the voltage tried before the last, not reaching
    double last = 0;   // the last one, not reaching; a winding of no volts gives nothing
    double lastDc = 0;
    for (;;) {
        const double atHigh = dc(high);
        if (atHigh >= target) {
            found.U = Bisect(dc, 0, high, target) / Hundredths;
            return found;
        }
        if (atHigh < lastDc || high >= limit)
            break;
        before = last;
        last = high;
        lastDc = atHigh;
        high = std::min(limit, 2 * high);
    }
    // The highest DC voltage lies in [before, high]: narrowed by thirds, a
    // voltage on the way that reaches the target ends the search.
    double low = before;
    while (high - low > 2) {
        const double third = std::floor((high - low) / 3);
        const double left = low + third;
        const double right = high - third;
        const double atLeft = dc(left);
        if (atLeft >= target) {
            found.U = Bisect(dc, before, left, target) / Hundredths;
            return found;
        }
        const double atRight = dc(right);
        if (atRight >= target) {
            found.U = Bisect(dc, before, right, target) / Hundredths;
            return found;
        }
        (atLeft < atRight ? low : high) = atLeft < atRight ? left : right;
    }
    for (double h = low; h <= high; ++h)
        if (h > 0 && dc(h) >= target) {
            found.U = Bisect(dc, before, h, target) / Hundredths;
            return found;
        }
    return found;
}

// At the mains' high end the capacitor holds most under load; the regulator
// drops the rest to its output, at the load's current.
double RegulatorLoss(const RectifierInput& input, double output)
{
    const double factor = 1 + input.tolerance / 100;
    RectifierInput high = input;
    high.source.acOffLoad *= factor;
    high.secondHalf.acOffLoad *= factor;
    return std::max(0.0, SimulateRectifier(high).udc - output) * input.rectifier.idc;
}

} // namespace

std::vector<SheetRectifier> RectifiersOfSheet(const WindingSheet& sheet, const Design& design)
{
    std::vector<SheetRectifier> rectifiers;
    for (int row = 0; row < SecondaryCount; ++row) {
        const std::optional<Rectifier>& rectifier = design.rectifiers[row];
        if (!rectifier)
            continue;
        SheetRectifier shown;
        shown.row = row;
        shown.name = design.secondaries[std::size_t(row)].name;
        shown.rectifier = *rectifier;
        shown.current = design.secondaries[row].I;
        if (row + 1 < SecondaryCount)
            shown.secondCurrent = design.secondaries[row + 1].I;
        if (const std::optional<RectifierInput> input = RectifierInputOf(sheet, design, row)) {
            shown.result = SimulateRectifier(*input);
            if (rectifier->target == RectifierTarget::Valley && rectifier->regulatorOutput > 0)
                shown.regulatorLoss = RegulatorLoss(*input, rectifier->regulatorOutput);
        }
        rectifiers.push_back(shown);
    }
    return rectifiers;
}

RectifierFill FillForRectifier(const Design& design, int row, const Rectifier& rectifier)
{
    RectifierFill fill;
    if (!(design.Sc.value_or(0) > 0 && design.So.value_or(0) > 0)) {
        fill.outcome = FillOutcome::NoCore;
        return fill;
    }
    Trial trial(design, row, rectifier);
    // A pair found on the way whose wire is thicker than the current it
    // draws: sound, should the current not settle on one of its own.
    std::optional<RectifierFill> ample;
    double most = 0;
    double I = UpToHundredths(FirstGuess(rectifier));
    for (int round = 0; round < FillRounds; ++round) {
        const VoltageSearch search = SmallestVoltage(trial, I, rectifier);
        if (!search.workedOut) {
            fill = {};
            fill.outcome = FillOutcome::NoCore;
            return fill;
        }
        const std::optional<RectifierResult> result =
            search.U ? trial.at(*search.U, I) : std::nullopt;
        if (!result) {
            // Out of reach at this current. The best voltage may draw more,
            // and the thicker wire for that may still reach the target.
            most = std::max(most, search.most);
            const double drawn = DrawnCurrent(*search.best);
            if (drawn > I) {
                I = drawn;
                continue;
            }
            if (ample)
                return *ample;
            fill = {};
            fill.outcome = FillOutcome::Unreachable;
            fill.most = most;
            return fill;
        }
        const double drawn = DrawnCurrent(*result);
        fill = {FillOutcome::Found, *search.U, I, *result, 0};
        if (drawn == I)
            return fill;
        if (drawn < I)
            ample = fill;
        I = drawn;
    }
    if (ample)
        return *ample;
    if (fill.outcome == FillOutcome::Found)
        fill.outcome = FillOutcome::Unsettled;
    else
        fill.most = most;
    return fill;
}

RectifierFill EstimatedFill(const Rectifier& rectifier, const DesignConditions& conditions)
{
    const RectifierCircuitRecord& record = RecordOf(rectifier.circuit);
    // The split supply's bridge feeds each rail through one of its two diodes.
    const int diodes = record.charging == ChargingModel::SeriesRails ? record.diodesInSeries / 2
                                                                     : record.diodesInSeries;
    const double pulses = record.charging == ChargingModel::HalfWave ? 1 : 2;
    const double ripple =
        rectifier.idc / (pulses * conditions.frequency * rectifier.capacitance * 1e-6);
    const double drop = diodes * rectifier.diodeDrop;
    const double peak = rectifier.target == RectifierTarget::Valley
                            ? (rectifier.udc + drop + ripple) / (1 - conditions.tolerance / 100)
                            : rectifier.udc + drop + ripple / 2;
    RectifierFill fill;
    fill.outcome = FillOutcome::Estimated;
    fill.U = UpToHundredths(peak / std::sqrt(2.0) * (1 + FirstRegulationGuess));
    fill.I = UpToHundredths(FirstGuess(rectifier));
    return fill;
}
