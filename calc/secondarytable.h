#pragma once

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
    static constexpr int RowCount = 10;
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
