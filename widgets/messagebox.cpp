/*
 * Blocks in a nested event loop until the box closes.
 */
#include "messagebox.h"

void ShowMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, ApplicationTitle, text, QMessageBox::Ok, parent);
    box.exec();
}
