#pragma once

// The table of the winding sheet: one row a winding in use, its figures as
// the texts of sheettexts.h in the user's locale. A new sheet changes only the cells whose text
// differs, so a tick that changes nothing repaints nothing.

#include "windingsheet.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

class WindingTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit WindingTableModel(QObject* parent = nullptr);

    void setSheet(const WindingSheet& sheet);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // A secondary's name is the user's to edit.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // A row of the primary or of one of its parts.
    bool isPrimaryRow(int row) const;

    // Names and headers in the language now chosen.
    void retranslate();

signals:
    // The user named secondary `secondary` (its row of the main window);
    // an empty name gives it its number again.
    void nameEdited(int secondary, const QString& name);

private:
    void refresh();
    bool namesSecondary(const QModelIndex& index) const;

    WindingSheet m_sheet;
    QList<QStringList> m_rows;
    QList<bool> m_good; // by row: drawn red where it is not
};
