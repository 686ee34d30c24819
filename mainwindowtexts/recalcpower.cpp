/*
 * Takes the load from the table's texts to the power figures: ReadRow parses the cells,
 * LoadPowerOf calculates, and PowerResultOf adds the texts. A caller that already has a LoadPower
 * can start at the last step.
 */
#include "recalcpower.h"

#include "calcerror.h"
#include "numbertext.h"

PowerResult PowerResultOf(const LoadPower& power, char decimalSeparator)
{
    PowerResult result;
    result.LoadSum = power.LoadSum;
    result.WarningDue = power.WarningDue;
    result.Pr = power.Pr;
    result.ScSo = power.ScSo;
    // FormatFixed works on the number's text, so both calls must get the same separator.
    result.PrText = FormatFixed(NumberToText(power.Pr, decimalSeparator), decimalSeparator);
    result.ScSoText = FormatFixed(NumberToText(power.ScSo, decimalSeparator), decimalSeparator);
    return result;
}

PowerResult RecalcPower(const SecondaryTable& table, char decimalSeparator,
                        const DesignConditions& conditions)
{
    std::array<SecondaryWinding, SecondaryTable::RowCount> windings{};
    for (int row = 0; row < SecondaryTable::RowCount; ++row) {
        // The first unreadable cell throws, before anything is calculated.
        windings[row].I = ReadRow(table, row, Column::I, decimalSeparator);
        windings[row].U = ReadRow(table, row, Column::U, decimalSeparator);
    }
    const std::optional<LoadPower> power = LoadPowerOf(windings, conditions);
    if (!power)
        throw CalcError("the load is beyond the range of a double");
    return PowerResultOf(*power, decimalSeparator);
}
