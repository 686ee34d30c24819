#pragma once

// The winding sheet: which standard wire every winding takes, how it lies on
// the core, whether all of them fit the core's window, how much copper they
// need and lose, and what the transformer then does at full load: its
// voltages, its iron loss, its efficiency and how warm it runs.

#include "coretypes.h"
#include "design.h"
#include "idlecurrent.h"
#include "windingsettings.h"

#include <array>
#include <optional>
#include <string>

inline constexpr int PrimaryWinding = -1; // SheetWinding::secondary of the primary

struct SheetWinding
{
    int secondary = PrimaryWinding; // row 0–9 of the main window's lists, or the primary
    double U = 0;                   // V
    double I = 0;                   // A
    double turns = 0;               // whole turns N
    double requiredDiameter = 0;    // bare diameter the current needs, mm
    int strands = 1;                // parallel strands n
    double bare = 0;                // standard bare diameter d of one strand, mm
    double overall = 0;             // its maximum overall diameter d_o for the grade, mm
    double copper = 0;              // copper cross-section n·π·d²/4, mm²

    // A winding whose wire is wider than the window is high, or that a
    // toroid's hole closes on before all its turns are laid, has none of the
    // values below (all 0).
    bool fitsHeight = false;
    double turnsPerLayer = 0; // on a toroid, in its first layer
    double layers = 0;        // on a U core, on each leg
    double build = 0;         // radial thickness t, mm
    double meanTurn = 0;      // mean length of a turn l, mm
    double length = 0;        // wire length L, m
    double mass = 0;          // copper mass M, g
    double resistance = 0;    // R at the winding temperature, Ω
    double drop = 0;          // ΔU at full current, V; 0 for a section above U1's
    double loss = 0;          // P, W; the same
    // Where it lies: the section of a two-section bobbin (0 the primary's,
    // 1 the secondaries'; 0 on one), the build under it there, mm, the
    // insulation laid over it, mm, and of that a screen's copper foil in the
    // middle, mm.
    int section = 0;
    double from = 0;
    double insulationAfter = 0;
    double screenAfter = 0;

    // A secondary at full load; the primary's stay 0 and nothing.
    double offLoad = 0;                 // U0, V
    double onLoad = 0;                  // UL, V
    std::optional<double> regulation{}; // 100·(U0 − UL)/UL, %; nothing when UL is 0
    std::optional<double> loadTurns{};  // the turns N2* that give U at full load; the same
    // The leakage inductance between the primary and this secondary,
    // referred to it, H; its reactance at the mains frequency, Ω; and the
    // short-circuit voltage uk = √(R%² + X%²), % (leakage.h).
    double leakage = 0;
    double leakageReactance = 0;
    double shortCircuitVoltage = 0;
    // On a compensated sheet, wound with the fewest turns whose rectifier
    // gives its DC voltage, rather than with N2*.
    bool forRectifier = false;

    // A primary of two halves or with taps is laid as its parts, one over
    // the other: the halves 0 and 1, the sections from 0 (0–U1) up.
    PrimaryForm form = PrimaryForm::Single;
    int part = 0;
    // The section wound over a kept primary, in series with it.
    bool added = false;
    // The second of two halves wound bifilar: in the layers of the first,
    // whose build and insulation it shares.
    bool sharesLayers = false;
    // Wound of the smallest wire the settings allow, not of the thinner one
    // its current needs.
    bool thickened = false;
    // It carries the primary's current at U1: all but a tap's section.
    bool carries = true;
    std::string name{}; // a secondary's own name, where the user gave one

    bool operator==(const SheetWinding&) const = default;
};

struct WindingSheet
{
    Core core;                   // the core the sheet used
    bool estimated = false;      // its sizes were guessed from Sc and So
    WindingSettings settings;    // and how it laid the windings
    DesignConditions conditions; // the design's, which it worked at

    // The windings in use: the primary's parts, then the secondaries by row.
    // (the primary, an added section over a kept one, the taps)
    std::array<SheetWinding, SecondaryCount + 2 + MostTaps> windings{};
    int count = 0;

    double build = 0;     // Σ(t + ti), mm
    double space = 0;     // room for it: c − tb − cl on an E-I core, mm
    double fill = 0;      // window fill with enamel, %
    double mass = 0;      // total copper mass, g
    double loss = 0;      // total copper loss, W
    bool fits = false;    // every winding fits the height, and the build the space
    double shortfall = 0; // build − space when it is larger, mm

    // At full load.
    bool compensated = false; // the secondaries have their turns N2*
    double steelMass = 0;     // kg
    double coreInduction = 0; // B the primary drives, T
    // What the primary carries at full load with the idle current, A: its
    // copper loss, the total loss, the efficiency and the heat are of it.
    double primaryCurrent = 0;
    double ironLoss = 0;                // at that flux and the mains frequency, W
    double output = 0;                  // Σ U·I of the secondaries, W
    double efficiency = 0;              // %
    double coolingSurface = 0;          // m²
    double temperatureRise = 0;         // K
    double windingTemperature = 0;      // °C
    bool withinTemperature = false;     // not above the T the resistances are computed at
    std::optional<double> regulation{}; // the largest of the secondaries', %

    // With no load.
    double pathLength = 0; // the flux's mean path round the core, mm
    IdleCurrent idle;
    // A tapped primary on the mains of each tap, from the lowest.
    struct Tap
    {
        double U = 0;         // V
        double turns = 0;     // from the primary's start
        double induction = 0; // T
        double ironLoss = 0;  // W
        double current = 0;   // the primary's current under load there, A
        IdleCurrent idle;

        bool operator==(const Tap&) const = default;
    };
    std::array<Tap, MostTaps> taps{};
    int tapCount = 0;

    bool empty() const { return count == 0; }
    bool operator==(const WindingSheet&) const = default;
};
