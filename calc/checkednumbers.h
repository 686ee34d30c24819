#pragma once

// Reading the lists' rows back as numbers, and holding a result to the range
// of a double: the checks every calculation of the main window makes.

#include "secondarytable.h"

#include <optional>

// The number a voltage or current row holds; nothing when its text does not
// read back with this decimal separator.
std::optional<double> RowValue(const SecondaryTable& table, int row, Column column,
                               char decimalSeparator);

// The same for a calculation that cannot go on without it: throws CalcError
// when the row does not read back.
double ReadRow(const SecondaryTable& table, int row, Column column, char decimalSeparator);

// `value` itself; throws CalcError, naming `what`, when it is beyond the range
// of a double.
double Finite(double value, const char* what);
