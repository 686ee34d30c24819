// The design as one value: the document the window holds, changed as the
// fields, the rows and the dialogs change it, and written into the controls.

#include "designedits.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "numbertext.h"
#include "rectifierrows.h"
#include "userlengthlimit.h"
#include "windingsheetwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopedValueRollback>

// The design's rows are shown under the separator that wrote them; one that
// does not read under the locale's now would show the user another number.
std::optional<UnreadRow> MainWindow::unreadRow() const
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

std::optional<Design> MainWindow::design() const
{
    if (unreadRow())
        return std::nullopt;
    return m_document.design();
}

// A row written under one decimal separator does not read under another: the
// user learns which, and the caller does nothing with the design.
std::optional<Design> MainWindow::readableDesign()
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
    return m_document.design();
}

// What the user typed, pasted or a failed tick wrote into a field, as the
// design's number. Any text in Sc or So but the one written for the core is
// no longer that core.
void MainWindow::fieldChanged(QLineEdit* field)
{
    if (m_writingDesign)
        return;
    Design design = m_document.design();
    const std::string text = field->text().toStdString();
    if (field == m_txtU1) {
        design.U1 = ParseNumber(text);
    } else {
        (field == m_txtSc ? design.Sc : design.So) = FieldValue(text);
        design.core.reset();
    }
    // The keys typed into one field are one step to undo.
    m_document.setDesign(design, field == m_txtU1 ? 1 : field == m_txtSc ? 2 : 3);
}

void MainWindow::writeCore(const Core& core)
{
    m_document.setDesign(WithCore(m_document.design(), core));
    const QScopedValueRollback<bool> writing(m_writingDesign, true);
    const DesignTexts texts = TextsOfDesign(m_document.design(), decimalSeparator());
    UserLengthLimit::setProgramText(m_txtSc, QString::fromStdString(texts.fields.Sc));
    UserLengthLimit::setProgramText(m_txtSo, QString::fromStdString(texts.fields.So));
}

void MainWindow::showRows(const Design& design)
{
    m_document.setDesign(design);
    const DesignTexts texts = TextsOfDesign(design, decimalSeparator());
    for (int row = 0; row < SecondaryTable::RowCount; ++row)
        for (const Column column : {Column::U, Column::I}) {
            QListWidgetItem* item = list(column)->item(row);
            const QString text = QString::fromStdString(texts.table.at(row, column));
            if (item->text() != text)
                item->setText(text);
        }
}

// The rows a change filled again for their rectifiers show what they hold now.
void MainWindow::showRefilledRows()
{
    const Design& design = m_document.design();
    if (m_document.refilled().empty())
        return;
    const DesignTexts texts = TextsOfDesign(design, decimalSeparator());
    for (const RefilledRow& refilled : m_document.refilled()) {
        const std::optional<Rectifier>& rectifier = design.rectifiers[refilled.row];
        if (!rectifier)
            continue;
        const RectifierRows rows = RowsOf(*rectifier, refilled.row);
        for (int row = rows.first; row < rows.end(); ++row)
            for (const Column column : {Column::U, Column::I}) {
                QListWidgetItem* item = list(column)->item(row);
                const QString text = QString::fromStdString(texts.table.at(row, column));
                if (item->text() != text)
                    item->setText(text);
            }
    }
}

void MainWindow::applyDesign(const Design& design)
{
    // The numbers are those its texts hold: the rows' as their display texts
    // read back, the fields' as their entry texts read.
    const DesignTexts texts = TextsOfDesign(design, decimalSeparator());
    Design shown = design;
    shown.U1 = ParseNumber(texts.fields.U1);
    shown.Sc = FieldValue(texts.fields.Sc);
    shown.So = FieldValue(texts.fields.So);
    for (int row = 0; row < SecondaryTable::RowCount; ++row) {
        shown.secondaries[row].U = RowNumber(design.secondaries[row].U);
        shown.secondaries[row].I = RowNumber(design.secondaries[row].I);
    }
    // Opened or new as it stands: its rows are not filled again.
    m_document.replaceDesign(shown);
    if (m_winding)
        m_winding->startDesign();
    showDesign(texts, shown);
}

// An undone or redone edit: the fields and rows show the design held now.
void MainWindow::showRestoredDesign()
{
    const Design& design = m_document.design();
    showDesign(TextsOfDesign(design, decimalSeparator()), design);
}

void MainWindow::showDesign(const DesignTexts& texts, const Design& shown)
{
    {
        const QScopedValueRollback<bool> writing(m_writingDesign, true);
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
    // No winding at all: the "0" of a new window, which no entry has replaced.
    if (shown.secondaries == Design{}.secondaries) {
        m_lblP->setText(QString::fromStdString(IntegerToText(0)));
        m_lblScSo->setText(QString::fromStdString(IntegerToText(0)));
        m_powerShown = true;
    } else {
        showPower(false);
    }
    Timer_Timer();
}

void MainWindow::applyConditions(const DesignConditions& conditions)
{
    Design design = m_document.design();
    design.conditions = conditions;
    m_document.setDesign(design);
    // The power figures follow once a winding has been entered; before that
    // they keep the "0" of a new window.
    if (m_powerShown)
        showPower(false);
    Timer_Timer();
}

void MainWindow::showTable(const SecondaryTable& table)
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
