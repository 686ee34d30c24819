// Printing: the picture of the window, and the report of the design.

#include "designreport.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "windowprinter.h"

void MainWindow::mnuPrint_Click()
{
    // The window and its values stay as they are, whatever the printer says.
    reportPrinting(PrintWidgetImage(*this), tr("Ошибка принтера: окно не напечатано."));
}

// Says what kept a print job from the printer; nothing when it got there.
void MainWindow::reportPrinting(PrintOutcome outcome, const QString& failure)
{
    switch (outcome) {
    case PrintOutcome::Printed:
        return;
    case PrintOutcome::NoPrinter:
        ShowMessage(this, tr("Принтер не установлен: печать невозможна."), QMessageBox::Warning);
        return;
    case PrintOutcome::CannotStart:
    case PrintOutcome::JobFailed:
        ShowMessage(this, failure, QMessageBox::Warning);
        return;
    }
}

void MainWindow::mnuPrintReport_Click()
{
    if (readableDesign())
        reportPrinting(PrintReport(reportSource()), tr("Ошибка принтера: отчет не напечатан."));
}
