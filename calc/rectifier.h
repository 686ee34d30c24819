#pragma once

// A secondary that feeds a rectifier and a reservoir capacitor: the DC
// voltage, its ripple and the winding's true current, simulated with the
// transformer's own resistances. A capacitor-input rectifier draws its
// current in short peaks, whose rms is well above the DC current.

#include "designconstants.h"
#include "rectifiercircuits.h"
#include "settingrange.h"

#include <optional>

// Which voltage on the capacitor the winding is found for.
enum class RectifierTarget
{
    Mean,   // its mean under load at U1
    Valley, // its least under load at the mains' low end: what a regulator after it needs
};

// What a rectifier is asked to give, as the user set it.
// For a split supply udc, idc and capacitance are each rail's.
struct Rectifier
{
    RectifierCircuit circuit = RectifierCircuit::Bridge;
    double udc = 12;           // the DC voltage wanted on the capacitor under load, V
    double idc = 1;            // the load's constant current, A
    double capacitance = 4700; // µF
    double diodeDrop = 0.8;    // V a diode at its peak current, 0.4 for a Schottky diode
    RectifierTarget target = RectifierTarget::Mean; // what udc stands for
    // The output of the regulator a valley feeds, V; 0: not given.
    double regulatorOutput = 0;

    bool operator==(const Rectifier&) const = default;
};

inline constexpr SettingRange RectifierVoltageRange{1, 1000, 2, 0.1};
inline constexpr SettingRange RectifierCurrentRange{0.001, 100, 3, 0.1};
inline constexpr SettingRange CapacitanceRange{1, 1000000, 0, 100};
inline constexpr SettingRange DiodeDropRange{0, 2, 2, 0.05};
inline constexpr SettingRange RegulatorOutputRange{0, 1000, 2, 0.1};

// The winding, or for a centre tap its first half, and what drives it.
struct RectifierSource
{
    double acOffLoad = 0;  // U0 = U1·N2/N1, the winding's rms voltage with no load, V
    double resistance = 0; // Rs = R2 + R1·(N2/N1)², Ω

    bool operator==(const RectifierSource&) const = default;
};

struct RectifierInput
{
    Rectifier rectifier;
    RectifierSource source;            // for a split supply both halves in series
    RectifierSource secondHalf;        // a centre tap's other half; unused otherwise
    double frequency = 50;             // Hz
    double tolerance = MainsTolerance; // ±%: the mains' ends, where U0 goes with U1

    bool operator==(const RectifierInput&) const = default;
};

// Over one period of the periodic steady state.
struct RectifierResult
{
    double start = 0;     // the capacitor's voltage at the start of the period, V
    double udc = 0;       // the mean voltage on the capacitor, V
    double minimum = 0;   // its least, V
    double ripple = 0;    // its largest less its least, V
    double rms = 0;       // the winding's rms current, A; a centre tap's first half's
    double secondRms = 0; // a centre tap's or a split supply's second half's, A
    double peak = 0;      // the largest current, A
    // With no load the diodes pass a few milliamperes and drop Vf0 = 0.6·Vf:
    double dcOffLoad = 0; // Udc0 = A − n·Vf0, V
    double highMains = 0; // Udc0+ = (1 + t)·A − n·Vf0, V: what the capacitor must stand
    // Umin−, the capacitor's least with the winding at U0·(1 − t), V: what a
    // regulator after it is left at low mains.
    double lowMainsMinimum = 0;
    double rippleCurrent = 0; // Ic, the capacitor's rms current, A
    // The capacitor's rated voltage for Udc0+ with its margin (CapacitorRatingFor);
    // nothing beyond every rating, two in series included.
    std::optional<double> rating{};
    bool delivers = false;      // the voltage never falls to 0
    int capacitorsInSeries = 1; // equal capacitors in series, each of `rating`
    // What each diode must stand: the reverse voltage at the mains' high end
    // off load, and its mean current; its repetitive peak is `peak`.
    double peakReverse = 0;  // V
    double diodeAverage = 0; // A
    bool operator==(const RectifierResult&) const = default;
};

// The rated DC voltages of aluminium electrolytic capacitors, V: the series
// of Samwha's catalogue (the rated working voltages of its part-number
// system), which Lelon, WK and others sell up to 450 V.
inline constexpr double CapacitorRatings[] = {6.3, 10,  16,  25,  35,  50,  63,  80, 100,
                                              160, 200, 250, 315, 350, 400, 450, 500};

// A capacitor is rated at least this far above the voltage off load at the
// mains' high end: the transformer's own spread and the diodes' knee with
// no load lift it further.
inline constexpr double CapacitorMargin = 1.05;

// The smallest rating at or above `volts`; nothing beyond the largest.
std::optional<double> CapacitorRating(double volts);

// The capacitor for Udc0+: the smallest rating at least CapacitorMargin ×
// Udc0+; above the largest, two equal capacitors in series (each with a
// balancing resistor across it), each rated for half.
struct CapacitorChoice
{
    std::optional<double> rating;
    int inSeries = 1;
};
CapacitorChoice CapacitorRatingFor(double highMainsOffLoad);

// The share of its drop at full current a silicon diode drops at a few
// milliamperes: 0.43–0.55 V at 1 mA against 0.8–1.1 V at the peak.
inline constexpr double LightCurrentDropShare = 0.6;

// What a result holds of the voltage a rectifier is found for.
double HeldVoltage(const RectifierResult& result, RectifierTarget target);

// The rectifier as a discrete model of N = 2000 steps a period, in its
// periodic steady state: the start voltage that returns after one period,
// to within 10⁻⁹·max(1, A) V. A split supply's voltages are a rail's.
RectifierResult SimulateRectifier(const RectifierInput& input);

// The capacitor's voltage after one period of the model from `start`.
double VoltageAfterPeriod(const RectifierInput& input, double start);
