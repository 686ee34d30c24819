#include "windingpicture.h"

#include "decimalseparator.h"
#include "numbertext.h"
#include "windingtablemodel.h"

#include <QCoreApplication>
#include <QEvent>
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
void drawBandName(QPainter& painter, const QRectF& band, const SheetWinding& winding)
{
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
    QString name = WindingTableModel::windingName(winding);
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

    const double wallTop = top + bobbin;
    const double woundHeight = height - 2 * bobbin;
    double x = bobbin;
    for (int i = 0; i < sheet.count; ++i) {
        const SheetWinding& winding = sheet.windings[i];
        if (winding.fitsHeight && woundHeight > 0) {
            const QRectF band = across(x, winding.build, wallTop, woundHeight);
            fill(band, BandColours[std::size_t(i) % BandColours.size()]);
            if (named)
                drawBandName(painter, band, winding);
            painter.setPen(Qt::NoPen);
            x += winding.build;
        }
        fill(across(x, settings.insulation, wallTop, std::max(0.0, woundHeight)), Insulation);
        x += settings.insulation;
    }
    return x;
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
QSizeF eiSize(const WindingSheet& sheet)
{
    const CoreGeometry& core = sheet.core;
    const double limb = core.a / 2;
    const double inside = std::max(core.c, sheet.settings.bobbin + sheet.build);
    return {limb + inside + limb, limb + core.h + limb};
}

void paintEI(QPainter& painter, const QRectF& area, const WindingSheet& sheet)
{
    const CoreGeometry& core = sheet.core;
    const Scale scale(area, eiSize(sheet));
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
QSizeF uSize(const WindingSheet& sheet)
{
    const CoreGeometry& core = sheet.core;
    return {core.a + core.c + core.a, core.a + core.h + core.a};
}

void paintU(QPainter& painter, const QRectF& area, const WindingSheet& sheet)
{
    const CoreGeometry& core = sheet.core;
    const Scale scale(area, uSize(sheet));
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
QSizeF toroidSize(const WindingSheet& sheet)
{
    const CoreGeometry& core = sheet.core;
    const double wound = sheet.settings.bobbin + sheet.build;
    return {core.outer / 2 + wound, core.height + 2 * wound};
}

void paintToroid(QPainter& painter, const QRectF& area, const WindingSheet& sheet)
{
    const CoreGeometry& core = sheet.core;
    const WindingSettings& settings = sheet.settings;
    const QSizeF size = toroidSize(sheet);
    const Scale scale(area, size);
    const double wound = settings.bobbin + sheet.build;
    const double inner = core.inner / 2; // the ring's inner face from the axis
    const double ring = (core.outer - core.inner) / 2;
    const double top = wound; // the ring's top from the drawing's
    // Windings beyond the axis, which no hole leaves room for, stay on their side of it.
    painter.setClipRect(scale.box(0, 0, size.width(), size.height()), Qt::IntersectClip);

    // A layer `from` mm round the section, `width` mm thick: four sides.
    const auto around = [&](double from, double width, QPainterPath& path) {
        const QRectF outer = scale.box(inner - from - width, top - from - width,
                                       ring + 2 * (from + width), core.height + 2 * (from + width));
        const QRectF within =
            scale.box(inner - from, top - from, ring + 2 * from, core.height + 2 * from);
        path.addRect(outer);
        path.addRect(within);
    };
    const auto paintParts = [&](bool tint) {
        const auto fill = [&](const QPainterPath& path, const QColor& colour) {
            painter.setBrush(tint ? tinted(colour) : colour);
            painter.drawPath(path);
        };
        painter.setBrush(Qt::white);
        painter.drawRect(scale.box(0, 0, size.width(), size.height()));
        QPainterPath section;
        section.addRect(scale.box(inner, top, ring, core.height));
        fill(section, SteelColour);
        QPainterPath wrapping;
        around(0, settings.bobbin, wrapping);
        fill(wrapping, Bobbin);
        double from = settings.bobbin;
        for (int i = 0; i < sheet.count; ++i) {
            const SheetWinding& winding = sheet.windings[i];
            if (winding.fitsHeight) {
                QPainterPath band;
                around(from, winding.build, band);
                fill(band, BandColours[std::size_t(i) % BandColours.size()]);
                if (!tint) {
                    const double x = inner + ring + from;
                    drawBandName(painter,
                                 scale.box(x, top - from, winding.build, core.height + 2 * from),
                                 winding);
                    painter.setPen(Qt::NoPen);
                }
                from += winding.build;
            }
            QPainterPath layer;
            around(from, settings.insulation, layer);
            fill(layer, Insulation);
            from += settings.insulation;
        }
        return from;
    };
    const double end = paintParts(false);
    // The room ends where the shuttle's hole begins.
    const double shuttle = settings.hole / 2;
    if (inner - end < shuttle)
        paintBeyond(
            painter, paintParts,
            rectangles({scale.box(inner - end, 0, shuttle - (inner - end), size.height())}));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(scale.box(inner, top, ring, core.height));
    // The axis, and the edge of the hole the shuttle needs.
    painter.setPen(QPen(Qt::black, 1, Qt::DashDotLine));
    painter.drawLine(scale.box(0, 0, 0, size.height()).topLeft(),
                     scale.box(0, 0, 0, size.height()).bottomLeft());
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    const QRectF edge = scale.box(shuttle, 0, 0, size.height());
    painter.drawLine(edge.topLeft(), edge.bottomLeft());
    // The hole left inside the windings, named along the axis where it reads.
    const double left = inner - end;
    const QRectF hole = scale.box(0, 0, std::max(0.0, left), size.height());
    if (hole.width() >= QFontMetricsF(painter.font()).height()) {
        const QString text =
            QCoreApplication::translate("WindingPicture", "отверстие Ø %1 мм")
                .arg(QString::fromStdString(FixedText(2 * left, 1, LocaleDecimalSeparator())));
        painter.save();
        painter.setPen(Qt::black);
        painter.translate(hole.center());
        painter.rotate(-90);
        painter.drawText(QRectF(-hole.height() / 2, -hole.width() / 2, hole.height(), hole.width()),
                         Qt::AlignCenter, text);
        painter.restore();
    }
}

bool drawable(const WindingSheet& sheet)
{
    const CoreGeometry& core = sheet.core;
    if (core.type == CoreType::Toroid)
        return core.outer > core.inner && core.inner > 0 && core.height > 0;
    return core.a > 0 && core.c > 0 && core.h > 0;
}

} // namespace

QSizeF WindingWindowSize(const WindingSheet& sheet)
{
    if (!drawable(sheet))
        return {};
    switch (sheet.core.type) {
    case CoreType::EI:
        return eiSize(sheet);
    case CoreType::U:
        return uSize(sheet);
    case CoreType::Toroid:
        return toroidSize(sheet);
    }
    return {};
}

void PaintWindingWindow(QPainter& painter, const QRectF& area, const WindingSheet& sheet)
{
    if (!drawable(sheet) || area.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    switch (sheet.core.type) {
    case CoreType::EI:
        paintEI(painter, area, sheet);
        break;
    case CoreType::U:
        paintU(painter, area, sheet);
        break;
    case CoreType::Toroid:
        paintToroid(painter, area, sheet);
        break;
    }
    painter.restore();
}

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
    PaintWindingWindow(painter, QRectF(rect()).adjusted(6, 6, -6, -6), m_sheet);
}
