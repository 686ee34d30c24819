// The picture of the windings on each type of core, painted as the sheet
// and the report paint it: to the core's proportions, and red where the
// windings do not fit, on every side where they do not.

#include "buildwindingsheet.h"
#include "windingpicture.h"
#include "workedfigures.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

Design MakeDesign(Core core, double U, double I)
{
    Design design;
    design.core = core;
    design.Sc = CoreSc(core);
    design.So = CoreSo(core);
    design.secondaries[0] = {U, I};
    return design;
}

// The picture's red: every colour with red mixed in, and not the primary's
// own salmon, which is reddish itself.
bool red(QRgb pixel)
{
    const QColor primary(0xf4, 0xa5, 0x82);
    const bool salmon = std::abs(qRed(pixel) - primary.red()) < 12 &&
                        std::abs(qGreen(pixel) - primary.green()) < 12 &&
                        std::abs(qBlue(pixel) - primary.blue()) < 12;
    return !salmon && qRed(pixel) - qGreen(pixel) > 60 && qRed(pixel) - qBlue(pixel) > 60;
}

// Pixels red together with their four neighbours: a red area, not the edge
// of a name's letters on a reddish band.
int redCount(const QImage& image)
{
    int count = 0;
    for (int y = 1; y + 1 < image.height(); ++y)
        for (int x = 1; x + 1 < image.width(); ++x)
            count += red(image.pixel(x, y)) && red(image.pixel(x - 1, y)) &&
                     red(image.pixel(x + 1, y)) && red(image.pixel(x, y - 1)) &&
                     red(image.pixel(x, y + 1));
    return count;
}

constexpr double PixelsPerMm = 8;

} // namespace

Q_DECLARE_METATYPE(Design)
Q_DECLARE_METATYPE(QList<QPointF>)

class TstWindingPicture : public QObject
{
    Q_OBJECT

private slots:
    void proportions_data();
    void proportions();
    void overflowInRed_data();
    void overflowInRed();
};

void TstWindingPicture::proportions_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<QSizeF>("size"); // mm

    // E-I: a/2 + c + a/2 by a/2 + h + a/2, the windings within the window.
    QTest::newRow("E-I") << MakeDesign(EICore{"Ш20", 20, 40, 10, 30}, 12, 1.01)
                         << QSizeF(30, 50);
    // U: a + c + a by a + h + a.
    QTest::newRow("U") << MakeDesign(UCore(16, 32, 25, 50), 12, 1.01) << QSizeF(57, 82);
    // Toroid: from the axis to D/2 and the windings, 1 + 2.0885 mm thick
    // (tst_coretypes), by H and the windings above and below.
    QTest::newRow("toroid") << MakeDesign(Toroid(80, 40, 30), 12, 1.01)
                            << QSizeF(40 + 3.0885, 30 + 2 * 3.0885);
}

void TstWindingPicture::proportions()
{
    QFETCH(Design, design);
    QFETCH(QSizeF, size);
    const WindingSheet sheet = BuildWindingSheet(design, 0.0633545454545);
    const QSizeF drawn = WindingWindowSize(sheet);
    QVERIFY2(std::abs(drawn.width() - size.width()) < 1e-9,
             qPrintable(QString::number(drawn.width())));
    QVERIFY2(std::abs(drawn.height() - size.height()) < 1e-9,
             qPrintable(QString::number(drawn.height())));
}

void TstWindingPicture::overflowInRed_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<QList<QPointF>>("red");   // mm from the picture's top left
    QTest::addColumn<QList<QPointF>>("plain"); // the same, not red

    // 12 V × 1.01 A fits every core below: no red anywhere.
    QTest::newRow("E-I that fits") << MakeDesign(EICore{"Ш20", 20, 40, 10, 30}, 12, 1.01)
                                   << QList<QPointF>{} << QList<QPointF>{};
    QTest::newRow("U that fits") << MakeDesign(UCore(16, 32, 25, 50), 12, 1.01) << QList<QPointF>{}
                                 << QList<QPointF>{};
    QTest::newRow("toroid that fits")
        << MakeDesign(Toroid(80, 40, 30), 12, 1.01) << QList<QPointF>{} << QList<QPointF>{};
    // 12 V × 8 A build 31.19 mm on Ш20's 8.5: the room ends 10 + 1 + 8.5 mm
    // from the left; the primary by the leg is as it is.
    QTest::newRow("E-I overflowing")
        << MakeDesign(EICore{"Ш20", 20, 40, 10, 30}, 12, 8)
        << QList<QPointF>{{25, 25}, {40, 25}} << QList<QPointF>{{12, 25}, {5, 25}};
    // On ПЛ16×32×12×40 each coil builds 17.18 mm against its 4.75: each
    // coil's red begins 1 + 4.75 mm from its leg (at 21.75 and 22.25 mm), so
    // the whole window is red, the middle where both overflow too; the legs
    // are steel.
    QTest::newRow("U overflowing")
        << MakeDesign(UCore(16, 32, 12, 40), 12, 8) << QList<QPointF>{{22, 36}, {17, 36}, {27, 36}}
        << QList<QPointF>{{8, 36}, {36, 36}};
    // On ОЛ80×40×30 12 V × 8 A build 17 mm of the hole's 20 − 1 − 4: the
    // windings come to 2 mm from the axis, the shuttle needs 4.
    QTest::newRow("toroid overflowing")
        << MakeDesign(Toroid(80, 40, 30), 12, 8) << QList<QPointF>{{3, 33}}
        << QList<QPointF>{{10, 33}, {30, 33}};
}

void TstWindingPicture::overflowInRed()
{
    QFETCH(Design, design);
    QFETCH(QList<QPointF>, red);
    QFETCH(QList<QPointF>, plain);
    const WindingSheet sheet = BuildWindingSheet(design, PrimaryCurrent(design));
    QCOMPARE(sheet.fits, red.isEmpty());

    const QSizeF drawn = WindingWindowSize(sheet);
    QImage image((drawn * PixelsPerMm).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PaintWindingWindow(painter, QRectF(image.rect()), sheet);
    }
    if (red.isEmpty())
        QCOMPARE(redCount(image), 0);
    const auto pixel = [&image](const QPointF& mm) {
        return image.pixel((mm * PixelsPerMm).toPoint());
    };
    for (const QPointF& mm : red)
        QVERIFY2(::red(pixel(mm)), qPrintable(QStringLiteral("%1, %2 mm").arg(mm.x()).arg(mm.y())));
    for (const QPointF& mm : plain)
        QVERIFY2(!::red(pixel(mm)),
                 qPrintable(QStringLiteral("%1, %2 mm").arg(mm.x()).arg(mm.y())));
}

QTEST_MAIN(TstWindingPicture)
#include "tst_windingpicture.moc"
