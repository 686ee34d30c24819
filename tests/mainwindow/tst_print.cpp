// File > Print of the main window through a real CUPS queue that writes PDF.

#include "mainwindow.h"
#include "printedpages.h"
#include "windowstate.h"

#include <QtTest>

class TestPrint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void printRightAfterStartShowsTheWindow();
    void refusedJobIsReported();
};

void TestPrint::initTestCase()
{
    QVERIFY2(printed::serverGiven(), "run through ctest: it starts the print server");
}

void TestPrint::init()
{
    QVERIFY(printed::readyForNextJob());
}

void TestPrint::printRightAfterStartShowsTheWindow()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QStringList stateBefore = visibleState(window);
    const printed::Jobs before = printed::jobs();

    clickFilePrint(window);
    QVERIFY(printed::waitUntilIdle());

    QCOMPARE(QApplication::activeModalWidget(), nullptr); // no dialog of any kind
    QCOMPARE(visibleState(window), stateBefore);
    QString pdf;
    printed::verifyOneJob(before, &pdf);
    if (QTest::currentTestFailed())
        return;
    QString error;
    // Three dots a screen pixel, so that one-pixel strokes of text keep their colour.
    constexpr int Zoom = 3;
    const QImage page = printed::renderFirstPage(pdf, Zoom * printed::ScreenDpi, &error);
    QVERIFY2(!page.isNull(), qPrintable(error));

    // The window's picture, at its size on the screen, is the only thing on the page.
    const QRect ink = printed::inkBounds(page);
    QVERIFY(ink.isValid());
    const double printedAspect = double(ink.width()) / ink.height();
    const double shownAspect = double(shown.width()) / shown.height();
    QVERIFY2(std::abs(printedAspect / shownAspect - 1.0) < 0.01,
             qPrintable(QStringLiteral("printed %1 x %2, shown %3 x %4")
                            .arg(ink.width())
                            .arg(ink.height())
                            .arg(shown.width())
                            .arg(shown.height())));
    QVERIFY(std::abs(ink.width() - Zoom * shown.width()) <= 2 * Zoom);

    // Red input texts ("220", "Sc", "So", the zeros of lstU and lstI) and blue
    // results (the zeros of lblP, lblScSo and the result lists) are printed.
    QVERIFY(printed::countPixels(shown, shown.rect(), printed::isInputRed) > 50);
    QVERIFY(printed::countPixels(shown, shown.rect(), printed::isResultBlue) > 50);
    QVERIFY(printed::countPixels(page, ink, printed::isInputRed) > 50 * Zoom);
    QVERIFY(printed::countPixels(page, ink, printed::isResultBlue) > 50 * Zoom);
    const double difference = printed::meanDifference(page.copy(ink), shown);
    QVERIFY2(difference < 12, qPrintable(QString::number(difference)));
}

void TestPrint::refusedJobIsReported()
{
    const QString queue = QString::fromLocal8Bit(cupsGetDefault());
    QVERIFY(!queue.isEmpty());
    QString error;
    printed::runTool(QStringLiteral("cupsreject"), {queue}, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const auto accept = qScopeGuard([&] {
        QString ignored;
        printed::runTool(QStringLiteral("cupsaccept"), {queue}, &ignored);
    });

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList stateBefore = visibleState(window);
    const printed::Jobs before = printed::jobs();

    MessageSeen seen;
    answerMessage(&seen);
    clickFilePrint(window);
    QVERIFY(waitNoModal());

    QCOMPARE(seen.title, QStringLiteral("Vitkoved"));
    QCOMPARE(seen.text, QStringLiteral("Ошибка принтера: окно не напечатано."));
    QCOMPARE(seen.icon, int(QMessageBox::Warning));
    QCOMPARE(seen.buttons, 1);
    QCOMPARE(visibleState(window), stateBefore);
    QVERIFY(printed::waitUntilIdle());
    QCOMPARE(printed::jobs().completed, before.completed);
    QVERIFY(printed::pdfFiles().isEmpty());
}

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
