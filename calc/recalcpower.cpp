/*
 * Adds up voltage times current over the secondary rows and scales the sum to the design power,
 * then to the core product. A throw on the way leaves the caller with no partial result.
 */
#include "recalcpower.h"

#include "checkednumbers.h"
#include "designconstants.h"
#include "numbertext.h"

PowerResult RecalcPower(const SecondaryTable& table, char decimalSeparator,
                        const DesignConditions& conditions)
{
    PowerResult result;
    double sum = 0;
    for (int row = 0; row < SecondaryTable::RowCount; ++row) {
        const double current = ReadRow(table, row, Column::I, decimalSeparator);
        const double voltage = ReadRow(table, row, Column::U, decimalSeparator);
        sum += voltage * current;
    }
    result.LoadSum = Finite(sum, "the load");
    // Strictly above, so a load equal to the limit gives no warning.
    result.WarningDue = result.LoadSum > WarningLoad;
    result.Pr = Finite(result.LoadSum * PowerReserve, "the design power");
    result.ScSo = Finite(CoreProductFor(result.Pr, conditions), "the core product");
    result.PrText = FormatFixed(NumberToText(result.Pr, decimalSeparator), decimalSeparator);
    result.ScSoText = FormatFixed(NumberToText(result.ScSo, decimalSeparator), decimalSeparator);
    return result;
}
