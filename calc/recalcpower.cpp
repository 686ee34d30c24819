#include "recalcpower.h"

#include "calcerror.h"
#include "numbertext.h"

#include <cmath>

namespace {

// The factors are the doubles nearest to the decimals, applied one after the
// other: ScSo is rounded twice, once as Pr and once as itself.
constexpr double PowerReserve = 1.15;
constexpr double CoreFactor = 0.89;
constexpr double WarningLoad = 1000; // W, compared with the sum before the reserve

double ReadRow(const SecondaryTable& table, int row, Column column, char decimalSeparator)
{
    const auto value = TextToNumber(table.at(row, column), decimalSeparator);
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

} // namespace

PowerResult RecalcPower(const SecondaryTable& table, char decimalSeparator)
{
    PowerResult result;
    double sum = 0;
    for (int row = 0; row < SecondaryTable::RowCount; ++row) {
        const double current = ReadRow(table, row, Column::I, decimalSeparator);
        const double voltage = ReadRow(table, row, Column::U, decimalSeparator);
        sum += voltage * current;
    }
    result.LoadSum = Finite(sum, "the load");
    result.WarningDue = result.LoadSum > WarningLoad;
    result.Pr = Finite(result.LoadSum * PowerReserve, "the design power");
    result.ScSo = Finite(result.Pr * CoreFactor, "the core product");
    result.PrText = FormatFixed(NumberToText(result.Pr, decimalSeparator), decimalSeparator);
    result.ScSoText = FormatFixed(NumberToText(result.ScSo, decimalSeparator), decimalSeparator);
    return result;
}
