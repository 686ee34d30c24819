// The rectifiers of the secondaries: the dialog that works out what a
// winding must be given for its rectifier, and the rows it then writes.

#include "designedits.h"
#include "mainwindow.h"
#include "rectifierdialog.h"

#include <QApplication>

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
    if (dialog.exec() == QDialog::Accepted)
        applyRectifier(dialog.choice());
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
