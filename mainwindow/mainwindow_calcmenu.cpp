// The Calculation menu: the core picker, the winding sheet and the design
// conditions.

#include "conditionsdialog.h"
#include "corecatalogue.h"
#include "coregeometry.h"
#include "corepickerdialog.h"
#include "mainwindow.h"
#include "windingsheetwindow.h"
#include "windowplace.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <algorithm>

namespace {

// The core the picker starts on: the one chosen there last, one guessed from
// the fields' Sc and So, or, while they hold none, the lightest standard
// core for the load rather than sizes of nothing.
Core shownCore(const Design& design, double need)
{
    if (design.core)
        return *design.core;
    if (design.Sc.value_or(0) > 0 && design.So.value_or(0) > 0)
        return EstimatedGeometry(*design.Sc, *design.So);
    return FirstCore(need);
}

} // namespace

void MainWindow::mnuCore_Click()
{
    if (QApplication::activeModalWidget())
        return;
    chooseCore(this);
}

bool MainWindow::chooseCore(QWidget* over)
{
    const std::optional<Design> read = readableDesign();
    if (!read)
        return false;
    const Design& now = *read;
    const MethodFigures& method = m_document.method();
    const double need = method.power ? method.power->ScSo : 0;
    CorePickerDialog dialog(shownCore(now, need), need, now, method.windings.I1.value_or(0), over);
    // Over the rectifier window its own button asks for the supply.
    if (over != this)
        if (auto* supply = dialog.findChild<QWidget*>(QStringLiteral("cmdDesignSupply")))
            supply->hide();
    const int result = dialog.exec();
    if (result == CorePickerDialog::SupplyAsked) {
        designSupply();
        return false;
    }
    if (result != QDialog::Accepted)
        return false;
    writeCore(dialog.core());
    // A core suggested with a flux density comes with it.
    if (const std::optional<double> induction = dialog.induction()) {
        DesignConditions conditions = m_document.design().conditions;
        conditions.induction = *induction;
        applyConditions(conditions);
    }
    return true;
}

void MainWindow::mnuConditions_Click()
{
    if (QApplication::activeModalWidget())
        return;
    ConditionsDialog dialog(m_document.design().conditions, this);
    if (dialog.exec() == QDialog::Accepted)
        applyConditions(dialog.conditions());
}

void MainWindow::mnuWinding_Click()
{
    const bool first = !m_winding;
    if (first) {
        m_winding = new WindingSheetWindow(m_document, this);
        connect(m_winding, &WindingSheetWindow::rectifierRequested, this,
                &MainWindow::mnuRectifier_Click);
        connect(m_winding, &WindingSheetWindow::cardRequested, this, &MainWindow::mnuCard_Click);
        // The menus' keys work in the sheet as well: F2 to F5, the guide's,
        // those of the File menu, so a design is saved from either window,
        // and Undo and Redo.
        m_winding->addActions({m_mnuCore, m_mnuWinding, m_mnuConditions, m_mnuRectifier, m_mnuGuide,
                               m_mnuNew, m_mnuOpen, m_mnuSave, m_mnuSaveAs, m_mnuExit, m_mnuUndo,
                               m_mnuRedo});
    }
    m_winding->show();
    if (first) {
        // Sized once it shows its sheet, for the rows and columns it has.
        PlaceBeside(m_winding, this, QStringLiteral("sheet"), m_winding->sizeHint());
    }
    m_winding->raise();
    m_winding->activateWindow();
}
