#pragma once

// Laying out the report from the top of a page down: lines of text, tables
// and a picture, each kept whole on a page, a new page where one is full.
// Sizes are in mm; the painter works in the device's dots.

#include <QColor>
#include <QFont>
#include <QList>
#include <QStringList>
#include <functional>

class QPagedPaintDevice;
class QPainter;
class QRectF;

class ReportPage
{
public:
    ReportPage(QPainter& painter, QPagedPaintDevice& device);

    // The width of the page inside its margins, mm, or of the room beside a
    // picture while something is laid out there.
    double width() const;

    void title(const QString& text);
    void heading(const QString& text);
    void line(const QString& text, const QColor& colour = Qt::black);
    // A table whose first column is text and the others numbers, right-aligned.
    void table(const QStringList& headers, const QList<QStringList>& rows);
    // A picture `widthMm` × `heightMm` drawn by `paint` into the rectangle it
    // gets. What `beside` lays out goes into the room to its right, from its
    // top, and onto the next page at full width where that page is full;
    // then the report goes on below both.
    void picture(double widthMm, double heightMm,
                 const std::function<void(QPainter&, const QRectF&)>& paint,
                 const std::function<void()>& beside = {});
    void gap(double mm);
    // Lays out what `body` lays out on one page: on a new one where it would
    // not fit on this, unless it is longer than a page.
    void keepTogether(const std::function<void()>& body);

private:
    double dots(double mm) const;
    double millimetres(double dots) const;
    // Starts a new page unless `heightMm` more fit on this one.
    void room(double heightMm);
    double lineHeight(const QFont& font) const;                     // mm
    double textWidth(const QFont& font, const QString& text) const; // mm

    QPainter& m_painter;
    QPagedPaintDevice& m_device;
    double m_top = 0;         // mm from the top of the page's inside
    double m_left = 0;        // mm from its left: beside a picture
    bool m_measuring = false; // laying out only to learn the height
    QFont m_body;
};
