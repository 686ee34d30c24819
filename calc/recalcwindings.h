#pragma once

#include "designconditions.h"
#include "designvalues.h"
#include "secondarytable.h"

#include <optional>
#include <string>

enum class CoreVerdict
{
    Weak, // the user's Sc x So is below what the load needs
    Fits,
};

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

// Sizes the primary and every secondary winding. Every result is written into
// values, table and display the moment it is computed; on a failing step it
// throws CalcError, and whatever the completed steps wrote stays.
// At other conditions than the default ones the turns are k times as many
// and the wires are for their current density.
void RecalcWindings(const WindingsInput& input, SecondaryTable& table, DesignValues& values,
                    WindingsDisplay& display, char decimalSeparator,
                    const DesignConditions& conditions = {});
