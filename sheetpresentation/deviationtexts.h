#pragma once

// The words of the table "При отклонении сети": what every winding and
// rectifier gives at the mains' low end, at U1 and at its high end, and the
// windings' temperature there. The sheet's table and the report take them.

#include "mainsdeviation.h"

#include <QString>
#include <QStringList>

QString DeviationTitle();
// The name column, then the three mains cases with their voltages.
QStringList DeviationHeaders(const MainsDeviation& deviation, double tolerance,
                             char decimalSeparator);
// A row's cells: its name, then under load / off load at each case, "*"
// where the figure is marked.
QStringList DeviationRowTexts(const DeviationRow& row, char decimalSeparator);
// The last row: the windings' temperature at each case.
QStringList DeviationTemperatureTexts(const MainsDeviation& deviation, char decimalSeparator);
// What the figures and the mark mean, under the table.
QString DeviationNote();
