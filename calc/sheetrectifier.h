#pragma once

// The rectifiers of a design on its winding sheet, and the voltage and
// current a secondary must be given so that its rectifier delivers the DC
// voltage asked for.

#include "rectifier.h"
#include "rectifiersource.h"
#include "windingsheet.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// A rectifier of row `row` as the sheet works it out; no result where it
// cannot be worked out.
struct SheetRectifier
{
    int row = 0;
    std::string name{}; // the row's own name, where the user gave one
    Rectifier rectifier;
    std::optional<RectifierResult> result;
    double current = 0;       // what the row's wire is sized for, A
    double secondCurrent = 0; // the same of a centre tap's next row
    // The regulator after a valley, where its output is given: what it turns
    // to heat at the mains' high end under full load, (Udc+ − Uout)·Idc, W.
    std::optional<double> regulatorLoss;

    bool operator==(const SheetRectifier&) const = default;
};

// Every rectifier of the design on this sheet, by row.
std::vector<SheetRectifier> RectifiersOfSheet(const WindingSheet& sheet, const Design& design);

enum class FillOutcome
{
    Found,
    Unreachable, // no voltage of the winding gives the DC voltage asked for on this core
    Unsettled,   // the current and the voltage it needs never came back to the same pair
    NoCore,      // no core to wind on: Sc or So not above 0, or the winding cannot be laid
    Estimated,   // no core yet: the ideal rectifier's figures, to be filled again on one
};

// The rounds the fill takes at most for the current and voltage to settle.
inline constexpr int FillRounds = 20;

struct RectifierFill
{
    FillOutcome outcome = FillOutcome::Unreachable;
    double U = 0; // the winding's voltage, in hundredths of a volt, V
    double I = 0; // its current: the rms current rounded up to hundredths, A
    RectifierResult result;
    // When unreachable: the highest voltage of the kind held, mean or least at
    // low mains, that any winding voltage gives, V.
    double most = 0;
};

// The smallest U in steps of 0.01 V whose sheet gives the rectifier of row
// `row` a DC voltage of at least its udc, the mean at U1 or the least at the
// mains' low end as its target says, with I the rms current that U
// draws rounded up to 0.01 A (for a centre tap the larger half's, both halves
// given U and I). The wire, and so the resistance, follows I: from a first
// guess of 1.8, 1.3 or 2.6 times the DC current (bridge, centre tap, half
// wave) the search takes the current of each U found until the two repeat,
// in FillRounds rounds at most. The DC voltage need not rise with U: on a
// small core more turns of the same wire lose more than they give, and past
// some U it falls again; the search finds the smallest U that reaches the
// target wherever it lies, and where none does at the current of the best U
// it tries that current once more. The rest of the design stays as it is;
// its primary current follows the load, as the main window's does.
RectifierFill FillForRectifier(const Design& design, int row, const Rectifier& rectifier);

// The regulation a winding is first given before its core is known: its
// voltage at full load this much below the peak the rectifier needs.
inline constexpr double FirstRegulationGuess = 0.10;

// A winding for the rectifier before any core is chosen, from the ideal
// rectifier: the peak it needs, udc + n·Vf + ΔU/2 (for a valley at the
// mains' low end (udc + n·Vf + ΔU)/(1 − t)), ΔU = Idc/(p·f·C) with p = 1 for
// half wave and 2 otherwise and n the diodes a winding (or each half) feeds
// through; U = peak/√2·(1 + FirstRegulationGuess) up to 0.01 V, and I the
// fill's first guess up to 0.01 A. The outcome is Estimated; `result` holds
// nothing worked out.
RectifierFill EstimatedFill(const Rectifier& rectifier, const DesignConditions& conditions);
