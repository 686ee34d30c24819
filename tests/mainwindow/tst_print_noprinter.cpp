// File > Print of the main window when no printer can be found at all: CTest
// points CUPS_SERVER at a socket where nothing listens.

#include "mainwindow.h"
#include "windowstate.h"

#include <QtTest>

class TestPrintNoPrinter : public QObject
{
    Q_OBJECT

private slots:
    void noPrinterIsReportedAndChangesNothing();
};

void TestPrintNoPrinter::noPrinterIsReportedAndChangesNothing()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList stateBefore = visibleState(window);

    MessageSeen seen;
    answerMessage(&seen);
    clickFilePrint(window);
    QVERIFY(waitNoModal());

    QCOMPARE(seen.title, QStringLiteral("Vitkoved"));
    QCOMPARE(seen.text, QStringLiteral("Принтер не установлен: печать невозможна."));
    QCOMPARE(seen.icon, int(QMessageBox::Warning));
    QCOMPARE(seen.buttons, 1);
    QCOMPARE(visibleState(window), stateBefore);
    QVERIFY(window.isEnabled());
}

QTEST_MAIN(TestPrintNoPrinter)
#include "tst_print_noprinter.moc"
