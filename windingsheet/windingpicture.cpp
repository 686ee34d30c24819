#include "windingpicture.h"

#include "windingtablemodel.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>

namespace {

// Band colours, the primary's first; light enough for black names on them.
const std::array<QColor, 6> BandColours = {
    QColor(0xf4, 0xa5, 0x82), QColor(0x92, 0xc5, 0xde), QColor(0xa6, 0xdb, 0xa0),
    QColor(0xc2, 0xa5, 0xcf), QColor(0xfe, 0xe0, 0x90), QColor(0xab, 0xd9, 0xe9),
};
const QColor Steel(0x9a, 0x9a, 0x9a);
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

} // namespace

void PaintWindingWindow(QPainter& painter, const QRectF& area, const WindingSheet& sheet)
{
    const CoreGeometry& core = sheet.core;
    if (!(core.a > 0 && core.c > 0 && core.h > 0) || area.isEmpty())
        return;
    // In mm: half the centre leg, the window (or the windings where they
    // reach beyond it), the outer limb; the yokes above and below are a/2.
    const WindingSettings& settings = sheet.settings;
    const double limb = core.a / 2;
    const double bobbin = settings.bobbin;
    const double reach = bobbin + sheet.build;
    const double inside = std::max(core.c, reach);
    const double width = limb + inside + limb;
    const double height = limb + core.h + limb;
    const double scale = std::min(area.width() / width, area.height() / height);
    const QPointF origin(area.left() + (area.width() - width * scale) / 2,
                         area.top() + (area.height() - height * scale) / 2);
    const auto box = [&](double x, double y, double w, double h) {
        return QRectF(origin.x() + x * scale, origin.y() + y * scale, w * scale, h * scale);
    };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    const QRectF steel = box(0, 0, limb + core.c + limb, height);
    const QRectF window = box(limb, limb, core.c, core.h);
    const double wallTop = limb + bobbin;
    const double woundHeight = core.h - 2 * bobbin;
    const double cheekLength = std::max(0.0, core.c - settings.clearance);

    // Every part, in its own colour or tinted; where the windings end, mm.
    const auto paintParts = [&](bool tint) {
        const auto fill = [&](const QRectF& part, const QColor& colour) {
            painter.setBrush(tint ? tinted(colour) : colour);
            painter.drawRect(part);
        };
        fill(steel, Steel);
        fill(window, Qt::white);
        // The bobbin: its wall along the leg and its cheeks above and below.
        fill(box(limb, limb, bobbin, core.h), Bobbin);
        fill(box(limb, limb, cheekLength, bobbin), Bobbin);
        fill(box(limb, limb + core.h - bobbin, cheekLength, bobbin), Bobbin);

        double x = limb + bobbin;
        for (int i = 0; i < sheet.count; ++i) {
            const SheetWinding& winding = sheet.windings[i];
            if (winding.fitsHeight && woundHeight > 0) {
                const QRectF band = box(x, wallTop, winding.build, woundHeight);
                fill(band, BandColours[std::size_t(i) % BandColours.size()]);
                drawBandName(painter, band, winding);
                painter.setPen(Qt::NoPen);
                x += winding.build;
            }
            fill(box(x, wallTop, settings.insulation, std::max(0.0, woundHeight)), Insulation);
            x += settings.insulation;
        }
        return x;
    };
    const double end = paintParts(false);

    // What lies beyond the room the window leaves it, once more in red.
    const double room = limb + bobbin + sheet.space;
    if (end > room) {
        painter.save();
        painter.setClipRect(box(room, limb, end - room, core.h), Qt::IntersectClip);
        paintParts(true);
        painter.restore();
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(steel);
    painter.drawRect(window);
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
