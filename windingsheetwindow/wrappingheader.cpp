/*
 * Sizes each column title for wrapping: the width asked is that of its longest word, the height
 * that of the title wrapped into the column's likely width.
 */
#include "wrappingheader.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <algorithm>

WrappingHeader::WrappingHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionResizeMode(QHeaderView::ResizeToContents);
    setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    // An elided title would stay on one line.
    setTextElideMode(Qt::ElideNone);
}

QSize WrappingHeader::sectionSizeFromContents(int logicalIndex) const
{
    const QSize oneLine = QHeaderView::sectionSizeFromContents(logicalIndex);
    if (!model())
        return oneLine;
    const QString title = model()->headerData(logicalIndex, orientation()).toString();
    const QFontMetrics metrics = fontMetrics();
    // What the style adds around the text: a title 80 wide in a section of 90 leaves 10.
    const int margins = oneLine.width() - metrics.horizontalAdvance(title);
    int longestWord = 0;
    for (const QString& word : title.split(u' ', Qt::SkipEmptyParts))
        longestWord = std::max(longestWord, metrics.horizontalAdvance(word));
    // The column is as wide as its cells ask; the title wraps within that.
    int textWidth = longestWord;
    // With a longest word of 45 and cells asking 70, the title wraps within 60.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(parentWidget()))
        textWidth = std::max(textWidth, view->sizeHintForColumn(logicalIndex) - margins);
    const int textHeight = metrics
                               .boundingRect(QRect(0, 0, textWidth, QWIDGETSIZE_MAX),
                                             Qt::AlignCenter | Qt::TextWordWrap, title)
                               .height();
    // Only the word's width is asked, 55 here; ResizeToContents itself widens the column to its
    // cells.
    return {longestWord + margins, oneLine.height() - metrics.height() + textHeight};
}
