#pragma once

// The table of the winding sheet's rectifiers: one row a secondary that
// feeds one, its figures as texts in the user's locale, a fault in red. A
// new set of rectifiers changes only the cells whose text, colour or tool
// tip differs.

#include "sheetrectifier.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <vector>

class RectifierTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit RectifierTableModel(QObject* parent = nullptr);

    // The rectifiers of a design whose mains stray ±`tolerance` %.
    void setRectifiers(const std::vector<SheetRectifier>& rectifiers, double tolerance);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Names and headers in the language now chosen.
    void retranslate();

private:
    void refresh();

    // What a cell shows: its text, and in red with a tool tip a fault.
    struct Cell
    {
        QString text;
        bool bad = false;
        QString fault;

        bool operator==(const Cell&) const = default;
    };

    std::vector<SheetRectifier> m_rectifiers;
    double m_tolerance = MainsTolerance; // the headers name the mains' ends by it
    QList<QList<Cell>> m_rows;
};
