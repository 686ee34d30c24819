#pragma once

// The table "При отклонении сети": a row a secondary (a rectifier's DC on
// its own row), its figures at the mains' low end, at U1 and at its high
// end, and a last row of the windings' temperature. A new deviation changes
// only the cells whose text differs.

#include "mainsdeviation.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <optional>

class DeviationTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit DeviationTableModel(QObject* parent = nullptr);

    // The figures of a design whose mains stray ±`tolerance` %; nothing: none.
    void setDeviation(const std::optional<MainsDeviation>& deviation, double tolerance);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void retranslate();

private:
    void refresh();

    std::optional<MainsDeviation> m_deviation;
    double m_tolerance = 0;
    QStringList m_headers;
    QList<QStringList> m_rows;
};
