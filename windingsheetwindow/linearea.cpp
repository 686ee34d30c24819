#include "linearea.h"

#include <QScrollBar>

namespace {

constexpr int LinesAlwaysShown = 3; // of the lines' type, however small the window

} // namespace

LineArea::LineArea(QWidget* lines, QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The window's own face behind the lines, as without the area.
    setBackgroundRole(QPalette::Window);
    viewport()->setBackgroundRole(QPalette::Window);
    lines->setBackgroundRole(QPalette::Window);
    setWidget(lines);
}

// All of the lines at the width they ask for, not QScrollArea's bound of a
// few dozen characters.
QSize LineArea::sizeHint() const
{
    const QSize lines = widget()->sizeHint();
    return {lines.width(), widget()->heightForWidth(lines.width())};
}

QSize LineArea::minimumSizeHint() const
{
    const int width = widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width();
    return {width, LinesAlwaysShown * fontMetrics().lineSpacing()};
}
