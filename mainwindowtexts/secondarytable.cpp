/*
 * Reads cells of the table as numbers in two strengths: RowValue reports an unreadable cell as
 * nothing, and ReadRow builds on it but throws.
 */
#include "secondarytable.h"

#include "calcerror.h"
#include "numbertext.h"

std::optional<double> RowValue(const SecondaryTable& table, int row, Column column,
                               char decimalSeparator)
{
    return TextToNumber(table.at(row, column), decimalSeparator);
}

double ReadRow(const SecondaryTable& table, int row, Column column, char decimalSeparator)
{
    const std::optional<double> value = RowValue(table, row, column, decimalSeparator);
    // The row in the message counts from 0.
    if (!value)
        throw CalcError("row " + std::to_string(row) + " does not hold a number");
    return *value;
}
