#pragma once

// The method's figures of a design, as numbers: the load power and the Sc·So
// a core must offer for it (the reserve 1.15 and the core factor 0.89), then
// the user's core against it, the primary current, and the turns and wires of
// every winding (32 and 35 turns per volt over Sc, the design's current
// density). The main window shows each of them rounded to hundredths, a
// secondary's wire diameter from its cross-section as shown; its texts are
// made above calc/.

#include "design.h"

#include <array>
#include <optional>
#include <span>

struct LoadPower
{
    double LoadSum = 0;      // Σ U·I over the rows, in row order, W
    bool WarningDue = false; // LoadSum above 1000 W
    double Pr = 0;           // LoadSum × 1.15, W
    double ScSo = 0;         // Pr × 0.89, at other conditions × k × 2.5/J, cm²·cm²
};

// Nothing when a product, the sum or a factor leaves the range of a double.
std::optional<LoadPower> LoadPowerOf(std::span<const SecondaryWinding> windings,
                                     const DesignConditions& conditions);

enum class CoreVerdict
{
    Weak, // the user's Sc·So is below what the load needs
    Fits,
};

// What the sizing starts from: the numbers the main window's fields and
// rows hold, and the power figures of the load.
struct SizingInput
{
    double U1 = 0; // V
    double Sc = 0; // cm²; 0 while its field holds no number
    double So = 0; // cm²; the same
    // Nothing: a row whose text does not read as a number; the sizing stops there.
    std::array<std::optional<double>, SecondaryCount> U{};
    std::array<std::optional<double>, SecondaryCount> I{};
    double Pr = 0;
    double ScSo = 0;
    DesignConditions conditions;
};

// The sizing's results, each only once its step was reached; a step that
// fails ends the sizing, and complete then stays false.
struct WindingFigures
{
    std::optional<double> UserScSo;
    std::optional<CoreVerdict> verdict;
    std::optional<double> I1; // nothing while U1 is 0
    bool noCore = false;      // Sc is 0: no turns at all, and the lists keep theirs
    std::optional<double> W1;
    struct Row
    {
        std::optional<double> W2; // turns
        std::optional<double> Q2; // wire cross-section, mm²
        std::optional<double> D2; // bare wire diameter, mm, from Q2 as shown
    };
    std::array<Row, SecondaryCount> rows{};
    std::optional<double> Q1; // primary wire cross-section, mm²
    std::optional<double> D1; // primary bare wire diameter, mm
    bool complete = false;
};

// The steps of the method in their order; `earlierI1` is the primary
// current a run before left, which Q1 takes while U1 is 0.
WindingFigures SizeWindings(const SizingInput& input,
                            std::optional<double> earlierI1 = std::nullopt);

// A figure as the main window shows it, read back: rounded to 15 significant
// digits and then to hundredths, an exact tie to the even digit.
double ShownHundredths(double x);

// The method's figures of a whole design: its load power, then the sizing
// from the numbers it holds. Nothing of the sizing when the load leaves the
// range of a double.
struct MethodFigures
{
    std::optional<LoadPower> power;
    WindingFigures windings;
};
MethodFigures MethodFiguresOf(const Design& design);

// The primary current of the method, Pr ÷ U1 with Pr = 1.15·Σ U·I; 0 while
// U1 is not above 0 or the load leaves the range of a double.
double MethodPrimaryCurrent(const Design& design);
