/*
 * Holds a copy of the winding sheet and hands it to PaintWindingWindow() at each paint, so a new
 * sheet is just stored and a repaint asked for.
 */
#include "windingpicturewidget.h"

#include <QEvent>
#include <QPainter>

WindingPicture::WindingPicture(QWidget* parent) : QWidget(parent)
{
    setObjectName("wndPicture");
    retranslate();
}

void WindingPicture::retranslate()
{
    setAccessibleName(tr("Окно сердечника с обмотками в разрезе"));
    setToolTip(tr("Окно сердечника в разрезе, в масштабе: каркас, обмотки и свободное место; "
                  "то, что не умещается, показано красным"));
}

void WindingPicture::changeEvent(QEvent* event)
{
    // The bands' names are painted in the language too.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        update();
    }
    QWidget::changeEvent(event);
}

void WindingPicture::setSheet(const WindingSheet& sheet)
{
    // The window passes its sheet at every refresh, changed or not; an equal one costs no repaint.
    if (sheet == m_sheet)
        return;
    m_sheet = sheet;
    update();
}

QSize WindingPicture::sizeHint() const
{
    return {220, 260};
}

QSize WindingPicture::minimumSizeHint() const
{
    return {120, 140};
}

void WindingPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    // The margin of 6 pixels a side leaves 108 by 128 for the drawing in the smallest widget of
    // 120 by 140.
    PaintWindingWindow(painter, QRectF(rect()).adjusted(6, 6, -6, -6), m_sheet);
}
