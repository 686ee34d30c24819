// The fonts of the main window's sheet: every caption fits the box it was
// drawn for, and ten list rows fill a list.

#include "mainwindow.h"
#include "mainwindow_controls.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <algorithm>

namespace {

// The sheet's text: a condensed DejaVu Sans, so that every caption fits the
// box it was drawn for; pixel sizes, because the boxes are given in pixels.
constexpr int SheetPixelSize = 10;
constexpr int FirstRowPixelSize = 13; // the list rows try sizes from here down

QFont sheetFont(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setStretch(QFont::SemiCondensed);
    font.setWeight(QFont::Normal);
    font.setPixelSize(pixelSize);
    return font;
}

// The largest font of the sheet's family whose line spacing is at most
// `height`, so that the unit labels, one word a line, keep level with the rows.
QFont rowFont(int height)
{
    for (int size = FirstRowPixelSize; size > 1; --size) {
        const QFont font = sheetFont(size);
        if (QFontMetrics(font).lineSpacing() <= height)
            return font;
    }
    return sheetFont(1);
}

} // namespace

void MainWindow::applyFonts(QWidget* client)
{
    const QFont regular = sheetFont(SheetPixelSize);
    client->setFont(regular);

    // The Frame2 caption is bold; what it holds keeps the regular font and its
    // own text colour when the caption changes colour.
    QFont caption(QStringLiteral("MS Sans Serif"));
    caption.setStyleHint(QFont::SansSerif);
    caption.setPointSizeF(8.25);
    caption.setWeight(QFont::Bold);
    m_coreFrame->setFont(caption);
    for (QWidget* child : m_coreFrame->findChildren<QWidget*>()) {
        child->setFont(regular);
        QPalette palette = child->palette();
        palette.setColor(QPalette::WindowText, palette.color(QPalette::WindowText));
        child->setPalette(palette);
    }

    // Ten rows fill a list's inside exactly; the row height is also the line
    // height of the unit labels beside the lists.
    QListWidget* first = list(Column::U);
    const int inside = first->height() - 2 * first->frameWidth();
    const QFont rows = rowFont(inside / SecondaryTable::RowCount);
    const int rowHeight = QFontMetrics(rows).lineSpacing();
    for (QListWidget* column : m_lists) {
        column->setFont(rows);
        column->setUniformItemSizes(true);
        for (int row = 0; row < column->count(); ++row)
            column->item(row)->setSizeHint(QSize(0, rowHeight));
    }
    for (const char* name : frmcalc::unitLabels()) {
        auto* label = findChild<QLabel*>(QString::fromLatin1(name));
        label->setFont(rows);
        // Its first line stands level with the first row, inside the list's
        // frame, as far as the label's box leaves room for the tenth line.
        const int room = label->height() - SecondaryTable::RowCount * rowHeight;
        label->setContentsMargins(0, std::clamp(room, 0, first->frameWidth()), 0, 0);
    }
}
