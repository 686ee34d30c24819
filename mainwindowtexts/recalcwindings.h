#pragma once

#include "designconditions.h"
#include "designvalues.h"
#include "methodsizing.h"
#include "secondarytable.h"

#include <optional>
#include <string>

// The results the main window shows outside the lists. Items that a run does
// not reach keep what the previous run left in them.
struct WindingsDisplay
{
    std::string UserScSoText = "  ?";
    std::optional<CoreVerdict> Verdict; // nothing before the first run
    std::string I1Text;
    std::string W1Text;
    std::string Q1Text;
    std::string D1Text;
};

struct WindingsInput
{
    std::string U1; // text of txtU1, V
    std::string Sc; // text of txtSc, cm2
    std::string So; // text of txtSo, cm2
};

// The texts of a sizing, each only where the sizing reached it: the user's
// Sc·So as a plain number text, every other figure with two decimals, and
// "Sc=?" for the primary's turns while Sc is 0.
struct WindingTexts
{
    std::optional<std::string> UserScSo;
    std::optional<CoreVerdict> verdict;
    std::optional<std::string> I1;
    std::optional<std::string> W1;
    struct Row
    {
        std::optional<std::string> W2;
        std::optional<std::string> Q2;
        std::optional<std::string> D2;
    };
    std::array<Row, SecondaryCount> rows{};
    std::optional<std::string> Q1;
    std::optional<std::string> D1;
};
WindingTexts WindingTextsOf(const WindingFigures& figures, char decimalSeparator);

// Writes the texts a sizing reached into the display and the result
// columns; the rest keep theirs.
void ShowWindingTexts(const WindingTexts& texts, WindingsDisplay& display, SecondaryTable& table);

// Sizes the primary and every secondary winding from the texts of the
// fields and rows. Every result is written into values, table and display;
// on a failing step it throws CalcError, and whatever the completed steps
// wrote stays. At other conditions than the default ones the turns are k
// times as many and the wires are for their current density.
void RecalcWindings(const WindingsInput& input, SecondaryTable& table, DesignValues& values,
                    WindingsDisplay& display, char decimalSeparator,
                    const DesignConditions& conditions = {});
