/*
 * Runs the sizing on texts and puts its figures back as texts. RecalcWindings parses the input,
 * lets SizeWindings calculate, stores the numbers in DesignValues and passes the texts through
 * WindingTextsOf to ShowWindingTexts. An empty optional means throughout that the sizing did not
 * reach that figure, and the older value then stays.
 */
#include "recalcwindings.h"

#include "calcerror.h"
#include "numbertext.h"

namespace {

std::optional<std::string> Shown(const std::optional<double>& value, char decimalSeparator)
{
    if (!value)
        return std::nullopt;
    return ShownFixed(*value, decimalSeparator);
}

// Nothing leaves the old text in place, so a partly finished sizing does not blank what was shown.
void Keep(const std::optional<std::string>& text, std::string& shown)
{
    if (text)
        shown = *text;
}

void Keep(const std::optional<double>& value, std::optional<double>& kept)
{
    if (value)
        kept = value;
}

} // namespace

WindingTexts WindingTextsOf(const WindingFigures& figures, char decimalSeparator)
{
    WindingTexts texts;
    if (figures.UserScSo)
        texts.UserScSo = NumberToText(*figures.UserScSo, decimalSeparator);
    texts.verdict = figures.verdict;
    texts.I1 = Shown(figures.I1, decimalSeparator);
    // The missing core is tested first, so "Sc=?" wins over any figure in W1.
    texts.W1 =
        figures.noCore ? std::optional<std::string>("Sc=?") : Shown(figures.W1, decimalSeparator);
    for (int row = 0; row < SecondaryCount; ++row) {
        const WindingFigures::Row& sized = figures.rows[row];
        texts.rows[row] = {Shown(sized.W2, decimalSeparator), Shown(sized.Q2, decimalSeparator),
                           Shown(sized.D2, decimalSeparator)};
    }
    texts.Q1 = Shown(figures.Q1, decimalSeparator);
    texts.D1 = Shown(figures.D1, decimalSeparator);
    return texts;
}

void ShowWindingTexts(const WindingTexts& texts, WindingsDisplay& display, SecondaryTable& table)
{
    Keep(texts.UserScSo, display.UserScSoText);
    if (texts.verdict)
        display.Verdict = texts.verdict;
    Keep(texts.I1, display.I1Text);
    Keep(texts.W1, display.W1Text);
    for (int row = 0; row < SecondaryTable::RowCount; ++row) {
        Keep(texts.rows[row].W2, table.at(row, Column::W2));
        Keep(texts.rows[row].Q2, table.at(row, Column::Q2));
        Keep(texts.rows[row].D2, table.at(row, Column::D2));
    }
    Keep(texts.Q1, display.Q1Text);
    Keep(texts.D1, display.D1Text);
}

void RecalcWindings(const WindingsInput& input, SecondaryTable& table, DesignValues& values,
                    WindingsDisplay& display, char decimalSeparator,
                    const DesignConditions& conditions)
{
    SizingInput sizing;
    sizing.U1 = ParseNumber(input.U1);
    sizing.Sc = ParseNumber(input.Sc);
    sizing.So = ParseNumber(input.So);
    for (int row = 0; row < SecondaryTable::RowCount; ++row) {
        // RowValue is used and not ReadRow: an unreadable cell goes into the sizing as nothing
        // instead of throwing here, so results reached without it can still be kept.
        sizing.U[row] = RowValue(table, row, Column::U, decimalSeparator);
        sizing.I[row] = RowValue(table, row, Column::I, decimalSeparator);
    }
    // The power figures come from an earlier calculation; before the first one they count as 0.
    sizing.Pr = OrZero(values.Pr);
    sizing.ScSo = OrZero(values.ScSo);
    sizing.conditions = conditions;

    // The primary current of the previous run goes in as well, so this call must come before I1 is
    // overwritten below.
    const WindingFigures figures = SizeWindings(sizing, values.I1);
    Keep(figures.UserScSo, values.UserScSo);
    Keep(figures.I1, values.I1);
    Keep(figures.W1, values.W1);
    Keep(figures.Q1, values.Q1);
    Keep(figures.D1, values.D1);
    ShowWindingTexts(WindingTextsOf(figures, decimalSeparator), display, table);
    // Thrown last on purpose: by now the figures that were reached are in values, display and
    // table.
    if (!figures.complete)
        throw CalcError("the windings cannot be sized");
}
