#pragma once

// The words of the winding sheet: the titles and cell texts of its table,
// the names of its windings and the lines under it, in the user's language
// and locale. The table, the picture and the report all take them from here;
// they need Qt's Core alone.

#include "sheetrectifier.h"
#include "windingsheet.h"

#include <QString>
#include <QStringList>

// The columns of the sheet's table, in their order.
enum class SheetColumn
{
    Name,
    Voltage,
    Current,
    Turns,
    RequiredDiameter,
    Wire,
    OverallDiameter,
    TurnsPerLayer,
    Layers,
    Build,
    Length,
    Mass,
    Resistance,
    Drop,
    Loss,
    OffLoad,
    OnLoad,
    LoadTurns,
    Leakage,
    LeakageReactance,
    ShortCircuitVoltage,
};
inline constexpr int SheetColumnCount = int(SheetColumn::ShortCircuitVoltage) + 1;

QString SheetColumnTitle(SheetColumn column);

// The columns of a secondary at full load, which the sheet shows in a table
// of their own under its lines.
constexpr bool IsLoadColumn(SheetColumn column)
{
    return column >= SheetColumn::OffLoad;
}

// "24,8 мкГн", "1,23 мГн": an inductance to three significant digits.
QString InductanceText(double henries, char decimalSeparator);

// "1 виток", "3 витка", "1048 витков": whole turns with the noun agreeing.
QString TurnsCount(double turns, char decimalSeparator);

// A figure of the sheet with `decimals` decimals; "—" for one that is not a
// number one can show, rather than stop the sheet.
QString SheetFigure(double value, int decimals, char decimalSeparator);
// The same with as many digits as the number has, as an entered value shows.
QString SheetNumber(double value, char decimalSeparator);

// A temperature said beside the limit it is judged by, °C: whole degrees, or
// one decimal where it is above the limit and would read the same
// ("62,4 °C — выше 62 °C", not "62 °C — выше 62 °C").
QString TemperatureBeside(double temperature, double limit, char decimalSeparator);

// "Вторичная 3" for row 2 of the main window's lists, or the name the user
// gave it.
QString SecondaryName(int row, const std::string& name = {});
// The primary's name, or its secondary's.
QString WindingName(const SheetWinding& winding);
// The name of the sheet's winding `index` where the picture draws it: both
// halves' where they are wound bifilar, in one band.
QString BandName(const WindingSheet& sheet, int index);

// The texts of one winding's row, one a column.
QStringList WindingRowTexts(const SheetWinding& winding, char decimalSeparator);

// The lines under the table.
struct SheetSummary
{
    QString geometry;         // which core the sheet used
    QString keptPrimary;      // the primary left on the core, where it is kept; else empty
    bool keptWireGood = true; // the kept primary's wire carries the load's current
    QString primaryForm;      // how a primary of halves or taps is joined; else empty
    QString build;            // the windings' thickness against the room for it
    QString fill;             // window fill with enamel, %
    QString mass;             // copper mass, and with a reserve for buying
    QString loss;             // copper loss, W
    QString fits;             // the verdict
    bool good = false;        // the verdict is that everything fits

    // At full load.
    QString iron;               // the steel's mass and loss
    QString efficiency;         // %
    QString heat;               // the temperature rise and what the windings reach
    bool cool = false;          // they stay within the temperature their resistance is computed at
    QString regulation;         // the largest drop of a secondary from no load to full load
    bool regulationGood = true; // a secondary keeps some voltage under full load
    // The secondaries a compensated sheet winds for their rectifiers; empty
    // where there are none.
    QString rectifierTurns;

    // With no load.
    QString induction;     // the flux density the primary drives in the core
    QString idle;          // the idle current and loss
    bool idleGood = false; // neither saturated nor large against the primary current
};

// `turnsToAdd`: what a kept primary past its knee needs (TurnsToAdd), for
// the idle line's advice.
SheetSummary SummaryOf(const WindingSheet& sheet, char decimalSeparator,
                       std::optional<double> turnsToAdd = std::nullopt);

// Whether a row of the sheet's table is red: a kept primary's wire too thin
// for the load it carries.
bool WindingRowGood(const WindingSheet& sheet, const SheetWinding& winding);

// The sizes a core is measured by, named: "a = 32 мм, b = 32 мм, c = 16 мм,
// h = 48 мм", or a toroid's D, d and H.
QString CoreSizes(const Core& core, char decimalSeparator);
// The core the sheet used by its name and its sizes: "Сердечник Ш20×40:
// a = 20 мм, …"; a core of one's own or a guessed one, which its name
// sizes already, by that alone.
QString CoreDescription(const WindingSheet& sheet, char decimalSeparator);
