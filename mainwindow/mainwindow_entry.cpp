// Entry of a secondary winding: a row chosen in lstU or lstI asks for its
// value, stores it and shows the load power and the core requirement at once.

#include "designedits.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "numbertext.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QScopedValueRollback>
#include <cfloat>
#include <cmath>

namespace {

// What the dialog of each entry column asks, and the largest value it takes.
struct EntryColumn
{
    Column column;
    const char* title;
    const char* prompt; // two lines joined by one carriage return
    double limit;
};

constexpr EntryColumn EntryColumns[] = {
    {Column::U, QT_TRANSLATE_NOOP("MainWindow", "Ввод напряжения вторичной обмотки :"),
     QT_TRANSLATE_NOOP("MainWindow",
                       "Введите необходимое значение переменного напряжения на выходной обмотке, В"
                       "\r(1000000 В наверное хватит):"),
     MaxVoltage},
    {Column::I, QT_TRANSLATE_NOOP("MainWindow", "Ввод тока вторичной обмотки :"),
     QT_TRANSLATE_NOOP("MainWindow",
                       "Введите необходимое значение переменного тока через выходную обмотку, А"
                       "\r(1000 А наверное хватит):"),
     MaxCurrent},
};

constexpr const char* PowerWarning =
    QT_TRANSLATE_NOOP("MainWindow", "Мощность трансформатора получается больше 1 КИЛОВАТТА."
                                    "\rА кто ж теперь поручится за точность расчета ?...");

const EntryColumn& entryColumn(Column column)
{
    for (const EntryColumn& entry : EntryColumns)
        if (entry.column == column)
            return entry;
    return EntryColumns[0];
}

// The dialog's label does not break a line at a lone carriage return.
QString shownPrompt(const QString& prompt)
{
    return QString(prompt).replace(QChar('\r'), QChar('\n'));
}

int selectedRow(const QListWidget* list)
{
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.first());
}

// ParseNumber gives the largest double of its sign for a number that does not
// fit a double; such an answer cannot be stored as a number.
bool beyondRange(double value)
{
    return !std::isfinite(value) || std::fabs(value) == DBL_MAX;
}

} // namespace

void MainWindow::lstU_Click()
{
    runEntry(Column::U);
}

void MainWindow::lstI_Click()
{
    runEntry(Column::I);
}

void MainWindow::runEntry(Column column)
{
    // One dialog at a time: never a second entry, never over a message box.
    if (m_entryOpen || QApplication::activeModalWidget())
        return;
    QListWidget* const lst = list(column);
    const int row = selectedRow(lst);
    if (row < 0)
        return;
    const QScopedValueRollback<bool> open(m_entryOpen, true);

    const EntryColumn& entry = entryColumn(column);
    const QString title = tr(entry.title);
    const QString prompt = shownPrompt(tr(entry.prompt));
    const char separator = decimalSeparator();
    const QString old = lst->item(row)->text();

    Design entered;
    double value = 0;
    for (;;) {
        // Cancel gives an empty answer, which reads as 0.
        const QString answer = QInputDialog::getText(this, title, prompt, QLineEdit::Normal, old);
        value = ParseNumber(CommaToPoint(answer.toStdString()));
        if (value > entry.limit || beyondRange(value))
            continue;
        value = RowNumber(value);
        entered = column == Column::U ? WithSecondaryVoltage(m_document.design(), row, value)
                                      : WithSecondaryCurrent(m_document.design(), row, value);
        // A load with this row beyond the range of a double is asked for again.
        if (LoadPowerOf(entered.secondaries, entered.conditions))
            break;
    }

    m_document.setDesign(entered);
    lst->item(row)->setText(QString::fromStdString(NumberToText(value, separator)));
    showPower(true);
}

void MainWindow::warnAboveAKilowatt()
{
    ShowMessage(this, tr(PowerWarning), QMessageBox::Information);
}

void MainWindow::showPower(bool warn)
{
    const std::optional<LoadPower>& power = m_document.method().power;
    if (!power)
        return; // a row that does not read: the tick says so
    if (warn && power->WarningDue)
        warnAboveAKilowatt();
    const PowerResult result = PowerResultOf(*power, decimalSeparator());
    m_powerShown = true;
    m_lblP->setText(QString::fromStdString(result.PrText));
    m_lblScSo->setText(QString::fromStdString(result.ScSoText));
}
