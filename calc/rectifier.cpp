#include "rectifier.h"

#include "designconstants.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr int Steps = 2000; // N, a period
constexpr int MostSearchSteps = 200;

const std::array<double, Steps>& Sines()
{
    static const std::array<double, Steps> sines = [] {
        std::array<double, Steps> s{};
        for (int k = 0; k < Steps; ++k)
            s[k] = std::sin(2 * Pi * (k + 1) / Steps);
        return s;
    }();
    return sines;
}

// What one capacitor holds of the voltage the charging sees: each of the
// split supply's rails half of the two in series, whose capacitance is half
// of one rail's.
double RailShare(ChargingModel model)
{
    return model == ChargingModel::SeriesRails ? 0.5 : 1;
}

// One period of the model from the capacitor's voltage v; what it records,
// when asked, over the period.
class Period
{
public:
    explicit Period(const RectifierInput& input)
        : m_model(RecordOf(input.rectifier.circuit).charging),
          m_amplitude(std::sqrt(2.0) * input.source.acOffLoad),
          m_secondAmplitude(std::sqrt(2.0) * input.secondHalf.acOffLoad),
          m_resistance(input.source.resistance), m_secondResistance(input.secondHalf.resistance),
          m_drop(RecordOf(input.rectifier.circuit).diodesInSeries * input.rectifier.diodeDrop),
          m_capacitance(input.rectifier.capacitance * 1e-6 * RailShare(m_model)),
          m_load(input.rectifier.idc), m_dt(1 / (input.frequency * Steps))
    {
    }

    ChargingModel model() const { return m_model; }

    double amplitude() const { return m_amplitude; }
    double drop() const { return m_drop; }

    struct Record
    {
        double sum = 0;
        double least = 0;
        double most = 0;
        double squares = 0;       // Σ i² of the first half (or the winding)
        double secondSquares = 0; // Σ i² of a centre tap's second half
        double peak = 0;
    };

    double run(double v, Record* record = nullptr) const
    {
        switch (m_model) {
        case ChargingModel::FullWave:
        case ChargingModel::SeriesRails: // the rails' load flows from +U to −U
            return record ? runAs<ChargingModel::FullWave, true>(v, record)
                          : runAs<ChargingModel::FullWave, false>(v, record);
        case ChargingModel::HalfWave:
            return record ? runAs<ChargingModel::HalfWave, true>(v, record)
                          : runAs<ChargingModel::HalfWave, false>(v, record);
        case ChargingModel::TwoHalves:
            break;
        }
        return record ? runAs<ChargingModel::TwoHalves, true>(v, record)
                      : runAs<ChargingModel::TwoHalves, false>(v, record);
    }

private:
    // The period's steps, one model at a time and with what stays the same
    // over the period held in locals: the loop runs tens of thousands of
    // times a fill. The arithmetic is the same expression for expression.
    template <ChargingModel Model, bool Recording> double runAs(double v, Record* record) const
    {
        const std::array<double, Steps>& sines = Sines();
        const double amplitude = m_amplitude;
        const double secondAmplitude = m_secondAmplitude;
        const double drop = m_drop;
        const double load = m_load;
        const double perCapacitance = m_dt / m_capacitance;
        const double discharge = m_dt * m_load / m_capacitance;
        const double firstR = m_resistance;
        const double secondR = m_secondResistance;
        const double firstDivisor = 1 + m_dt / (firstR * m_capacitance);
        const double secondDivisor = 1 + m_dt / (secondR * m_capacitance);
        Record sums;
        for (int k = 0; k < Steps; ++k) {
            const double e = sines[k];
            double s = 0;
            double R = firstR;
            double divisor = firstDivisor;
            bool second = false;
            if constexpr (Model == ChargingModel::FullWave) {
                s = amplitude * std::fabs(e);
            } else if constexpr (Model == ChargingModel::HalfWave) {
                s = std::max(amplitude * e, 0.0);
            } else {
                second = e < 0;
                s = second ? -secondAmplitude * e : amplitude * e;
                R = second ? secondR : firstR;
                divisor = second ? secondDivisor : firstDivisor;
            }
            const double driven = s - drop;
            const double candidate = (v + perCapacitance * (driven / R - load)) / divisor;
            double i = 0;
            if (driven - candidate > 0) {
                v = std::max(0.0, candidate);
                i = (driven - candidate) / R;
            } else {
                v = std::max(0.0, v - discharge);
            }
            if constexpr (Recording) {
                sums.sum += v;
                if (k == 0)
                    sums.least = sums.most = v;
                sums.least = std::min(sums.least, v);
                sums.most = std::max(sums.most, v);
                (second ? sums.secondSquares : sums.squares) += i * i;
                sums.peak = std::max(sums.peak, i);
            }
        }
        if constexpr (Recording)
            *record = sums;
        return v;
    }

    ChargingModel m_model;
    double m_amplitude;
    double m_secondAmplitude;
    double m_resistance;
    double m_secondResistance;
    double m_drop;
    double m_capacitance;
    double m_load;
    double m_dt;
};

// The start voltage that comes back after a period. A period's map never
// takes the capacitor above the peak less the drops, nor below 0, and does
// not grow a difference in the start: the difference F(v) = P(v) − v falls
// from F(0) ≥ 0 to F(peak) ≤ 0 with a single root. False position with the
// Illinois step keeps it bracketed, and on the straight stretches where the
// diodes do not conduct at all it still closes in.
double SteadyStart(const Period& period, double tolerance)
{
    const auto difference = [&period](double v) { return period.run(v) - v; };
    double low = 0;
    double atLow = difference(low);
    if (atLow <= tolerance)
        return low; // from empty it stays empty: the rectifier does not deliver
    double high = std::max(0.0, period.amplitude() - period.drop());
    double atHigh = difference(high);
    if (std::fabs(atHigh) <= tolerance)
        return high;
    int kept = 0; // which end stayed in the last step: −1 low, 1 high
    for (int step = 0; step < MostSearchSteps; ++step) {
        const double v = (atHigh * low - atLow * high) / (atHigh - atLow);
        const double at = difference(v);
        if (std::fabs(at) <= tolerance || high - low <= tolerance)
            return v;
        if (at > 0) {
            low = v;
            atLow = at;
            if (kept == 1)
                atHigh /= 2;
            kept = 1;
        } else {
            high = v;
            atHigh = at;
            if (kept == -1)
                atLow /= 2;
            kept = -1;
        }
    }
    return (low + high) / 2;
}

} // namespace

namespace {

// The peak of the winding that feeds the circuit at the mains' high end: a
// centre tap's half, or both halves of a split supply in series.
double HighMainsPeak(const RectifierInput& input)
{
    return std::sqrt(2.0) * input.source.acOffLoad * (1 + input.tolerance / 100);
}

double SearchTolerance(const Period& period)
{
    return 1e-9 * std::max(1.0, period.amplitude());
}

// The capacitor's least over the steady period with the winding driven at
// `factor` times its voltage.
double LeastAt(const RectifierInput& input, double factor)
{
    RectifierInput driven = input;
    driven.source.acOffLoad *= factor;
    driven.secondHalf.acOffLoad *= factor;
    const Period period(driven);
    Period::Record record;
    period.run(SteadyStart(period, SearchTolerance(period)), &record);
    return record.least;
}

} // namespace

RectifierResult SimulateRectifier(const RectifierInput& input)
{
    const Period period(input);
    RectifierResult result;
    const double lightDrop = LightCurrentDropShare * period.drop();
    const double high = 1 + input.tolerance / 100;
    const double low = 1 - input.tolerance / 100;
    result.dcOffLoad = std::max(0.0, period.amplitude() - lightDrop);
    result.highMains = std::max(0.0, high * period.amplitude() - lightDrop);
    const double start = SteadyStart(period, SearchTolerance(period));
    result.start = start;
    Period::Record record;
    period.run(start, &record);
    result.udc = record.sum / Steps;
    result.minimum = record.least;
    result.ripple = record.most - record.least;
    result.rms = std::sqrt(record.squares / Steps);
    result.secondRms = std::sqrt(record.secondSquares / Steps);
    result.peak = record.peak;
    result.delivers = record.least > 0;
    // The capacitor takes what the windings give less what the load draws:
    // √(Σ Irms² − Idc²), with the two halves of a centre tap both feeding it.
    const double idc = input.rectifier.idc;
    const double charging = record.squares + record.secondSquares;
    result.rippleCurrent = std::sqrt(std::max(0.0, charging / Steps - idc * idc));
    result.lowMainsMinimum = low == 1 ? result.minimum : LeastAt(input, low);
    if (period.model() == ChargingModel::SeriesRails) {
        // Each rail holds its share of the voltages; both halves carry the
        // charging current, each rail's capacitor takes it less its load.
        for (double* volts : {&result.start, &result.udc, &result.minimum, &result.ripple,
                              &result.dcOffLoad, &result.highMains, &result.lowMainsMinimum})
            *volts *= RailShare(period.model());
        result.secondRms = result.rms;
    }
    const CapacitorChoice capacitor = CapacitorRatingFor(result.highMains);
    result.rating = capacitor.rating;
    result.capacitorsInSeries = capacitor.inSeries;
    const RectifierCircuitRecord& circuit = RecordOf(input.rectifier.circuit);
    result.peakReverse = circuit.reversePeaks * HighMainsPeak(input);
    result.diodeAverage = circuit.diodeCurrentShare * input.rectifier.idc;
    return result;
}

CapacitorChoice CapacitorRatingFor(double highMainsOffLoad)
{
    const double needed = CapacitorMargin * highMainsOffLoad;
    if (const std::optional<double> one = CapacitorRating(needed))
        return {one, 1};
    return {CapacitorRating(needed / 2), 2};
}

std::optional<double> CapacitorRating(double volts)
{
    for (const double rating : CapacitorRatings)
        if (rating >= volts)
            return rating;
    return std::nullopt;
}

double HeldVoltage(const RectifierResult& result, RectifierTarget target)
{
    return target == RectifierTarget::Valley ? result.lowMainsMinimum : result.udc;
}

double VoltageAfterPeriod(const RectifierInput& input, double start)
{
    const Period period(input);
    const double share = RailShare(period.model());
    return share * period.run(start / share);
}
