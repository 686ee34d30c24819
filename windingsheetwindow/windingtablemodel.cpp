/*
 * Serves a winding sheet to its views from two lists kept by row: the texts of the cells and
 * whether the row is good. A new sheet or a new language rebuilds both lists, compares them with
 * the old ones and signals just the differences. Edits take the long way round: a typed name
 * leaves as a signal and changes nothing here, and it shows once a sheet that carries it is set.
 */
#include "windingtablemodel.h"

#include "decimalseparator.h"
#include "sheettexts.h"
#include "textcolour.h"

#include <QColor>

WindingTableModel::WindingTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void WindingTableModel::setSheet(const WindingSheet& sheet)
{
    m_sheet = sheet;
    refresh();
}

void WindingTableModel::refresh()
{
    const char separator = LocaleDecimalSeparator();
    QList<QStringList> rows;
    for (int i = 0; i < m_sheet.count; ++i)
        rows << WindingRowTexts(m_sheet.windings[i], separator);

    QList<bool> good;
    for (int i = 0; i < m_sheet.count; ++i)
        good << WindingRowGood(m_sheet, m_sheet.windings[i]);

    // Only a change in the number of rows resets the model, since a reset costs the views their
    // selection and any open editor. Past this point old and new rows pair up by number.
    if (rows.size() != m_rows.size()) {
        beginResetModel();
        m_rows = rows;
        m_good = good;
        endResetModel();
        return;
    }
    for (int row = 0; row < rows.size(); ++row)
        if (good[row] != m_good[row]) {
            m_good[row] = good[row];
            // The colour belongs to the whole row, so one signal covers all its columns.
            emit dataChanged(index(row, 0), index(row, SheetColumnCount - 1), {Qt::ForegroundRole});
        }
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < SheetColumnCount; ++column) {
            if (rows[row][column] == m_rows[row][column])
                continue;
            m_rows[row][column] = rows[row][column];
            const QModelIndex cell = index(row, column);
            emit dataChanged(cell, cell, {Qt::DisplayRole});
        }
    }
}

bool WindingTableModel::isPrimaryRow(int row) const
{
    // Any row number may be asked about, -1 included; those outside the sheet are simply not
    // primary.
    return row >= 0 && row < m_sheet.count && m_sheet.windings[row].secondary == PrimaryWinding;
}

int WindingTableModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int WindingTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : SheetColumnCount;
}

QVariant WindingTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    // The edit role gives the shown text, so an editor opens on the present name.
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole || role == Qt::EditRole)
        return m_rows[index.row()][index.column()];
    if (role == Qt::ToolTipRole && namesSecondary(index))
        return tr(
            "Двойной щелчок или просто начните печатать — дать обмотке свое имя, например «Накал»");
    // The diameter the current needs, which the table leaves out for room.
    if (role == Qt::ToolTipRole && index.column() == int(SheetColumn::Wire))
        return QStringLiteral("%1 %2").arg(SheetColumnTitle(SheetColumn::RequiredDiameter),
                                           m_rows[index.row()][int(SheetColumn::RequiredDiameter)]);
    if (role == Qt::TextAlignmentRole && index.column() != int(SheetColumn::Name))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    // A row with no verdict counts as good and keeps the usual colour.
    if (role == Qt::ForegroundRole && !m_good.value(index.row(), true))
        return QColor(RedText);
    return {};
}

QVariant WindingTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < SheetColumnCount)
        return SheetColumnTitle(SheetColumn(section));
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool WindingTableModel::namesSecondary(const QModelIndex& index) const
{
    // Parts of the primary carry PrimaryWinding as well, so their names stay fixed. flags, setData
    // and the tooltip share this test and so agree on what can be edited.
    return index.isValid() && index.column() == int(SheetColumn::Name) &&
           index.row() < m_sheet.count && m_sheet.windings[index.row()].secondary != PrimaryWinding;
}

Qt::ItemFlags WindingTableModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    return namesSecondary(index) ? flags | Qt::ItemIsEditable : flags;
}

bool WindingTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !namesSecondary(index))
        return false;
    const int secondary = m_sheet.windings[index.row()].secondary;
    // Outer spaces go and inner runs shrink to one before the cut, so "  Накал   2 " becomes
    // "Накал 2" and spare spaces use up none of the length.
    QString name = value.toString().simplified().left(WindingNameLength);
    // Its number typed out is no name of its own.
    if (name == SecondaryName(secondary))
        name.clear();
    // No dataChanged here: refresh emits it when the new sheet brings a different text.
    emit nameEdited(secondary, name);
    return true;
}

void WindingTableModel::retranslate()
{
    // The row texts are cached and must be rebuilt, while the titles are made on each request, so
    // for them a signal is enough.
    refresh();
    emit headerDataChanged(Qt::Horizontal, 0, SheetColumnCount - 1);
}
