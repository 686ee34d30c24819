#pragma once

// The figures of the safety standard for mains transformers, IEC 61558-1
// with its part 2-6 (safety isolating transformers), that the program judges
// a design by, each with where it comes from. They are the standard's as
// transcribed in the sources named; the standard's current edition decides.

#include <array>

// The insulation's thermal class (IEC 60085) and the winding temperature the
// standard allows in normal use, measured by resistance at an ambient of
// 25 °C (IEC 61558-1, as cited by makers to DIN EN 61558); and with an
// output shorted, for an inherently short-circuit-proof transformer
// (IEC 61558-1 Table 3, as commonly cited).
enum class InsulationClass
{
    A,
    E,
    B,
    F,
    H,
};

struct InsulationClassRecord
{
    InsulationClass id;
    const char* name;
    double rated;        // the class's own temperature, °C
    double limit;        // the winding's limit in normal use, °C
    double shortCircuit; // an inherently short-circuit-proof transformer's, shorted, °C
};

inline constexpr std::array<InsulationClassRecord, 5> InsulationClasses{{
    {InsulationClass::A, "A", 105, 100, 150},
    {InsulationClass::E, "E", 120, 115, 165},
    {InsulationClass::B, "B", 130, 120, 175},
    {InsulationClass::F, "F", 155, 140, 190},
    {InsulationClass::H, "H", 180, 165, 210},
}};

// ПЭТВ-2 enamel is class B.
inline constexpr InsulationClass DefaultInsulationClass = InsulationClass::B;

inline constexpr const InsulationClassRecord& RecordOf(InsulationClass id)
{
    return InsulationClasses[static_cast<int>(id)];
}

// The heating test: rated load, the input raised to 1.06 times the rated
// voltage, the load unchanged (IEC 61558-1 §14).
inline constexpr double HeatingTestMains = 1.06;

// IEC 61558-1:2017 Tables 14, 20, 21 and 22 for a working voltage up to
// 300 V, overvoltage category II, pollution degree 2 (transcribed in
// OpenMagnetics MKF, src/data/insulation_standards/IEC_61558-1.json).
inline constexpr double TableWorkingVoltage = 300; // V rms, the most the rows below hold for
inline constexpr double TablePrimaryVoltage = 250; // V rms, every primary up to it
// Distance through insulation, reinforced: solid insulation, or thin layers
// of at least this many, together at least this thick.
inline constexpr double ReinforcedSolidInsulation = 1.0; // mm
inline constexpr int ReinforcedThinLayers = 3;
inline constexpr double ReinforcedThinInsulation = 0.3; // mm, all the layers
// Clearance and creepage (material group IIIa: ordinary plastics and paper).
inline constexpr double ReinforcedClearance = 3.0; // mm
inline constexpr double ReinforcedCreepage = 6.0;  // mm
inline constexpr double BasicClearance = 1.5;      // mm
inline constexpr double BasicCreepage = 3.0;       // mm
// A partition this thick, moulded with the bobbin, is solid insulation
// whose path round it the bobbin's own walls lengthen: counted as met.
inline constexpr double MouldedPartition = 1.0; // mm
// Dielectric test between primary and secondaries, 1 min, of the same
// tables; the makers of small transformers test at the higher figure.
inline constexpr double ReinforcedTestVoltage = 3000; // V rms
inline constexpr double BasicTestVoltage = 1500;      // V rms
inline constexpr double MakersTestVoltage = 4000;     // V rms
// Insulation resistance to expect at 500 V DC, as the guide's chapter on
// safety gives it.
inline constexpr double BasicInsulationResistance = 2;      // MΩ
inline constexpr double ReinforcedInsulationResistance = 7; // MΩ

// A safety isolating transformer's output off load at the rated input
// (IEC 61558-2-6: SELV, at most 50 V AC).
inline constexpr double SelvOutputLimit = 50; // V rms
