/*
 * Formats the windings of a sheet into rows of text and serves them to a view as a table. setSheet
 * keeps the sheet and calls refresh, which builds each row with rowTexts and signals what differs
 * from the rows already held. data then only looks up finished strings, so a change of language or
 * decimal separator shows after the next refresh. windingName, columnTitle and rowTexts work
 * without a model's state, and the picture of the window names its bands through windingName.
 */
#include "windingtablemodel.h"

#include "decimalseparator.h"
#include "numbertext.h"

#include <QCoreApplication>

namespace {

// clang-format off
const char* const ColumnTitles[] = {
    QT_TRANSLATE_NOOP("WindingTableModel", "Обмотка"),
    QT_TRANSLATE_NOOP("WindingTableModel", "U, В"),
    QT_TRANSLATE_NOOP("WindingTableModel", "I, А"),
    QT_TRANSLATE_NOOP("WindingTableModel", "Витков"),
    QT_TRANSLATE_NOOP("WindingTableModel", "Ø расч., мм"),
    QT_TRANSLATE_NOOP("WindingTableModel", "Провод, мм"),
    QT_TRANSLATE_NOOP("WindingTableModel", "Ø в изол., мм"),
    QT_TRANSLATE_NOOP("WindingTableModel", "Витков в слое"),
    QT_TRANSLATE_NOOP("WindingTableModel", "Слоев"),
    QT_TRANSLATE_NOOP("WindingTableModel", "Толщина, мм"),
    QT_TRANSLATE_NOOP("WindingTableModel", "Длина, м"),
    QT_TRANSLATE_NOOP("WindingTableModel", "Масса, г"),
    QT_TRANSLATE_NOOP("WindingTableModel", "R, Ом"),
    QT_TRANSLATE_NOOP("WindingTableModel", "ΔU, В"),
    QT_TRANSLATE_NOOP("WindingTableModel", "P, Вт"),
    QT_TRANSLATE_NOOP("WindingTableModel", "U без нагрузки, В"),
    QT_TRANSLATE_NOOP("WindingTableModel", "U под нагрузкой, В"),
    QT_TRANSLATE_NOOP("WindingTableModel", "Витков для U под нагрузкой"),
};
// clang-format on
static_assert(std::size(ColumnTitles) == WindingTableModel::ColumnCount);

const QString NoValue = QStringLiteral("—");

} // namespace

WindingTableModel::WindingTableModel(QObject* parent) : QAbstractTableModel(parent) {}

QString WindingTableModel::columnTitle(int column)
{
    // The column indexes the array directly, so it must lie in 0 to ColumnCount - 1; headerData
    // checks this before calling.
    return QCoreApplication::translate("WindingTableModel", ColumnTitles[column]);
}

QString WindingTableModel::windingName(const SheetWinding& winding)
{
    if (winding.secondary == PrimaryWinding)
        return QCoreApplication::translate("WindingTableModel", "Первичная");
    // Secondaries are numbered from 0 in the sheet and from 1 for the reader: secondary 0 is shown
    // with the number 1.
    return QCoreApplication::translate("WindingTableModel", "Вторичная %1")
        .arg(winding.secondary + 1);
}

// Returns one text per column, in the order of ColumnTitles. refresh indexes the result by column,
// so every path through here must give the full count: 7 texts up to the insulated diameter, 8 for
// the laid winding, 3 for the voltages under load, 18 in all.
QStringList WindingTableModel::rowTexts(const SheetWinding& winding, char decimalSeparator)
{
    const auto fixed = [decimalSeparator](double value, int decimals) {
        return QString::fromStdString(FixedText(value, decimals, decimalSeparator));
    };
    const bool primary = winding.secondary == PrimaryWinding;
    // A winding of several strands shows their number before the bare diameter: 3 strands of 0.5
    // mm read 3×0.500.
    QString wire = fixed(winding.bare, 3);
    if (winding.strands > 1)
        wire = QStringLiteral("%1×%2").arg(winding.strands).arg(wire);

    QStringList texts{
        windingName(winding),
        QString::fromStdString(NumberToText(winding.U, decimalSeparator)),
        // The primary current is computed, the secondary ones entered.
        primary ? fixed(winding.I, 3)
                : QString::fromStdString(NumberToText(winding.I, decimalSeparator)),
        fixed(winding.turns, 0),
        fixed(winding.requiredDiameter, 3),
        wire,
        fixed(winding.overall, 3),
    };
    // A winding that cannot be laid has no figures beyond its wire.
    const bool laid = winding.fitsHeight;
    if (laid)
        texts << fixed(winding.turnsPerLayer, 0) << fixed(winding.layers, 0)
              << fixed(winding.build, 2) << fixed(winding.length, 1) << fixed(winding.mass, 1)
              << fixed(winding.resistance, 3) << fixed(winding.drop, 2) << fixed(winding.loss, 2);
    // For a laid winding the list has already reached this column and nothing is added; otherwise
    // dashes fill the gap, so that the last three texts land in their own columns.
    while (texts.size() < OffLoad)
        texts << NoValue;
    // The primary's voltages are those it is given; the secondaries' under
    // load are what the sheet works out.
    if (primary)
        texts << QString() << QString() << QString();
    else if (!laid)
        texts << NoValue << NoValue << NoValue;
    else
        texts << fixed(winding.offLoad, 2) << fixed(winding.onLoad, 2)
              << (winding.loadTurns ? fixed(*winding.loadTurns, 0) : NoValue);
    return texts;
}

void WindingTableModel::setSheet(const WindingSheet& sheet)
{
    // Kept so that retranslate can format the same sheet again.
    m_sheet = sheet;
    refresh();
}

void WindingTableModel::refresh()
{
    const char separator = LocaleDecimalSeparator();
    QList<QStringList> rows;
    for (int i = 0; i < m_sheet.count; ++i)
        rows << rowTexts(m_sheet.windings[i], separator);

    // A different number of rows, as on the first filling, resets the whole model, and views drop
    // their selection with it. The rows are replaced between the two calls, as Qt requires.
    if (rows.size() != m_rows.size()) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
        return;
    }
    // With the row count unchanged only the differing cells are announced, which leaves selection
    // and scrolling alone.
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < ColumnCount; ++column) {
            if (rows[row][column] == m_rows[row][column])
                continue;
            // Stored before the signal, because a view may ask data for the new text while
            // handling it.
            m_rows[row][column] = rows[row][column];
            const QModelIndex cell = index(row, column);
            emit dataChanged(cell, cell, {Qt::DisplayRole});
        }
    }
}

int WindingTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int WindingTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant WindingTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return m_rows[index.row()][index.column()];
    // Figures are aligned right; the winding's name keeps the view's default.
    if (role == Qt::TextAlignmentRole && index.column() != Name)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant WindingTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < ColumnCount)
        return columnTitle(section);
    // Row headers and the other roles get Qt's defaults, which number the rows from 1.
    return QAbstractTableModel::headerData(section, orientation, role);
}

void WindingTableModel::retranslate()
{
    // The rows hold translated names and must be built again; column titles are translated on each
    // request, so the signal alone renews them.
    refresh();
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}
