// The guide's window driven as a user does: opened from the Help menu and
// with Shift+F1, a contents link followed and Back and Forward, a word found
// with Ctrl+F, an example opened from its link (asking first about changes),
// Esc, and the language switched with the window open.

#include "mainwindow.h"
#include "language.h"
#include "mainwindowfixture.h"
#include "windowdriver.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <memory>

namespace {

// Types any text, Cyrillic too, a key a character.
void typeText(QWidget* widget, const QString& text)
{
    // The character travels as the event's text with an unknown key code, because a line edit
    // inserts what the text says; Cyrillic letters therefore need no key code of their own.
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
}

} // namespace

// Each test starts from a main window set up by init() and taken down by cleanup(). The guide is
// reached through that window by object name, so renaming a widget breaks the lookups here without
// a compile error. The functions ending in _data supply the rows for the test of the same name.
class TstGuideWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensFromTheHelpMenu();
    void opensWithShiftF1();
    void followsAContentsLinkAndComesBack();
    void findsAWord_data();
    void findsAWord();
    void opensAnExample_data();
    void opensAnExample();
    void switchesLanguageWithTheProgram();
    void closesWithEsc();
    void everyTextFits_data();
    void everyTextFits();

private:
    template <typename T> T* child(const char* name) const
    {
        return m_window->findChild<T*>(QString::fromLatin1(name));
    }
    QWidget* openGuide();
    template <typename T> T* guidePart(const char* name) const
    {
        // The guide is looked up afresh at each call, and the part is sought only inside it, so a
        // widget of the same name elsewhere in the main window is not picked up. The result is
        // null when there is no guide yet or no such part.
        QWidget* guide = m_window->findChild<QWidget*>("frmGuide");
        return guide ? guide->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }
    void clickLink(const QString& text, int skip = 0);

    std::unique_ptr<MainWindow> m_window;
};

void TstGuideWindow::init()
{
    // A failed check in init() makes QTest skip the test function, so no test runs on a
    // half-started window.
    QVERIFY(startMainWindow(m_window));
}

void TstGuideWindow::cleanup()
{
    endMainWindow(m_window);
}

QWidget* TstGuideWindow::openGuide()
{
    // Goes through the real shortcut, then waits until the window system shows the guide, since
    // clicks need laid-out text. Callers must check for null, which means that no guide was made
    // or that it did not appear in time.
    pressOn(m_window.get(), Qt::Key_F1, Qt::ShiftModifier);
    auto* guide = m_window->findChild<QWidget*>("frmGuide");
    if (guide && QTest::qWaitForWindowExposed(guide))
        return guide;
    return nullptr;
}

// Clicks the link whose text is `text` (the one after `skip` others) with
// the mouse, where the browser shows it.
void TstGuideWindow::clickLink(const QString& text, int skip)
{
    auto* browser = guidePart<QTextBrowser>("txtGuide");
    QVERIFY(browser);
    // A null cursor makes the first search start at the top of the document; after that each
    // search goes on from the end of the previous match.
    QTextCursor found;
    // Matches in plain text are passed over and only anchors are counted. With skip = 1 the loop
    // ends when links reaches 2, leaving the second link in `found`.
    for (int links = 0; links <= skip;) {
        found = browser->document()->find(text, found, QTextDocument::FindWholeWords);
        QVERIFY2(!found.isNull(), qPrintable(text));
        // charFormat() describes the character just before the cursor's position, here the last
        // one of the match, so the link must cover the end of the text searched for.
        if (found.charFormat().isAnchor())
            ++links;
    }
    QTextCursor middle(browser->document());
    // Aims inside the link and not at its edge: a match from 10 to 22 gives position 16.
    middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
    // ensureCursorVisible() scrolls to the browser's own cursor, so that cursor has to be moved
    // first. The rectangle is taken after the scroll because it is in viewport coordinates, which
    // the scroll changes.
    browser->setTextCursor(middle);
    browser->ensureCursorVisible();
    const QPoint place = browser->cursorRect(middle).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, place);
}

void TstGuideWindow::opensFromTheHelpMenu()
{
    auto* help = m_window->menuBar()->findChild<QMenu*>("mnuHelp");
    QVERIFY(help);
    QAction* guideItem = m_window->findChild<QAction*>("mnuGuide");
    QVERIFY(guideItem);
    QVERIFY(help->actions().contains(guideItem));
    QCOMPARE(guideItem->text(), QStringLiteral("&Руководство"));
    QCOMPARE(guideItem->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));
    // F1 stays the About window's.
    QCOMPARE(m_window->findChild<QAction*>("mnuAbout")->shortcut(), QKeySequence(Qt::Key_F1));

    QMenuBar* bar = m_window->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      bar->actionGeometry(help->menuAction()).center());
    // The menu has to be open before an item in it can be clicked at its place.
    QTRY_VERIFY(help->isVisible());
    QTest::mouseClick(help, Qt::LeftButton, Qt::NoModifier,
                      help->actionGeometry(guideItem).center());
    auto* guide = m_window->findChild<QWidget*>("frmGuide");
    QVERIFY(guide);
    QTRY_VERIFY(guide->isVisible());
    QCOMPARE(guide->windowTitle(), QStringLiteral("Руководство — Витковед"));
    const QString page = guidePart<QTextBrowser>("txtGuide")->toPlainText();
    QVERIFY(page.startsWith(QStringLiteral("Витковед — руководство")));
    QVERIFY(page.contains(QStringLiteral("Содержание")));
}

void TstGuideWindow::opensWithShiftF1()
{
    QWidget* guide = openGuide();
    QVERIFY(guide);
    // Opened again, it is the same window, not a second one.
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "mnuGuide_Click"));
    // The slot called by name runs at once on this thread, so a second window would already be
    // counted here.
    QCOMPARE(m_window->findChildren<QWidget*>("frmGuide").size(), 1);
    // Nothing has been followed yet, so there is no page in either direction.
    QVERIFY(!guidePart<QPushButton>("cmdBack")->isEnabled());
    QVERIFY(!guidePart<QPushButton>("cmdForward")->isEnabled());
}

void TstGuideWindow::followsAContentsLinkAndComesBack()
{
    QVERIFY(openGuide());
    auto* browser = guidePart<QTextBrowser>("txtGuide");
    // Starting at the very top gives meaning to the later check that the link scrolled the page
    // down.
    QCOMPARE(browser->verticalScrollBar()->value(), 0);
    clickLink(QStringLiteral("Лист намотки"));
    QTRY_COMPARE(browser->source().fragment(), QStringLiteral("sheet"));
    const int atTheSheet = browser->verticalScrollBar()->value();
    QVERIFY(atTheSheet > 0);

    auto* back = guidePart<QPushButton>("cmdBack");
    auto* forward = guidePart<QPushButton>("cmdForward");
    QVERIFY(back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    QTRY_COMPARE(browser->source().fragment(), QString());
    QVERIFY(forward->isEnabled());
    QTest::mouseClick(forward, Qt::LeftButton);
    QTRY_COMPARE(browser->source().fragment(), QStringLiteral("sheet"));
    // Forward must bring back the place on the page, not just the address.
    QCOMPARE(browser->verticalScrollBar()->value(), atTheSheet);

    // A link inside the text, and the contents button back to the top.
    clickLink(QStringLiteral("4.1"));
    QTRY_COMPARE(browser->source().fragment(), QStringLiteral("cmbGrade"));
    QTest::mouseClick(guidePart<QPushButton>("cmdContents"), Qt::LeftButton);
    // The contents button goes to an anchor of its own, unlike Back, which returned to the address
    // without a fragment.
    QTRY_COMPARE(browser->source().fragment(), QStringLiteral("contents"));
}

void TstGuideWindow::findsAWord_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("found");
    QTest::newRow("a word of the sheet") << QStringLiteral("челнок") << true;
    // The capitals must match text written in another case, and the caption below shows that a
    // phrase with spaces is found as well.
    QTest::newRow("in capitals") << QStringLiteral("ЧЕЛНОК") << true;
    QTest::newRow("a caption") << QStringLiteral("Зазор в стыках") << true;
    QTest::newRow("nowhere") << QStringLiteral("синхрофазотрон") << false;
}

void TstGuideWindow::findsAWord()
{
    QFETCH(QString, word);
    QFETCH(bool, found);
    QWidget* guide = openGuide();
    QVERIFY(guide);
    auto* browser = guidePart<QTextBrowser>("txtGuide");
    auto* field = guidePart<QLineEdit>("txtFind");
    QTest::keyClick(guide, Qt::Key_F, Qt::ControlModifier);
    // The field must take the focus from Ctrl+F itself; typeText() sends its events straight to
    // the widget and would hide a shortcut that did nothing.
    QTRY_VERIFY(field->hasFocus());
    typeText(field, word);
    // Enter has not been pressed yet, so this also shows that the search runs while the word is
    // being typed.
    QCOMPARE(guidePart<QLabel>("lblNotFound")->isVisibleTo(guide), !found);
    if (!found) {
        QVERIFY(!browser->textCursor().hasSelection());
        return;
    }
    // Both sides are lowered because the selection keeps the case of the page, not that of the
    // typed word.
    QCOMPARE(browser->textCursor().selectedText().toLower(), word.toLower());
    // Enter and F3 go on to the next place, Shift+F3 back to this one; past
    // the last place the search starts again from the top.
    const int first = browser->textCursor().selectionStart();
    QTest::keyClick(field, Qt::Key_Return);
    const int second = browser->textCursor().selectionStart();
    QVERIFY(second > first);
    QCOMPARE(browser->textCursor().selectedText().toLower(), word.toLower());
    QTest::keyClick(field, Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(browser->textCursor().selectionStart(), first);
    // Shift+F3 has just returned to the first match, so the walk starts there. A start smaller
    // than the one before means the search has wrapped: with matches at 100, 400 and 900, the
    // third F3 gives 100, and 100 < 900 ends the test. The limit of 50 turns a search that sticks
    // or never wraps into a failure instead of an endless loop.
    int previous = first;
    for (int i = 0; i < 50; ++i) {
        QTest::keyClick(field, Qt::Key_F3);
        const int now = browser->textCursor().selectionStart();
        if (now < previous) {
            QVERIFY(!guidePart<QLabel>("lblNotFound")->isVisibleTo(guide));
            return;
        }
        previous = now;
    }
    QFAIL("the search never came round to the top");
}

void TstGuideWindow::opensAnExample_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("opens");
    // NoButton is only a filler here, as no question is expected when nothing has changed.
    QTest::newRow("no changes") << false << QMessageBox::NoButton << true;
    QTest::newRow("changes discarded") << true << QMessageBox::Discard << true;
    QTest::newRow("changes kept: Cancel") << true << QMessageBox::Cancel << false;
}

void TstGuideWindow::opensAnExample()
{
    QFETCH(bool, changed);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, opens);
    // The 9 typed into the first row is the change the program has to ask about, and also the mark
    // that shows later whether the old calculation survived.
    if (changed)
        QCOMPARE(enterRow(child<QListWidget>("lstU"), 0, {"9"})->size(), 1);
    QVERIFY(openGuide());
    clickLink(QStringLiteral("Примеры"));
    // Waits for the jump to finish, so that the next link's place is measured on a page that has
    // settled.
    QTRY_COMPARE(guidePart<QTextBrowser>("txtGuide")->source().fragment(),
                 QStringLiteral("examples"));

    QStringList asked;
    // Set up before the click that raises the question. The text is noted before the button is
    // pressed, because pressing it dismisses the box.
    if (changed)
        whenModalAppears([&](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            if (!box)
                return;
            asked << box->text();
            box->button(answer)->click();
        });
    // The second example: the regulated supply.
    clickLink(QStringLiteral("Открыть этот пример"), 1);
    QVERIFY(waitNoModal());
    // An unchanged calculation must be replaced without any question, a changed one after exactly
    // one.
    QCOMPARE(asked.size(), changed ? 1 : 0);
    if (changed)
        QCOMPARE(asked.first(), QStringLiteral("Сохранить этот расчет перед тем, как открыть другой?"));
    // Calls the timer's slot directly, so the results are read after a tick and not whenever the
    // timer happens to fire.
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "Timer_Timer"));
    const QString firstRow = child<QListWidget>("lstU")->item(0)->text();
    if (opens) {
        QCOMPARE(firstRow, QStringLiteral("15,89"));
        QCOMPARE(child<QLabel>("lblP")->text(), QStringLiteral("111,65"));
        // Unnamed and unchanged: Save asks for a file, and nothing is to save.
        QCOMPARE(m_window->fileName(), QString());
        QVERIFY(!m_window->isWindowModified());
    } else {
        // After Cancel the typed value must still be there, not the example's.
        QCOMPARE(firstRow, QStringLiteral("9"));
    }
}

void TstGuideWindow::switchesLanguageWithTheProgram()
{
    QWidget* guide = openGuide();
    QVERIFY(guide);
    auto* browser = guidePart<QTextBrowser>("txtGuide");
    // Moves away from the top first, so that the checks below can tell whether the section is kept
    // when the page changes language.
    clickLink(QStringLiteral("Выпрямители"));
    QTRY_COMPARE(browser->source().fragment(), QStringLiteral("rectifier"));

    m_window->findChild<QAction*>("mnuEnglish")->trigger();
    QTRY_COMPARE(guide->windowTitle(), QStringLiteral("Guide — Vitkoved"));
    QCOMPARE(browser->source().fragment(), QStringLiteral("rectifier"));
    QVERIFY(browser->source().path().contains(QStringLiteral("/en/")));
    QVERIFY(browser->toPlainText().startsWith(QStringLiteral("Vitkoved — user's guide")));
    QCOMPARE(guidePart<QPushButton>("cmdBack")->text(), QStringLiteral("&Back"));
    // Following the link had given Back a page to return to; the switch must drop that history,
    // which belongs to the other language.
    QVERIFY(!guidePart<QPushButton>("cmdBack")->isEnabled());

    m_window->findChild<QAction*>("mnuRussian")->trigger();
    QTRY_COMPARE(guide->windowTitle(), QStringLiteral("Руководство — Витковед"));
    QVERIFY(browser->source().path().contains(QStringLiteral("/ru/")));
    QCOMPARE(browser->source().fragment(), QStringLiteral("rectifier"));
}

void TstGuideWindow::closesWithEsc()
{
    QWidget* guide = openGuide();
    QVERIFY(guide);
    guide->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(guide));
    QTest::keyClick(guide, Qt::Key_Escape);
    // The pointer is still read after closing, so the test relies on the guide being hidden and
    // not deleted.
    QTRY_VERIFY(!guide->isVisible());
    // The main window goes on.
    QVERIFY(m_window->isVisible());
}

void TstGuideWindow::everyTextFits_data()
{
    addLanguageRows();
}

// No caption cut short, on the window as it first opens, and a page of
// text wide, on a screen of any scale.
void TstGuideWindow::everyTextFits()
{
    QFETCH(Language, language);
    // The language is set before the guide is opened, so the sizes measured are those of a window
    // first laid out with that language's captions.
    QVERIFY(UseLanguage(language));
    QWidget* guide = openGuide();
    QVERIFY(guide);
    // Problems are gathered and compared with an empty list at the end, so one bad caption does
    // not stop the others from being looked at.
    QStringList cut;
    for (QWidget* part : guide->findChildren<QWidget*>()) {
        QString text;
        if (auto* button = qobject_cast<QPushButton*>(part))
            text = button->text();
        else if (auto* label = qobject_cast<QLabel*>(part))
            text = label->text();
        // A widget narrower than its size hint has less room than its caption asks for.
        if (!text.isEmpty() && part->width() < part->sizeHint().width())
            cut << text;
        // Only buttons with a caption go on to the next check, which asks for an accessible name;
        // a label may do without one.
        if (!part->accessibleName().isEmpty() || text.isEmpty())
            continue;
        if (qobject_cast<QPushButton*>(part))
            cut << "unnamed: " + text;
    }
    QCOMPARE(cut, QStringList());
    auto* browser = guidePart<QTextBrowser>("txtGuide");
    // Sixty average characters of the browser's own font, so the limit grows with the font: at 8
    // pixels a character it is 480 pixels.
    QVERIFY(browser->width() >= browser->fontMetrics().averageCharWidth() * 60);
    // The frame includes the title bar, and the available area leaves out what the desktop keeps
    // for itself, such as a taskbar.
    QVERIFY(guide->frameGeometry().bottom() <= guide->screen()->availableGeometry().bottom());
}

QTEST_MAIN(TstGuideWindow)
#include "tst_guidewindow.moc"
