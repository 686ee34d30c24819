#pragma once

// A design judged as the safety standard for mains transformers judges it
// (IEC 61558-1 and 2-6, the figures in iec61558.h): the heating test, the
// insulation between primary and secondaries as the sheet lays it, and what
// the transformer then is.

#include "design.h"
#include "iec61558.h"
#include "windingsheet.h"

#include <optional>

// At its rated load with the input raised to 1.06·U1.
struct HeatingTest
{
    double mains = 0;       // 1.06·U1, V
    double temperature = 0; // Tw there, °C
    InsulationClass insulationClass = DefaultInsulationClass;
    double limit = 0;       // what the insulation's class allows, °C
    bool idleKnown = false; // the idle current there is known: the steel has a curve and holds
    bool within = false;    // known, and not above the limit
};

// The first check the insulation fails, in the order they are made.
enum class InsulationFault
{
    None,
    AboveTable, // a working voltage beyond the table's rows
    Partition,  // a two-section bobbin's partition too thin to count
    Creepage,   // the path round the insulation's edge (to the screen, with one)
    Clearance,
    Thickness, // too few layers, or too thin, for reinforced insulation
};

// How the primary is parted from the secondaries.
enum class InsulationLaying
{
    Concentric,  // one over the other on a one-section bobbin
    TwoSections, // side by side, a partition between them
    Screened,    // one over the other with an earthed screen between them
    Wrapped,     // on a toroid: tape round the whole wound core
};

struct InsulationCheck
{
    InsulationLaying laying = InsulationLaying::Concentric;
    bool reinforced = false;
    InsulationFault fault = InsulationFault::None;
    double workingVoltage = 0; // the highest of U1 and every output off load, V
    // The path round the insulation's edge from one winding to the other
    // (with a screen: from each to the screen), mm, and what it must be.
    double creepage = 0;
    double creepageNeeded = 0;
    double clearance = 0;
    double clearanceNeeded = 0;
    double thickness = 0; // the insulation between them, all its layers (or the partition), mm
    int layers = 0;
    // Margin tape that would give the path needed, in the setting's steps, mm.
    double marginNeeded = 0;
};

enum class SafetyKind
{
    SafetyIsolating, // reinforced, every output off load within SELV (IEC 61558-2-6)
    Isolating,       // reinforced, an output above it (IEC 61558-2-4)
    BasicOnly,       // the outputs are not safe to touch
};

struct SafetyCheck
{
    HeatingTest heating;
    InsulationCheck insulation;
    SafetyKind kind = SafetyKind::BasicOnly;
    // The highest output off load at U1: a winding's, a centre tap's or a
    // split supply's end to end, V.
    double highestOutput = 0;
    // A safety or isolating transformer with taps on its primary: the
    // standard allows switching them only with a tool.
    bool tapsNeedTool = false;
    double testVoltage = 0;          // between primary and secondaries, V rms, 1 min
    double insulationResistance = 0; // to expect at 500 V DC, MΩ
};

// Nothing for a sheet without windings.
std::optional<SafetyCheck> SafetyCheckOf(const WindingSheet& sheet, const Design& design);
