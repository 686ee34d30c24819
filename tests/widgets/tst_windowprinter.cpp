// Printing the picture of a widget through a real CUPS queue that writes PDF.

#include "printedpages.h"
#include "windowprinter.h"

#include <QHBoxLayout>
#include <QWidget>
#include <QtTest>

namespace {

// A window of a known size whose left half is red and right half blue.
class TwoColourWindow : public QWidget
{
public:
    explicit TwoColourWindow(QSize size)
    {
        setFixedSize(size);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        for (const QColor& colour : {QColor(255, 0, 0), QColor(0, 0, 255)}) {
            auto* half = new QWidget(this);
            half->setAutoFillBackground(true);
            QPalette palette = half->palette();
            palette.setColor(QPalette::Window, colour);
            half->setPalette(palette);
            layout->addWidget(half);
        }
    }
};

// A4 at 96 dots per inch, and its 15 mm margins.
constexpr QSize A4Pixels(794, 1123);
constexpr int MarginPixels = 57;

} // namespace

class TestWindowPrinter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void printsAtScreenSizeInsideMargins_data();
    void printsAtScreenSizeInsideMargins();
};

void TestWindowPrinter::initTestCase()
{
    QVERIFY2(printed::serverGiven(), "run through ctest: it starts the print server");
}

void TestWindowPrinter::init()
{
    QVERIFY(printed::readyForNextJob());
}

void TestWindowPrinter::printsAtScreenSizeInsideMargins_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("onPaper"); // in pixels at 96 dpi

    // The printable area of A4 with 15 mm margins is 180 x 267 mm, 680.3 x 1009.1 pixels.
    QTest::newRow("small window keeps its size") << QSize(400, 250) << QSize(400, 250);
    QTest::newRow("tall window keeps its size") << QSize(200, 600) << QSize(200, 600);
    QTest::newRow("too wide: halved to the width") << QSize(1360, 340) << QSize(680, 170);
    QTest::newRow("too tall: halved to the height") << QSize(300, 2018) << QSize(150, 1009);
}

void TestWindowPrinter::printsAtScreenSizeInsideMargins()
{
    QFETCH(QSize, window);
    QFETCH(QSize, onPaper);

    TwoColourWindow widget(window);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    const printed::Jobs before = printed::jobs();
    QCOMPARE(PrintWidgetImage(widget), PrintOutcome::Printed);
    QVERIFY(printed::waitUntilIdle());
    QString pdf;
    printed::verifyOneJob(before, &pdf);
    if (QTest::currentTestFailed())
        return;
    QString error;
    const QImage page = printed::renderFirstPage(pdf, printed::ScreenDpi, &error);
    QVERIFY2(!page.isNull(), qPrintable(error));
    QCOMPARE(page.size(), A4Pixels);

    const QRect ink = printed::inkBounds(page);
    QVERIFY2(std::abs(ink.left() - MarginPixels) <= 1 && std::abs(ink.top() - MarginPixels) <= 1,
             qPrintable(QStringLiteral("picture at %1,%2").arg(ink.left()).arg(ink.top())));
    QVERIFY2(std::abs(ink.width() - onPaper.width()) <= 2 &&
                 std::abs(ink.height() - onPaper.height()) <= 2,
             qPrintable(QStringLiteral("picture %1 x %2").arg(ink.width()).arg(ink.height())));

    const QPoint leftHalf(ink.left() + ink.width() / 4, ink.center().y());
    const QPoint rightHalf(ink.left() + ink.width() * 3 / 4, ink.center().y());
    // The colour conversions of the print path may move a channel by a step or two.
    const auto near = [](QRgb pixel, int red, int green, int blue) {
        return std::abs(qRed(pixel) - red) <= 3 && std::abs(qGreen(pixel) - green) <= 3 &&
               std::abs(qBlue(pixel) - blue) <= 3;
    };
    QVERIFY(near(page.pixel(leftHalf), 255, 0, 0));
    QVERIFY(near(page.pixel(rightHalf), 0, 0, 255));
}

QTEST_MAIN(TestWindowPrinter)
#include "tst_windowprinter.moc"
