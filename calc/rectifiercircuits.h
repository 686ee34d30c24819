#pragma once

// The rectifier circuits, one record a circuit: every list, file key and
// question about a circuit reads this table, so a new circuit is a new line
// here (and its words in sheetpresentation/), and the compiler names the rest.

#include <array>
#include <cstddef>
#include <string_view>

enum class RectifierCircuit
{
    Bridge,    // four diodes, two conduct at a time: drop 2·Vf, the source |e|
    CentreTap, // two half-windings, this row and the next, each through one diode
    HalfWave,  // one diode: drop Vf, the source e on its positive half only
    // ±U: a bridge across a centre-tapped winding, this row and the next, the
    // centre tap the common rail; each rail has its own capacitor.
    Split,
};

// How a circuit's diodes charge its capacitors from its winding, period by
// period: what the simulation steps through.
enum class ChargingModel
{
    FullWave,    // one winding, both half-periods, into one capacitor
    HalfWave,    // one winding, its positive half-period only
    TwoHalves,   // two half-windings, each on its own half-period, into one capacitor
    SeriesRails, // both halves in series, into the two rails' capacitors in series
};

struct RectifierCircuitRecord
{
    RectifierCircuit circuit;
    const char* fileKey;     // its "circuit" in the design file
    int rows;                // the rows of the secondaries it takes, from its own
    int diodesInSeries;      // conducting at a time: the drop is this many Vf
    double firstCurrentRate; // the winding's rms current per DC ampere the fill starts from
    ChargingModel charging;
    // What a diode must stand: its reverse voltage in peaks of the winding
    // that feeds the circuit, and its mean current in DC amperes of the load.
    double reversePeaks;
    double diodeCurrentShare;
};

// The rms currents are the usual ones of a capacitor-input rectifier
// (Schade's curves): 1.6–2 × Idc in a bridge, each half of a centre tap
// about 1.3 ×, a half-wave rectifier 2–3 ×. A bridge's diodes stand the
// winding's peak, a centre tap's the peak of both halves, a half-wave
// diode the winding's and the capacitor's together; the two diodes of a
// full-wave circuit take turns, each carrying half of the load.
inline constexpr std::size_t RectifierCircuitCount = 4;
inline constexpr std::array<RectifierCircuitRecord, RectifierCircuitCount> RectifierCircuits{{
    // circuit                     file key     rows diodes rms/Idc charging  reverse, mean
    {RectifierCircuit::Bridge, "bridge", 1, 2, 1.8, ChargingModel::FullWave, 1, 0.5},
    {RectifierCircuit::CentreTap, "centretap", 2, 1, 1.3, ChargingModel::TwoHalves, 2, 0.5},
    {RectifierCircuit::HalfWave, "halfwave", 1, 1, 2.6, ChargingModel::HalfWave, 2, 1},
    // Each half carries its bridge's current; the bridge sees both halves.
    {RectifierCircuit::Split, "split", 2, 2, 1.8, ChargingModel::SeriesRails, 1, 0.5},
}};

// A file names a circuit by its key alone: no two may share one.
constexpr bool KeysApart()
{
    for (std::size_t i = 0; i < RectifierCircuitCount; ++i)
        for (std::size_t j = i + 1; j < RectifierCircuitCount; ++j)
            if (std::string_view(RectifierCircuits[i].fileKey) == RectifierCircuits[j].fileKey)
                return false;
    return true;
}
static_assert(KeysApart(), "a file key a circuit");

constexpr bool InTableOrder()
{
    for (std::size_t i = 0; i < RectifierCircuitCount; ++i)
        if (static_cast<std::size_t>(RectifierCircuits[i].circuit) != i)
            return false;
    return true;
}
static_assert(InTableOrder(), "one record a circuit, in the order of the enum");
static_assert(static_cast<std::size_t>(RectifierCircuit::Split) + 1 == RectifierCircuitCount,
              "every circuit has its record");

constexpr const RectifierCircuitRecord& RecordOf(RectifierCircuit circuit)
{
    return RectifierCircuits[static_cast<std::size_t>(circuit)];
}
