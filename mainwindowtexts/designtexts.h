#pragma once

// The main window's texts of a design: the three entry fields and the
// voltage and current columns of its lists, and back.

#include "design.h"
#include "recalcwindings.h"
#include "secondarytable.h"

#include <optional>
#include <string>
#include <string_view>

struct DesignTexts
{
    WindingsInput fields;
    SecondaryTable table; // only the voltage and current columns are written
};

// The texts that show a design: entry texts with a full stop for the fields
// ("Sc" and "So" for nothing), display texts for the rows.
DesignTexts TextsOfDesign(const Design& design, char decimalSeparator);

// A row's number as its display text holds it: rounded to the 15
// significant digits the text is written with.
double RowNumber(double value);

// The value of an entry field; nothing when its text holds no digit at all,
// as the "Sc" and "So" the fields start with.
std::optional<double> FieldValue(std::string_view entryText);

// A row of the voltage or current column whose text does not read back as a
// number: one written under another decimal separator than the one in use.
struct UnreadRow
{
    int row = 0; // 0–9
    Column column = Column::U;
    std::string text;

    bool operator==(const UnreadRow&) const = default;
};
