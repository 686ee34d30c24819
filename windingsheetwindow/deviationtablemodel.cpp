/*
 * Presents a mains deviation as a table of finished texts. setDeviation keeps the figures and the
 * tolerance, and refresh turns them into headers and rows, compares these with the ones held and
 * signals the differences. data and headerData read only the held texts, so every change has to go
 * through refresh to be seen.
 */
#include "deviationtablemodel.h"

#include "decimalseparator.h"
#include "deviationtexts.h"

namespace {

// The first column names the row, and each mains case has one column after it.
constexpr int Columns = 1 + MainsCases;

} // namespace

DeviationTableModel::DeviationTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void DeviationTableModel::setDeviation(const std::optional<MainsDeviation>& deviation,
                                       double tolerance)
{
    m_deviation = deviation;
    m_tolerance = tolerance;
    refresh();
}

void DeviationTableModel::refresh()
{
    const char separator = LocaleDecimalSeparator();
    QList<QStringList> rows;
    QStringList headers;
    // Without a deviation both lists stay empty, so the table loses its rows but keeps its column
    // count.
    if (m_deviation) {
        for (const DeviationRow& row : m_deviation->rows)
            rows << DeviationRowTexts(row, separator);
        rows << DeviationTemperatureTexts(*m_deviation, separator);
        headers = DeviationHeaders(*m_deviation, m_tolerance, separator);
    }
    // Headers are compared apart from the rows, since a new tolerance can change them while the
    // row count stays the same.
    if (headers != m_headers) {
        m_headers = headers;
        emit headerDataChanged(Qt::Horizontal, 0, Columns - 1);
    }
    // A changed row count needs a full reset; below it, rows match one to one and can be compared
    // cell by cell.
    if (rows.size() != m_rows.size()) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
        return;
    }
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < Columns; ++column) {
            if (rows[row][column] == m_rows[row][column])
                continue;
            m_rows[row][column] = rows[row][column];
            const QModelIndex cell = index(row, column);
            emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::AccessibleTextRole});
        }
}

int DeviationTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int DeviationTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant DeviationTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return m_rows[index.row()].value(index.column());
    if (role == Qt::TextAlignmentRole && index.column() > 0)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant DeviationTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The bound is the held list, not Columns: while there is no deviation the list is empty and
    // Qt's default column numbers appear.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < m_headers.size())
        return m_headers[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

void DeviationTableModel::retranslate()
{
    m_headers.clear(); // so that refresh announces the headers anew
    refresh();
}
