/*
 * Keeps a copy of the rectifiers and a finished grid of cells built from it, so data() just looks
 * up ready texts and flags. Both setRectifiers() and retranslate() go through refresh(), which
 * rebuilds the grid and tells the views the least that changed: a reset when the number of rows
 * differs, single cells otherwise. The tolerance stays out of the grid, since it serves the
 * headers alone.
 */
#include "rectifiertablemodel.h"

#include "decimalseparator.h"
#include "rectifiertexts.h"
#include "sheettexts.h"
#include "textcolour.h"

RectifierTableModel::RectifierTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void RectifierTableModel::setRectifiers(const std::vector<SheetRectifier>& rectifiers,
                                        double tolerance)
{
    m_rectifiers = rectifiers;
    refresh();
    // The titles are made from the tolerance when asked for, so a new value needs a header signal
    // of its own.
    if (tolerance != m_tolerance) {
        m_tolerance = tolerance;
        emit headerDataChanged(Qt::Horizontal, 0, RectifierColumnCount - 1);
    }
}

void RectifierTableModel::refresh()
{
    const char separator = LocaleDecimalSeparator();
    QList<QList<Cell>> rows;
    for (const SheetRectifier& rectifier : m_rectifiers) {
        const QStringList texts = RectifierRowTexts(rectifier, separator);
        const QString fault = RectifierFault(rectifier);
        QList<Cell> cells;
        for (int column = 0; column < RectifierColumnCount; ++column) {
            const bool bad = RectifierCellIsBad(rectifier, RectifierColumn(column));
            // The fault goes only with a bad cell, so a changed fault text does not make the good
            // cells of its row compare as different.
            cells << Cell{texts[column], bad, bad ? fault : QString()};
        }
        rows << cells;
    }
    // With another row count the cells no longer pair up, so the views start afresh: 2 rectifiers
    // becoming 3 reset the table, while 2 staying 2 go on to the comparison below.
    if (rows.size() != m_rows.size()) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
        return;
    }
    // A cell turns red, or back, with the same text when the current its
    // wire is sized for changes.
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < RectifierColumnCount; ++column) {
            if (rows[row][column] == m_rows[row][column])
                continue;
            m_rows[row][column] = rows[row][column];
            const QModelIndex cell = index(row, column);
            emit dataChanged(
                cell, cell,
                {Qt::DisplayRole, Qt::AccessibleTextRole, Qt::ForegroundRole, Qt::ToolTipRole});
        }
}

int RectifierTableModel::rowCount(const QModelIndex& parent) const
{
    // A cell has no children, so a valid parent must give 0 in a flat table.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int RectifierTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : RectifierColumnCount;
}

QVariant RectifierTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Cell& cell = m_rows[index.row()][index.column()];
    const auto column = RectifierColumn(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return cell.text;
    case Qt::TextAlignmentRole:
        if (column != RectifierColumn::Winding && column != RectifierColumn::Circuit)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::ForegroundRole:
        return cell.bad ? QVariant(RedText) : QVariant();
    case Qt::ToolTipRole:
        return cell.bad ? QVariant(cell.fault) : QVariant();
    default:
        return {};
    }
}

QVariant RectifierTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < RectifierColumnCount)
        return RectifierColumnTitle(RectifierColumn(section), m_tolerance);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void RectifierTableModel::retranslate()
{
    refresh();
    emit headerDataChanged(Qt::Horizontal, 0, RectifierColumnCount - 1);
}
