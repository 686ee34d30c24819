// The rectifiers of the secondaries: the dialog that works out what a
// winding must be given for its rectifier, and the rows it then writes.

#include "designedits.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "rectifierdialog.h"
#include "supplydesign.h"

#include <QApplication>
#include <QMessageBox>

// The dialog opens on the first row that feeds a rectifier, else on the first row.
void MainWindow::mnuRectifier_Click()
{
    if (QApplication::activeModalWidget())
        return;
    const std::optional<Design> now = readableDesign();
    if (!now)
        return;
    int row = 0;
    for (int r = SecondaryTable::RowCount - 1; r >= 0; --r)
        if (now->rectifiers[r])
            row = r;
    RectifierDialog dialog(*now, row, this);
    dialog.setCoreChooser([this, &dialog]() -> std::optional<Design> {
        if (!chooseCore(&dialog))
            return std::nullopt;
        return design();
    });
    const int result = dialog.exec();
    if (result == QDialog::Accepted || result == RectifierDialog::SupplyAsked)
        applyRectifier(dialog.choice());
    if (result == RectifierDialog::SupplyAsked)
        designSupply();
}

void MainWindow::mnuDesignSupply_Click()
{
    if (QApplication::activeModalWidget())
        return;
    designSupply();
}

// The core, the flux density and the rectifier rows worked out together,
// written as one edit, and the sheet shown with them.
void MainWindow::designSupply()
{
    const std::optional<Design> now = readableDesign();
    if (!now)
        return;
    const SupplyDesign supply = DesignSupply(*now);
    switch (supply.outcome) {
    case SupplyOutcome::Found:
        m_document.setDesign(supply.design);
        showRestoredDesign();
        mnuWinding_Click();
        return;
    case SupplyOutcome::NoDesign:
        ShowMessage(this,
                    supply.search.outcome == DesignOutcome::NothingNeeded
                        ? tr("Сначала введите вторичные обмотки или выпрямители.")
                        : tr("Блок питания не рассчитан: ни при какой индукции от 1,70 до 1,00 "
                             "Тл обмотки не умещаются, не остаются в пределах своей температуры "
                             "или сердечник уходит в насыщение на сердечниках этого вида."),
                    QMessageBox::Information);
        return;
    case SupplyOutcome::Unsettled:
        ShowMessage(this,
                    tr("Сердечник и строки выпрямителей не установились за %1 шагов: расчет "
                       "не изменен.")
                        .arg(SupplyRounds),
                    QMessageBox::Information);
        return;
    }
}

// The row, and a centre tap's or a split supply's next one, take the
// voltage and current as the entry dialogs write them, and the power figures
// follow.
void MainWindow::applyRectifier(const RectifierChoice& choice)
{
    if (!choice.rectifier) {
        m_document.setDesign(WithoutRectifierOf(m_document.design(), choice.row));
    } else {
        showRows(WithRectifier(m_document.design(), choice.row, *choice.rectifier,
                               RowNumber(choice.U), RowNumber(choice.I)));
        showPower(true);
    }
    Timer_Timer();
}
