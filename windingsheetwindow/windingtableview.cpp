#include "windingtableview.h"

#include "wrappingheader.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

namespace {

constexpr int RowsAlwaysShown = 4; // the primary and three secondaries

} // namespace

WindingTableView::WindingTableView(QWidget* parent) : QTableView(parent)
{
    setHorizontalHeader(new WrappingHeader(this));
    verticalHeader()->hide();
    // A line of figures a row, with a little air: the style's rows are
    // taller than a line needs.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().lineSpacing() + 8);
    // The layout hears of every change of rows and columns.
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
}

// All of it, without the scroll bars that the whole of it does not need;
// QAbstractScrollArea would count them while they show at some passing size.
QSize WindingTableView::sizeHint() const
{
    const int frame = 2 * frameWidth();
    return QSize(frame, frame) + viewportSizeHint();
}

QSize WindingTableView::minimumSizeHint() const
{
    QSize size = QTableView::minimumSizeHint();
    int height = 2 * frameWidth() + horizontalHeader()->sizeHint().height();
    const int rows = model() ? std::min(model()->rowCount(), RowsAlwaysShown) : 0;
    for (int row = 0; row < rows; ++row)
        height += rowHeight(row);
    if (scrollsSideways())
        height += horizontalScrollBar()->sizeHint().height();
    size.setHeight(std::max(size.height(), height));
    return size;
}

bool WindingTableView::scrollsSideways() const
{
    return horizontalHeader()->length() > width() - 2 * frameWidth();
}

void WindingTableView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    if (scrollsSideways() != m_scrollsSideways) {
        m_scrollsSideways = scrollsSideways();
        updateGeometry();
    }
}
