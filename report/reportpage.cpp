#include "reportpage.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace {

constexpr double MmPerInch = 25.4;
constexpr double CellPadding = 1.0; // mm each side of a table cell's text
// A table wider than the page takes a smaller font, down to this.
constexpr double SmallestTablePoints = 5.5;
constexpr double PictureGap = 6; // mm between a picture and what stands beside it

QFont reportFont(double points, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Where the lines, tables and pictures go is worked out at one resolution,
// whatever the device: a printer's finer dots round a font's line otherwise
// a little differently, and its pages would drift from the PDF's down the page.
constexpr int MeasureDpi = 600;

const QImage& measureDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        const int dotsPerMetre = qRound(MeasureDpi / MmPerInch * 1000);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

double measuredMm(double dots)
{
    return dots * MmPerInch / MeasureDpi;
}

double measureDots(double mm)
{
    return mm * MeasureDpi / MmPerInch;
}

// The height of `text` wrapped in a box `widthMm` wide, mm.
double wrappedHeight(const QFont& font, double widthMm, const QString& text, int flags)
{
    return measuredMm(
        QFontMetricsF(font, &measureDevice())
            .boundingRect(QRectF(0, 0, measureDots(widthMm), measureDots(1000)), flags, text)
            .height());
}

} // namespace

ReportPage::ReportPage(QPainter& painter, QPagedPaintDevice& device)
    : m_painter(painter), m_device(device), m_body(reportFont(9))
{
}

double ReportPage::dots(double mm) const
{
    return mm * m_device.logicalDpiY() / MmPerInch;
}

double ReportPage::millimetres(double dots) const
{
    return dots * MmPerInch / m_device.logicalDpiY();
}

double ReportPage::width() const
{
    return millimetres(m_device.width()) - m_left;
}

void ReportPage::room(double heightMm)
{
    const double height = millimetres(m_device.height());
    if (!m_measuring && m_top > 0 && m_top + heightMm > height) {
        m_device.newPage();
        m_top = 0;
        m_left = 0; // no picture stands on the new page
    }
}

double ReportPage::lineHeight(const QFont& font) const
{
    return measuredMm(QFontMetricsF(font, &measureDevice()).lineSpacing());
}

double ReportPage::textWidth(const QFont& font, const QString& text) const
{
    return measuredMm(QFontMetricsF(font, &measureDevice()).horizontalAdvance(text));
}

void ReportPage::title(const QString& text)
{
    const QFont font = reportFont(15, true);
    room(lineHeight(font));
    if (!m_measuring) {
        m_painter.setFont(font);
        m_painter.setPen(Qt::black);
        m_painter.drawText(QRectF(dots(m_left), dots(m_top), dots(width()), dots(lineHeight(font))),
                           Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    m_top += lineHeight(font) + 1;
}

void ReportPage::heading(const QString& text)
{
    const QFont font = reportFont(11, true);
    // A heading stays with at least two lines of what follows it.
    room(lineHeight(font) + 2 + 2 * lineHeight(m_body));
    m_top += 2;
    if (!m_measuring) {
        m_painter.setFont(font);
        m_painter.setPen(Qt::black);
        m_painter.drawText(QRectF(dots(m_left), dots(m_top), dots(width()), dots(lineHeight(font))),
                           Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    m_top += lineHeight(font) + 0.5;
}

void ReportPage::line(const QString& text, const QColor& colour)
{
    const double heightMm = wrappedHeight(m_body, width(), text, Qt::TextWordWrap);
    room(heightMm);
    if (!m_measuring) {
        m_painter.setFont(m_body);
        m_painter.setPen(colour);
        m_painter.drawText(QRectF(dots(m_left), dots(m_top), dots(width()), dots(heightMm)),
                           Qt::TextWordWrap, text);
    }
    m_top += heightMm;
}

void ReportPage::table(const QStringList& headers, const QList<QStringList>& rows)
{
    const int columns = int(headers.size());
    // The largest font from the body's size down at which every column fits
    // its widest cell, and the headers their longest word.
    QFont font = m_body;
    QList<double> widths;
    QList<double> words; // the longest word of each column: no narrower than it
    double total = 0;
    for (double points = m_body.pointSizeF();; points -= 0.5) {
        font = reportFont(points);
        widths.clear();
        words.clear();
        total = 0;
        for (int column = 0; column < columns; ++column) {
            double widest = 0;
            double word = 0;
            for (const QString& part : headers[column].split(u' '))
                word = std::max(word, textWidth(reportFont(points, true), part));
            for (const QStringList& row : rows) {
                widest = std::max(widest, textWidth(font, row.value(column)));
                for (const QString& part : row.value(column).split(u' '))
                    word = std::max(word, textWidth(font, part));
            }
            widths << std::max(widest, word) + 2 * CellPadding;
            words << word + 2 * CellPadding;
            total += widths.last();
        }
        if (total <= width() || points - 0.5 < SmallestTablePoints)
            break;
    }
    if (total > width()) {
        // Even the smallest type is too wide: the columns give up what their
        // words allow, alike, and their cells wrap. The table never leaves
        // the page.
        double slack = 0;
        for (int column = 0; column < columns; ++column)
            slack += widths[column] - words[column];
        const double share = slack > 0 ? std::min(1.0, (total - width()) / slack) : 0;
        total = 0;
        for (int column = 0; column < columns; ++column) {
            widths[column] -= share * (widths[column] - words[column]);
            total += widths[column];
        }
        if (total > width())
            for (double& w : widths)
                w *= width() / total;
    } else {
        // What is left over widens the columns alike.
        const double spare = (width() - total) / columns;
        for (double& w : widths)
            w += spare;
    }

    QFont headerFont = font;
    headerFont.setBold(true);
    double headerHeight = 0;
    for (int column = 0; column < columns; ++column)
        headerHeight = std::max(
            headerHeight, wrappedHeight(headerFont, widths[column] - 2 * CellPadding,
                                        headers[column], Qt::TextWordWrap | Qt::AlignHCenter));
    headerHeight += 2 * CellPadding;
    // A row is as high as its most wrapped cell.
    QList<double> rowHeights;
    double rowsHeight = 0;
    for (const QStringList& row : rows) {
        double height = lineHeight(font);
        for (int column = 0; column < columns; ++column)
            height = std::max(height, wrappedHeight(font, widths[column] - 2 * CellPadding,
                                                    row.value(column), Qt::TextWordWrap));
        rowHeights << height + CellPadding;
        rowsHeight += rowHeights.last();
    }
    room(headerHeight + rowsHeight);
    if (m_measuring) {
        m_top += headerHeight + rowsHeight + 1;
        return;
    }

    const auto cellBox = [&](int column, double top, double height) {
        double left = m_left;
        for (int i = 0; i < column; ++i)
            left += widths[i];
        return QRectF(dots(left), dots(top), dots(widths[column]), dots(height));
    };
    m_painter.setFont(headerFont);
    m_painter.setPen(QPen(Qt::black, dots(0.2)));
    for (int column = 0; column < columns; ++column) {
        const QRectF box = cellBox(column, m_top, headerHeight);
        m_painter.fillRect(box, QColor(0xee, 0xee, 0xee));
        m_painter.drawRect(box);
        m_painter.drawText(box.adjusted(dots(CellPadding), dots(CellPadding), -dots(CellPadding),
                                        -dots(CellPadding)),
                           Qt::TextWordWrap | Qt::AlignCenter, headers[column]);
    }
    m_top += headerHeight;
    m_painter.setFont(font);
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QStringList& row = rows[r];
        for (int column = 0; column < columns; ++column) {
            const QRectF box = cellBox(column, m_top, rowHeights[r]);
            m_painter.drawRect(box);
            const Qt::Alignment align =
                Qt::AlignVCenter | (column == 0 ? Qt::AlignLeft : Qt::AlignRight);
            m_painter.drawText(box.adjusted(dots(CellPadding), 0, -dots(CellPadding), 0),
                               align | Qt::TextWordWrap, row.value(column));
        }
        m_top += rowHeights[r];
    }
    m_top += 1;
}

void ReportPage::picture(double widthMm, double heightMm,
                         const std::function<void(QPainter&, const QRectF&)>& paint,
                         const std::function<void()>& beside)
{
    room(heightMm);
    if (!m_measuring) {
        m_painter.save();
        paint(m_painter, QRectF(dots(m_left), dots(m_top), dots(widthMm), dots(heightMm)));
        m_painter.restore();
    }
    const double bottom = m_top + heightMm;
    if (beside) {
        m_left = widthMm + PictureGap;
        beside();
    }
    // A new page on the way leaves the picture behind.
    const bool samePage = m_left > 0 || !beside;
    m_left = 0;
    if (samePage)
        m_top = std::max(m_top, bottom);
}

void ReportPage::gap(double mm)
{
    m_top += mm;
}

void ReportPage::keepTogether(const std::function<void()>& body)
{
    if (m_measuring) {
        body();
        return;
    }
    const double top = m_top;
    const double left = m_left;
    m_measuring = true;
    m_top = 0;
    body();
    const double height = m_top;
    m_measuring = false;
    m_top = top;
    m_left = left;
    if (height <= millimetres(m_device.height()))
        room(height);
    body();
}
