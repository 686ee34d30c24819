// The design as one value: the document the window holds, kept as the fields,
// the rows and the dialogs change it, and written back into the controls.

#include "calcerror.h"
#include "corecatalogue.h"
#include "coregeometry.h"
#include "frmcalc.h"
#include "frmwinding.h"
#include "messagebox.h"
#include "numbertext.h"
#include "recalcpower.h"
#include "userlengthlimit.h"

#include <QLineEdit>
#include <QListWidget>
#include <QScopedValueRollback>

std::optional<UnreadRow> FrmCalc::unreadRow() const
{
    const char separator = decimalSeparator();
    for (int row = 0; row < SecondaryTable::RowCount; ++row)
        for (const Column column : {Column::U, Column::I}) {
            const std::string text = list(column)->item(row)->text().toStdString();
            if (!TextToNumber(text, separator))
                return UnreadRow{row, column, text};
        }
    return std::nullopt;
}

std::optional<Design> FrmCalc::design() const
{
    if (unreadRow())
        return std::nullopt;
    return m_document.design;
}

// A row written under one decimal separator does not read under another: the
// user learns which, and the caller does nothing with the design.
std::optional<Design> FrmCalc::readableDesign()
{
    if (const std::optional<UnreadRow> unread = unreadRow()) {
        const QString row = QString::number(unread->row + 1);
        const QString text = QString::fromStdString(unread->text);
        ShowMessage(this,
                    unread->column == Column::U
                        ? tr("Строка %1 напряжений не читается как число: «%2»").arg(row, text)
                        : tr("Строка %1 токов не читается как число: «%2»").arg(row, text),
                    QMessageBox::Warning);
        return std::nullopt;
    }
    return m_document.design;
}

// The fields' texts as the design's numbers, read as the tick reads them.
// Any text in Sc or So but the one written for the core, typed, pasted or
// written by a failed tick, is no longer that core.
void FrmCalc::fieldChanged(QLineEdit* field)
{
    Design& design = m_document.design;
    const std::string text = field->text().toStdString();
    if (field == m_txtU1) {
        design.U1 = ParseNumber(text);
    } else {
        (field == m_txtSc ? design.Sc : design.So) = FieldValue(text);
        if (!m_writingCore)
            design.core.reset();
    }
    updateTitle();
}

// A voltage or current row as a number, whoever wrote it; a row that does
// not read keeps its number until it does, and design() says there is none.
void FrmCalc::rowChanged(QListWidgetItem* item)
{
    const QListWidget* column = item->listWidget();
    const bool voltage = column == list(Column::U);
    if (!voltage && column != list(Column::I))
        return;
    const std::optional<double> value =
        TextToNumber(item->text().toStdString(), decimalSeparator());
    if (!value)
        return;
    SecondaryWinding& winding = m_document.design.secondaries[column->row(item)];
    (voltage ? winding.U : winding.I) = *value;
}

void FrmCalc::writeCore(const Core& core)
{
    const QScopedValueRollback<bool> writing(m_writingCore, true);
    UserLengthLimit::setProgramText(m_txtSc, QString::fromStdString(CoreEntryText(CoreSc(core))));
    UserLengthLimit::setProgramText(m_txtSo, QString::fromStdString(CoreEntryText(CoreSo(core))));
    // A steel still the one the last kind of core started with becomes the
    // one this kind starts with; a steel the user chose stays.
    const std::optional<Core>& before = m_document.design.core;
    const std::string_view started =
        before ? DefaultSteelOf(*before) : std::string_view(DefaultSteelGrade);
    WindingSettings settings = m_document.design.winding;
    if (settings.steel == started && DefaultSteelOf(core) != started) {
        settings.steel = DefaultSteelOf(core);
        settings.steelLoss = FindSteelGrade(settings.steel)->loss;
        setWindingSettings(settings);
    }
    m_document.design.core = core;
}

void FrmCalc::applyDesign(const Design& design)
{
    const DesignTexts texts = TextsOfDesign(design, decimalSeparator());
    {
        // The texts are the design's own: its core stays with them.
        const QScopedValueRollback<bool> writing(m_writingCore, true);
        UserLengthLimit::setProgramText(m_txtU1, QString::fromStdString(texts.fields.U1));
        UserLengthLimit::setProgramText(m_txtSc, QString::fromStdString(texts.fields.Sc));
        UserLengthLimit::setProgramText(m_txtSo, QString::fromStdString(texts.fields.So));
    }
    // The result columns start again from the design-time "0" until the
    // tick has sized the new windings.
    showTable(texts.table);
    // The rows chosen for the last entries belong to the design shown before;
    // where the keyboard stands in a list stays where it is.
    for (QListWidget* column : m_lists)
        column->clearSelection();
    // The numbers are those the texts now hold; the rest is the design's.
    Design& shown = m_document.design;
    shown.core = design.core;
    shown.conditions = design.conditions;
    shown.rectifiers = design.rectifiers;
    setWindingSettings(design.winding);
    try {
        PowerResult power = RecalcPower(texts.table, decimalSeparator(), shown.conditions);
        // No winding at all: the "0" of a new window, which no entry has replaced.
        if (design.secondaries == Design{}.secondaries)
            power.PrText = power.ScSoText = IntegerToText(0);
        showPower(power);
    } catch (const CalcError&) {
        // Only a load far beyond what the entry takes leaves the range of a double.
    }
    Timer_Timer();
}

void FrmCalc::applyConditions(const DesignConditions& conditions)
{
    m_document.design.conditions = conditions;
    // The power figures follow once a winding has been entered; before that
    // they keep the "0" of a new window.
    if (m_values.Pr) {
        try {
            showPower(RecalcPower(readTable(), decimalSeparator(), conditions));
        } catch (const CalcError&) {
            // A row that does not read: the tick that follows says so.
        }
    }
    Timer_Timer();
    updateTitle();
}

void FrmCalc::setWindingSettings(const WindingSettings& settings)
{
    m_document.design.winding = settings;
    if (m_winding)
        m_winding->setSettings(settings);
}

SecondaryTable FrmCalc::readTable() const
{
    SecondaryTable table;
    for (int row = 0; row < SecondaryTable::RowCount; ++row)
        for (int column = 0; column < SecondaryTable::ColumnCount; ++column)
            table.cells[row][column] = m_lists[column]->item(row)->text().toStdString();
    return table;
}

void FrmCalc::showTable(const SecondaryTable& table)
{
    for (int row = 0; row < SecondaryTable::RowCount; ++row) {
        for (int column = 0; column < SecondaryTable::ColumnCount; ++column) {
            QListWidgetItem* item = m_lists[column]->item(row);
            const QString text = QString::fromStdString(table.cells[row][column]);
            if (item->text() != text)
                item->setText(text);
        }
    }
}
