// The About window as the user meets it: opened from the main window by F1
// or Help > About, closed by Ok, Enter or the window system, and its banner.

#include "banneranimation.h"
#include "aboutwindow.h"
#include "mainwindow.h"
#include "programloop.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>

namespace {

const QString Address = QStringLiteral("http://vitkoved.example.org");

// The line breaks are part of the caption: controls() compares the whole text, and
// textsFitTheirBoxes() splits it at each break and requires every piece to fit the label's width,
// so moving a break changes both checks.
const QString Conditions = QStringLiteral("- частота = 50 Гц;\n"
                                          "- форма тока = синус;\n"
                                          "- магнитная индукция\n"
                                          "сердечника (магнитопро-\n"
                                          "вода) =1.5 Тл;\n"
                                          "- средняя плотность тока в\n"
                                          "обмотках = 2.5 А/кв.мм;\n"
                                          "- max температура обмоток\n"
                                          "= 50 'C");

const QString Description =
    QStringLiteral("Программа для упрощенного расчета сетевых трансформаторов в\n"
                   "радиолюбительской практике\n"
                   "Автор: проект Витковед\n"
                   "vitkoved@example.org\n"
                   "Версия 1.1");

const QString Handbook = QStringLiteral("Белопольский И. И., Каретникова Е. И., Пикалова Л. Г. "
                                        "Расчет трансформаторов и дросселей малой мощности, 1973");

// Compared for equality with the palette colour of the controls, so a near shade fails.
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Cyan(0, 255, 255);

// The frames of the banner in index order, as the window holds them.
QList<QLabel*> bannerFrames(const AboutWindow* about)
{
    // All frame labels share one object name and differ only in their "index" property, and
    // findChildren() gives no order to rely on, so each label is put in the slot its index names.
    // Every index from 0 to FrameCount - 1 has to turn up once: a slot left null would be
    // dereferenced in visibleFrame().
    QList<QLabel*> frames(BannerAnimation::FrameCount, nullptr);
    for (QLabel* image : about->findChildren<QLabel*>("ban1"))
        frames[image->property("index").toInt()] = image;
    return frames;
}

// The index of the one visible banner frame, Empty for none, -2 for several.
int visibleFrame(const AboutWindow* about)
{
    // Empty doubles as "nothing found yet". A second visible label ends the search with -2, which
    // matches neither a frame index nor Empty, so an overlap left over after a change fails the
    // comparison in the caller.
    int shown = BannerAnimation::Empty;
    const QList<QLabel*> frames = bannerFrames(about);
    for (int k = 0; k < frames.size(); ++k) {
        if (frames[k]->isVisible()) {
            if (shown != BannerAnimation::Empty)
                return -2;
            shown = k;
        }
    }
    return shown;
}

} // namespace

// Each test gets a fresh main window from init(), opens the About window through openWithF1() and
// looks it up again with about(), since closing deletes it. Tests that close it finish in
// verifyClosedLikeOk(). The banner is driven by calling step() directly, so its order and clock
// are checked without waiting in real time, and eventFilter() records how many frames are visible
// in the middle of a change.
class TestAboutWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensDisablingMainWindow();
    void windowProperties();
    void controls_data();
    void controls();
    void textsFitTheirBoxes_data();
    void textsFitTheirBoxes();
    void text1IsReadOnlyButSelectable();
    void mainWindowTakesNoInput();
    void closesLikeOk_data();
    void closesLikeOk();
    void escapeDoesNothing_data();
    void escapeDoesNothing();
    void aboutOkAboutAgain();

    void schedule_data();
    void schedule();
    void frameSequence();
    void timerPace();
    void animationStopsWithTheWindow();

    void programEnds_data();
    void programEnds();

private:
    AboutWindow* openWithF1();
    // Works because the About window, though a window of its own, is a QObject child of the main
    // window. It searches anew at each call and gives null once the window is deleted.
    AboutWindow* about() const { return m_main->findChild<AboutWindow*>(); }
    QListWidget* lstU() const { return m_main->findChild<QListWidget*>("lstU"); }
    // Takes a QPointer because the window is deleted while the check runs, and the pointer must
    // turn null by itself.
    void verifyClosedLikeOk(QPointer<AboutWindow> closed);

    bool eventFilter(QObject* watched, QEvent* event) override;

    std::unique_ptr<MainWindow> m_main;
    // The frames eventFilter() counts; filled by frameSequence() only.
    QList<QLabel*> m_watched;
    // The lowest number of visible frames seen while one was being hidden; 0 would mean the banner
    // blinked empty.
    int m_fewestShownAtHide = 0;
    // The highest number of visible frames seen while one was being shown; 2 means the old frame
    // was still there.
    int m_mostShownAtShow = 0;
};

// Runs before every test row. The default locale is set before the window is built, so that code
// reading it during construction gets the Russian one whatever the machine uses. The wait for
// activation matters because openWithF1() sends its key to the focus widget, which exists only in
// an active window. If the wait fails, the test itself is not run.
void TestAboutWindow::init()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    m_main = std::make_unique<MainWindow>();
    m_main->show();
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
}

void TestAboutWindow::cleanup()
{
    // Deleting the main window takes an About window left open by a failed test with it. Objects
    // queued by deleteLater() are then deleted at once, so nothing passes into the next test.
    m_main.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Returns null both when no window appeared and when it did not become active in time, so callers
// check the result before using it. The key goes to whatever has the focus, as a user's would.
AboutWindow* TestAboutWindow::openWithF1()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    AboutWindow* opened = about();
    // The window system activates a new window a moment after it shows.
    if (opened && !QTest::qWaitFor([opened] { return QApplication::activeWindow() == opened; }))
        return nullptr;
    return opened;
}

// After Ok the window is hidden and then gone, and the main window is back.
void TestAboutWindow::verifyClosedLikeOk(QPointer<AboutWindow> closed)
{
    // Closing may delete the window at once or only hide it and queue the deletion, and both are
    // accepted here. Flushing the deferred deletes then makes the second case end like the first,
    // so the pointer has to be null afterwards.
    QVERIFY(!closed || !closed->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed.isNull());
    QVERIFY(about() == nullptr);
    QVERIFY(m_main->isEnabled());
    // Activation comes from the window system and may lag behind, so it is waited for, while the
    // enabled state just above must already hold. A failed check here leaves only this helper; the
    // caller goes on, though the test counts as failed.
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == m_main.get(); }));
}

void TestAboutWindow::opensDisablingMainWindow()
{
    QVERIFY(about() == nullptr);
    AboutWindow* opened = openWithF1();
    QVERIFY(opened);
    QVERIFY(opened->isVisible());
    // The About window is a child of the disabled main window, so its own enabled state is checked
    // separately: without it, it could take no input either.
    QVERIFY(opened->isEnabled());
    QVERIFY(!m_main->isEnabled());
    QCOMPARE(QApplication::activeWindow(), opened);
    QCOMPARE(QApplication::focusWidget(), opened->findChild<QLineEdit*>("Text1"));
}

void TestAboutWindow::windowProperties()
{
    AboutWindow* opened = openWithF1();
    QVERIFY(opened);
    QCOMPARE(opened->objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(opened->windowTitle(), QStringLiteral("О программе \"Витковед\""));
    QCOMPARE(opened->size(), QSize(478, 308));
    // Minimum and maximum equal to the size mean that the user cannot resize the window.
    QCOMPARE(opened->minimumSize(), QSize(478, 308));
    QCOMPARE(opened->maximumSize(), QSize(478, 308));
    const Qt::WindowFlags flags = opened->windowFlags();
    QVERIFY(opened->isWindow());
    QVERIFY(!(flags & Qt::WindowSystemMenuHint));
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!opened->windowIcon().isNull());
    QVERIFY(!m_main->windowIcon().isNull());
    QVERIFY(opened->windowIcon().availableSizes().contains(QSize(32, 32)));

    // Centred on the main window, to the pixel that halving may lose.
    const QPoint offset = opened->frameGeometry().center() - m_main->frameGeometry().center();
    // Each centre is rounded to whole pixels, so one pixel of difference per axis is allowed: 1 +
    // 1 gives the limit of 2.
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("off centre by %1, %2").arg(offset.x()).arg(offset.y())));
}

void TestAboutWindow::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    // In the coordinates of the parent named in the row. Label4 at (9, 15) inside Frame1 at (6,
    // 114) therefore lies at (15, 129) in the window.
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");  // invalid: the default text colour
    QTest::addColumn<QString>("family"); // empty: the window's font
    QTest::addColumn<bool>("italic");

    // A default-constructed QColor is invalid, which controls() takes as the sign to expect the
    // application's own colour.
    const QColor plain;
    const QString window = QStringLiteral("frmAbout");
    QTest::newRow("site topics") << "Label2" << window << QRect(165, 15, 187, 19)
                                 << "Основная тематика сайта :" << Red << "Arial" << false;
    QTest::newRow("topics") << "Label3" << window << QRect(9, 48, 454, 25)
                            << "РАДИОТЕХНИКА, СХЕМОТЕХНИКА, ЭЛЕКТРОНИКА" << Cyan << "Arial"
                            << false;
    QTest::newRow("address") << "Text1" << window << QRect(6, 81, 295, 25) << Address << plain
                             << "Comic Sans MS" << true;
    QTest::newRow("ok") << "cmdOk" << window << QRect(348, 81, 97, 25) << "Ok" << plain << ""
                        << false;
    QTest::newRow("description") << "Label1" << window << QRect(171, 117, 301, 118) << Description
                                 << Blue << "Arial" << false;
    QTest::newRow("conditions frame") << "Frame1" << window << QRect(6, 114, 163, 181)
                                      << "Расчет ведется в условиях :" << Blue << "" << false;
    QTest::newRow("conditions") << "Label4"
                                << "Frame1" << QRect(9, 15, 145, 118) << Conditions << plain << ""
                                << false;
    QTest::newRow("handbook") << "Label12"
                              << "Frame1" << QRect(9, 132, 148, 43) << Handbook << Blue << ""
                              << false;
    QTest::newRow("hint frame") << "Frame2" << window << QRect(177, 243, 295, 58)
                                << "Подсказка :" << plain << "" << false;
    QTest::newRow("red rule") << "Label5"
                              << "Frame2" << QRect(12, 18, 277, 16)
                              << "Красное - данные, вводимые с клавиатуры" << Red << "" << false;
    QTest::newRow("blue rule") << "Label6"
                               << "Frame2" << QRect(12, 33, 277, 16)
                               << "Синее - выходные рассчитываемые данные" << Blue << "" << false;
}

void TestAboutWindow::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, box);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QFETCH(QString, family);
    QFETCH(bool, italic);

    AboutWindow* opened = openWithF1();
    QVERIFY(opened);
    auto* control = opened->findChild<QWidget*>(name);
    QVERIFY(control);
    QVERIFY(control->isVisible());
    // Checked before the geometry, because the expected box means nothing under another parent.
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), box);

    // QWidget has no common text accessor, so the control's class decides where the caption is
    // read. A control of a class not handled here leaves the string empty and fails against the
    // row's text.
    QString shown;
    if (auto* label = qobject_cast<QLabel*>(control))
        shown = label->text();
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        shown = edit->text();
    else if (auto* button = qobject_cast<QPushButton*>(control))
        shown = button->text();
    else if (auto* frame = qobject_cast<QGroupBox*>(control))
        shown = frame->title();
    QCOMPARE(shown, text);

    // A line edit draws its text in the Text role; the other controls here are checked on
    // WindowText. Asking a line edit for WindowText would compare a colour it does not type with.
    const QPalette::ColorRole role =
        qobject_cast<QLineEdit*>(control) ? QPalette::Text : QPalette::WindowText;
    const QColor expected = colour.isValid() ? colour : QApplication::palette().color(role);
    QCOMPARE(control->palette().color(role), expected);

    // QFont::family() gives the requested name, not the font found for it, so this holds on
    // machines without that font. Rows that name a family also expect bold; rows without one leave
    // weight unchecked, while italic is checked for all.
    if (!family.isEmpty()) {
        QCOMPARE(control->font().family(), family);
        QVERIFY(control->font().bold());
    }
    QCOMPARE(control->font().italic(), italic);
}

void TestAboutWindow::textsFitTheirBoxes_data()
{
    QTest::addColumn<QString>("name");
    // Needed because the height check alone lets a wrapped line through as long as the box has
    // room below. It is false for Label1 and Label12, whose lines may wrap.
    QTest::addColumn<bool>("keepLines"); // no line of the caption may wrap

    QTest::newRow("conditions one a line") << "Label4" << true;
    QTest::newRow("description") << "Label1" << false;
    QTest::newRow("handbook") << "Label12" << false;
    QTest::newRow("site topics") << "Label2" << true;
    QTest::newRow("topics") << "Label3" << true;
    QTest::newRow("red rule") << "Label5" << true;
    QTest::newRow("blue rule") << "Label6" << true;
}

// Every caption is whole inside its box, whatever fonts this machine has.
void TestAboutWindow::textsFitTheirBoxes()
{
    QFETCH(QString, name);
    QFETCH(bool, keepLines);

    AboutWindow* opened = openWithF1();
    QVERIFY(opened);
    auto* label = opened->findChild<QLabel*>(name);
    QVERIFY(label);
    // With word wrap on, heightForWidth() counts the lines the text breaks into at the label's
    // real width, which is the height compared with the box next.
    QVERIFY(label->wordWrap());
    QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
             qPrintable(QStringLiteral("needs %1 px of %2")
                            .arg(label->heightForWidth(label->width()))
                            .arg(label->height())));
    // Measured with the label's own font and split at the caption's own breaks, so each line has
    // to fit by itself. The message on failure is the line that did not.
    if (keepLines) {
        const QFontMetrics metrics(label->font());
        for (const QString& line : label->text().split('\n'))
            QVERIFY2(metrics.horizontalAdvance(line) <= label->width(), qPrintable(line));
    }

    auto* frame1 = opened->findChild<QGroupBox*>("Frame1");
    // A group box title does not wrap, so only its width can overflow; it must stay narrower than
    // the frame.
    QVERIFY(QFontMetrics(frame1->font()).horizontalAdvance(frame1->title()) < frame1->width());
}

void TestAboutWindow::text1IsReadOnlyButSelectable()
{
    AboutWindow* opened = openWithF1();
    QVERIFY(opened);
    auto* text1 = opened->findChild<QLineEdit*>("Text1");
    QCOMPARE(QApplication::focusWidget(), text1);

    // The three ways of changing text by keyboard, typing and both deletions, must all leave the
    // address as it was.
    QTest::keyClicks(text1, "abc");
    QTest::keyClick(text1, Qt::Key_Backspace);
    QTest::keyClick(text1, Qt::Key_Delete);
    QCOMPARE(text1->text(), Address);

    // Read-only still has to allow selecting: Home puts the cursor at the start, and Shift+End
    // extends the selection to the whole text.
    QTest::keyClick(text1, Qt::Key_Home);
    QTest::keyClick(text1, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(text1->selectedText(), Address);

    // Only Text1 and cmdOk take the focus, in that order.
    auto* ok = opened->findChild<QPushButton*>("cmdOk");
    // Tab from Text1 reaches cmdOk and the next Tab returns, while Backtab goes round the other
    // way. A third control accepting Tab focus would break one of these steps.
    QTest::keyClick(text1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ok);
    QTest::keyClick(ok, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), text1);
    QTest::keyClick(text1, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), ok);
}

void TestAboutWindow::mainWindowTakesNoInput()
{
    AboutWindow* opened = openWithF1();
    QVERIFY(opened);

    // F1 again, in the About window and at the main window: still one window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    // The key is sent straight to the disabled main window, past the focus, so this also covers a
    // key that reaches it while the About window is open.
    QTest::keyClick(m_main.get(), Qt::Key_F1);
    QCOMPARE(m_main->findChildren<AboutWindow*>().size(), 1);
    QCOMPARE(about(), opened);

    // A click on a row of the voltage column selects nothing.
    QListWidget* list = lstU();
    QVERIFY(list);
    // The row is remembered rather than assumed, so the check holds whatever the list has selected
    // at the start.
    const int before = list->currentRow();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(2)).center());
    QCOMPARE(list->currentRow(), before);
    // No modal widget is active, not even the About window: the main window is blocked by being
    // disabled, and a click on it raises no message box.
    QVERIFY(QApplication::activeModalWidget() == nullptr);

    // The menu does not open.
    QMenuBar* bar = m_main->menuBar();
    auto* help = m_main->findChild<QMenu*>("mnuHelp");
    QVERIFY(help);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(help->menuAction()).center());
    QVERIFY(QApplication::activePopupWidget() == nullptr);

    // Esc at the main window does not end the program.
    QTest::keyClick(m_main.get(), Qt::Key_Escape);
    // Escape does close the main window once the About window is gone, as programEnds() shows, so
    // here it is the disabled state that keeps the program running.
    QVERIFY(m_main->isVisible());
    QVERIFY(opened->isVisible());
    QVERIFY(!m_main->isEnabled());
}

void TestAboutWindow::closesLikeOk_data()
{
    // A small code read by closesLikeOk(): the start picks the key, the ending picks the control
    // that has the focus. "Return cmdOk" means Tab to the button first, then Return; "click" and
    // "close" need no focus change.
    QTest::addColumn<QString>("way");

    QTest::newRow("enter in Text1") << "Return Text1";
    QTest::newRow("keypad enter in Text1") << "Enter Text1";
    QTest::newRow("enter on cmdOk") << "Return cmdOk";
    QTest::newRow("space on cmdOk") << "Space cmdOk";
    QTest::newRow("click on cmdOk") << "click";
    QTest::newRow("window system close") << "close";
}

void TestAboutWindow::closesLikeOk()
{
    QFETCH(QString, way);

    QPointer<AboutWindow> opened = openWithF1();
    QVERIFY(opened);
    auto* text1 = opened->findChild<QLineEdit*>("Text1");
    auto* ok = opened->findChild<QPushButton*>("cmdOk");
    // Only the keyboard ways end in "cmdOk". For the mouse click the focus stays in Text1, so the
    // button must work without having had it.
    if (way.endsWith("cmdOk")) {
        QTest::keyClick(text1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ok);
    }
    // Read after the possible Tab, so the key goes to the control the row asks for.
    QWidget* focus = QApplication::focusWidget();

    if (way.startsWith("Return"))
        QTest::keyClick(focus, Qt::Key_Return);
    else if (way.startsWith("Enter"))
        QTest::keyClick(focus, Qt::Key_Enter, Qt::KeypadModifier);
    else if (way.startsWith("Space"))
        QTest::keyClick(focus, Qt::Key_Space);
    else if (way == "click")
        QTest::mouseClick(ok, Qt::LeftButton);
    else
        opened->windowHandle()->close(); // as Alt+F4 or the task bar does

    verifyClosedLikeOk(opened);
}

void TestAboutWindow::escapeDoesNothing_data()
{
    QTest::addColumn<bool>("onOk");
    // Kept as int so that the column needs no registered type; escapeDoesNothing() turns it back
    // into keyboard modifiers.
    QTest::addColumn<int>("modifiers");

    QTest::newRow("in Text1") << false << int(Qt::NoModifier);
    QTest::newRow("on cmdOk") << true << int(Qt::NoModifier);
    QTest::newRow("shift in Text1") << false << int(Qt::ShiftModifier);
}

void TestAboutWindow::escapeDoesNothing()
{
    QFETCH(bool, onOk);
    QFETCH(int, modifiers);

    AboutWindow* opened = openWithF1();
    QVERIFY(opened);
    if (onOk)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape, Qt::KeyboardModifiers(modifiers));
    // A window that Escape had closed might still exist, waiting for deletion. Flushing the queue
    // first makes such a close visible, since about() would then no longer return the same
    // pointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(about(), opened);
    QVERIFY(opened->isVisible());
    QVERIFY(!m_main->isEnabled());
    QVERIFY(m_main->isVisible());
}

void TestAboutWindow::aboutOkAboutAgain()
{
    QPointer<AboutWindow> first = openWithF1();
    QVERIFY(first);
    // Two steps take the banner from Empty to frame 0 and on to frame 1, so that the checks on the
    // second window would notice any state carried over from the first.
    first->banner()->step();
    first->banner()->step();
    QTest::mouseClick(first->findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
    verifyClosedLikeOk(first);

    // Help > About from the menu this time, with the mouse.
    QAction* aboutAction = m_main->findChild<QAction*>("mnuAbout");
    auto* help = m_main->findChild<QMenu*>("mnuHelp");
    QVERIFY(aboutAction && help);
    QMenuBar* bar = m_main->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(help->menuAction()).center());
    // The menu has to be on screen before its entry can be clicked at the position it reports.
    QVERIFY(QTest::qWaitFor([help] { return help->isVisible(); }));
    QTest::mouseClick(help, Qt::LeftButton, {}, help->actionGeometry(aboutAction).center());
    AboutWindow* second = about();
    QVERIFY(second);
    QVERIFY(QTest::qWaitFor([second] { return QApplication::activeWindow() == second; }));
    QVERIFY(!m_main->isEnabled());
    // The second window must start its banner afresh: the counter, the labels and the running
    // state are checked separately, as each could be stale while the others are right.
    QCOMPARE(second->banner()->currentFrame(), BannerAnimation::Empty);
    QCOMPARE(visibleFrame(second), BannerAnimation::Empty);
    QVERIFY(second->banner()->isRunning());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    verifyClosedLikeOk(second);
}

void TestAboutWindow::schedule_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("passes");

    // The short time belongs to the empty start and the last frame; the rows at 0, 4 and 6 cover
    // both ends and the middle of the longer ones.
    QTest::newRow("empty start") << int(BannerAnimation::Empty) << 5001;
    QTest::newRow("first frame") << 0 << 6001;
    QTest::newRow("middle frame") << 4 << 6001;
    QTest::newRow("next to last") << 6 << 6001;
    QTest::newRow("last frame") << 7 << 5001;
}

void TestAboutWindow::schedule()
{
    QFETCH(int, frame);
    QFETCH(int, passes);
    QCOMPARE(BannerAnimation::passesOf(frame), passes);
}

// Empty start, then 0 to 7 and again, one frame at a time, and the clock
// moves by each frame's own time.
void TestAboutWindow::frameSequence()
{
    AboutWindow* opened = openWithF1();
    QVERIFY(opened);
    BannerAnimation* banner = opened->banner();
    QCOMPARE(banner->currentFrame(), BannerAnimation::Empty);
    QCOMPARE(banner->clock(), 0);
    QCOMPARE(visibleFrame(opened), BannerAnimation::Empty);

    // Each change shows the next frame before it hides the one before: when
    // a frame hides, its successor is already the one frame on show.
    m_watched = bannerFrames(opened);
    for (QLabel* frame : m_watched)
        frame->installEventFilter(this);
    // Set to the far ends, so that the first event recorded replaces them: the minimum starts at
    // the highest possible count, the maximum at 0.
    m_fewestShownAtHide = BannerAnimation::FrameCount;
    m_mostShownAtShow = 0;

    // Frame 0 comes after the 5001 passes of the empty start, then every
    // 6001 passes, and 5001 after frame 7: a cycle of 47008 passes.
    const int expectedClock[] = {5001,  11002, 17003, 23004, 29005, 35006, 41007, 47008,
                                 52009, 58010, 64011, 70012, 76013, 82014, 88015, 94016};
    // Two full cycles, so the return from frame 7 to frame 0 is covered: change 8 expects frame 8
    // % 8 = 0 at 47008 + 5001 = 52009. The loop does not go back to the event loop, so the timer
    // cannot add steps of its own.
    for (int change = 0; change < 16; ++change) {
        const int before = visibleFrame(opened);
        QList<QLabel*> frames = bannerFrames(opened);
        banner->step();
        const int expected = change % 8;
        QCOMPARE(banner->currentFrame(), expected);
        QCOMPARE(visibleFrame(opened), expected);
        QCOMPARE(banner->clock(), expectedClock[change]);
        // The frame shown before is hidden now, unless it is the same one.
        if (before >= 0)
            QVERIFY(!frames[before]->isVisible());
    }
    // Removed before the results are read, and before closing the window hides the labels, which
    // would add counts that belong to no change.
    for (QLabel* frame : m_watched)
        frame->removeEventFilter(this);
    // The first change hides nothing, as the banner starts empty; in the later ones the old and
    // new frame overlap, 2 at the show and 1 at the hide. Hiding first would give 1 and 0.
    QCOMPARE(m_fewestShownAtHide, 1);
    QCOMPARE(m_mostShownAtShow, 2);
}

// Only watches: the event goes on to the base class and is not swallowed. Qt updates a widget's
// visible flag before it sends Show or Hide, so a frame being shown is already counted here and
// one being hidden no longer is.
bool TestAboutWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* frame = qobject_cast<QLabel*>(watched);
    if (frame && m_watched.contains(frame) &&
        (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        int shown = 0;
        for (const QLabel* each : m_watched)
            shown += each->isVisible() ? 1 : 0;
        if (event->type() == QEvent::Hide)
            m_fewestShownAtHide = std::min(m_fewestShownAtHide, shown);
        else
            m_mostShownAtShow = std::max(m_mostShownAtShow, shown);
    }
    return QObject::eventFilter(watched, event);
}

void TestAboutWindow::timerPace()
{
    AboutWindow* opened = openWithF1();
    QVERIFY(opened);
    BannerAnimation* banner = opened->banner();
    auto* timer = banner->findChild<QTimer*>();
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    // The waits differ in length, so one repeating interval would not do; each step has to start
    // the timer again, which the loop checks after every step.
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), banner->currentIntervalMs());
    QCOMPARE(banner->currentIntervalMs(), 417); // 5001 passes at 12 a millisecond

    // Every wait is its frame's passes at 12 a millisecond, rounded to a
    // whole millisecond: 5001 passes are 416.75 ms, 6001 passes 500.08 ms.
    qint64 total = banner->currentIntervalMs();
    // 95 steps after the empty start, 96 waits in all: 12 of 5001 passes and 84 of 6001. Either
    // neighbouring whole millisecond is accepted for a single wait, because carrying the fractions
    // shifts some waits by one.
    for (int change = 0; change < 12 * BannerAnimation::FrameCount - 1; ++change) {
        banner->step();
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), banner->currentIntervalMs());
        const int interval = banner->currentIntervalMs();
        if (banner->currentFrame() == 7)
            QVERIFY2(interval == 416 || interval == 417, qPrintable(QString::number(interval)));
        else
            QVERIFY2(interval == 500 || interval == 501, qPrintable(QString::number(interval)));
        total += interval;
    }
    // The rounding does not add up: frame 7 of the twelfth cycle comes at
    // 12 x 47008 passes, which are 47008 ms.
    QCOMPARE(banner->currentFrame(), 6);
    // Twelve cycles make the sum a whole number of milliseconds. Rounding every wait by itself
    // would give 12 x 417 + 84 x 500 = 47004, 4 ms short, so this fails unless the fractions are
    // carried on.
    QCOMPARE(total, 47008);
    banner->step();
    QCOMPARE(banner->currentFrame(), 7);
    QCOMPARE(banner->clock(), 12 * 47008);
}

void TestAboutWindow::animationStopsWithTheWindow()
{
    AboutWindow* opened = openWithF1();
    QVERIFY(opened);
    QPointer<BannerAnimation> banner = opened->banner();
    QVERIFY(banner->isRunning());
    QTest::mouseClick(opened->findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
    // Checked before the deferred deletes run: a window that is hidden but not yet deleted must
    // already have stopped its banner.
    QVERIFY(banner.isNull() || !banner->isRunning());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The banner goes with its window; one that outlived it would show here as a pointer that is
    // not null.
    QVERIFY(banner.isNull());
    // Nothing of the About window keeps the program awake.
    for (const QTimer* timer : m_main->findChildren<QTimer*>())
        QCOMPARE(timer->objectName(), QStringLiteral("Timer"));
}

void TestAboutWindow::programEnds_data()
{
    QTest::addColumn<bool>("okFirst");
    QTest::addColumn<bool>("byEscape");

    // There is no row for Escape with the About window open, since escapeDoesNothing() shows that
    // it ends nothing then.
    QTest::newRow("close while open") << false << false;
    QTest::newRow("close after ok") << true << false;
    QTest::newRow("escape after ok") << true << true;
}

// A real event loop, as the program runs it: the end comes from inside the
// loop, and the test fails if the loop does not end.
void TestAboutWindow::programEnds()
{
    QFETCH(bool, okFirst);
    QFETCH(bool, byEscape);

    QPointer<AboutWindow> opened = openWithF1();
    QVERIFY(opened);
    QPointer<BannerAnimation> banner = opened->banner();
    if (okFirst) {
        QTest::mouseClick(opened->findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
        // Escape is sent to the focus widget, so the main window has to be active again first, or
        // the key would have no proper target.
        QVERIFY(QTest::qWaitFor(
            [main = m_main.get()] { return QApplication::activeWindow() == main; }));
    }

    // A plain pointer the lambda can capture; m_main still owns the window, so it can be examined
    // after the loop has ended.
    MainWindow* main = m_main.get();
    // The closing action is handed over to run inside the loop, where the program would meet it.
    // It picks the focus widget when it runs, not when it is created.
    const int code = runUntilTheProgramEnds(main, [main, byEscape] {
        if (byEscape)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            main->close();
    });
    QCOMPARE(code, 0);
    QVERIFY(!main->isVisible());
    // In the first row the About window is still open when the main window closes, so it must go
    // too, and its banner must stop.
    QVERIFY(opened.isNull() || !opened->isVisible());
    QVERIFY(banner.isNull() || !banner->isRunning());
}

// Creates the QApplication the widgets need and runs the private slots as tests, pairing each with
// its _data slot. The moc output is included below because the Q_OBJECT class is defined in this
// source file.
QTEST_MAIN(TestAboutWindow)
#include "tst_aboutwindow.moc"
