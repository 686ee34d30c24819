#pragma once

#include <QListWidgetItem>

// A row of one of the five lists. A screen reader announces it with the
// list's name and the row's number before its text, e.g. "Напряжения выходных
// обмоток, В, строка 3, 12"; the name follows the text whoever writes it.
class ListRow : public QListWidgetItem
{
public:
    ListRow(const QString& text, QListWidget* list);

    QVariant data(int role) const override;
};
