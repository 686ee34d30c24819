// The report from the main window's File menu, as a user gets it: printed
// through a real CUPS queue that writes PDF, and exported through the real
// file dialog.

#include "designreport.h"
#include "mainwindow.h"
#include "pdfpages.h"
#include "printedpages.h"
#include "windowdriver.h"
#include "windowstate.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLocale>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// The sample design's report: its three windings, the sheet and their figures
// at the mains' ends.
constexpr int ReportPages = 2;

const QString Sample = QStringLiteral(VITKOVED_TEST_DATA "/threewindings.vitkoved");

// What the report of the sample design says, with a decimal comma.
const QStringList SampleReport = {
    QStringLiteral("Расчет силового трансформатора"),
    QStringLiteral("Расчетная мощность трансформатора Pr: 42,23 Вт"),
    QStringLiteral("нужно не менее 37,58, у сердечника 24 — сердечник слабоват"),
    QStringLiteral("Вторичная 1 52,50 0,404 0,71"),
    QStringLiteral("Сердечник Ш20×40"),
    QStringLiteral("Первичная 220 0,192 880 0,315 0,367 69 13 5,25"),
    QStringLiteral("Обмотки не умещаются: не хватает 4,25 мм"),
};

// The first of `expected` that `text` does not hold, or nothing.
QString missingFrom(const QString& text, const QStringList& expected)
{
    for (const QString& part : expected)
        if (!text.contains(part))
            return part + QStringLiteral(" is not in: ") + text;
    return {};
}

// Replaces the whole text of a field key by key, Cyrillic letters too.
void typeText(QLineEdit* field, const QString& text)
{
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_Home, Qt::ShiftModifier);
    for (const QChar letter : text) {
        if (letter.unicode() < 0x80)
            QTest::keyClick(field, letter.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(letter),
                                Qt::NoModifier);
    }
}

// What the file dialog showed, and the answer it got.
struct FileDialogSeen
{
    bool shown = false;
    QString title;
    QString suggestion; // the file name it offered
    QString folder;
    QStringList filters;
};

// Answers the next file dialog as a user does: where `folder` is given, types
// it and Enter to go there; then `typed` replaces the offered name, or an
// empty one keeps it; then Save is clicked, or Cancel where `cancel`.
void answerFileDialog(FileDialogSeen* seen, const QString& folder, const QString& typed,
                      bool cancel = false)
{
    whenModalAppears([=](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        seen->shown = true;
        seen->title = dialog->windowTitle();
        seen->folder = dialog->directory().absolutePath();
        seen->filters = dialog->nameFilters();
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        if (!name || !box) {
            dialog->reject();
            return;
        }
        seen->suggestion = name->text();
        // The keys go where a user's would: the dialog reads what it may
        // select from the field it has the focus in.
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog)) {
            dialog->reject();
            return;
        }
        name->setFocus();
        if (!folder.isEmpty()) {
            typeText(name, folder);
            QTest::keyClick(name, Qt::Key_Return);
            if (!QTest::qWaitFor([&] { return dialog->directory() == QDir(folder); })) {
                dialog->reject();
                return;
            }
        }
        if (!typed.isEmpty())
            typeText(name, typed);
        const auto role = cancel ? QDialogButtonBox::RejectRole : QDialogButtonBox::AcceptRole;
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) == role) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        dialog->reject();
    });
}

} // namespace

class TstReportMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void printReportIsOneJob();
    void refusedReportIsReported();
    void exportPdf_data();
    void exportPdf();
    void cancelledExportWritesNothing();

private:
    // The main window with the sample design opened from a copy in m_folder.
    void openSample();

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<MainWindow> m_window;
};

void TstReportMenu::initTestCase()
{
    QVERIFY2(printed::serverGiven(), "run through ctest: it starts the print server");
}

void TstReportMenu::init()
{
    QVERIFY(printed::readyForNextJob());
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    m_folder = std::make_unique<QTemporaryDir>();
    m_window = std::make_unique<MainWindow>();
    stopTimers(m_window.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TstReportMenu::cleanup()
{
    m_window.reset();
    m_folder.reset();
    QLocale::setDefault(QLocale::c());
}

void TstReportMenu::openSample()
{
    const QString copy = m_folder->filePath(QStringLiteral("threewindings.vitkoved"));
    QVERIFY(QFile::copy(Sample, copy));
    QVERIFY(m_window->openFile(copy));
    // The tick computes what the window shows; the report computes its own.
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "Timer_Timer"));
}

void TstReportMenu::printReportIsOneJob()
{
    openSample();
    const QStringList stateBefore = visibleState(*m_window);
    const printed::Jobs before = printed::jobs();

    clickFileItem(*m_window, "mnuPrintReport");
    QVERIFY(printed::waitUntilIdle());

    QCOMPARE(QApplication::activeModalWidget(), nullptr); // no dialog of any kind
    QCOMPARE(visibleState(*m_window), stateBefore);
    QString pdf;
    printed::verifyOneJob(before, &pdf, ReportPages);
    if (QTest::currentTestFailed())
        return;
    QString error;
    // The queue distils PostScript again, and its Ghostscript writes the
    // report's fonts anew as Type 3 fonts of its own encoding, which no tool
    // reads back as text (and here and there draws a comma as a point): the
    // text shows as glyphs in fonts, not as one picture of the page, and the
    // page looks as the report does.
    QVERIFY(pdfpages::fontCount(pdf, &error) > 0);
    QCOMPARE(pdfpages::imageCount(pdf, &error), 0);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    const QString written = m_folder->filePath(QStringLiteral("written.pdf"));
    // The same design and name as the program itself writes them.
    const ReportSource source{m_window->design().value(), QStringLiteral("threewindings.vitkoved"),
                              QDate::currentDate()};
    QCOMPARE(WriteReportPdf(written, source), QString());
    const QString missing = missingFrom(pdfpages::text(written, &error), SampleReport);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    constexpr int Dpi = 100;
    const QImage printedPage = pdfpages::renderFirstPage(pdf, Dpi, &error);
    const QImage writtenPage = pdfpages::renderFirstPage(written, Dpi, &error);
    QVERIFY2(!printedPage.isNull() && !writtenPage.isNull(), qPrintable(error));
    QCOMPARE(printedPage.size(), writtenPage.size());
    // Every line of text, the tables and the picture in the same places; the
    // printer's finer dots make the lines a little taller, by 1 % at most
    // down the page.
    const QRect printedInk = printed::inkBounds(printedPage);
    const QRect writtenInk = printed::inkBounds(writtenPage);
    QVERIFY2(std::abs(printedInk.left() - writtenInk.left()) <= 2 &&
                 std::abs(printedInk.top() - writtenInk.top()) <= 2 &&
                 std::abs(printedInk.right() - writtenInk.right()) <= 2 &&
                 std::abs(printedInk.bottom() - writtenInk.bottom()) <= printedPage.height() / 100,
             qPrintable(QStringLiteral("printed %1,%2 %3×%4, written %5,%6 %7×%8")
                            .arg(printedInk.x())
                            .arg(printedInk.y())
                            .arg(printedInk.width())
                            .arg(printedInk.height())
                            .arg(writtenInk.x())
                            .arg(writtenInk.y())
                            .arg(writtenInk.width())
                            .arg(writtenInk.height())));
    const double difference = printed::meanDifference(printedPage, writtenPage);
    // The same report comes to about 3, one with a winding less to 11.
    QVERIFY2(difference < 5, qPrintable(QString::number(difference)));
}

void TstReportMenu::refusedReportIsReported()
{
    openSample();
    const QString queue = QString::fromLocal8Bit(cupsGetDefault());
    QVERIFY(!queue.isEmpty());
    QString error;
    printed::runTool(QStringLiteral("cupsreject"), {queue}, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const auto accept = qScopeGuard([&] {
        QString ignored;
        printed::runTool(QStringLiteral("cupsaccept"), {queue}, &ignored);
    });
    const printed::Jobs before = printed::jobs();

    MessageSeen seen;
    answerMessage(&seen);
    clickFileItem(*m_window, "mnuPrintReport");
    QVERIFY(waitNoModal());

    QCOMPARE(seen.title, QStringLiteral("Vitkoved"));
    QCOMPARE(seen.text, QStringLiteral("Ошибка принтера: отчет не напечатан."));
    QCOMPARE(seen.icon, int(QMessageBox::Warning));
    QVERIFY(printed::waitUntilIdle());
    QCOMPARE(printed::jobs().completed, before.completed);
    QVERIFY(printed::pdfFiles().isEmpty());
}

void TstReportMenu::exportPdf_data()
{
    QTest::addColumn<bool>("opened");     // the sample opened from its file, or a new design
    QTest::addColumn<bool>("goToFolder"); // the user goes to m_folder first
    QTest::addColumn<QString>("typed");   // what replaces the offered name; empty keeps it
    QTest::addColumn<QString>("offered"); // the name the dialog offers
    QTest::addColumn<QString>("written"); // the file that comes out, in m_folder
    QTest::addColumn<QString>("named");   // how the report names its design file
    QTest::addColumn<QByteArray>("item"); // the File menu's item
    QTest::addColumn<QString>("title");   // the dialog's
    QTest::addColumn<QStringList>("holds"); // what the document says of the sample
    QTest::addColumn<int>("pages");         // of the sample's

    const QByteArray report = "mnuExportPdf";
    const QString reportTitle = QStringLiteral("Экспорт отчета в PDF");
    QTest::newRow("offered name beside the design")
        << true << false << QString() << QStringLiteral("threewindings.pdf")
        << QStringLiteral("threewindings.pdf") << QStringLiteral("Файл: threewindings.vitkoved")
        << report << reportTitle << SampleReport << ReportPages;
    QTest::newRow("typed name gets .pdf")
        << true << false << QStringLiteral("отчет") << QStringLiteral("threewindings.pdf")
        << QStringLiteral("отчет.pdf") << QStringLiteral("Файл: threewindings.vitkoved") << report
        << reportTitle << SampleReport << ReportPages;
    QTest::newRow("design never saved")
        << false << true << QStringLiteral("новый.pdf") << QStringLiteral("трансформатор.pdf")
        << QStringLiteral("новый.pdf") << QStringLiteral("Расчет не сохранен в файл") << report
        << reportTitle << QStringList() << 1;
    // The card: the primary as the sheet winds it, 880 turns of 0.315 mm.
    const QByteArray card = "mnuCard";
    const QString cardTitle = QStringLiteral("Карта намотки в PDF");
    const QStringList sampleCard{QStringLiteral("Карта намотки"),
                                 QStringLiteral("1 Первичная 880 0,315 (0,367) 69 13"),
                                 QStringLiteral("Вторичная 3")};
    QTest::newRow("card beside the design")
        << true << false << QString() << QStringLiteral("threewindings — карта намотки.pdf")
        << QStringLiteral("threewindings — карта намотки.pdf")
        << QStringLiteral("Файл: threewindings.vitkoved") << card << cardTitle << sampleCard << 1;
    QTest::newRow("card of a new design")
        << false << true << QStringLiteral("карта") << QStringLiteral("карта намотки.pdf")
        << QStringLiteral("карта.pdf") << QStringLiteral("Обмоток нет") << card
        << cardTitle << QStringList() << 1;
}

void TstReportMenu::exportPdf()
{
    QFETCH(bool, opened);
    QFETCH(bool, goToFolder);
    QFETCH(QString, typed);
    QFETCH(QString, offered);
    QFETCH(QString, written);
    QFETCH(QString, named);
    QFETCH(QByteArray, item);
    QFETCH(QString, title);
    QFETCH(QStringList, holds);
    QFETCH(int, pages);

    QStringList expected{named};
    if (opened) {
        openSample();
        expected += holds;
    }
    const QStringList filesBefore = QDir(m_folder->path()).entryList(QDir::Files);

    FileDialogSeen seen;
    answerFileDialog(&seen, goToFolder ? m_folder->path() : QString(), typed);
    clickFileItem(*m_window, item.constData());
    QVERIFY(waitNoModal());

    QVERIFY(seen.shown);
    QCOMPARE(seen.title, title);
    QCOMPARE(seen.suggestion, offered);
    if (opened)
        QCOMPARE(seen.folder, QDir(m_folder->path()).absolutePath());
    QCOMPARE(seen.filters, QStringList{QStringLiteral("Документы PDF (*.pdf)")});
    const QStringList filesAfter = QDir(m_folder->path()).entryList(QDir::Files);
    QCOMPARE(QSet<QString>(filesAfter.begin(), filesAfter.end()),
             QSet<QString>(filesBefore.begin(), filesBefore.end()) + QSet<QString>{written});
    const QString pdf = m_folder->filePath(written);
    QString error;
    // A new design has no windings yet: one page.
    QCOMPARE(pdfpages::pageCount(pdf, &error), pages);
    const QString text = pdfpages::text(pdf, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString missing = missingFrom(text, expected);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    // Exporting prints nothing.
    QCOMPARE(printed::jobs().unfinished, 0);
    QVERIFY(printed::pdfFiles().isEmpty());
}

void TstReportMenu::cancelledExportWritesNothing()
{
    openSample();
    const auto filesBefore =
        QDir(m_folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    FileDialogSeen seen;
    answerFileDialog(&seen, QString(), QStringLiteral("отчет"), true);
    clickFileItem(*m_window, "mnuExportPdf");
    QVERIFY(waitNoModal());
    QVERIFY(seen.shown);
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             filesBefore);
    QCOMPARE(strayDialogs(), 0);
}

QTEST_MAIN(TstReportMenu)
#include "tst_reportmenu.moc"
