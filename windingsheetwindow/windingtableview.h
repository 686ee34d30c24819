#pragma once

// The table of the winding sheet on the screen: it asks for room for every
// column and row, titles wrapped, and however small the screen keeps its
// titles and first rows in sight, so the summary and the picture give way
// first.

#include <QTableView>

class WindingTableView : public QTableView
{
public:
    explicit WindingTableView(QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Columns wider than the table scroll, and the scroll bar takes room.
    bool scrollsSideways() const;

    bool m_scrollsSideways = false;
};
