#include "checkednumbers.h"

#include "calcerror.h"
#include "numbertext.h"

#include <cmath>
#include <string>

std::optional<double> RowValue(const SecondaryTable& table, int row, Column column,
                               char decimalSeparator)
{
    return TextToNumber(table.at(row, column), decimalSeparator);
}

double ReadRow(const SecondaryTable& table, int row, Column column, char decimalSeparator)
{
    const auto value = RowValue(table, row, column, decimalSeparator);
    if (!value)
        throw CalcError("row " + std::to_string(row) + " does not hold a number");
    return *value;
}

double Finite(double value, const char* what)
{
    if (!std::isfinite(value))
        throw CalcError(std::string(what) + " is beyond the range of a double");
    return value;
}
