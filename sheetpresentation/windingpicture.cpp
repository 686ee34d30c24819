#include "windingpicture.h"

#include "overloaded.h"
#include "sheettexts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

// Band colours, the primary's first; light enough for black names on them.
const std::array<QColor, 6> BandColours = {
    QColor(0xf4, 0xa5, 0x82), QColor(0x92, 0xc5, 0xde), QColor(0xa6, 0xdb, 0xa0),
    QColor(0xc2, 0xa5, 0xcf), QColor(0xfe, 0xe0, 0x90), QColor(0xab, 0xd9, 0xe9),
};
const QColor SteelColour(0x9a, 0x9a, 0x9a);
const QColor Bobbin(0xd8, 0xc0, 0x90);
const QColor Insulation(0x60, 0x60, 0x60);
const QColor MarginTape(0xe6, 0xda, 0xb4);
const QColor ScreenFoil(0xb8, 0x73, 0x33);

// What does not fit is tinted red. The red is mixed into each colour, not
// laid over it with alpha: a translucent fill makes a PostScript print path
// (Ghostscript in CUPS) turn the whole page into one picture.
QColor tinted(const QColor& colour)
{
    constexpr double Red = 110.0 / 255;
    return QColor::fromRgbF(float(colour.redF() * (1 - Red) + Red),
                            float(colour.greenF() * (1 - Red)), float(colour.blueF() * (1 - Red)));
}

// A band thinner than a line of the picture's type gets its name in smaller
// type, as long as that still reads: from 6 pt on paper, from 9 pixels on a
// screen. A thinner band goes unnamed.
constexpr double SmallestNamePoints = 6;
constexpr double SmallestNamePixels = 9;

// A name written along a band, whole if it fits, else its number alone.
void drawBandName(QPainter& painter, const QRectF& band, const WindingSheet& sheet, int index)
{
    const SheetWinding& winding = sheet.windings[std::size_t(index)];
    // The painter's font measures in its device's dots, on paper as on the screen.
    QFont font = painter.font();
    const double lineHeight = QFontMetricsF(font).height();
    if (band.width() < lineHeight) {
        const double pointsPerDot = 72.0 / painter.device()->logicalDpiY();
        const double points =
            font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * pointsPerDot;
        const double smaller = points * band.width() / lineHeight;
        if (smaller < std::max(SmallestNamePoints, SmallestNamePixels * pointsPerDot))
            return;
        font.setPointSizeF(smaller);
    }
    const QFontMetricsF metrics(font);
    QString name = BandName(sheet, index);
    if (metrics.horizontalAdvance(name) > band.height() - 4)
        name = winding.secondary == PrimaryWinding ? QStringLiteral("I")
                                                   : QString::number(winding.secondary + 1);
    painter.save();
    painter.setFont(font);
    painter.translate(band.center());
    painter.rotate(-90);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(-band.height() / 2, -band.width() / 2, band.height(), band.width()),
                     Qt::AlignCenter, name);
    painter.restore();
    // The halves of a primary are joined by their starts and ends: a dot at
    // the cheek each starts from, as a circuit diagram marks them.
    if (winding.form == PrimaryForm::Halves) {
        const double radius = std::min(band.width(), metrics.height()) / 5;
        painter.save();
        painter.setBrush(Qt::black);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(band.center().x(), band.top() + 2 * radius), radius, radius);
        painter.restore();
    }
}

// Millimetres of the drawing to the painter's coordinates, the drawing
// centred in `area` with its proportions kept.
class Scale
{
public:
    Scale(const QRectF& area, const QSizeF& drawing)
        : m_scale(std::min(area.width() / drawing.width(), area.height() / drawing.height())),
          m_origin(area.left() + (area.width() - drawing.width() * m_scale) / 2,
                   area.top() + (area.height() - drawing.height() * m_scale) / 2)
    {
    }

    // How many mm of the drawing `dots` of the painter's take.
    double mmOf(double dots) const { return dots / m_scale; }

    QRectF box(double x, double y, double w, double h) const
    {
        return {m_origin.x() + x * m_scale, m_origin.y() + y * m_scale, w * m_scale, h * m_scale};
    }

private:
    double m_scale;
    QPointF m_origin;
};

// Fills with a part's colour, or with it tinted red.
struct Filler
{
    QPainter& painter;
    bool tint;

    void operator()(const QRectF& part, const QColor& colour) const
    {
        painter.setBrush(tint ? tinted(colour) : colour);
        painter.drawRect(part);
    }
};

// A coil on a bobbin, as seen in the window: its wall along the leg at
// `leg` (mm from the drawing's left), growing to the right (`direction` 1)
// or to the left (−1), with its cheeks above and below; every winding laid
// as a band across the height between the cheeks. Returns where the
// windings end, mm from the leg.
double paintCoil(QPainter& painter, const Scale& scale, const Filler& fill,
                 const WindingSheet& sheet, double leg, double direction, double top, double height,
                 double cheekLength, bool named)
{
    const WindingSettings& settings = sheet.settings;
    const double bobbin = settings.bobbin;
    // A band `from` mm out from the leg, `width` mm wide, over the given height.
    const auto across = [&](double from, double width, double y, double h) {
        const double x = direction > 0 ? leg + from : leg - from - width;
        return scale.box(x, y, width, h);
    };
    fill(across(0, bobbin, top, height), Bobbin);
    fill(across(0, cheekLength, top, bobbin), Bobbin);
    fill(across(0, cheekLength, top + height - bobbin, bobbin), Bobbin);

    // Two sections side by side along the leg, the partition between them.
    const bool two = settings.sections == BobbinSections::Two;
    const double wallTop = top + bobbin;
    const double between = height - 2 * bobbin;
    const double partition = two ? settings.partition : 0;
    const double sectionHeight = std::max(0.0, two ? (between - partition) / 2 : between);
    if (two)
        fill(across(0, cheekLength, wallTop + sectionHeight, partition), Bobbin);
    const double margin = std::min(settings.marginTape, sectionHeight / 2);
    double end = bobbin;
    for (int i = 0; i < sheet.count; ++i) {
        const SheetWinding& winding = sheet.windings[i];
        if (winding.sharesLayers)
            continue; // in the band of the half before
        const double y = wallTop + (winding.section == 1 ? sectionHeight + partition : 0);
        double x = bobbin + winding.from;
        if (winding.fitsHeight && sectionHeight > 0) {
            // The margin tape at both cheeks, the layers between.
            if (margin > 0) {
                fill(across(x, winding.build, y, margin), MarginTape);
                fill(across(x, winding.build, y + sectionHeight - margin, margin), MarginTape);
            }
            const QRectF band = across(x, winding.build, y + margin, sectionHeight - 2 * margin);
            fill(band, BandColours[std::size_t(i) % BandColours.size()]);
            if (named)
                drawBandName(painter, band, sheet, i);
            painter.setPen(Qt::NoPen);
            x += winding.build;
        }
        // A screen lies between two equal layers of insulation; its foil,
        // a few hundredths of a mm, is drawn two dots wide at least.
        const double screen =
            winding.screenAfter > 0
                ? std::min(winding.insulationAfter, std::max(winding.screenAfter, scale.mmOf(2)))
                : 0;
        const double layer = (winding.insulationAfter - screen) / 2;
        if (screen > 0) {
            fill(across(x, layer, y, sectionHeight), Insulation);
            fill(across(x + layer, screen, y, sectionHeight), ScreenFoil);
            fill(across(x + layer + screen, layer, y, sectionHeight), Insulation);
        } else {
            fill(across(x, winding.insulationAfter, y, sectionHeight), Insulation);
        }
        end = std::max(end, x + winding.insulationAfter);
    }
    return end;
}

// What lies in `beyond` once more, tinted red, over what is painted already.
template <typename Parts>
void paintBeyond(QPainter& painter, const Parts& paintParts, const QPainterPath& beyond)
{
    painter.save();
    painter.setClipPath(beyond, Qt::IntersectClip);
    paintParts(true);
    painter.restore();
}

QPainterPath rectangles(std::initializer_list<QRectF> boxes)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill); // where they overlap, too
    for (const QRectF& box : boxes)
        path.addRect(box);
    return path;
}

void outline(QPainter& painter, const QRectF& steel, const QRectF& window)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(steel);
    painter.drawRect(window);
}

// E-I: half the centre leg on the left, the window (or the windings where
// they reach beyond it), the outer limb; the yokes above and below are a/2.
QSizeF eiSize(const WindingSheet& sheet, const EICore& core)
{
    const double limb = core.a / 2;
    const double inside = std::max(core.c, sheet.settings.bobbin + sheet.build);
    return {limb + inside + limb, limb + core.h + limb};
}

void paintEI(QPainter& painter, const QRectF& area, const WindingSheet& sheet, const EICore& core)
{
    const Scale scale(area, eiSize(sheet, core));
    const double limb = core.a / 2;
    const QRectF steel = scale.box(0, 0, limb + core.c + limb, limb + core.h + limb);
    const QRectF window = scale.box(limb, limb, core.c, core.h);
    const double cheekLength = std::max(0.0, core.c - sheet.settings.clearance);

    const auto paintParts = [&](bool tint) {
        const Filler fill{painter, tint};
        fill(steel, SteelColour);
        fill(window, Qt::white);
        return paintCoil(painter, scale, fill, sheet, limb, 1, limb, core.h, cheekLength, true);
    };
    const double end = limb + paintParts(false);

    // What lies beyond the room the window leaves it, once more in red.
    const double room = limb + sheet.settings.bobbin + sheet.space;
    if (end > room)
        paintBeyond(painter, paintParts, rectangles({scale.box(room, limb, end - room, core.h)}));
    outline(painter, steel, window);
}

// U: the one window between the two legs, a wide, and the yokes, a high;
// each leg's coil grows from its leg toward the middle.
QSizeF uSize(const UCore& core)
{
    return {core.a + core.c + core.a, core.a + core.h + core.a};
}

void paintU(QPainter& painter, const QRectF& area, const WindingSheet& sheet, const UCore& core)
{
    const Scale scale(area, uSize(core));
    const QRectF steel = scale.box(0, 0, core.a + core.c + core.a, core.a + core.h + core.a);
    const QRectF window = scale.box(core.a, core.a, core.c, core.h);
    // Each coil has half the window, less half the clearance between them.
    const double half = std::max(0.0, (core.c - sheet.settings.clearance) / 2);
    const double room = sheet.settings.bobbin + sheet.space;

    const auto paintParts = [&](bool tint) {
        const Filler fill{painter, tint};
        fill(steel, SteelColour);
        fill(window, Qt::white);
        painter.save();
        painter.setClipRect(window, Qt::IntersectClip);
        paintCoil(painter, scale, fill, sheet, core.a, 1, core.a, core.h, half, true);
        const double end = paintCoil(painter, scale, fill, sheet, core.a + core.c, -1, core.a,
                                     core.h, half, false);
        painter.restore();
        return end;
    };
    const double end = paintParts(false);
    // Beyond each coil's room, on both legs.
    if (end > room)
        paintBeyond(painter, paintParts,
                    rectangles({scale.box(core.a + room, core.a, end - room, core.h),
                                scale.box(core.a + core.c - end, core.a, end - room, core.h)}));
    outline(painter, steel, window);
}

// A toroid cut along its axis, one half: the axis on the left, the hole,
// the ring's section (D − d)/2 wide and H high, and every winding as a band
// round the section, the first innermost; the hole left for the shuttle is
// marked, and what the windings take of it beyond their room is red.
QSizeF toroidSize(const WindingSheet& sheet, const RingCore& core)
{
    const double wound = sheet.settings.bobbin + sheet.build;
    return {core.outer / 2 + wound, core.height + 2 * wound};
}

// The toroid's section with its windings round it, in the scale's mm: the
// axis at x = 0, the ring's inner face at `inner`.
class RingDrawing
{
public:
    RingDrawing(QPainter& painter, const Scale& scale, const WindingSheet& sheet,
                const RingCore& core, const QSizeF& size)
        : m_painter(painter), m_scale(scale), m_sheet(sheet), m_core(core), m_size(size),
          m_inner(core.inner / 2), m_ring((core.outer - core.inner) / 2),
          m_top(sheet.settings.bobbin + sheet.build)
    {
    }

    double inner() const { return m_inner; }

    // Everything but the outline, tinted red or not; returns where the
    // windings end, mm from the ring's inner face.
    double paintParts(bool tint) const
    {
        const auto fill = [&](const QPainterPath& path, const QColor& colour) {
            m_painter.setBrush(tint ? tinted(colour) : colour);
            m_painter.drawPath(path);
        };
        const WindingSettings& settings = m_sheet.settings;
        m_painter.setBrush(Qt::white);
        m_painter.drawRect(m_scale.box(0, 0, m_size.width(), m_size.height()));
        QPainterPath section;
        section.addRect(m_scale.box(m_inner, m_top, m_ring, m_core.height));
        fill(section, SteelColour);
        fill(around(0, settings.bobbin), Bobbin);
        double end = settings.bobbin;
        for (int i = 0; i < m_sheet.count; ++i) {
            const SheetWinding& winding = m_sheet.windings[i];
            if (winding.sharesLayers)
                continue; // in the band of the half before
            double from = settings.bobbin + winding.from;
            if (winding.fitsHeight) {
                fill(around(from, winding.build), BandColours[std::size_t(i) % BandColours.size()]);
                if (!tint) {
                    const double x = m_inner + m_ring + from;
                    drawBandName(
                        m_painter,
                        m_scale.box(x, m_top - from, winding.build, m_core.height + 2 * from),
                        m_sheet, i);
                    m_painter.setPen(Qt::NoPen);
                }
                from += winding.build;
            }
            const double screen = winding.screenAfter > 0
                                      ? std::min(winding.insulationAfter,
                                                 std::max(winding.screenAfter, m_scale.mmOf(2)))
                                      : 0;
            const double layer = (winding.insulationAfter - screen) / 2;
            if (screen > 0) {
                fill(around(from, layer), Insulation);
                fill(around(from + layer, screen), ScreenFoil);
                fill(around(from + layer + screen, layer), Insulation);
            } else {
                fill(around(from, winding.insulationAfter), Insulation);
            }
            end = std::max(end, from + winding.insulationAfter);
        }
        return end;
    }

    // The outline of the section, the axis and the edge of the shuttle's
    // hole, and the hole left inside the windings named along the axis.
    void paintMarks(double end) const
    {
        const double shuttle = m_sheet.settings.hole / 2;
        m_painter.setBrush(Qt::NoBrush);
        m_painter.setPen(QPen(Qt::black, 1));
        m_painter.drawRect(m_scale.box(m_inner, m_top, m_ring, m_core.height));
        m_painter.setPen(QPen(Qt::black, 1, Qt::DashDotLine));
        const QRectF axis = m_scale.box(0, 0, 0, m_size.height());
        m_painter.drawLine(axis.topLeft(), axis.bottomLeft());
        m_painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        const QRectF edge = m_scale.box(shuttle, 0, 0, m_size.height());
        m_painter.drawLine(edge.topLeft(), edge.bottomLeft());

        const double left = m_inner - end;
        const QRectF hole = m_scale.box(0, 0, std::max(0.0, left), m_size.height());
        if (hole.width() < QFontMetricsF(m_painter.font()).height())
            return;
        // The locale's separator, as the sheet's other figures show it.
        const QString text = QCoreApplication::translate("WindingPicture", "отверстие Ø %1 мм")
                                 .arg(QLocale().toString(2 * left, 'f', 1));
        m_painter.save();
        m_painter.setPen(Qt::black);
        m_painter.translate(hole.center());
        m_painter.rotate(-90);
        m_painter.drawText(
            QRectF(-hole.height() / 2, -hole.width() / 2, hole.height(), hole.width()),
            Qt::AlignCenter, text);
        m_painter.restore();
    }

private:
    // A layer `from` mm round the section, `width` mm thick: four sides.
    QPainterPath around(double from, double width) const
    {
        QPainterPath path;
        path.addRect(m_scale.box(m_inner - from - width, m_top - from - width,
                                 m_ring + 2 * (from + width), m_core.height + 2 * (from + width)));
        path.addRect(
            m_scale.box(m_inner - from, m_top - from, m_ring + 2 * from, m_core.height + 2 * from));
        return path;
    }

    QPainter& m_painter;
    const Scale& m_scale;
    const WindingSheet& m_sheet;
    const RingCore& m_core;
    QSizeF m_size;
    double m_inner; // the ring's inner face from the axis
    double m_ring;  // the width of its section
    double m_top;   // the ring's top from the drawing's
};

void paintToroid(QPainter& painter, const QRectF& area, const WindingSheet& sheet,
                 const RingCore& core)
{
    const QSizeF size = toroidSize(sheet, core);
    const Scale scale(area, size);
    // Windings beyond the axis, which no hole leaves room for, stay on their side of it.
    painter.setClipRect(scale.box(0, 0, size.width(), size.height()), Qt::IntersectClip);
    const RingDrawing drawing(painter, scale, sheet, core, size);
    const double end = drawing.paintParts(false);
    // The room ends where the shuttle's hole begins.
    const double shuttle = sheet.settings.hole / 2;
    const double left = drawing.inner() - end;
    if (left < shuttle)
        paintBeyond(
            painter, [&](bool tint) { return drawing.paintParts(tint); },
            rectangles({scale.box(left, 0, shuttle - left, size.height())}));
    drawing.paintMarks(end);
}

} // namespace

// A core with no window, no leg or no ring to draw gives nothing.
QSizeF WindingWindowSize(const WindingSheet& sheet)
{
    return std::visit(
        Overloaded{
            [&](const EICore& ei) {
                return ei.a > 0 && ei.c > 0 && ei.h > 0 ? eiSize(sheet, ei) : QSizeF();
            },
            [](const UCore& u) { return u.a > 0 && u.c > 0 && u.h > 0 ? uSize(u) : QSizeF(); },
            [&](const RingCore& ring) {
                return ring.outer > ring.inner && ring.inner > 0 && ring.height > 0
                           ? toroidSize(sheet, ring)
                           : QSizeF();
            },
        },
        sheet.core);
}

void PaintWindingWindow(QPainter& painter, const QRectF& area, const WindingSheet& sheet)
{
    if (WindingWindowSize(sheet).isEmpty() || area.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    std::visit(Overloaded{
                   [&](const EICore& ei) { paintEI(painter, area, sheet, ei); },
                   [&](const UCore& u) { paintU(painter, area, sheet, u); },
                   [&](const RingCore& ring) { paintToroid(painter, area, sheet, ring); },
               },
               sheet.core);
    painter.restore();
}
