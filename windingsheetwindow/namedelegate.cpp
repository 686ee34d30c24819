/*
 * Caps the text typed into a winding's name cell at WindingNameLength characters, by adjusting the
 * line edit that the stock delegate creates.
 */
#include "namedelegate.h"

#include "design.h"

#include <QLineEdit>

QWidget* NameDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setObjectName("txtWindingName");
        line->setMaxLength(WindingNameLength);
    }
    return editor;
}
