/*
 * Shows the user's guide in a text browser with a row of navigation and search controls above it.
 * The constructor builds the widgets, wires them and gives them their texts, in that order, then
 * loads the first page. Sections, pages and followed links that stay in the guide go through the
 * browser's source, so its own history serves Back and Forward. Searches move the browser's text
 * cursor, which is where the next search starts. A change of language sets the texts again and
 * reloads the page at the current anchor.
 */
#include "guidewindow.h"

#include "guidepages.h"
#include "language.h"
#include "spokenname.h"
#include "textcolour.h"

#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// One button's texts and the member that holds it, so that a single loop can dress them all. The
// texts are kept untranslated and go through tr() at each use.
struct ButtonRow
{
    const char* caption;
    const char* toolTip;
    QPushButton* GuideWindow::*button;
};

// The window's size at first: a page of text wide, most of the screen high.
constexpr int PageWidth = 860;
constexpr double ScreenHeightShare = 0.85;

} // namespace

// Each step needs the one before: connections and texts use the widgets made first. On a screen
// with 1920 by 1000 available the window becomes 860 by 850; one only 800 wide gives 800.
GuideWindow::GuideWindow(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName("frmGuide");
    createWidgets();
    createConnections();
    retranslate();
    showSection(QString());
    const QSize screen = this->screen()->availableSize();
    resize(std::min(PageWidth, screen.width()), int(screen.height() * ScreenHeightShare));
}

void GuideWindow::createWidgets()
{
    const auto button = [this](const char* name) {
        auto* made = new QPushButton(this);
        made->setObjectName(QString::fromLatin1(name));
        made->setAutoDefault(false);
        return made;
    };
    m_cmdBack = button("cmdBack");
    m_cmdForward = button("cmdForward");
    m_cmdContents = button("cmdContents");
    m_cmdFindNext = button("cmdFindNext");
    m_cmdFindPrevious = button("cmdFindPrevious");
    // Both start disabled because nothing has been visited yet; from then on the browser's
    // availability signals switch them.
    m_cmdBack->setEnabled(false);
    m_cmdForward->setEnabled(false);

    m_lblFind = new QLabel(this);
    m_txtFind = new QLineEdit(this);
    m_txtFind->setObjectName("txtFind");
    m_txtFind->setClearButtonEnabled(true);
    m_lblFind->setBuddy(m_txtFind);
    m_lblNotFound = new QLabel(this);
    m_lblNotFound->setObjectName("lblNotFound");
    SetTextColour(m_lblNotFound, RedText);
    m_lblNotFound->hide();

    m_txtGuide = new QTextBrowser(this);
    m_txtGuide->setObjectName("txtGuide");
    // Every link comes to txtGuide_Click, which knows the examples.
    m_txtGuide->setOpenLinks(false);

    // The bar has no parent here; the window's layout takes ownership of it below. The stretch of
    // 1 gives the find field the spare width.
    auto* bar = new QHBoxLayout;
    bar->addWidget(m_cmdBack);
    bar->addWidget(m_cmdForward);
    bar->addWidget(m_cmdContents);
    bar->addSpacing(16);
    bar->addWidget(m_lblFind);
    bar->addWidget(m_txtFind, 1);
    bar->addWidget(m_cmdFindPrevious);
    bar->addWidget(m_cmdFindNext);
    bar->addWidget(m_lblNotFound);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_txtGuide, 1);
}

void GuideWindow::createConnections()
{
    connect(m_cmdBack, &QPushButton::clicked, this, &GuideWindow::cmdBack_Click);
    connect(m_cmdForward, &QPushButton::clicked, this, &GuideWindow::cmdForward_Click);
    connect(m_cmdContents, &QPushButton::clicked, this, &GuideWindow::cmdContents_Click);
    connect(m_cmdFindNext, &QPushButton::clicked, this, &GuideWindow::cmdFindNext_Click);
    connect(m_cmdFindPrevious, &QPushButton::clicked, this, &GuideWindow::cmdFindPrevious_Click);
    connect(m_txtFind, &QLineEdit::textEdited, this, &GuideWindow::txtFind_Change);
    connect(m_txtFind, &QLineEdit::returnPressed, this, &GuideWindow::cmdFindNext_Click);
    connect(m_txtGuide, &QTextBrowser::anchorClicked, this, &GuideWindow::txtGuide_Click);
    connect(m_txtGuide, &QTextBrowser::backwardAvailable, m_cmdBack, &QPushButton::setEnabled);
    connect(m_txtGuide, &QTextBrowser::forwardAvailable, m_cmdForward, &QPushButton::setEnabled);

    // Takes a lambda or a member function as the slot. The shortcuts belong to the window, so they
    // work whichever of its controls has the focus.
    const auto shortcut = [this](const QKeySequence& keys, auto slot) {
        auto* made = new QShortcut(keys, this);
        connect(made, &QShortcut::activated, this, slot);
    };
    shortcut(QKeySequence::Find, [this] {
        m_txtFind->setFocus(Qt::ShortcutFocusReason);
        m_txtFind->selectAll();
    });
    shortcut(QKeySequence::FindNext, &GuideWindow::cmdFindNext_Click);
    shortcut(QKeySequence::FindPrevious, &GuideWindow::cmdFindPrevious_Click);
    shortcut(QKeySequence::Back, &GuideWindow::cmdBack_Click);
    shortcut(QKeySequence::Forward, &GuideWindow::cmdForward_Click);
}

// Runs at the start and again after each change of language, so it only sets texts and creates
// nothing.
void GuideWindow::retranslate()
{
    setWindowTitle(tr("Руководство — Витковед"));
    // clang-format off
    const ButtonRow buttons[] = {
        {QT_TR_NOOP("&Назад"), QT_TR_NOOP("К месту руководства, открытому перед этим (Alt+Влево)"), &GuideWindow::m_cmdBack},
        {QT_TR_NOOP("&Вперед"), QT_TR_NOOP("К месту, от которого Вы вернулись назад (Alt+Вправо)"), &GuideWindow::m_cmdForward},
        {QT_TR_NOOP("&Содержание"), QT_TR_NOOP("К содержанию руководства"), &GuideWindow::m_cmdContents},
        {QT_TR_NOOP("&Предыдущее"), QT_TR_NOOP("Найти это слово выше (Shift+F3)"), &GuideWindow::m_cmdFindPrevious},
        {QT_TR_NOOP("С&ледующее"), QT_TR_NOOP("Найти это слово дальше (Enter, F3)"), &GuideWindow::m_cmdFindNext},
    };
    // clang-format on
    for (const ButtonRow& row : buttons) {
        QPushButton* button = this->*row.button;
        button->setText(tr(row.caption));
        button->setToolTip(tr(row.toolTip));
        // Built from the button's text, so it must come after setText.
        button->setAccessibleName(SpokenButton(button->text()));
    }
    m_lblFind->setText(tr("На&йти:"));
    m_txtFind->setToolTip(tr("Слово, которое найти в руководстве (Ctrl+F)"));
    m_txtFind->setAccessibleName(SpokenName(SpokenButton(m_lblFind->text())));
    m_lblNotFound->setText(tr("Не найдено"));
    m_txtGuide->setAccessibleName(tr("Руководство"));
}

// Asks for the language at each call, so a call after a language change loads the new page.
void GuideWindow::showSection(const QString& anchor)
{
    m_txtGuide->setSource(GuidePage(LanguageInUse(), anchor));
}

void GuideWindow::cmdBack_Click()
{
    m_txtGuide->backward();
}

void GuideWindow::cmdForward_Click()
{
    m_txtGuide->forward();
}

void GuideWindow::cmdContents_Click()
{
    showSection(QStringLiteral("contents"));
}

void GuideWindow::cmdFindNext_Click()
{
    findText(false, false);
}

void GuideWindow::cmdFindPrevious_Click()
{
    findText(true, false);
}

// While the word is typed, the place found grows with it rather than moving on.
void GuideWindow::txtFind_Change()
{
    findText(false, true);
}

// Matches regardless of case, since no case flag is given. With fromSelectionStart the search
// restarts where the present match begins: after "ab" is found, typing "c" tests "abc" at that
// same place instead of after it.
void GuideWindow::findText(bool backwards, bool fromSelectionStart)
{
    const QString text = m_txtFind->text();
    // An emptied field is not a failed search: the label is hidden and the cursor stays put.
    if (text.isEmpty()) {
        showFound(true);
        return;
    }
    // This is a copy; moving it has no effect on the browser until setTextCursor.
    QTextCursor cursor = m_txtGuide->textCursor();
    if (fromSelectionStart) {
        cursor.setPosition(cursor.selectionStart());
        m_txtGuide->setTextCursor(cursor);
    }
    const QTextDocument::FindFlags flags =
        backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool found = m_txtGuide->find(text, flags);
    if (!found) {
        // Going round: a forward search tries again from the start, a backward one from the end.
        // If that fails too, the cursor stays at that end.
        cursor.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
        m_txtGuide->setTextCursor(cursor);
        found = m_txtGuide->find(text, flags);
    }
    showFound(found);
    if (found)
        showCursorHigh();
}

// A place found low in the view moves up to a third down it, so that the
// text after it shows too; the browser alone would leave it on the last line.
void GuideWindow::showCursorHigh()
{
    // Measured from the top of the visible area. With a height of 600, a place at 400 stays, while
    // one at 500 scrolls by 500 - 200 = 300 and lands at 200. Near the end of the page the scroll
    // bar's maximum may stop it sooner.
    const int top = m_txtGuide->cursorRect().top();
    const int height = m_txtGuide->viewport()->height();
    if (top <= height * 2 / 3)
        return;
    QScrollBar* scroll = m_txtGuide->verticalScrollBar();
    scroll->setValue(scroll->value() + top - height / 3);
}

void GuideWindow::showFound(bool found)
{
    m_lblNotFound->setVisible(!found);
}

void GuideWindow::txtGuide_Click(const QUrl& link)
{
    // Asked first, so that an example's link is never loaded as a page or handed to the desktop.
    const QString example = ExampleOfLink(link);
    if (!example.isEmpty()) {
        emit exampleRequested(example);
        return;
    }
    // A relative link such as "#contents" is resolved against the current page, while a full qrc
    // address passes through unchanged.
    if (link.scheme() == QLatin1StringView("qrc") || link.isRelative())
        m_txtGuide->setSource(m_txtGuide->source().resolved(link));
    else
        QDesktopServices::openUrl(link);
}

void GuideWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The page of the other language, at the same place; the places
        // visited were those of the language before.
        showSection(m_txtGuide->source().fragment());
        // Must follow showSection, whose change of source would itself enter the history.
        m_txtGuide->clearHistory();
    }
    QWidget::changeEvent(event);
}

void GuideWindow::keyPressEvent(QKeyEvent* event)
{
    // Reached when the focused control has left the key unhandled.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
