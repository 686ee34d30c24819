#pragma once

// The column headers of the winding sheet: a column is as wide as its
// figures or the longest word of its title, whichever is wider, and the
// title takes as many lines as that needs. All fifteen columns then fit
// beside the main window instead of scrolling.

#include <QHeaderView>

class WrappingHeader : public QHeaderView
{
public:
    explicit WrappingHeader(QWidget* parent);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
};
