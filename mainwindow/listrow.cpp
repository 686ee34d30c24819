/*
 * Composes the accessible text on each request, so the row number stays right after insertions; a
 * row outside a list falls back to the base class.
 */
#include "listrow.h"

#include <QCoreApplication>
#include <QListWidget>

ListRow::ListRow(const QString& text, QListWidget* list) : QListWidgetItem(text, list) {}

QVariant ListRow::data(int role) const
{
    if (role != Qt::AccessibleTextRole || !listWidget())
        return QListWidgetItem::data(role);
    return QCoreApplication::translate("ListRow", "%1, строка %2, %3")
        .arg(listWidget()->accessibleName())
        .arg(listWidget()->row(this) + 1)
        .arg(text());
}
