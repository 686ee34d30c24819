// The winding sheet beside the main window, driven as a user does it: F3,
// windings entered in the main window and its ticks, the sheet's own
// settings, Esc.

#include "designedits.h"
#include "designfile.h"
#include "designresults.h"
#include "language.h"
#include "mainwindow.h"
#include "settingstabs.h"
#include "sheetrectifier.h"
#include "sheettexts.h"
#include "windowdriver.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// Counts the paint events of one window and its children.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == m_window)
            ++count;
        return false;
    }

private:
    QWidget* m_window;
};

// Pixels of one colour, as the picture paints the screen's foil and the
// margin tape.
int pixelsOf(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

int redPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() > 200 && c.green() < 140 && c.blue() < 140;
        }
    return count;
}

void settle()
{
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

} // namespace

class TstWindingSheetWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void f3ShowsItBesideTheMainWindow();
    void followsTheTicks();
    void columns();
    void overflowShownInRed();
    void noVoltageLeftShownInRed();
    void settingChangesAtOnce();
    void estimatedCoreNamed();
    void nothingToWindYet();
    void fileKeysInTheSheet_data();
    void fileKeysInTheSheet();
    void escHidesOnly_data();
    void escHidesOnly();
    void quietTickRepaintsNothing();
    void wholeTableShows_data();
    void wholeTableShows();
    void onTheScreen();
    void inReach_data();
    void inReach();
    void linesWhole_data();
    void linesWhole();
    void newDesignForgetsTheSheetFields();
    void windingsNamedInTheTable();
    void rectifierRowFollowsTheCore();
    void keptPrimary_data();
    void keptPrimary();
    void addSectionLaysTheTurns();
    void primaryForms_data();
    void primaryForms();
    void safetyLaidInTheSheet();
    void safetyFieldsFollowTheCore();
    void protectionLines();

private:
    template <typename T> T* child(const char* name) const
    {
        return m_window->findChild<T*>(QString::fromLatin1(name));
    }
    QWidget* sheet() const { return child<QWidget>("frmWinding"); }
    template <typename T> T* sheetPart(const char* name) const
    {
        return sheet()->findChild<T*>(QString::fromLatin1(name));
    }
    QString line(const char* name) const { return sheetPart<QLabel>(name)->text(); }
    QString cell(int row, int column) const
    {
        auto* table = sheetPart<QTableView>("tblWindings");
        return table->model()->index(row, column).data().toString();
    }
    int rows() const { return sheetPart<QTableView>("tblWindings")->model()->rowCount(); }
    bool tick() { return QMetaObject::invokeMethod(m_window.get(), "Timer_Timer"); }
    void pressKey(Qt::Key key);
    void openSheet();
    // Types `text` over the number in a setting's field, its tab in front.
    void typeSetting(const char* name, const QString& text);
    void useCore(const QString& plate, const QString& stack);
    void enterWinding(int row, const QString& volts, const QString& amperes);
    void openDesign(int secondaries, const char* firstName = "");
    // `design` saved as `fileName` and opened from there, as a user does, and ticked.
    void openSaved(const Design& design, const char* fileName);

    std::unique_ptr<MainWindow> m_window;
};

void TstWindingSheetWindow::init()
{
    // Each test's sheet opens as on a first run, not where the last one was left.
    QSettings().remove(QStringLiteral("windows"));
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    m_window = std::make_unique<MainWindow>();
    stopTimers(m_window.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TstWindingSheetWindow::cleanup()
{
    m_window.reset();
    QLocale::setDefault(QLocale::c());
}

// A key to whichever window has the focus; the offscreen platform gives it
// back to no window by itself once a dialog has gone.
void TstWindingSheetWindow::pressKey(Qt::Key key)
{
    if (!QApplication::activeWindow() || !QApplication::activeWindow()->isVisible()) {
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : QApplication::activeWindow(), key);
}

void TstWindingSheetWindow::openSheet()
{
    pressKey(Qt::Key_F3);
    QVERIFY(sheet());
    QVERIFY(QTest::qWaitForWindowExposed(sheet()));
}

void TstWindingSheetWindow::useCore(const QString& plate, const QString& stack)
{
    bool picked = false;
    whenModalAppears([&](QWidget* dialog) {
        if (dialog->objectName() != "frmCore") {
            dialog->close();
            return;
        }
        picked = true;
        auto* plates = dialog->findChild<QComboBox*>("cmbPlate");
        plates->setCurrentIndex(plates->findText(plate));
        auto* b = dialog->findChild<QDoubleSpinBox*>("spnB");
        b->setFocus();
        QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(b, stack);
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
    });
    pressKey(Qt::Key_F2);
    QVERIFY(waitNoModal());
    QVERIFY2(picked, "F2 opened the core picker");
}

void TstWindingSheetWindow::enterWinding(int row, const QString& volts, const QString& amperes)
{
    enterRow(child<QListWidget>("lstU"), row, {volts});
    enterRow(child<QListWidget>("lstI"), row, {amperes});
}

void TstWindingSheetWindow::f3ShowsItBesideTheMainWindow()
{
    QVERIFY(!sheet()); // made only when first asked for
    openSheet();
    QCOMPARE(sheet()->windowTitle(), QStringLiteral("Намотка"));
    QVERIFY(sheet()->isWindow());
    QVERIFY(!sheet()->isModal());
    QVERIFY(sheet()->frameGeometry().left() > m_window->frameGeometry().left());
    QVERIFY(!sheet()->frameGeometry().intersects(m_window->frameGeometry()));
    // F3 again brings the same window back, not a second one.
    QWidget* first = sheet();
    pressKey(Qt::Key_F3);
    QCOMPARE(m_window->findChildren<QWidget*>("frmWinding").size(), 1);
    QCOMPARE(sheet(), first);
    QVERIFY(sheet()->isVisible());
}

void TstWindingSheetWindow::followsTheTicks()
{
    openSheet();
    useCore("Ш20 (EI60)", "40");
    enterWinding(0, "12", "1,01");
    QCOMPARE(rows(), 0); // until the tick
    QVERIFY(tick());
    // Ш20×40, 220 V primary, one secondary of 12 V 1.01 A:
    // Pr = 13.938 W, I1 = 0.063355 A, N1 = 32·220/8 = 880;
    // d_req = 2·√(0.0253418/π) = 0.1796 → 0.180 (0.217 with grade 2 enamel),
    // 28 mm between the cheeks: ⌊28/(1.1·0.217)⌋ = 117 turns a layer, 8 layers,
    // t = 8·1.1·0.217 = 1.9096 mm.
    // N2 = ⌈35·12/8⌉ = 53; d_req = 2·√(0.404/π) = 0.7172 → 0.800 (0.884):
    // ⌊28/0.9724⌋ = 28 a layer, 2 layers, t = 1.9448 mm.
    // Build 1.9096 + 0.2 + 1.9448 + 0.2 = 4.2544 of 10 − 1 − 0.5 = 8.5 mm.
    QCOMPARE(rows(), 2);
    QCOMPARE(cell(0, 0), QStringLiteral("Первичная"));
    QCOMPARE(cell(1, 0), QStringLiteral("Вторичная 1"));
    QCOMPARE((QStringList{cell(0, 3), cell(0, 5), cell(0, 6), cell(0, 7), cell(0, 8), cell(0, 9)}),
             (QStringList{"880", "0,180", "0,217", "117", "8", "1,91"}));
    QCOMPARE((QStringList{cell(1, 1), cell(1, 2), cell(1, 3), cell(1, 4), cell(1, 5), cell(1, 8)}),
             (QStringList{"12", "1,01", "53", "0,717", "0,800", "2"}));
    QCOMPARE(line("lblGeometry"), QStringLiteral("Сердечник Ш20×40"));
    QCOMPARE(line("lblBuild"), QStringLiteral("Толщина намотки 4,25 мм из 8,50 мм"));
    QCOMPARE(line("lblFits"), QStringLiteral("Обмотки умещаются в окне"));
    QCOMPARE(sheetPart<QLabel>("lblFits")->palette().color(QPalette::WindowText),
             QColor(0, 0, 255));

    // A second secondary shows at the next tick, in row order.
    enterWinding(2, "6,3", "0,3");
    QCOMPARE(rows(), 2);
    QVERIFY(tick());
    QCOMPARE(rows(), 3);
    QCOMPARE(cell(2, 0), QStringLiteral("Вторичная 3"));
}

void TstWindingSheetWindow::columns()
{
    openSheet();
    const QStringList expected{"Обмотка",
                               "U, В",
                               "I, А",
                               "Витков",
                               "Ø расч., мм",
                               "Провод, мм",
                               "Ø в изол., мм",
                               "Витков в слое",
                               "Слоев",
                               "Толщина, мм",
                               "Длина, м",
                               "Масса, г",
                               "R, Ом",
                               "ΔU, В",
                               "P, Вт",
                               "U без нагрузки, В",
                               "U под нагрузкой, В",
                               "Витков для U под нагрузкой",
                               "L рассеяния",
                               "X, Ом",
                               "uk, %"};
    QStringList shown;
    auto* model = sheetPart<QTableView>("tblWindings")->model();
    for (int column = 0; column < model->columnCount(); ++column)
        shown << model->headerData(column, Qt::Horizontal).toString();
    QCOMPARE(shown, expected);
}

void TstWindingSheetWindow::overflowShownInRed()
{
    openSheet();
    useCore("Ш20 (EI60)", "40");
    // 12 V × 8 A: I1 = 110.4/220 = 0.50182 A → 0.560 wire (0.630), ⌊28/0.693⌋ =
    // 40 a layer, 22 layers, t = 15.246; the secondary 2.240 (2.355),
    // ⌊28/2.5905⌋ = 10 a layer, 6 layers, t = 15.543. Build 31.189 of 8.5 mm.
    enterWinding(0, "12", "8");
    QVERIFY(tick());
    QCOMPARE(line("lblBuild"), QStringLiteral("Толщина намотки 31,19 мм из 8,50 мм"));
    QCOMPARE(line("lblFits"), QStringLiteral("Обмотки не умещаются: не хватает 22,69 мм"));
    QCOMPARE(sheetPart<QLabel>("lblFits")->palette().color(QPalette::WindowText),
             QColor(255, 0, 0));
    settle();
    QVERIFY(redPixels(sheetPart<QWidget>("wndPicture")->grab().toImage()) > 100);

    // 12 V × 1 A fits: no red in the picture.
    enterRow(child<QListWidget>("lstI"), 0, {"1"});
    QVERIFY(tick());
    QCOMPARE(line("lblFits"), QStringLiteral("Обмотки умещаются в окне"));
    settle();
    QCOMPARE(redPixels(sheetPart<QWidget>("wndPicture")->grab().toImage()), 0);
}

// A core too small for its load: under full load the windings' own
// resistance takes all of the voltage, a warning, in red; a load it carries
// gives its drop, a figure, in blue.
void TstWindingSheetWindow::noVoltageLeftShownInRed()
{
    Design design;
    design.Sc = 1;
    design.So = 0.75;
    design.core = EICore{"", 10, 10, 5, 15};
    design.secondaries[0] = {12, 3};
    openSaved(design, "design.vitkoved");
    openSheet();
    QCOMPARE(line("lblRegulation"),
             QStringLiteral("Под полной нагрузкой напряжение вторичных обмоток падает до нуля"));
    QCOMPARE(sheetPart<QLabel>("lblRegulation")->palette().color(QPalette::WindowText),
             QColor(255, 0, 0));
    enterRow(child<QListWidget>("lstI"), 0, {"0,1"});
    QVERIFY(tick());
    QVERIFY2(line("lblRegulation").startsWith(QStringLiteral("Падение напряжения")),
             qPrintable(line("lblRegulation")));
    QCOMPARE(sheetPart<QLabel>("lblRegulation")->palette().color(QPalette::WindowText),
             QColor(0, 0, 255));
}

void TstWindingSheetWindow::settingChangesAtOnce()
{
    openSheet();
    useCore("Ш20 (EI60)", "40");
    enterWinding(0, "12", "1,01");
    QVERIFY(tick());
    QCOMPARE(line("lblBuild"), QStringLiteral("Толщина намотки 4,25 мм из 8,50 мм"));
    // A 2 mm bobbin leaves 26 mm between the cheeks: 108 turns a layer, 9
    // layers, t = 2.1483; the secondary 26 a layer, 3 layers, t = 2.9172.
    // Build 5.4655 of 10 − 2 − 0.5 = 7.5 mm.
    auto* bobbin = sheetPart<QDoubleSpinBox>("spnBobbin");
    bobbin->setFocus();
    QTest::keyClick(bobbin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(bobbin, "2");
    QCOMPARE(line("lblBuild"), QStringLiteral("Толщина намотки 5,47 мм из 7,50 мм"));
    QCOMPARE(cell(0, 8), QStringLiteral("9"));
    // The main window keeps it with the design.
    QCOMPARE(m_window->design().value().winding.bobbin, 2.0);
    QVERIFY(tick());
    QCOMPARE(line("lblBuild"), QStringLiteral("Толщина намотки 5,47 мм из 7,50 мм"));
    // Grade 1 enamel: the primary's 0.180 wire is 0.204 over it.
    auto* grade = sheetPart<QComboBox>("cmbGrade");
    grade->setFocus();
    QTest::keyClick(grade, Qt::Key_Up);
    QCOMPARE(grade->currentText(), QStringLiteral("класс 1"));
    QCOMPARE(cell(0, 6), QStringLiteral("0,204"));
}

void TstWindingSheetWindow::estimatedCoreNamed()
{
    openSheet();
    typeInto(child<QLineEdit>("txtSc"), "8");
    typeInto(child<QLineEdit>("txtSo"), "6");
    enterWinding(0, "12", "1");
    QVERIFY(tick());
    QCOMPARE(line("lblGeometry"),
             QStringLiteral("Размеры сердечника оценены по Sc и So: a = b = 28,3 мм, c = 14,1 мм, "
                            "h = 42,4 мм"));
}

void TstWindingSheetWindow::nothingToWindYet()
{
    openSheet();
    QVERIFY(tick());
    QCOMPARE(rows(), 0);
    QCOMPARE(line("lblFits"), QStringLiteral("Задайте напряжения, токи и сердечник"));
    QCOMPARE(line("lblBuild"), QString());
}

void TstWindingSheetWindow::escHidesOnly_data()
{
    QTest::addColumn<QByteArray>("focus");
    QTest::newRow("in the table") << QByteArray("tblWindings");
    QTest::newRow("in a setting") << QByteArray("spnLay");
}

void TstWindingSheetWindow::fileKeysInTheSheet_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("Ctrl+O") << QKeySequence(Qt::CTRL | Qt::Key_O) << "Открыть расчет";
    QTest::newRow("Ctrl+S, no file yet")
        << QKeySequence(Qt::CTRL | Qt::Key_S) << "Сохранить расчет";
    QTest::newRow("Ctrl+Shift+S") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)
                                  << "Сохранить расчет";
}

// The File menu's keys reach the main window from the sheet too.
void TstWindingSheetWindow::fileKeysInTheSheet()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, dialog);
    openSheet();
    sheet()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(sheet()));
    QString seen;
    whenModalAppears([&seen](QWidget* modal) {
        seen = modal->windowTitle();
        modal->close();
    });
    QTest::keySequence(sheet(), keys);
    QVERIFY(QTest::qWaitFor([&seen] { return !seen.isEmpty(); }));
    QVERIFY(waitNoModal());
    QCOMPARE(seen, dialog);
    QVERIFY(sheet()->isVisible());
}

void TstWindingSheetWindow::escHidesOnly()
{
    QFETCH(QByteArray, focus);
    openSheet();
    sheet()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(sheet()));
    QWidget* target = sheetPart<QWidget>(focus.constData());
    target->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!sheet()->isVisible());
    QTest::qWait(50);
    QVERIFY(m_window->isVisible());
    // And it comes back from the menu.
    auto* menu = child<QMenu>("mnuCalc");
    QMenuBar* bar = m_window->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu, Qt::LeftButton, {},
                      menu->actionGeometry(child<QAction>("mnuWinding")).center());
    QTRY_VERIFY(sheet()->isVisible());
}

void TstWindingSheetWindow::quietTickRepaintsNothing()
{
    openSheet();
    useCore("Ш20 (EI60)", "40");
    enterWinding(0, "12", "1,01");
    QVERIFY(tick());
    settle();
    PaintCounter paints(sheet());
    for (int i = 0; i < 5; ++i) {
        QVERIFY(tick());
        settle();
    }
    QCOMPARE(paints.count, 0);
}

// A design of a Ш20×40 core and `secondaries` windings of 12 V and 0.5 A,
// opened in the main window as from the command line.
void TstWindingSheetWindow::openSaved(const Design& design, const char* fileName)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromUtf8(fileName));
    QCOMPARE(SaveDesignFile(path, design), QString());
    QVERIFY(m_window->openFile(path));
    QVERIFY(tick());
}

void TstWindingSheetWindow::openDesign(int secondaries, const char* firstName)
{
    Design design;
    design.Sc = 8;
    design.So = 3;
    design.core = EICore{"Ш20", 20, 40, 10, 30};
    for (int row = 0; row < secondaries; ++row)
        design.secondaries[row] = {12, 0.5};
    design.secondaries[0].name = firstName;
    openSaved(design, "design.vitkoved");
}

// A kept primary past its knee: the idle line names the turns to add over
// it, and the button lays them; the core then holds at high mains.
void TstWindingSheetWindow::addSectionLaysTheTurns()
{
    Design design;
    design.U1 = 230;
    design.Sc = 7.5;
    design.So = 6.4;
    design.core = EICore{"", 25, 30, 16, 40};
    design.conditions.induction = 1.3;
    design.secondaries[0] = {24, 1.5};
    design.winding.interlayer = 0.03;
    design.winding.keptPrimary = KeptPrimary{1048, 0.35, 0};
    openSaved(design, "rewound.vitkoved");
    openSheet();
    settle();
    QVERIFY2(line("lblIdle").endsWith(QStringLiteral(
                 "при 253 В сердечник уходит в насыщение: добавьте к первичной 20 витков тем же "
                 "проводом (отвод на 230 В)")),
             qPrintable(line("lblIdle")));
    QCOMPARE(sheetPart<QLabel>("lblIdle")->palette().color(QPalette::WindowText),
             QColor(255, 0, 0));
    auto* add = sheetPart<QPushButton>("cmdAddSection");
    QVERIFY(ShowTabOf(add));
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(sheetPart<QDoubleSpinBox>("spnAddedTurns")->value(), 20.0);
    QCOMPARE(m_window->design().value().winding.keptPrimary->added, 20.0);
    QVERIFY(!add->isVisibleTo(sheet()));
    QVERIFY(!line("lblIdle").contains(QStringLiteral("насыщение")));
    QCOMPARE(sheetPart<QLabel>("lblIdle")->palette().color(QPalette::WindowText),
             QColor(0, 0, 255));
    QCOMPARE(cell(1, 0), QStringLiteral("добавленная секция"));
    // Each its share of 230 V, as the mains is read: 230·1048/1068 and 230·20/1068.
    QCOMPARE((QStringList{cell(0, 1), cell(1, 1)}), (QStringList{"225,7", "4,3"}));
    QCOMPARE(cell(1, 3), QStringLiteral("20"));
    QVERIFY2(line("lblKeptPrimary")
                 .contains(QStringLiteral(
                     "поверх нее 20 витков тем же проводом: сеть — на конец добавленной секции, "
                     "прежний конец — отвод на 225,7 В")),
             qPrintable(line("lblKeptPrimary")));
}

void TstWindingSheetWindow::wholeTableShows_data()
{
    QTest::addColumn<int>("secondaries");

    QTest::newRow("three secondaries") << 3;
    QTest::newRow("all ten secondaries") << 10;
}

// With room on the screen, every column and row shows without scrolling,
// every title whole over its lines and every figure whole in its cell.
void TstWindingSheetWindow::wholeTableShows()
{
    QFETCH(int, secondaries);

    openDesign(secondaries);
    openSheet();
    settle();
    auto* table = sheetPart<QTableView>("tblWindings");
    QCOMPARE(table->model()->rowCount(), secondaries + 1);
    QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(table->verticalScrollBar()->maximum(), 0);

    // The load's columns stand in a table of their own, under the lines;
    // between the two every column of the model shows once.
    auto* load = sheetPart<QTableView>("tblLoad");
    QVERIFY(load->isVisible());
    QCOMPARE(load->horizontalScrollBar()->maximum(), 0);
    int shown = 0;
    for (QTableView* view : {table, load}) {
        QHeaderView* header = view->horizontalHeader();
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const QFontMetrics metrics = header->fontMetrics();
        for (int column = 0; column < view->model()->columnCount(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            if (column != int(SheetColumn::Name))
                ++shown;
            const QString title = view->model()->headerData(column, Qt::Horizontal).toString();
            const int width = header->sectionSize(column) - 2 * margin;
            for (const QString& word : title.split(u' '))
                QVERIFY2(metrics.horizontalAdvance(word) <= width, qPrintable(title));
            const QRect needed = metrics.boundingRect(QRect(0, 0, width, 1000),
                                                      Qt::AlignCenter | Qt::TextWordWrap, title);
            QVERIFY2(needed.height() <= header->height() - 2 * margin, qPrintable(title));
            for (int row = 0; row < view->model()->rowCount(); ++row) {
                if (view->isRowHidden(row))
                    continue;
                const QString text = view->model()->index(row, column).data().toString();
                QVERIFY2(view->fontMetrics().horizontalAdvance(text) <= header->sectionSize(column),
                         qPrintable(text));
            }
        }
    }
    // All but the diameter the current needs, which the wire's cell tells.
    QCOMPARE(shown, SheetColumnCount - 2);
    QVERIFY(table->model()
                ->index(0, int(SheetColumn::Wire))
                .data(Qt::ToolTipRole)
                .toString()
                .startsWith(SheetColumnTitle(SheetColumn::RequiredDiameter)));
    // The primary has no load columns of its own.
    QVERIFY(load->isRowHidden(0));
    QVERIFY(!load->isRowHidden(1));
}

// However small the screen, the sheet lies on it whole, and shows the titles
// and the first four rows of its table above its summary and picture.
void TstWindingSheetWindow::onTheScreen()
{
    openDesign(3);
    openSheet();
    settle();
    QWidget* window = sheet();
    const QRect screen = window->screen()->availableGeometry();
    QVERIFY2(screen.contains(window->frameGeometry()),
             qPrintable(QStringLiteral("%1×%2 at %3,%4")
                            .arg(window->frameGeometry().width())
                            .arg(window->frameGeometry().height())
                            .arg(window->frameGeometry().x())
                            .arg(window->frameGeometry().y())));
    auto* table = sheetPart<QTableView>("tblWindings");
    const QRect lastRow = table->visualRect(table->model()->index(3, 0));
    QVERIFY(lastRow.isValid());
    QVERIFY2(table->viewport()->rect().contains(lastRow), "the last row shows whole");
    // The lines lie in an area of their own, which scrolls them where the
    // window leaves them too little height; the first of them shows at once.
    const auto in = [](const QWidget* part, const QWidget* around) {
        return QRect(part->mapTo(around, QPoint(0, 0)), part->size());
    };
    auto* lines = sheetPart<QScrollArea>("scrLines");
    QVERIFY(lines);
    for (const char* name : {"lblGeometry", "lblFits", "wndPicture"}) {
        auto* part = sheetPart<QWidget>(name);
        QVERIFY2(in(part, window).top() >= in(table, window).bottom(), name);
        const bool scrolled = lines->widget()->isAncestorOf(part);
        QVERIFY2(scrolled ? lines->widget()->rect().contains(in(part, lines->widget()))
                          : window->rect().contains(in(part, window)),
                 name);
    }
    QVERIFY(window->rect().contains(in(lines, window)));
    QVERIFY(lines->viewport()->rect().contains(
        in(sheetPart<QWidget>("lblGeometry"), lines->viewport())));
    QVERIFY(sheetPart<QWidget>("wndPicture")->height() >=
            sheetPart<QWidget>("wndPicture")->minimumSizeHint().height());
    // Each caption of the settings on one line, whole, and so are those of
    // a kept primary once the box shows them.
    // Those under the lines scroll with them.
    const auto captionsWhole = [window, lines] {
        QStringList cut;
        for (QLabel* caption : window->findChildren<QLabel*>()) {
            QWidget* field = caption->buddy();
            if (!field || !caption->isVisibleTo(window))
                continue;
            QWidget* around = lines->widget()->isAncestorOf(field) ? lines->widget() : window;
            if (caption->width() < caption->sizeHint().width() ||
                !around->rect().contains(QRect(field->mapTo(around, QPoint(0, 0)), field->size())))
                cut << caption->text();
        }
        return cut;
    };
    QVERIFY2(captionsWhole().isEmpty(), qPrintable(captionsWhole().join(u'\n')));
    auto* keep = sheetPart<QCheckBox>("chkKeepPrimary");
    QVERIFY(ShowTabOf(keep));
    QTest::mouseClick(keep, Qt::LeftButton, {}, QPoint(8, keep->height() / 2));
    QVERIFY(keep->isChecked());
    settle();
    QVERIFY(sheetPart<QWidget>("spnTestVoltage")->isVisibleTo(window));
    QVERIFY2(captionsWhole().isEmpty(), qPrintable(captionsWhole().join(u'\n')));
}

void TstWindingSheetWindow::inReach_data()
{
    QTest::addColumn<QString>("example");
    QTest::addColumn<Language>("language");
    for (const char* example : {"rewind-kept-primary", "psu-13v8-3a"})
        for (const Language language : {Language::Russian, Language::English})
            QTest::addRow("%s %s", example, qPrintable(LanguageCode(language)))
                << QString::fromLatin1(example) << language;
}

// At its first size, tab by tab, every control of the sheet shows inside
// the window and outside the scrolled lines; no column of a table hides
// behind a scroll bar; and the sheet stands beside the main window where
// the screen has room for both.
void TstWindingSheetWindow::inReach()
{
    QFETCH(QString, example);
    QFETCH(Language, language);
    QVERIFY(UseLanguage(language));
    const auto back = qScopeGuard([] { UseLanguage(Language::Russian); });
    QVERIFY(m_window->openExample(QStringLiteral(":/guide/examples/%1.vitkoved").arg(example)));
    QVERIFY(tick());
    openSheet();
    settle();
    QWidget* window = sheet();
    auto* tabs = sheetPart<QTabWidget>("tabSettings");
    QVERIFY(tabs);
    auto* lines = sheetPart<QScrollArea>("scrLines");
    QStringList out;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                          tabs->tabBar()->tabRect(tab).center());
        QCOMPARE(tabs->currentIndex(), tab);
        settle();
        for (QWidget* control : window->findChildren<QWidget*>()) {
            const bool isControl =
                qobject_cast<QAbstractSpinBox*>(control) || qobject_cast<QComboBox*>(control) ||
                qobject_cast<QCheckBox*>(control) || qobject_cast<QPushButton*>(control);
            if (!isControl || !control->isVisible())
                continue;
            const QRect at(control->mapTo(window, QPoint(0, 0)), control->size());
            if (!window->rect().contains(at) || lines->isAncestorOf(control))
                out << QStringLiteral("%1 at %2,%3 %4×%5 in %6×%7")
                           .arg(control->objectName())
                           .arg(at.x())
                           .arg(at.y())
                           .arg(at.width())
                           .arg(at.height())
                           .arg(window->width())
                           .arg(window->height());
        }
    }
    QVERIFY2(out.isEmpty(), qPrintable(out.join(u'\n')));
    for (const char* name : {"tblWindings", "tblRectifiers", "tblLoad"}) {
        auto* table = sheetPart<QTableView>(name);
        if (table->isVisible())
            QVERIFY2(table->horizontalScrollBar()->maximum() == 0, name);
    }
    for (const char* name : {"cmdRectifier", "cmdCard"})
        QVERIFY2(sheetPart<QWidget>(name)->isVisible(), name);
    // Beside the main window, not over it, where the screen holds both.
    const QRect screen = window->screen()->availableGeometry();
    const QRect main = m_window->frameGeometry();
    const QRect placed = window->frameGeometry();
    QVERIFY2(screen.contains(placed), qPrintable(QStringLiteral("%1,%2 %3×%4")
                                                     .arg(placed.x())
                                                     .arg(placed.y())
                                                     .arg(placed.width())
                                                     .arg(placed.height())));
    const bool room = screen.right() - main.right() > placed.width() ||
                      screen.bottom() - main.bottom() > placed.height();
    if (room)
        QVERIFY2(!placed.intersects(main),
                 qPrintable(QStringLiteral("%1,%2 %3×%4 over the main window's %5×%6")
                                .arg(placed.x())
                                .arg(placed.y())
                                .arg(placed.width())
                                .arg(placed.height())
                                .arg(main.width())
                                .arg(main.height())));
}

void TstWindingSheetWindow::linesWhole_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("ru") << Language::Russian;
    QTest::newRow("en") << Language::English;
}

// At the size the sheet first opens with, on whatever screen, every line
// under the table and every title of the tables is whole: wrapped, never cut.
void TstWindingSheetWindow::linesWhole()
{
    QFETCH(Language, language);
    QVERIFY(UseLanguage(language));
    const auto back = qScopeGuard([] { UseLanguage(Language::Russian); });
    // The bench supply of the guide: a rectifier, the idle current, the heat.
    QVERIFY(m_window->openExample(QStringLiteral(":/guide/examples/psu-13v8-3a.vitkoved")));
    QVERIFY(tick());
    openSheet();
    settle();
    QWidget* window = sheet();
    QStringList cut;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        const QFontMetrics metrics(label->font());
        for (const QString& word : label->text().split(u' ', Qt::SkipEmptyParts))
            if (metrics.horizontalAdvance(word) > label->contentsRect().width())
                cut << label->objectName() + ": " + word;
        const int needed =
            label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        if (needed > label->height() ||
            (!label->wordWrap() && label->sizeHint().width() > label->width()))
            cut << QStringLiteral("%1 (%2 × %3 of %4 × %5): %6")
                       .arg(label->objectName())
                       .arg(label->width())
                       .arg(label->height())
                       .arg(label->sizeHint().width())
                       .arg(needed)
                       .arg(label->text());
    }
    for (auto* table : window->findChildren<QTableView*>()) {
        if (!table->isVisibleTo(window))
            continue;
        QHeaderView* header = table->horizontalHeader();
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const QFontMetrics metrics = header->fontMetrics();
        for (int column = 0; column < table->model()->columnCount(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            const QString title = table->model()->headerData(column, Qt::Horizontal).toString();
            const int width = header->sectionSize(column) - 2 * margin;
            const QRect needed = metrics.boundingRect(QRect(0, 0, width, 1000),
                                                      Qt::AlignCenter | Qt::TextWordWrap, title);
            for (const QString& word : title.split(u' '))
                if (metrics.horizontalAdvance(word) > width)
                    cut << table->objectName() + ": " + title;
            if (needed.height() > header->height() - 2 * margin)
                cut << QStringLiteral("%1: %2 needs %3 of %4")
                           .arg(table->objectName(), title)
                           .arg(needed.height())
                           .arg(header->height() - 2 * margin);
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

// File > New begins a design of its own: the kept primary's fields, its
// test winding and the taps hold their defaults again, not what the design
// before had in them, and the test's mains follows U1.
void TstWindingSheetWindow::newDesignForgetsTheSheetFields()
{
    openDesign(1);
    openSheet();
    auto* keep = sheetPart<QCheckBox>("chkKeepPrimary");
    QVERIFY(ShowTabOf(keep));
    QTest::mouseClick(keep, Qt::LeftButton, {}, QPoint(8, keep->height() / 2));
    const QStringList fields{"spnPrimaryTurns", "spnPrimaryWire", "spnPrimaryBuild",
                             "spnAddedTurns",   "spnTestTurns",   "spnTestVoltage",
                             "spnTestMains"};
    const auto values = [&] {
        QList<double> shown;
        for (const QString& name : fields)
            shown << sheetPart<QDoubleSpinBox>(name.toLatin1().constData())->value();
        return shown;
    };
    const QList<double> fresh = values();
    QCOMPARE(fresh, (QList<double>{1000, 0.35, 0, 0, 10, 0, 220}));
    const QStringList typed{"1048", "0,35", "6,2", "20", "20", "4,2", "230"};
    for (int i = 0; i < fields.size(); ++i) {
        auto* field = sheetPart<QDoubleSpinBox>(fields[i].toLatin1().constData());
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, typed[i]);
    }
    QVERIFY(values() != fresh);
    bool asked = false;
    whenModalAppears([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        asked = box != nullptr;
        if (box)
            box->button(QMessageBox::Discard)->click();
        else
            dialog->close();
    });
    QTest::keyClick(sheet(), Qt::Key_N, Qt::ControlModifier);
    QVERIFY(QTest::qWaitFor([&] { return asked && !QApplication::activeModalWidget(); }));
    QVERIFY(!m_window->design().value().winding.keptPrimary);
    QVERIFY(!keep->isChecked());
    QTest::mouseClick(keep, Qt::LeftButton, {}, QPoint(8, keep->height() / 2));
    QCOMPARE(values(), fresh);
    // The main window's U1 typed anew: the test's mains follows it.
    auto* U1 = child<QLineEdit>("txtU1");
    U1->setFocus();
    U1->selectAll();
    QTest::keyClicks(U1, "230");
    QCOMPARE(U1->text(), QStringLiteral("230"));
    QCOMPARE(sheetPart<QDoubleSpinBox>("spnTestMains")->value(), 230.0);
}

// A secondary is named where the sheet names it: a double click or F2 on
// its name, the name typed; the sheet, the table at the mains' ends and the
// rectifier dialog call it so, and the design keeps it. The primary keeps its
// own; the name cleared, the number comes back.
void TstWindingSheetWindow::windingsNamedInTheTable()
{
    // A name the file holds shows once the file opens.
    openDesign(1, "Анод");
    openSheet();
    settle();
    QCOMPARE(cell(1, 0), QStringLiteral("Анод"));

    openDesign(2);
    openSheet();
    settle();
    auto* table = sheetPart<QTableView>("tblWindings");
    // Key by key, as a Russian keyboard types them.
    const auto type = [](QWidget* target, const QString& text) {
        for (const QChar letter : text)
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(letter),
                                Qt::NoModifier);
    };
    const auto rename = [&](int row, const QString& name, bool byKey) {
        const QModelIndex cellIndex = table->model()->index(row, 0);
        QLineEdit* editor = nullptr;
        if (byKey) {
            // Typing over the cell replaces its name, as in a spreadsheet.
            table->setFocus();
            table->setCurrentIndex(cellIndex);
            if (name.isEmpty()) {
                QTest::keyClick(table, Qt::Key_Space);
                editor = table->findChild<QLineEdit*>("txtWindingName");
                QVERIFY(editor);
                QTest::keyClick(editor, Qt::Key_Backspace);
            } else {
                type(table, name.left(1));
                editor = table->findChild<QLineEdit*>("txtWindingName");
                QVERIFY(editor);
                type(editor, name.mid(1));
            }
        } else {
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                              table->visualRect(cellIndex).center());
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, {},
                               table->visualRect(cellIndex).center());
            editor = table->findChild<QLineEdit*>("txtWindingName");
            QVERIFY(editor);
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(editor, Qt::Key_Delete);
            type(editor, name);
        }
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->maxLength(), WindingNameLength);
        QCOMPARE(editor->text(), name);
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits once the key's event is over.
        const QPointer<QLineEdit> closing(editor);
        QTRY_VERIFY(!closing || !closing->isVisible());
    };
    rename(1, QStringLiteral("Накал"), false);
    QCOMPARE(cell(1, 0), QStringLiteral("Накал"));
    QCOMPARE(m_window->design().value().secondaries[0].name, std::string("Накал"));
    rename(2, QStringLiteral("  Смещение  сетки "), true);
    QCOMPARE(cell(2, 0), QStringLiteral("Смещение сетки"));
    QCOMPARE(m_window->design().value().secondaries[1].name, std::string("Смещение сетки"));
    auto* deviation = sheetPart<QTableView>("tblDeviation");
    QCOMPARE(deviation->model()->index(0, 0).data().toString(), QStringLiteral("Накал"));
    QCOMPARE(deviation->model()->index(1, 0).data().toString(), QStringLiteral("Смещение сетки"));
    // The primary is not the user's to name.
    QVERIFY(!(table->model()->flags(table->model()->index(0, 0)) & Qt::ItemIsEditable));
    QVERIFY(!(table->model()->flags(table->model()->index(1, 1)) & Qt::ItemIsEditable));

    QString first;
    whenModalAppears([&](QWidget* dialog) {
        first = dialog->findChild<QComboBox*>("cmbWinding")->itemText(0);
        dialog->close();
    });
    QTest::mouseClick(sheetPart<QPushButton>("cmdRectifier"), Qt::LeftButton);
    QVERIFY(
        QTest::qWaitFor([&] { return !first.isEmpty() && !QApplication::activeModalWidget(); }));
    QCOMPARE(first, QStringLiteral("Накал"));

    // Its number typed out, or nothing: no name of its own.
    rename(1, QStringLiteral("Вторичная 1"), true);
    QCOMPARE(m_window->design().value().secondaries[0].name, std::string());
    rename(2, QString(), false);
    QCOMPARE(cell(2, 0), QStringLiteral("Вторичная 2"));
    QCOMPARE(m_window->design().value().secondaries[1].name, std::string());
}

// A valve amplifier's HT row filled for 300 V on Ш32×40: a larger core
// chosen in the picker fills it again, the main window's row shows the new
// voltage, and the sheet says by how much it moved.
void TstWindingSheetWindow::rectifierRowFollowsTheCore()
{
    Design design;
    design.U1 = 230;
    design.core = EICore{"Ш32", 32, 40, 16, 48};
    design.Sc = 12.8;
    design.So = 7.68;
    design.secondaries[1] = {6.3, 2};
    const Rectifier ht{RectifierCircuit::Bridge, 300, 0.1, 100, 1};
    const RectifierFill fill = FillForRectifier(design, 0, ht);
    QCOMPARE(fill.outcome, FillOutcome::Found);
    design = WithSecondaryName(WithRectifier(design, 0, ht, fill.U, fill.I), 0, "Анод");
    openSaved(design, "valve.vitkoved");
    openSheet();
    settle();
    // Opened as it was saved: nothing filled again.
    QVERIFY(!sheetPart<QLabel>("lblRefill")->isVisible());
    QCOMPARE(m_window->design().value().secondaries[0].U, 209.56);

    useCore(QStringLiteral("Ш40 (EI120)"), QStringLiteral("40"));
    QVERIFY(tick());
    settle();
    const Design now = m_window->design().value();
    QCOMPARE(now.secondaries[0].U, 208.01);
    QCOMPARE(child<QListWidget>("lstU")->item(0)->text(), QStringLiteral("208,01"));
    QCOMPARE(line("lblRefill"),
             QStringLiteral("Анод: обмотка пересчитана под новый сердечник: 209,6 → 208,0 В"));
    QVERIFY(sheetPart<QLabel>("lblRefill")->isVisible());
    const DesignResults results = ComputeDesign(now);
    const RectifierResult& result = *results.rectifiers.at(0).result;
    QVERIFY(result.udc >= 300 && result.udc < 301);
}

void TstWindingSheetWindow::keptPrimary_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("fromTest");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("refused");
    QTest::newRow("ru") << Language::Russian << "по пробной обмотке: 1048 витков"
                        << "Первичная намотана: 1048 витков, провод 0,35 мм"
                        << "по пробной обмотке не выходит от 1 до 20000 витков";
    QTest::newRow("en") << Language::English << "from the test winding: 1048 turns"
                        << "Primary kept: 1048 turns, wire 0.35 mm"
                        << "the test winding gives no count from 1 to 20000 turns";
}

// A salvaged Ш20×40 whose primary stays: the box, a test winding of 10 turns
// reading 2.10 V, the wire typed in; unchecked, the sheet is as it was.
void TstWindingSheetWindow::keptPrimary()
{
    QFETCH(Language, language);
    QFETCH(QString, fromTest);
    QFETCH(QString, kept);
    QFETCH(QString, refused);
    QVERIFY(UseLanguage(language));
    const auto back = qScopeGuard([] { UseLanguage(Language::Russian); });
    if (language == Language::English)
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    openDesign(1);
    openSheet();
    settle();
    const int columns = sheetPart<QTableView>("tblWindings")->model()->columnCount();
    QStringList before;
    for (int column = 0; column < columns; ++column)
        before << cell(0, column) << cell(1, column);
    const QString mainTurns = child<QLabel>("lblW1")->text();
    QCOMPARE(cell(0, 3), QStringLiteral("880"));

    auto* keep = sheetPart<QCheckBox>("chkKeepPrimary");
    QVERIFY(ShowTabOf(keep));
    QVERIFY(!sheetPart<QWidget>("spnPrimaryTurns")->isVisibleTo(sheet()));
    QTest::mouseClick(keep, Qt::LeftButton, {}, QPoint(8, keep->height() / 2));
    QVERIFY(sheetPart<QWidget>("spnPrimaryTurns")->isVisibleTo(sheet()));
    const auto type = [this](const char* name, const QString& text) {
        auto* field = sheetPart<QDoubleSpinBox>(name);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    };
    type("spnTestTurns", "10");
    type("spnTestVoltage", "2.10");
    auto* count = sheetPart<QPushButton>("cmdFromTest");
    QTest::mouseClick(count, Qt::LeftButton);
    QCOMPARE(line("lblFromTest"), fromTest);
    QCOMPARE(sheetPart<QDoubleSpinBox>("spnPrimaryTurns")->value(), 1048.0);
    // The mains read with it, U1 unless told: 10·230/2.10 = 1095.2 turns.
    QCOMPARE(sheetPart<QDoubleSpinBox>("spnTestMains")->value(), 220.0);
    type("spnTestMains", "230");
    QTest::mouseClick(count, Qt::LeftButton);
    QCOMPARE(sheetPart<QDoubleSpinBox>("spnPrimaryTurns")->value(), 1095.0);
    type("spnTestMains", "220");
    QTest::mouseClick(count, Qt::LeftButton);
    QCOMPARE(sheetPart<QDoubleSpinBox>("spnPrimaryTurns")->value(), 1048.0);
    type("spnPrimaryWire", "0,35");
    QCOMPARE(line("lblKeptPrimary"), kept);
    QVERIFY(sheetPart<QWidget>("lblKeptPrimary")->isVisibleTo(sheet()));
    // 1048 turns of 0.35 mm: 12·(1048/220)·(35/32) = 62.5 turns for 12 V.
    QCOMPARE(cell(0, 3), QStringLiteral("1048"));
    QCOMPARE(cell(0, 5).replace(u',', u'.'), QStringLiteral("0.350"));
    QCOMPARE(cell(1, 3), QStringLiteral("63"));
    // The main window keeps the method's figures, and the design the primary.
    QVERIFY(tick());
    QCOMPARE(child<QLabel>("lblW1")->text(), mainTurns);
    const std::optional<KeptPrimary> saved = m_window->design().value().winding.keptPrimary;
    QVERIFY(saved);
    QCOMPARE(*saved, (KeptPrimary{1048, 0.35, 0}));
    // No reading: nothing is counted.
    type("spnTestVoltage", "0");
    QTest::mouseClick(count, Qt::LeftButton);
    QCOMPARE(line("lblFromTest"), refused);
    QCOMPARE(sheetPart<QDoubleSpinBox>("spnPrimaryTurns")->value(), 1048.0);

    QTest::mouseClick(keep, Qt::LeftButton, {}, QPoint(8, keep->height() / 2));
    QVERIFY(!keep->isChecked());
    QVERIFY(!sheetPart<QWidget>("lblKeptPrimary")->isVisibleTo(sheet()));
    QStringList after;
    for (int column = 0; column < columns; ++column)
        after << cell(0, column) << cell(1, column);
    QCOMPARE(after, before);
    QVERIFY(!m_window->design().value().winding.keptPrimary);
}

void TstWindingSheetWindow::primaryForms_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("halves"); // the rows' names, then the joining line
    QTest::addColumn<QString>("stacked");    // the joining line of halves one over the other
    QTest::addColumn<QStringList>("taps");
    QTest::newRow("ru") << Language::Russian
                        << QStringList{"Первичная 1", "Первичная 2",
                                       "Половины первичной: последовательно (конец 1 — начало 2) "
                                       "на 220 В, параллельно (начала вместе, концы вместе) на "
                                       "110 В; намотаны бифилярно, двумя проводами в одних "
                                       "слоях: сопротивления половин равны"}
                        << "Половины первичной: последовательно (конец 1 — начало 2) на 220 В, "
                           "параллельно (начала вместе, концы вместе) на 110 В"
                        << QStringList{"Первичная 0–220 В", "отвод 230 В", "отвод 240 В",
                                       "Отводы первичной, витков от ее начала: 220 В — 880 "
                                       "витков, 230 В — 920 витков, 240 В — 960 витков"};
    QTest::newRow("en") << Language::English
                        << QStringList{"Primary 1", "Primary 2",
                                       "Primary halves: in series (end 1 to start 2) for 220 V, "
                                       "in parallel (starts together, ends together) for 110 V; "
                                       "wound bifilar, two wires side by side in the same layers: "
                                       "the halves' resistances are equal"}
                        << "Primary halves: in series (end 1 to start 2) for 220 V, in parallel "
                           "(starts together, ends together) for 110 V"
                        << QStringList{"Primary 0–220 V", "tap 230 V", "tap 240 V",
                                       "Primary taps, turns from its start: 220 V — 880 turns, "
                                       "230 V — 920 turns, 240 V — 960 turns"};
}

// Ш20×40 at 220 V: two halves of 440 turns, then taps for 230 and 240 V of
// 40 turns each; one winding again, the sheet is as it was.
void TstWindingSheetWindow::primaryForms()
{
    QFETCH(Language, language);
    QFETCH(QStringList, halves);
    QFETCH(QString, stacked);
    QFETCH(QStringList, taps);
    QVERIFY(UseLanguage(language));
    const auto back = qScopeGuard([] { UseLanguage(Language::Russian); });
    openDesign(1);
    openSheet();
    settle();
    const int columns = sheetPart<QTableView>("tblWindings")->model()->columnCount();
    const auto table = [&] {
        QStringList cells;
        for (int row = 0; row < rows(); ++row)
            for (int column = 0; column < columns; ++column)
                cells << cell(row, column);
        return cells;
    };
    const QStringList before = table();
    QVERIFY(!sheetPart<QWidget>("lblPrimaryForm")->isVisibleTo(sheet()));

    auto* form = sheetPart<QComboBox>("cmbPrimary");
    QVERIFY(ShowTabOf(form));
    form->setFocus();
    QTest::keyClick(form, Qt::Key_Down);
    QCOMPARE(rows(), 3);
    QCOMPARE((QStringList{cell(0, 0), cell(1, 0), line("lblPrimaryForm")}), halves);
    QCOMPARE((QStringList{cell(0, 3), cell(1, 3)}), (QStringList{"440", "440"}));
    QVERIFY(!sheetPart<QWidget>("spnTap1")->isVisibleTo(sheet()));
    QCOMPARE(m_window->design().value().winding.primary.form, PrimaryForm::Halves);
    // Bifilar, as a new design winds them: both halves in the same layers.
    auto* bifilar = sheetPart<QCheckBox>("chkBifilar");
    QVERIFY(bifilar->isVisibleTo(sheet()));
    QVERIFY(bifilar->isChecked());
    QCOMPARE(cell(0, 12), cell(1, 12));
    QCOMPARE(m_window->design().value().winding.primary.laying, HalvesLaying::Bifilar);
    // One over the other, the outer half is the longer.
    QTest::mouseClick(bifilar, Qt::LeftButton, {}, QPoint(4, bifilar->height() / 2));
    QCOMPARE(line("lblPrimaryForm"), stacked);
    const auto ohms = [&](int row) { return cell(row, 12).replace(',', '.').toDouble(); };
    QVERIFY2(ohms(1) > ohms(0), qPrintable(cell(1, 12) + " / " + cell(0, 12)));
    QCOMPARE(m_window->design().value().winding.primary.laying, HalvesLaying::Stacked);
    QTest::mouseClick(bifilar, Qt::LeftButton, {}, QPoint(4, bifilar->height() / 2));
    QCOMPARE(line("lblPrimaryForm"), halves.last());

    QTest::keyClick(form, Qt::Key_Down);
    QVERIFY(sheetPart<QWidget>("spnTap1")->isVisibleTo(sheet()));
    for (const auto& [name, volts] : {std::pair{"spnTap1", "230"}, std::pair{"spnTap2", "240"}}) {
        auto* tap = sheetPart<QDoubleSpinBox>(name);
        tap->setFocus();
        QTest::keyClick(tap, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(tap, QString::fromLatin1(volts));
    }
    QCOMPARE(rows(), 4);
    QCOMPARE((QStringList{cell(0, 0), cell(1, 0), cell(2, 0), line("lblPrimaryForm")}), taps);
    QCOMPARE((QStringList{cell(0, 3), cell(1, 3), cell(2, 3)}), (QStringList{"880", "40", "40"}));
    // At 220 V the taps' sections carry nothing.
    QCOMPARE((QStringList{cell(1, 13), cell(1, 14)}), (QStringList{"—", "—"}));
    QVERIFY(line("lblIdle").contains(QStringLiteral("230")));
    const PrimaryShape shape = m_window->design().value().winding.primary;
    QCOMPARE(shape, (PrimaryShape{PrimaryForm::Taps, {230, 240, 0}}));

    form->setFocus();
    QTest::keyClick(form, Qt::Key_Home);
    QCOMPARE(table(), before);
    QVERIFY(!sheetPart<QWidget>("lblPrimaryForm")->isVisibleTo(sheet()));
    QCOMPARE(m_window->design().value().winding.primary.form, PrimaryForm::Single);
    QVERIFY(!bifilar->isVisibleTo(sheet()));
}

void TstWindingSheetWindow::typeSetting(const char* name, const QString& text)
{
    auto* field = sheetPart<QDoubleSpinBox>(name);
    QVERIFY2(ShowTabOf(field), name);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

// The insulation laid as the safety standard asks, set in the sheet: 3 mm
// margins and three layers of 0.1 mm make the 12 V transformer on Ш20×40
// a safety isolating one; the primary's insulation follows the one between
// windings until it is set; two sections take the partition instead.
void TstWindingSheetWindow::safetyLaidInTheSheet()
{
    openDesign(1);
    openSheet();
    settle();
    QCOMPARE(line("lblInsulationCheck"),
             QStringLiteral("Изоляция первичной от вторичных — только основная: путь утечки 0,2 мм "
                            "< 6,0 мм — добавьте краевую ленту 3 мм или двухсекционный каркас"));
    QCOMPARE(line("lblSafety"), QStringLiteral("По IEC 61558: трансформатор с основной изоляцией: "
                                               "выходы не безопасны для прикосновения"));
    QCOMPARE(sheetPart<QLabel>("lblSafety")->palette().color(QPalette::WindowText),
             QColor(255, 0, 0));
    QVERIFY2(line("lblHeatingTest")
                 .startsWith(QStringLiteral("Проверка нагрева по IEC 61558: при "
                                            "1,06·U1 обмотки ")),
             qPrintable(line("lblHeatingTest")));
    QVERIFY(line("lblHeatingTest").endsWith(QStringLiteral(", класс B допускает 120 °C")));

    // Unset, it is the insulation between windings.
    typeSetting("spnInsulation", "0,3");
    QCOMPARE(sheetPart<QDoubleSpinBox>("spnPrimaryInsulation")->value(), 0.3);
    QVERIFY(!m_window->design().value().winding.primaryInsulation);
    typeSetting("spnMarginTape", "3");
    typeSetting("spnInsulationLayers", "3");
    QCOMPARE(
        line("lblInsulationCheck"),
        QStringLiteral("Изоляция первичной от вторичных — усиленная (IEC 61558-1): путь утечки "
                       "6,3 мм ≥ 6,0, изоляция 3 слоя 0,30 мм"));
    QVERIFY2(line("lblSafety")
                 .startsWith(QStringLiteral("По IEC 61558: безопасный разделительный трансформатор "
                                            "(БСНН/SELV, IEC 61558-2-6)")),
             qPrintable(line("lblSafety")));
    QCOMPARE(sheetPart<QLabel>("lblSafety")->palette().color(QPalette::WindowText),
             QColor(0, 0, 255));

    // Set, it stays when the insulation between windings changes.
    typeSetting("spnPrimaryInsulation", "0,4");
    QCOMPARE(m_window->design().value().winding.primaryInsulation, std::optional(0.4));
    typeSetting("spnInsulation", "0,2");
    QCOMPARE(sheetPart<QDoubleSpinBox>("spnPrimaryInsulation")->value(), 0.4);

    // Two sections: the partition is the insulation.
    auto* bobbin = sheetPart<QComboBox>("cmbBobbin");
    QVERIFY(ShowTabOf(bobbin));
    QVERIFY(!sheetPart<QWidget>("spnPartition")->isEnabled());
    bobbin->setFocus();
    QTest::keyClick(bobbin, Qt::Key_Down);
    QCOMPARE(bobbin->currentText(), QStringLiteral("Две секции"));
    QCOMPARE(m_window->design().value().winding.sections, BobbinSections::Two);
    QVERIFY(sheetPart<QWidget>("spnPartition")->isEnabled());
    for (const char* off :
         {"spnPrimaryInsulation", "spnInsulationLayers", "chkScreen", "spnScreen"})
        QVERIFY2(!sheetPart<QWidget>(off)->isEnabled(), off);
    QCOMPARE(line("lblInsulationCheck"),
             QStringLiteral("Изоляция первичной от вторичных — усиленная (IEC 61558-1): "
                            "двухсекционный каркас, перегородка 1,5 мм ≥ 1,0"));
    // The picture shows the partition's sections; back on one section with
    // a screen, the foil, and the margin tape at the cheeks.
    const QColor foil(0xb8, 0x73, 0x33);
    const QColor margin(0xe6, 0xda, 0xb4);
    const auto picture = [this] {
        settle();
        return sheetPart<QWidget>("wndPicture")->grab().toImage();
    };
    QCOMPARE(pixelsOf(picture(), foil), 0);
    QVERIFY(pixelsOf(picture(), margin) > 0);
    // One undo takes the bobbin back.
    QTest::keyClick(sheet(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_window->design().value().winding.sections, BobbinSections::One);
    QCOMPARE(bobbin->currentText(), QStringLiteral("Одна секция"));
    auto* screen = sheetPart<QCheckBox>("chkScreen");
    QVERIFY(ShowTabOf(screen));
    QTest::mouseClick(screen, Qt::LeftButton, {}, QPoint(4, screen->height() / 2));
    QVERIFY(m_window->design().value().winding.screen);
    QVERIFY(pixelsOf(picture(), foil) > 0);
    QVERIFY(pixelsOf(picture(), margin) > 0);
    typeSetting("spnMarginTape", "0");
    QCOMPARE(pixelsOf(picture(), margin), 0);
}

// A toroid's windings are wrapped whole: the bobbin and the margins do not
// apply to it; the screen does, its thickness while it is ticked.
void TstWindingSheetWindow::safetyFieldsFollowTheCore()
{
    Design design;
    design.core = RingCore{90, 50, 40};
    design = WithCore(design, *design.core);
    design.secondaries[0] = {12, 1};
    openSaved(design, "toroid.vitkoved");
    openSheet();
    settle();
    for (const char* off : {"cmbBobbin", "spnMarginTape", "spnPartition", "spnScreen"})
        QVERIFY2(!sheetPart<QWidget>(off)->isEnabled(), off);
    auto* screen = sheetPart<QCheckBox>("chkScreen");
    QVERIFY(ShowTabOf(screen));
    QTest::mouseClick(screen, Qt::LeftButton, {}, QPoint(4, screen->height() / 2));
    QVERIFY(screen->isChecked());
    QVERIFY(sheetPart<QWidget>("spnScreen")->isEnabled());
    QVERIFY(m_window->design().value().winding.screen);
    QVERIFY2(line("lblInsulationCheck").contains(QStringLiteral("заземленный экран")),
             qPrintable(line("lblInsulationCheck")));
}

// The worked sheet's protection as its lines say it: the short of its
// 12 V winding, the fuses and the surge at switch-on (worked by hand in the
// calculation's tests).
void TstWindingSheetWindow::protectionLines()
{
    Design design;
    design.core = EICore{"Ш20", 20, 40, 10, 30};
    design.Sc = 8;
    design.So = 3;
    design.secondaries[0] = {12, 1.01};
    openSaved(design, "worked.vitkoved");
    openSheet();
    settle();
    QCOMPARE(line("lblShortCircuit"),
             QStringLiteral("Короткое замыкание при 1,06·U1: нужна защита (класс B допускает "
                            "175 °C) — Вторичная 1: 7,09 А, обмотки 681 °C"));
    QCOMPARE(line("lblFuses"),
             QStringLiteral("Предохранитель в первичной цепи: T 250 мА (IEC 60127-2, 5×20)\n"
                            "Вторичная 1: свой предохранитель T 1,6 А — первичный не сработает "
                            "при ее замыкании\n"
                            "Термопредохранитель в катушке между первичной и вторичными: на "
                            "115 °C, не выше 120 °C класса B"));
    QCOMPARE(line("lblSwitchOn"), QStringLiteral("Бросок тока при включении до 3,49 А — 55 × I1"));
    QCOMPARE(sheetPart<QLabel>("lblFuses")->palette().color(QPalette::WindowText),
             QColor(0, 0, 255));
}

QTEST_MAIN(TstWindingSheetWindow)
#include "tst_windingsheetwindow.moc"
