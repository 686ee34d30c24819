/*
 * Converts between a design's numbers and their texts without touching a widget, so that window
 * and calculations share one rounding.
 */
#include "designtexts.h"

#include "numbertext.h"

#include <algorithm>

namespace {

std::string EntryText(const std::optional<double>& value, const char* nothing)
{
    return value ? NumberToText(*value, '.') : std::string(nothing);
}

} // namespace

// Writing and reading use the same separator, whatever the window uses; the dereference relies on
// the text reading back.
double RowNumber(double value)
{
    return *TextToNumber(NumberToText(value, '.'), '.');
}

std::optional<double> FieldValue(std::string_view entryText)
{
    // "Sc" stops here, while "0" goes on and counts as a value.
    if (std::none_of(entryText.begin(), entryText.end(),
                     [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return ParseNumber(entryText);
}

DesignTexts TextsOfDesign(const Design& design, char decimalSeparator)
{
    // The result columns keep the "0" that SecondaryTable starts with.
    DesignTexts texts;
    texts.fields.U1 = NumberToText(design.U1, '.');
    texts.fields.Sc = EntryText(design.Sc, "Sc");
    texts.fields.So = EntryText(design.So, "So");
    for (int row = 0; row < SecondaryTable::RowCount; ++row) {
        texts.table.at(row, Column::U) = NumberToText(design.secondaries[row].U, decimalSeparator);
        texts.table.at(row, Column::I) = NumberToText(design.secondaries[row].I, decimalSeparator);
    }
    return texts;
}
