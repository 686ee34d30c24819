#pragma once

#include "designconditions.h"
#include "methodsizing.h"
#include "secondarytable.h"

#include <string>

// Design power and the core requirement derived from the secondary windings.
struct PowerResult
{
    double LoadSum = 0;      // sum of voltage x current over the rows, W
    bool WarningDue = false; // LoadSum above 1000 W
    double Pr = 0;           // design power, W: LoadSum x 1.15
    double ScSo = 0;      // Sc x So the core must offer: Pr x 0.89, at other conditions x k x 2.5/J
    std::string PrText;   // for lblP
    std::string ScSoText; // for lblScSo
};

// The load's figures with the texts that show them.
PowerResult PowerResultOf(const LoadPower& power, char decimalSeparator);

// Reads the voltage and current columns of every row. Throws CalcError when a
// row does not read back or a result leaves the range of a double.
PowerResult RecalcPower(const SecondaryTable& table, char decimalSeparator,
                        const DesignConditions& conditions = {});
