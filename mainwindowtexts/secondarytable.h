#pragma once

#include "design.h"

#include <array>
#include <string>

// The ten secondary windings as the five list columns of the main window
// hold them: every cell is a display text.
enum class Column
{
    U,  // voltage, V
    I,  // maximum current, A
    W2, // turns
    Q2, // wire cross-section, mm2
    D2, // bare wire diameter, mm
};

struct SecondaryTable
{
    static constexpr int RowCount = SecondaryCount;
    static constexpr int ColumnCount = 5;

    std::array<std::array<std::string, ColumnCount>, RowCount> cells;

    SecondaryTable()
    {
        for (auto& row : cells)
            row.fill("0");
    }

    std::string& at(int row, Column column) { return cells.at(row).at(static_cast<int>(column)); }
    const std::string& at(int row, Column column) const
    {
        return cells.at(row).at(static_cast<int>(column));
    }
};

// The number a voltage or current row holds; nothing when its text does not
// read back with this decimal separator.
std::optional<double> RowValue(const SecondaryTable& table, int row, Column column,
                               char decimalSeparator);

// The same for a calculation that cannot go on without it: throws CalcError
// when the row does not read back.
double ReadRow(const SecondaryTable& table, int row, Column column, char decimalSeparator);
