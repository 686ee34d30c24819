#pragma once

// Reading the lists' rows back as numbers, and holding a result to the range
// of a double: the checks every calculation of the main window makes. The
// checks are inline, for the once-a-second sizing of every row; the failures
// they throw are made out of line.

#include "numbertext.h"
#include "secondarytable.h"

#include <cmath>
#include <optional>

// The number a voltage or current row holds; nothing when its text does not
// read back with this decimal separator.
inline std::optional<double> RowValue(const SecondaryTable& table, int row, Column column,
                                      char decimalSeparator)
{
    return TextToNumber(table.at(row, column), decimalSeparator);
}

// Throw the CalcError of a row that does not read back, and of a value
// beyond the range of a double.
[[noreturn]] void ThrowUnreadRow(int row);
[[noreturn]] void ThrowBeyondRange(const char* what);

// The same for a calculation that cannot go on without it: throws CalcError
// when the row does not read back.
inline double ReadRow(const SecondaryTable& table, int row, Column column, char decimalSeparator)
{
    const auto value = RowValue(table, row, column, decimalSeparator);
    if (!value)
        ThrowUnreadRow(row);
    return *value;
}

// `value` itself; throws CalcError, naming `what`, when it is beyond the range
// of a double.
inline double Finite(double value, const char* what)
{
    if (!std::isfinite(value))
        ThrowBeyondRange(what);
    return value;
}
