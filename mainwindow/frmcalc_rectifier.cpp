// The rectifiers of the secondaries: the dialog that works out what a
// winding must be given for its rectifier, and the rows it then writes.

#include "calcerror.h"
#include "frmcalc.h"
#include "frmrectifier.h"
#include "numbertext.h"
#include "recalcpower.h"
#include "rectifierrows.h"

#include <QApplication>
#include <QListWidget>

// The dialog opens on the first row that feeds a rectifier, else on the first row.
void FrmCalc::mnuRectifier_Click()
{
    if (QApplication::activeModalWidget())
        return;
    const std::optional<Design> now = readableDesign();
    if (!now)
        return;
    int row = 0;
    for (int r = SecondaryTable::RowCount - 1; r >= 0; --r)
        if (m_document.design.rectifiers[r])
            row = r;
    FrmRectifier dialog(*now, row, this);
    dialog.setCoreChooser([this, &dialog]() -> std::optional<Design> {
        if (!chooseCore(&dialog))
            return std::nullopt;
        return design();
    });
    if (dialog.exec() == QDialog::Accepted)
        applyRectifier(dialog.choice());
}

// The row, and a centre tap's next one, take the voltage and current as the
// entry dialogs write them, and the power figures follow.
void FrmCalc::applyRectifier(const RectifierChoice& choice)
{
    if (!choice.rectifier) {
        detachRectifierOf(choice.row);
    } else {
        const char separator = decimalSeparator();
        SecondaryTable table = readTable();
        const RectifierRows rows = RowsOf(*choice.rectifier, choice.row);
        for (int row = rows.first; row < rows.end(); ++row) {
            table.at(row, Column::U) = NumberToText(choice.U, separator);
            table.at(row, Column::I) = NumberToText(choice.I, separator);
            for (const Column column : {Column::U, Column::I})
                list(column)->item(row)->setText(QString::fromStdString(table.at(row, column)));
        }
        for (int row = rows.first; row < rows.end(); ++row)
            m_document.design.rectifiers[row].reset();
        m_document.design.rectifiers[choice.row] = choice.rectifier;
        try {
            const PowerResult result = RecalcPower(table, separator, m_document.design.conditions);
            if (result.WarningDue)
                warnAboveAKilowatt();
            showPower(result);
        } catch (const CalcError&) {
            // Another row that does not read: the tick below says so.
        }
    }
    updateTitle();
    Timer_Timer();
}

// Its own rectifier, or the centre tap whose other half it is.
void FrmCalc::detachRectifierOf(int row)
{
    if (const std::optional<int> taken = RectifierRowOf(m_document.design, row))
        m_document.design.rectifiers[*taken].reset();
}
