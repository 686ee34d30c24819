#pragma once

// The editor of a winding's name in the sheet's table: a line no longer
// than a name may be.

#include <QStyledItemDelegate>

class NameDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
};
