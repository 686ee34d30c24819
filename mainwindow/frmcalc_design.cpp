// The design as one value: read from the controls, written back into them,
// and the core chosen in the core picker, kept while the fields hold it.

#include "calcerror.h"
#include "frmcalc.h"
#include "frmwinding.h"
#include "messagebox.h"
#include "numbertext.h"
#include "recalcpower.h"
#include "userlengthlimit.h"

#include <QLineEdit>
#include <QListWidget>

WindingsInput FrmCalc::fieldTexts() const
{
    return {m_txtU1->text().toStdString(), m_txtSc->text().toStdString(),
            m_txtSo->text().toStdString()};
}

DesignFromTexts FrmCalc::designOf(const WindingsInput& fields, const SecondaryTable& table) const
{
    DesignFromTexts read = DesignOfTexts({fields, table}, decimalSeparator());
    if (read.design) {
        if (m_core)
            read.design->core = m_core->geometry;
        read.design->winding = m_windingSettings;
        read.design->conditions = m_conditions;
        read.design->rectifiers = m_rectifiers;
    }
    return read;
}

std::optional<Design> FrmCalc::design() const
{
    return designOf(fieldTexts(), readTable()).design;
}

// A row written under one decimal separator does not read under another: the
// user learns which, and the caller does nothing with the design.
std::optional<Design> FrmCalc::readableDesign()
{
    const DesignFromTexts read = designOf(fieldTexts(), readTable());
    if (!read.design) {
        const QString row = QString::number(read.unread.row + 1);
        const QString text = QString::fromStdString(read.unread.text);
        ShowMessage(this,
                    read.unread.column == Column::U
                        ? tr("Строка %1 напряжений не читается как число: «%2»").arg(row, text)
                        : tr("Строка %1 токов не читается как число: «%2»").arg(row, text),
                    QMessageBox::Warning);
    }
    return read.design;
}

void FrmCalc::applyDesign(const Design& design)
{
    const DesignTexts texts = TextsOfDesign(design, decimalSeparator());
    m_core.reset();
    UserLengthLimit::setProgramText(m_txtU1, QString::fromStdString(texts.fields.U1));
    UserLengthLimit::setProgramText(m_txtSc, QString::fromStdString(texts.fields.Sc));
    UserLengthLimit::setProgramText(m_txtSo, QString::fromStdString(texts.fields.So));
    if (design.core)
        keepCore(*design.core);
    // The result columns start again from the design-time "0" until the
    // tick has sized the new windings.
    showTable(texts.table);
    // The rows chosen for the last entries belong to the design shown before;
    // where the keyboard stands in a list stays where it is.
    for (QListWidget* column : m_lists)
        column->clearSelection();
    setWindingSettings(design.winding);
    m_conditions = design.conditions;
    m_rectifiers = design.rectifiers;
    try {
        PowerResult power = RecalcPower(texts.table, decimalSeparator(), m_conditions);
        // No winding at all: the "0" of a new window, which no entry has replaced.
        if (design.secondaries == Design{}.secondaries)
            power.PrText = power.ScSoText = IntegerToText(0);
        showPower(power);
    } catch (const CalcError&) {
        // Only a load far beyond what the entry takes leaves the range of a double.
    }
    Timer_Timer();
}

void FrmCalc::keepCore(const Core& core)
{
    m_core = KeptCore{core, m_txtSc->text(), m_txtSo->text()};
}

// Any other text in Sc or So, typed, pasted or written by a failed tick, is
// no longer this core.
void FrmCalc::dropCoreUnlessItsTexts()
{
    if (m_core && (m_txtSc->text() != m_core->sc || m_txtSo->text() != m_core->so))
        m_core.reset();
}

void FrmCalc::applyConditions(const DesignConditions& conditions)
{
    m_conditions = conditions;
    // The power figures follow once a winding has been entered; before that
    // they keep the "0" of a new window.
    if (m_values.Pr) {
        try {
            showPower(RecalcPower(readTable(), decimalSeparator(), m_conditions));
        } catch (const CalcError&) {
            // A row that does not read: the tick that follows says so.
        }
    }
    Timer_Timer();
    updateTitle();
}

void FrmCalc::setWindingSettings(const WindingSettings& settings)
{
    m_windingSettings = settings;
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
