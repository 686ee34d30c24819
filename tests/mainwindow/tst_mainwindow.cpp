// The main window as the user finds it at start, and how it ends.

#include "decimalseparator.h"
#include "mainwindow.h"
#include "programloop.h"
#include "qttranslation.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// Names the two text colours, so the data rows don't repeat RGB values.
enum Tint
{
    Red,
    Blue,
};

// Pure red and pure blue; the comparison in colours() is exact, so a slightly different shade
// fails.
QColor colourOf(Tint tint)
{
    return tint == Red ? QColor(255, 0, 0) : QColor(0, 0, 255);
}

// The text colour a control shows its text in.
QColor textColour(const QWidget* widget)
{
    // Labels and group boxes draw their text with the WindowText role, lists and line edits with
    // Text. Reading the wrong role would give a colour that never reaches the screen.
    if (qobject_cast<const QLabel*>(widget) || qobject_cast<const QGroupBox*>(widget))
        return widget->palette().color(QPalette::WindowText);
    return widget->palette().color(QPalette::Text);
}

} // namespace

// Lets Tint travel through a data column, which addColumn() and QFETCH do by way of QVariant. It
// has to stand outside the unnamed namespace and ahead of the first use.
Q_DECLARE_METATYPE(Tint)

class TstMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around every function and every data row, so a row may
    // change the window without touching the next one. The functions run in the order they are
    // declared here.
    void init();
    void cleanup();

    void captions_data();
    void captions();
    void listRows_data();
    void listRows();
    void fields_data();
    void fields();
    void colours_data();
    void colours();
    void plainControlsKeepDefaultColour_data();
    void plainControlsKeepDefaultColour();
    void toolTips_data();
    void toolTips();
    void accessibleNames();
    void frame2CaptionFont();
    void menus_data();
    void menus();
    void f1OpensAbout();
    void tabOrder();
    void startFocus();
    void fixedWindow();
    void geometry_data();
    void geometry();
    void overlaps_data();
    void overlaps();
    void listsShowTenRows_data();
    void listsShowTenRows();
    void unitBesideEachRow_data();
    void unitBesideEachRow();
    void decimalSeparator_data();
    void decimalSeparator();
    void otherKeysReachTheControl();
    void escapeEndsTheProgram_data();
    void escapeEndsTheProgram();
    void closingEndsTheProgram();
    void timerTicksEverySecond();
    void standardButtonsInRussian_data();
    void standardButtonsInRussian();

private:
    // Finds a control by object name and type. A missing one ends the whole run through qFatal(),
    // so callers never get null and need no check. With T left out any widget matches, which suits
    // tests that ask for geometry, palette or tips.
    template <typename T = QWidget> T* control(const char* name) const
    {
        auto* widget = m_window->findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    // Called by the tests that need focus, layout or shortcuts. The others read properties from a
    // window that was never shown, which is quicker and does not depend on the desktop.
    void showWindow();

    // Replaced in init() and destroyed in cleanup(), so pointers got from control() are good for
    // one data row.
    std::unique_ptr<MainWindow> m_window;
};

void TstMainWindow::init()
{
    // Set before the window is made and again for each row, so a locale chosen by
    // decimalSeparator() does not last beyond its own row.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    m_window = std::make_unique<MainWindow>();
}

void TstMainWindow::cleanup()
{
    m_window.reset();
}

void TstMainWindow::showWindow()
{
    m_window->show();
    // Focus and shortcuts work only in the active window, and the desktop grants that some time
    // after show().
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TstMainWindow::captions_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Frame1") << QByteArray("Frame1")
                            << QStringLiteral("Расчетная мощность трансформатора, Вт :");
    QTest::newRow("Frame2") << QByteArray("Frame2") << QStringLiteral("Сердечник :");
    QTest::newRow("Frame3") << QByteArray("Frame3") << QStringLiteral("Обмотки :");
    QTest::newRow("Frame4") << QByteArray("Frame4") << QStringLiteral("Первичная обмотка :");
    QTest::newRow("Frame5") << QByteArray("Frame5") << QStringLiteral("Вторичные обмотки :");
    QTest::newRow("Label20") << QByteArray("Label20") << QStringLiteral("Напряжения, В");
    QTest::newRow("Label23") << QByteArray("Label23") << QStringLiteral("Токи, А");
    // Ten signs, one for each list row. The blanks matter: the label wraps at them to one sign a
    // line, which unitBesideEachRow() measures.
    QTest::newRow("Label4") << QByteArray("Label4")
                            << QStringLiteral(" x  x  x  x  x  x  x  x  x  x");
    QTest::newRow("Label3") << QByteArray("Label3") << QStringLiteral("1.15  x");
    // This and the next three labels are strokes, two bars and two slashes, that together form one
    // sign. overlaps_data() expects the slash to lie over the backslash and over the lower bar.
    QTest::newRow("Label6") << QByteArray("Label6") << QStringLiteral("___");
    QTest::newRow("Label8") << QByteArray("Label8") << QStringLiteral("\\");
    QTest::newRow("Label9") << QByteArray("Label9") << QStringLiteral("/");
    QTest::newRow("Label7") << QByteArray("Label7") << QStringLiteral("___");
    QTest::newRow("Label10") << QByteArray("Label10") << QStringLiteral("(");
    QTest::newRow("Label5") << QByteArray("Label5") << QStringLiteral(") = ");
    QTest::newRow("lblP") << QByteArray("lblP") << QStringLiteral("0");
    QTest::newRow("Label13")
        << QByteArray("Label13")
        << QStringLiteral("Произведение площади сечения магнитопровода (сердечника), [кв. см] на "
                          "площадь окна Ш-образного сердечника, [кв.см] должно быть не менее:");
    QTest::newRow("lblScSo") << QByteArray("lblScSo") << QStringLiteral("0");
    QTest::newRow("Label15") << QByteArray("Label15") << QStringLiteral("x");
    QTest::newRow("Label16") << QByteArray("Label16") << QStringLiteral("=");
    // The result before any core has been entered; the two leading blanks are part of the text.
    QTest::newRow("lblUserScSo") << QByteArray("lblUserScSo") << QStringLiteral("  ?");
    QTest::newRow("Label14")
        << QByteArray("Label14")
        << QStringLiteral("Введите свои значения для проверки пригодности сердечника по мощности.");
    QTest::newRow("Label1") << QByteArray("Label1") << QStringLiteral("Напряжение, В :");
    QTest::newRow("Label2") << QByteArray("Label2") << QStringLiteral("Ток, А :");
    // The primary winding's results start out empty, whereas the list rows start at "0".
    QTest::newRow("lblI1") << QByteArray("lblI1") << QStringLiteral("");
    QTest::newRow("Label18") << QByteArray("Label18") << QStringLiteral("Количество витков, шт:");
    QTest::newRow("lblW1") << QByteArray("lblW1") << QStringLiteral("");
    QTest::newRow("Label11") << QByteArray("Label11")
                             << QStringLiteral("Площадь сечения провода, кв.мм :");
    QTest::newRow("lblQ1") << QByteArray("lblQ1") << QStringLiteral("");
    QTest::newRow("Label17") << QByteArray("Label17")
                             << QStringLiteral("Диаметр провода без изоляции, мм :");
    QTest::newRow("lblD1") << QByteArray("lblD1") << QStringLiteral("");
    // One label carries the headings of three columns, held apart by runs of blanks, so a changed
    // number of blanks would shift a heading off its column.
    QTest::newRow("Label19")
        << QByteArray("Label19")
        << QStringLiteral("Кол-во витков :   Площадь сечения проводов:   Диаметры проводов :");
    QTest::newRow("Label12") << QByteArray("Label12")
                             << QStringLiteral("шт шт шт шт шт шт шт шт шт шт");
    QTest::newRow("Label21") << QByteArray("Label21")
                             << QStringLiteral(
                                    "кв.мм кв.мм кв.мм кв.мм кв.мм кв.мм кв.мм кв.мм кв.мм кв.мм");
    QTest::newRow("Label22") << QByteArray("Label22")
                             << QStringLiteral("мм мм мм мм мм мм мм мм мм мм");
}

// Compares the title of a frame or the text of a label. A data row may name only these two kinds
// of widget, since whatever is not a group box is taken to be a label.
void TstMainWindow::captions()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, caption);
    QWidget* widget = control(name.constData());
    if (auto* frame = qobject_cast<QGroupBox*>(widget))
        QCOMPARE(frame->title(), caption);
    else
        QCOMPARE(qobject_cast<QLabel*>(widget)->text(), caption);
}

void TstMainWindow::listRows_data()
{
    // The single column is enough for listsShowTenRows_data() as well, which borrows these rows.
    QTest::addColumn<QByteArray>("name");
    for (const char* name : {"lstU", "lstI", "lstW2", "lstQ2", "lstD2"})
        QTest::newRow(name) << QByteArray(name);
}

void TstMainWindow::listRows()
{
    QFETCH(QByteArray, name);
    auto* list = control<QListWidget>(name.constData());
    // Ten rows is the figure the unit labels and the layout tests count on too.
    QCOMPARE(list->count(), 10);
    for (int row = 0; row < list->count(); ++row)
        QCOMPARE(list->item(row)->text(), QStringLiteral("0"));
}

void TstMainWindow::fields_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxLength");
    QTest::newRow("txtU1") << QByteArray("txtU1") << "220" << 5;
    // "Sc" and "So" are real text in the fields, not placeholder hints, so they take up two of the
    // three characters allowed.
    QTest::newRow("txtSc") << QByteArray("txtSc") << "Sc" << 3;
    QTest::newRow("txtSo") << QByteArray("txtSo") << "So" << 3;
}

void TstMainWindow::fields()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, text);
    QFETCH(int, maxLength);
    auto* field = control<QLineEdit>(name.constData());
    QCOMPARE(field->text(), text);
    QCOMPARE(field->maxLength(), maxLength);
}

void TstMainWindow::colours_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<Tint>("tint");
    // Red marks what the user enters, the voltages, currents and core sizes; blue marks what the
    // program works out.
    QTest::newRow("lstU") << QByteArray("lstU") << Red;
    QTest::newRow("lstI") << QByteArray("lstI") << Red;
    QTest::newRow("lblP") << QByteArray("lblP") << Blue;
    QTest::newRow("lblScSo") << QByteArray("lblScSo") << Blue;
    QTest::newRow("txtSc") << QByteArray("txtSc") << Red;
    QTest::newRow("txtSo") << QByteArray("txtSo") << Red;
    QTest::newRow("lblUserScSo") << QByteArray("lblUserScSo") << Blue;
    QTest::newRow("txtU1") << QByteArray("txtU1") << Red;
    QTest::newRow("lblI1") << QByteArray("lblI1") << Blue;
    QTest::newRow("lblW1") << QByteArray("lblW1") << Blue;
    QTest::newRow("lblQ1") << QByteArray("lblQ1") << Blue;
    QTest::newRow("lblD1") << QByteArray("lblD1") << Blue;
    QTest::newRow("lstW2") << QByteArray("lstW2") << Blue;
    QTest::newRow("lstQ2") << QByteArray("lstQ2") << Blue;
    QTest::newRow("lstD2") << QByteArray("lstD2") << Blue;
}

void TstMainWindow::colours()
{
    QFETCH(QByteArray, name);
    QFETCH(Tint, tint);
    // Reads the palette and not the screen, so the window need not be shown.
    QCOMPARE(textColour(control(name.constData())), colourOf(tint));
}

void TstMainWindow::plainControlsKeepDefaultColour_data()
{
    QTest::addColumn<QByteArray>("name");
    for (const char* name : {"Label20", "Label4", "Label13", "Label15", "Label14", "Label1",
                             "Label19", "Frame1", "Frame3"})
        QTest::newRow(name) << QByteArray(name);
}

// Labels and frames keep the platform's colour, also inside Frame2 once its
// caption is shown in another colour.
void TstMainWindow::plainControlsKeepDefaultColour()
{
    QFETCH(QByteArray, name);
    auto* frame2 = control("Frame2");
    // A child widget inherits the palette roles it has not set itself. Colouring the frame's
    // caption would therefore colour the labels inside it, unless they hold a WindowText colour of
    // their own. The test makes that change and then looks at the labels.
    QPalette verdict = frame2->palette();
    verdict.setColor(QPalette::WindowText, QColor(255, 0, 0));
    frame2->setPalette(verdict);
    // Compared with the application's palette rather than a fixed black, so a dark desktop theme
    // passes too.
    QCOMPARE(textColour(control(name.constData())),
             QApplication::palette().color(QPalette::WindowText));
}

void TstMainWindow::toolTips_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("lstU") << QByteArray("lstU") << QStringLiteral("Напряжения выходных обмоток, В");
    QTest::newRow("lstI") << QByteArray("lstI") << QStringLiteral("Мах токи выходных обмоток, А");
    QTest::newRow("Label13") << QByteArray("Label13")
                             << QStringLiteral(
                                    "Рассчетное произведение площадей сердечника и окна");
    QTest::newRow("lblScSo") << QByteArray("lblScSo")
                             << QStringLiteral(
                                    "Рассчетное произведение площадей сердечника и окна");
    QTest::newRow("txtSc") << QByteArray("txtSc")
                           << QStringLiteral(
                                  "Площадь сечения сердечника Вашего трансформатора, кв.см.");
    QTest::newRow("txtSo") << QByteArray("txtSo")
                           << QStringLiteral(
                                  "Площадь окна сердечника Вашего трансформатора, кв.см.");
    QTest::newRow("Label16")
        << QByteArray("Label16")
        << QStringLiteral("Введите Ваши значения Sc и So, чтобы рассчитать данные обмоток");
    QTest::newRow("lblUserScSo")
        << QByteArray("lblUserScSo")
        << QStringLiteral("Введите Ваши значения Sc и So, чтобы рассчитать данные обмоток");
    QTest::newRow("Label14")
        << QByteArray("Label14")
        << QStringLiteral("Введите Ваши значения Sc и So, чтобы рассчитать данные обмоток");
    QTest::newRow("txtU1") << QByteArray("txtU1")
                           << QStringLiteral("Напряжение первичной обмотки, В");
    QTest::newRow("lstW2") << QByteArray("lstW2")
                           << QStringLiteral("Колво витков во вторичных обмотках");
    QTest::newRow("lstQ2") << QByteArray("lstQ2")
                           << QStringLiteral("Площади сечения проводов вторичных обмоток");
    QTest::newRow("lstD2") << QByteArray("lstD2")
                           << QStringLiteral("Диаметры проводов без изоляции вторичных обмоток");
    // An empty expected text means the control must have no tip. These two rows catch a tip set on
    // a neighbour by mistake.
    QTest::newRow("Label15 has none") << QByteArray("Label15") << QString();
    QTest::newRow("lblP has none") << QByteArray("lblP") << QString();
}

void TstMainWindow::toolTips()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, toolTip);
    QCOMPARE(control(name.constData())->toolTip(), toolTip);
}

// A screen reader names every list, field and result by what it holds: each
// has a name of its own, and the labels that only say what stands beside
// them have none, being read by their text.
void TstMainWindow::accessibleNames()
{
    QSet<QString> names;
    int named = 0;
    for (QWidget* widget : m_window->findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        // The two prefixes differ in meaning: "lbl" names a label that shows a result, "Label" one
        // with a fixed caption. The match is case-sensitive, so neither takes in the other.
        const bool holdsAFigure = qobject_cast<QListWidget*>(widget) ||
                                  qobject_cast<QLineEdit*>(widget) || name.startsWith("lbl");
        if (!holdsAFigure) {
            if (name.startsWith("Label"))
                QVERIFY2(widget->accessibleName().isEmpty(), qPrintable(name));
            // Frames, menus and Qt's own inner widgets also end up here, and nothing is asked of
            // them.
            continue;
        }
        const QString spoken = widget->accessibleName();
        QVERIFY2(!spoken.isEmpty(), qPrintable(name));
        // Two controls with the same spoken name could not be told apart by ear, so the names seen
        // so far are kept in a set and a repeat fails.
        QVERIFY2(!names.contains(spoken), qPrintable(name + ": " + spoken));
        names.insert(spoken);
        // The count guards the loop itself: a control that was removed, or renamed out of the
        // "lbl" pattern, would just not be visited, and the checks above would stay silent.
        ++named;
    }
    // The five lists, the three fields and the seven results.
    QCOMPARE(named, 15);
}

void TstMainWindow::frame2CaptionFont()
{
    auto* frame2 = control<QGroupBox>("Frame2");
    // QFont tells what was asked for and QFontInfo what the system found. The family is checked on
    // the request alone, because the machine may not have that face.
    QCOMPARE(frame2->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(frame2->font().pointSizeF(), 8.25);
    QCOMPARE(frame2->font().weight(), QFont::Bold);
    // Whatever face stands in for it, the caption is bold and readable.
    QCOMPARE(QFontInfo(frame2->font()).bold(), true);
    // At 96 dots per inch 8.25 points come to 8.25 × 96 / 72 = 11 pixels, so 10 leaves one pixel
    // for a substitute that rounds down.
    QVERIFY(QFontInfo(frame2->font()).pixelSize() >= 10);
    // Children inherit the frame's font too, so without fonts of their own these would turn bold
    // along with the caption.
    for (const char* name : {"Label13", "lblScSo", "txtSc", "Label14", "lblUserScSo"}) {
        QWidget* child = control(name);
        QCOMPARE(child->font().weight(), QFont::Normal);
        QCOMPARE(QFontInfo(child->font()).bold(), false);
    }
}

void TstMainWindow::menus_data()
{
    QTest::addColumn<QByteArray>("menu");
    QTest::addColumn<QString>("menuCaption");
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QString>("itemCaption");
    QTest::addColumn<QKeySequence>("shortcut");
    // An empty key sequence states that printing has no shortcut, and the comparison fails if one
    // is given to it.
    QTest::newRow("file") << QByteArray("file_menu") << QStringLiteral("&Файл")
                          << QByteArray("mnuPrint") << QStringLiteral("&Печать") << QKeySequence();
    QTest::newRow("help") << QByteArray("mnuHelp") << QStringLiteral("По&мощь")
                          << QByteArray("mnuAbout") << QStringLiteral("О программе")
                          << QKeySequence(Qt::Key_F1);
}

void TstMainWindow::menus()
{
    QFETCH(QByteArray, menu);
    QFETCH(QString, menuCaption);
    QFETCH(QByteArray, item);
    QFETCH(QString, itemCaption);
    QFETCH(QKeySequence, shortcut);
    auto* popup = control<QMenu>(menu.constData());
    // Finding the menu by name does not prove that the user can reach it; its action must also
    // stand in the menu bar.
    QVERIFY(m_window->menuBar()->actions().contains(popup->menuAction()));
    QCOMPARE(popup->title(), menuCaption);
    // The menus hold more items since; this one is among them.
    QAction* action = m_window->findChild<QAction*>(QString::fromLatin1(item));
    QVERIFY(action);
    // The action could exist in the window and still be missing from this menu, so membership is
    // checked apart from the search.
    QVERIFY(popup->actions().contains(action));
    QCOMPARE(action->text(), itemCaption);
    QCOMPARE(action->shortcut(), shortcut);
}

void TstMainWindow::f1OpensAbout()
{
    showWindow();
    auto* about = m_window->findChild<QAction*>("mnuAbout");
    // The spies have to be in place before the key is pressed, since they count only the signals
    // sent after they were made.
    QSignalSpy triggered(about, &QAction::triggered);
    auto* print = m_window->findChild<QAction*>("mnuPrint");
    QSignalSpy printed(print, &QAction::triggered);
    // Sent to the focused control, as a real key press would be; the window's shortcut has to take
    // it from there. The second spy shows that the key did not set off printing as well.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(printed.count(), 0);
}

void TstMainWindow::tabOrder()
{
    showWindow();
    // The order is fixed by the program and does not follow the places on the screen. Focus starts
    // on lstU, so eight presses visit the eight stops and end on lstU again; the ninth lands on
    // lstI and shows that the ring has closed.
    const QStringList expected{"lstI",  "txtSc", "txtSo", "lstQ2", "lstD2",
                               "txtU1", "lstW2", "lstU",  "lstI"};
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // The focused widget is asked for anew each time, so every press goes to the control the
        // last one reached.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
}

void TstMainWindow::startFocus()
{
    showWindow();
    QCOMPARE(QApplication::focusWidget(), control("lstU"));
    auto* list = control<QListWidget>("lstU");
    // No row is selected; a current row, if Qt has made one on taking the
    // focus, shows no mark until the keyboard moves it.
    QVERIFY(list->selectedItems().isEmpty());
    for (int row = 0; row < list->count(); ++row)
        QVERIFY(!list->item(row)->isSelected());
    // The selection model can be empty while the style still paints a mark, so the drawn picture
    // is searched as well. A single pixel in exactly the highlight colour fails the test.
    const QImage shown = list->viewport()->grab().toImage();
    const QRgb highlight = list->palette().color(QPalette::Active, QPalette::Highlight).rgb();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            QVERIFY2(shown.pixel(x, y) != highlight, "a row is shown as selected");
}

void TstMainWindow::fixedWindow()
{
    showWindow();
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Витковед"));
    QCOMPARE(m_window->centralWidget()->size(), QSize(530, 366));
    // The 366 pixels belong to the area below the menu bar, whose height depends on the platform.
    // The window as a whole is therefore taller, and its height is not checked as a fixed number.
    QCOMPARE(m_window->centralWidget()->y(), m_window->menuBar()->height());
    // Equal smallest and largest sizes are what keep the user from resizing the window.
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    QCOMPARE(m_window->size(), m_window->minimumSize());
    const Qt::WindowFlags flags = m_window->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // Asking for another size changes nothing.
    m_window->resize(700, 500);
    // resize() is held within the smallest and largest sizes, so 700 by 500 has no effect on the
    // window or on the area inside it.
    QCOMPARE(m_window->centralWidget()->size(), QSize(530, 366));
    QCOMPARE(m_window->size(), m_window->minimumSize());
}

void TstMainWindow::geometry_data()
{
    // Places and sizes in pixels, 15 twips to the pixel.
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("parent");
    QTest::addColumn<QRect>("box");
    // A width of 322 pixels stands for 322 × 15 = 4830 twips. Each place is counted from the top
    // left corner of the parent named in the row.
    QTest::newRow("Frame1") << QByteArray("Frame1") << QByteArray("client")
                            << QRect(2, 0, 322, 172);
    QTest::newRow("Frame3") << QByteArray("Frame3") << QByteArray("client")
                            << QRect(0, 174, 529, 190);
    QTest::newRow("Frame5") << QByteArray("Frame5") << QByteArray("Frame3")
                            << QRect(165, 12, 358, 172);
    // Counted from Frame1, which itself begins at x 2, so the list begins at 83 in the client
    // area.
    QTest::newRow("lstU") << QByteArray("lstU") << QByteArray("Frame1") << QRect(81, 31, 67, 134);
    QTest::newRow("Label4") << QByteArray("Label4") << QByteArray("Frame1")
                            << QRect(153, 31, 10, 130);
    QTest::newRow("txtSc") << QByteArray("txtSc") << QByteArray("Frame2") << QRect(16, 93, 34, 22);
    QTest::newRow("txtU1") << QByteArray("txtU1") << QByteArray("Frame4") << QRect(93, 18, 49, 19);
    QTest::newRow("lblD1") << QByteArray("lblD1") << QByteArray("Frame4") << QRect(90, 150, 55, 13);
    QTest::newRow("lstD2") << QByteArray("lstD2") << QByteArray("Frame5")
                           << QRect(249, 33, 85, 134);
    QTest::newRow("Label22") << QByteArray("Label22") << QByteArray("Frame5")
                             << QRect(336, 33, 19, 133);
}

void TstMainWindow::geometry()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, parent);
    QFETCH(QRect, box);
    QWidget* widget = control(name.constData());
    // The parent is checked along with the box, because the same numbers inside another frame
    // would be another place on the screen.
    QCOMPARE(widget->parentWidget()->objectName(), QString::fromLatin1(parent));
    QCOMPARE(widget->geometry(), box);
}

void TstMainWindow::overlaps_data()
{
    QTest::addColumn<QByteArray>("over");
    QTest::addColumn<QByteArray>("under");
    // These pairs share pixels on purpose, so the result depends on which of the two siblings is
    // stacked higher.
    QTest::newRow("value in the sentence") << QByteArray("lblScSo") << QByteArray("Label13");
    QTest::newRow("slash over lower bar") << QByteArray("Label9") << QByteArray("Label7");
    QTest::newRow("slash over backslash") << QByteArray("Label9") << QByteArray("Label8");
    QTest::newRow("bracket over power") << QByteArray("Label5") << QByteArray("lblP");
    QTest::newRow("product over equals") << QByteArray("lblUserScSo") << QByteArray("Label16");
    QTest::newRow("Q1 over its caption") << QByteArray("lblQ1") << QByteArray("Label11");
    QTest::newRow("I1 over its caption") << QByteArray("lblI1") << QByteArray("Label2");
    QTest::newRow("list over unit") << QByteArray("lstQ2") << QByteArray("Label12");
}

// The control drawn above is the one a click on the shared pixels reaches.
void TstMainWindow::overlaps()
{
    QFETCH(QByteArray, over);
    QFETCH(QByteArray, under);
    QWidget* top = control(over.constData());
    QWidget* bottom = control(under.constData());
    // Boxes can be compared only in one coordinate system, and stacking order exists only among
    // children of one parent.
    QCOMPARE(top->parentWidget(), bottom->parentWidget());
    const QRect shared = top->geometry() & bottom->geometry();
    // With no shared pixels the centre taken below would lie in neither control, and the answer
    // would say nothing about their order.
    QVERIFY2(!shared.isEmpty(), "the boxes do not overlap");
    QWidget* reached = top->parentWidget()->childAt(shared.center());
    // childAt() goes down to the innermost widget. For a list such as lstQ2 that is the viewport
    // and not the list, so a descendant of the upper control counts as well.
    QVERIFY(reached == top || top->isAncestorOf(reached));
}

void TstMainWindow::listsShowTenRows_data()
{
    // Called from here the function fills the table of this test, so both tests cover the same
    // five lists.
    listRows_data();
}

void TstMainWindow::listsShowTenRows()
{
    QFETCH(QByteArray, name);
    showWindow();
    auto* list = control<QListWidget>(name.constData());
    // A maximum of 0 means there is nothing to scroll to, so the whole content fits in that
    // direction.
    QCOMPARE(list->verticalScrollBar()->maximum(), 0);
    QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
    const QRect inside = list->viewport()->rect();
    for (int row = 0; row < list->count(); ++row) {
        const QRect rect = list->visualItemRect(list->item(row));
        QVERIFY2(inside.contains(rect), qPrintable(QString("row %1 is cut off").arg(row)));
        // Rows that fit could still be squeezed until the letters are cut. A list 134 pixels high
        // leaves ten equal rows no more than 13 whole pixels each, so the font has to be small
        // enough for that.
        QVERIFY(rect.height() >= QFontMetrics(list->font()).height());
    }
}

void TstMainWindow::unitBesideEachRow_data()
{
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("unit");
    QTest::newRow("times") << QByteArray("Label4") << QByteArray("lstU") << "x";
    QTest::newRow("turns") << QByteArray("Label12") << QByteArray("lstW2") << QStringLiteral("шт");
    QTest::newRow("cross-section")
        << QByteArray("Label21") << QByteArray("lstQ2") << QStringLiteral("кв.мм");
    QTest::newRow("diameter") << QByteArray("Label22") << QByteArray("lstD2")
                              << QStringLiteral("мм");
}

// The label wraps to one unit a line, and the centre of its line k stands
// level with the centre of row k of the list to its left.
void TstMainWindow::unitBesideEachRow()
{
    QFETCH(QByteArray, label);
    QFETCH(QByteArray, list);
    QFETCH(QString, unit);
    showWindow();
    auto* units = control<QLabel>(label.constData());
    auto* rows = control<QListWidget>(list.constData());

    // The unit must stand to the right of its list and close to it. For lstU the right edge is 81
    // + 67 - 1 = 147 and Label4 begins at 153, a gap of 6; for lstD2 it is 333 against 336, a gap
    // of 3.
    QVERIFY(units->geometry().left() >= rows->geometry().right());
    QVERIFY(units->geometry().left() - rows->geometry().right() < 10);

    const QRect area = units->contentsRect();
    const QFontMetrics metrics(units->font());
    // One word a line: the first line (with its leading blank, if any) fits,
    // and no two words do.
    const QString firstLine = units->text().left(units->text().indexOf(unit) + unit.size());
    QVERIFY(metrics.horizontalAdvance(firstLine) <= area.width());
    QVERIFY(metrics.horizontalAdvance(unit + " " + unit) > area.width());
    // Repeats the label's word wrapping on the same area and font, without reading the screen.
    const QRect wrapped =
        metrics.boundingRect(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, units->text());
    // Ten lines for ten rows. One more or one fewer would shift every unit after that point away
    // from its row.
    QCOMPARE(wrapped.height(), 10 * metrics.lineSpacing());
    QVERIFY(area.top() + wrapped.height() <= units->height());

    for (int row = 0; row < 10; ++row) {
        const QRect rect = rows->visualItemRect(rows->item(row));
        // List and label have different parents, so both centres are converted to the main
        // window's coordinates before they are compared. Halving with 2.0 keeps half pixels: a row
        // 13 high that starts at 26 has its centre at 32.5.
        const double rowCentre =
            rows->viewport()
                ->mapTo(m_window.get(), QPointF(0, rect.top() + rect.height() / 2.0))
                .y();
        // Lines follow each other by lineSpacing(), while the letters of one line take up
        // height(), so the two are used for different things here.
        const double lineTop = area.top() + row * metrics.lineSpacing();
        const double lineCentre =
            units->mapTo(m_window.get(), QPointF(0, lineTop + metrics.height() / 2.0)).y();
        // The tolerance applies to each row alone, so a drift adds up: if rows and lines differed
        // by one pixel in height and row 0 were level, row 2 would already be 2 pixels out and
        // fail.
        QVERIFY2(
            qAbs(lineCentre - rowCentre) <= 1.0,
            qPrintable(
                QString("row %1: unit at %2, row at %3").arg(row).arg(lineCentre).arg(rowCentre)));
    }
}

void TstMainWindow::decimalSeparator_data()
{
    QTest::addColumn<QLocale>("locale");
    // A single char, as LocaleDecimalSeparator() returns, so a sign that does not fit in one char
    // can't be passed through.
    QTest::addColumn<char>("separator");
    QTest::newRow("Russian comma") << QLocale(QLocale::Russian, QLocale::Russia) << ',';
    QTest::newRow("English full stop") << QLocale(QLocale::English, QLocale::UnitedStates) << '.';
    QTest::newRow("German comma") << QLocale(QLocale::German, QLocale::Germany) << ',';
    // Arabic as written in Egypt has a decimal sign of its own, neither comma nor full stop; the
    // expected result for it is the full stop.
    QTest::newRow("Arabic sign falls back") << QLocale(QLocale::Arabic, QLocale::Egypt) << '.';
}

void TstMainWindow::decimalSeparator()
{
    QFETCH(QLocale, locale);
    QFETCH(char, separator);
    // The function is asked after the default has been changed, with the window already made, so
    // it must look at the present locale and not at one remembered from the start.
    QLocale::setDefault(locale);
    QCOMPARE(LocaleDecimalSeparator(), separator);
}

// Key preview passes every key but Esc on to the focused control.
void TstMainWindow::otherKeysReachTheControl()
{
    showWindow();
    auto* list = control<QListWidget>("lstQ2");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_End);
    // Down moves by one and End goes to the last of the ten rows, so reaching row 9 shows that the
    // list itself handled the keys.
    QCOMPARE(list->currentRow(), 9);

    auto* field = control<QLineEdit>("txtSo");
    field->setFocus();
    // Selected so that the typing replaces "So". Appended to it, "12" would not fit, since the
    // field takes 3 characters.
    field->selectAll();
    QTest::keyClicks(field, "12");
    QCOMPARE(field->text(), QStringLiteral("12"));
    // None of the keys sent above may have closed the window.
    QVERIFY(m_window->isVisible());
}

void TstMainWindow::escapeEndsTheProgram_data()
{
    QTest::addColumn<QByteArray>("focus");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("voltage list") << QByteArray("lstU") << Qt::KeyboardModifiers();
    QTest::newRow("result list") << QByteArray("lstD2") << Qt::KeyboardModifiers();
    QTest::newRow("primary field") << QByteArray("txtU1") << Qt::KeyboardModifiers();
    QTest::newRow("core field") << QByteArray("txtSo") << Qt::KeyboardModifiers();
    // Shift is held in these two rows to show that Esc ends the program with a modifier as well,
    // from a list and from a field.
    QTest::newRow("shift, list") << QByteArray("lstI") << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("shift, field") << QByteArray("txtSc")
                                  << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

// Esc ends the event loop of the program, not only the window: the loop here
// would go on after its last window closed, and only an explicit end stops it.
void TstMainWindow::escapeEndsTheProgram()
{
    QFETCH(QByteArray, focus);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    showWindow();
    QWidget* target = control(focus.constData());
    target->setFocus();
    // Makes sure the focus really moved; otherwise the row would test Esc on the control focused
    // at the start.
    QCOMPARE(QApplication::focusWidget(), target);

    // The key is pressed from inside the running loop, since an end asked for before the loop
    // starts would not stop it. The lambda copies what it needs, and the returned value is the
    // exit code.
    const int result = runUntilTheProgramEnds(
        target, [target, modifiers] { QTest::keyClick(target, Qt::Key_Escape, modifiers); });
    QCOMPARE(result, 0);
    // Ending the loop does not by itself hide a window, so this is checked separately.
    QVERIFY(!m_window->isVisible());
}

void TstMainWindow::closingEndsTheProgram()
{
    showWindow();
    MainWindow* window = m_window.get();
    // Closes the window directly, without Esc, so the end of the program has to follow from
    // closing alone.
    const int result = runUntilTheProgramEnds(window, [window] { window->close(); });
    QCOMPARE(result, 0);
    QVERIFY(!m_window->isVisible());
}

void TstMainWindow::timerTicksEverySecond()
{
    auto* timer = m_window->findChild<QTimer*>("Timer");
    // The timer is read right after the window is made, without showing it: it must be running
    // from the start. Its settings are checked instead of waiting for ticks, which keeps the test
    // quick.
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(!timer->isSingleShot());
}

void TstMainWindow::standardButtonsInRussian_data()
{
    QTest::addColumn<QDialogButtonBox::StandardButton>("button");
    QTest::addColumn<QString>("caption");
    // The captions are given without the & that marks the access key; it is removed from the
    // buttons before they are compared.
    QTest::newRow("cancel") << QDialogButtonBox::Cancel << QStringLiteral("Отмена");
    QTest::newRow("ok") << QDialogButtonBox::Ok << QStringLiteral("OK");
    QTest::newRow("no") << QDialogButtonBox::No << QStringLiteral("Нет");
}

void TstMainWindow::standardButtonsInRussian()
{
    QFETCH(QDialogButtonBox::StandardButton, button);
    QFETCH(QString, caption);
    // The translation is installed on the application, not on the window, so cleanup() does not
    // undo it. These rows run last, after the other tests. The call is made once per row and has
    // to succeed each time.
    QVERIFY(InstallQtTranslation(*qApp));
    // Made after the translation is in place, because the buttons take their texts from it.
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                             QDialogButtonBox::No);
    QCOMPARE(buttons.button(button)->text().remove('&'), caption);
    // The two classes have separate enums with matching values for these buttons, so the cast goes
    // through int. Both kinds of box are checked, as each creates its own buttons.
    QMessageBox box(QMessageBox::Information, "", "",
                    QMessageBox::StandardButton(static_cast<int>(button)));
    QCOMPARE(box.button(QMessageBox::StandardButton(static_cast<int>(button)))->text().remove('&'),
             caption);
}

// Supplies main() with a QApplication, which widgets need before the first one is made. The moc
// file follows because the test class is declared in this source file.
QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
