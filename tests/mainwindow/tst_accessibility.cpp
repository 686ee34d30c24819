// What a screen reader hears of the main window, and that every command can
// be given from the keyboard alone.

#include "aboutwindow.h"
#include "mainwindow.h"
#include "windowdriver.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// Compared with the dialogs' window titles character for character, including the space before the
// colon.
const QString VoltageTitle = QStringLiteral("Ввод напряжения вторичной обмотки :");
const QString CurrentTitle = QStringLiteral("Ввод тока вторичной обмотки :");

// Answers the next input dialogs from the keyboard, one answer each: select
// the default text, type over it, Enter. The titles seen are noted.
void typeAnswers(QStringList answers, std::shared_ptr<QStringList> titles)
{
    // An empty list ends the chain, so no handler is left waiting once the last answer is given.
    if (answers.isEmpty())
        return;
    // The lambda owns its copy of the answers and is mutable so that it can take them off one by
    // one. The titles are shared with the caller, who reads them while the chain is still going
    // on.
    whenModalAppears([answers, titles](QWidget* modal) mutable {
        // Any other modal window is noted and closed, and the chain stops there. Its title then
        // shows up in the caller's list, where a comparison with the expected titles can catch it.
        if (!qobject_cast<QInputDialog*>(modal)) {
            titles->append(modal->windowTitle());
            modal->close();
            return;
        }
        // A user types once the dialog has put the keyboard into its field;
        // on a busy machine that can come a moment after the dialog shows.
        QWidget* edit = QApplication::focusWidget();
        // Tries again with the answers untouched until the focus is inside this dialog; typing
        // earlier would send the keys to another widget or to none.
        if (!edit || edit->window() != modal) {
            typeAnswers(answers, titles);
            return;
        }
        // The title is noted before the answer is typed, so a caller that sees it must still wait
        // for the dialog to go.
        titles->append(modal->windowTitle());
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, answers.takeFirst());
        QTest::keyClick(edit, Qt::Key_Return);
        // Waits for the next dialog with what is left: {"5", "7"} types 5 into the first, passes
        // on {"7"}, and after the second passes on an empty list.
        typeAnswers(answers, titles);
    });
}

// A key with the letter it types: QTest makes the text of ASCII keys only.
void typeKey(QWidget* widget, QKeyCombination key)
{
    // For Cyrillic letters the key code equals the character code, so the text can be made from
    // it: 0x0424 gives "ф". Other keys get an empty text here and go through keyClick().
    const QString text = key.key() >= 0x0400 && key.key() <= 0x04FF
                             ? QString(QChar(key.key())).toLower()
                             : QString();
    if (text.isEmpty()) {
        QTest::keyClick(widget, key.key(), key.keyboardModifiers());
        return;
    }
    QTest::sendKeyEvent(QTest::Press, widget, key.key(), text, key.keyboardModifiers());
    QTest::sendKeyEvent(QTest::Release, widget, key.key(), text, key.keyboardModifiers());
}

// Selects how rowNames() brings the text into the cell, since the name read out has to be right
// whichever way it was written.
enum class Written
{
    Never,    // the design-time "0"
    ByEntry,  // typed into the real entry dialog
    ByProgram // set by the window's own code, as the tick does
};

} // namespace

// Lets the enum be stored in a test data column and fetched back; the macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(Written)

class TstAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rowNames_data();
    void rowNames();
    void everyControlNamed();
    void accessKeys_data();
    void accessKeys();
    void aboutByKeyboard_data();
    void aboutByKeyboard();
    void entryByKeyboard_data();
    void entryByKeyboard();

private:
    QListWidget* list(const QString& name) const { return m_window->findChild<QListWidget*>(name); }
    // Looked up at each call and not kept, because the window may be missing before it is opened
    // and after it is closed; callers check for null.
    AboutWindow* about() const { return m_window->findChild<AboutWindow*>(); }

    std::unique_ptr<MainWindow> m_window;
};

void TstAccessibility::init()
{
    // Set before the window is built, so its numbers start out with the decimal comma the tests
    // expect.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    m_window = std::make_unique<MainWindow>();
    // With the timers stopped, no tick can rewrite the cells between a test's action and its
    // check.
    stopTimers(m_window.get());
    m_window->show();
    // Without an active window QApplication::focusWidget() is null, and the keyboard tests send
    // their keys to that widget.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TstAccessibility::cleanup()
{
    // The About window is a child of the main window, so it is closed while both still exist; the
    // reset below destroys its parent.
    if (AboutWindow* window = about())
        window->close();
    m_window.reset();
    // Keeps a locale chosen by one row, such as en_US, from reaching the next test.
    QLocale::setDefault(QLocale::c());
}

void TstAccessibility::rowNames_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("listName");
    QTest::addColumn<int>("row");
    QTest::addColumn<Written>("written");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("name");

    // Rows are numbered from 0 in the list and from 1 in the spoken name, so row 2 is read as
    // "строка 3".
    QTest::newRow("voltage typed, row 3") << "ru_RU"
                                          << "lstU" << 2 << Written::ByEntry << "12"
                                          << "Напряжения выходных обмоток, В, строка 3, 12";
    QTest::newRow("current, comma locale")
        << "ru_RU"
        << "lstI" << 0 << Written::ByEntry << "2.5"
        << "Максимальные токи выходных обмоток, А, строка 1, 2,5";
    // The mirror of the row above: a comma typed under a point locale is accepted and shown as
    // 2.5. Entry takes either sign, while display follows the locale.
    QTest::newRow("current, point locale")
        << "en_US"
        << "lstI" << 9 << Written::ByEntry << "2,5"
        << "Максимальные токи выходных обмоток, А, строка 10, 2.5";
    QTest::newRow("turns at start") << "ru_RU"
                                    << "lstW2" << 0 << Written::Never << ""
                                    << "Количество витков вторичных обмоток, шт, строка 1, 0";
    QTest::newRow("diameter at start, last row")
        << "ru_RU"
        << "lstD2" << 9 << Written::Never << ""
        << "Диаметры проводов вторичных обмоток без изоляции, мм, строка 10, 0";
    QTest::newRow("cross-section rewritten")
        << "ru_RU"
        << "lstQ2" << 4 << Written::ByProgram << "0,28"
        << "Площади сечения проводов вторичных обмоток, кв.мм, строка 5, 0,28";
}

void TstAccessibility::rowNames()
{
    QFETCH(QString, locale);
    QFETCH(QString, listName);
    QFETCH(int, row);
    QFETCH(Written, written);
    QFETCH(QString, value);
    QFETCH(QString, name);

    // The window already exists at this point, so the entry code has to ask for the default locale
    // when it formats the number, not keep the one from startup.
    QLocale::setDefault(QLocale(locale));
    QListWidget* lst = list(listName);
    // Fetched before the cell is written, so the same interface must report the new text
    // afterwards and not an earlier state.
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(lst);
    QVERIFY(shown);
    QCOMPARE(shown->text(QAccessible::Name), lst->accessibleName());
    QCOMPARE(shown->childCount(), 10);

    switch (written) {
    case Written::Never:
        break;
    case Written::ByEntry: {
        auto titles = std::make_shared<QStringList>();
        // The answers are made ready before the key that opens the dialog.
        typeAnswers({value}, titles);
        lst->setFocus();
        // NoUpdate makes the row current without selecting it, so the Space that follows is what
        // asks for the value.
        lst->setCurrentRow(row, QItemSelectionModel::NoUpdate);
        QTest::keyClick(lst, Qt::Key_Space);
        // A noted title means the dialog has been reached; the next wait lets it close, so the
        // cell is not read before the value is in.
        QVERIFY(QTest::qWaitFor([&] { return !titles->isEmpty(); }));
        QVERIFY(waitNoModal());
        break;
    }
    case Written::ByProgram:
        lst->item(row)->setText(value);
        break;
    }

    QAccessibleInterface* cell = shown->child(row);
    QVERIFY(cell);
    QCOMPARE(cell->role(), QAccessible::ListItem);
    QCOMPARE(cell->text(QAccessible::Name), name);
    // A neighbouring row keeps its own number and text.
    const int other = row == 0 ? 1 : row - 1;
    QCOMPARE(shown->child(other)->text(QAccessible::Name),
             QStringLiteral("%1, строка %2, 0").arg(lst->accessibleName()).arg(other + 1));
}

// Every control the user types into or reads a result from has a name of
// its own, not just its caption or its number.
void TstAccessibility::everyControlNamed()
{
    const QColor result(0, 0, 255);
    QSet<QString> names;
    int controls = 0;
    for (QWidget* widget : m_window->findChildren<QWidget*>()) {
        const bool input = qobject_cast<QLineEdit*>(widget) || qobject_cast<QListWidget*>(widget);
        const auto* label = qobject_cast<QLabel*>(widget);
        // Result labels are recognised by their pure blue text, the one thing that tells them from
        // plain captions here.
        const bool shown = label && label->palette().color(label->foregroundRole()) == result;
        if (!input && !shown)
            continue;
        // The count keeps the test from passing on nothing: if a result label changed colour it
        // would drop out of the loop unnoticed, and the total would no longer be 15.
        ++controls;
        const QString name = widget->accessibleName();
        QVERIFY2(!name.isEmpty(), qPrintable(widget->objectName()));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), name);
        // Two controls with the same name could not be told apart by ear.
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
    }
    // 3 fields, 5 lists, 7 result labels
    QCOMPARE(controls, 15);
}

void TstAccessibility::accessKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("menuName");
    QTest::addColumn<QString>("firstItem");

    QTest::newRow("Alt+Ф") << int(0x0424) << "file_menu"
                           << "mnuNew";
    QTest::newRow("Alt+М") << int(0x041C) << "mnuHelp"
                           << "mnuAbout";
}

void TstAccessibility::accessKeys()
{
    QFETCH(int, key);
    QFETCH(QString, menuName);
    QFETCH(QString, firstItem);

    auto* menu = m_window->findChild<QMenu*>(menuName);
    QVERIFY(!menu->isVisible());
    // The key goes to the widget that has the focus, as a user's would, and not to the menu bar
    // directly.
    typeKey(QApplication::focusWidget(), QKeyCombination(Qt::AltModifier, Qt::Key(key)));
    QTRY_VERIFY(menu->isVisible());
    // A menu opened from the keyboard must have its first item highlighted, so that Enter alone
    // can carry it out.
    QVERIFY(menu->activeAction());
    QCOMPARE(menu->activeAction()->objectName(), firstItem);

    // Esc closes the menu and leaves the program running.
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    QVERIFY(m_window->isVisible());
}

void TstAccessibility::aboutByKeyboard_data()
{
    QTest::addColumn<QList<QKeyCombination>>("keys");

    QTest::newRow("F1") << QList<QKeyCombination>{Qt::Key_F1};
    // Relies on the About item being the highlighted one when the Help menu opens, as accessKeys()
    // checks.
    QTest::newRow("Alt+М, Enter") << QList<QKeyCombination>{
        QKeyCombination(Qt::AltModifier, Qt::Key(0x041C)), Qt::Key_Return};
}

void TstAccessibility::aboutByKeyboard()
{
    QFETCH(QList<QKeyCombination>, keys);

    for (const QKeyCombination key : keys) {
        // The target is chosen anew for each key, because an open menu takes the keyboard: Alt+М
        // goes to the focused widget, the Enter after it to the menu.
        QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                            : QApplication::focusWidget();
        QVERIFY(target);
        typeKey(target, key);
    }
    QTRY_VERIFY(about() && about()->isVisible());
    // Qt's own modality blocks input but leaves isEnabled() true, so this holds only if the main
    // window is really disabled.
    QVERIFY(!m_window->isEnabled());
    QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == about());

    // Enter in the About window is its Ok.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Either outcome counts as closed, whether the window is deleted or just hidden.
    QTRY_VERIFY(!about() || !about()->isVisible());
    QVERIFY(m_window->isEnabled());
    QTRY_COMPARE(QApplication::activeWindow(), m_window.get());
}

void TstAccessibility::entryByKeyboard_data()
{
    QTest::addColumn<int>("tabs"); // from the start focus; negative: Shift+Tab
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("answers"); // typed into the dialogs the keys open
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("rows");

    const QStringList zeros(10, QStringLiteral("0"));
    QStringList first = zeros;
    first[0] = "12";
    QTest::newRow("space on lstU at start")
        << 0 << "lstU" << QList<int>{Qt::Key_Space} << QStringList{"12"}
        << QStringList{VoltageTitle} << first;
    QStringList current = zeros;
    current[0] = "2,5";
    QTest::newRow("tab to lstI, enter")
        << 1 << "lstI" << QList<int>{Qt::Key_Return} << QStringList{"2.5"}
        << QStringList{CurrentTitle} << current;
    QStringList second = zeros;
    second[1] = "7";
    // Down moves to the second row and already asks for its value, which takes the 5. Keypad Enter
    // asks again for the same row, and 7 replaces it, so two titles are seen but just one cell
    // differs from zero.
    QTest::newRow("down, then keypad enter")
        << 0 << "lstU" << QList<int>{Qt::Key_Down, Qt::Key_Enter} << QStringList{"5", "7"}
        << QStringList{VoltageTitle, VoltageTitle} << second;
    // This list shows results, so neither key may open a dialog and its cells stay at zero.
    QTest::newRow("shift-tab to lstW2 asks nothing")
        << -1 << "lstW2" << QList<int>{Qt::Key_Return, Qt::Key_Space} << QStringList{}
        << QStringList{} << zeros;
}

void TstAccessibility::entryByKeyboard()
{
    QFETCH(int, tabs);
    QFETCH(QString, listName);
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, rows);

    // The tabs are counted from lstU, so the focus must have settled there first.
    QTRY_COMPARE(QApplication::focusWidget(), list("lstU"));
    // The sign gives the direction and the size the number of presses: -1 is one Shift+Tab.
    for (int i = 0; i < std::abs(tabs); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                        tabs < 0 ? Qt::ShiftModifier : Qt::NoModifier);
    QListWidget* lst = list(listName);
    QCOMPARE(QApplication::focusWidget(), lst);

    auto seen = std::make_shared<QStringList>();
    typeAnswers(answers, seen);
    for (const int key : keys) {
        // Taken before the key is pressed, so the wait below notices the dialog this key opens and
        // not an earlier one.
        const qsizetype before = seen->size();
        QTest::keyClick(lst, Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // Waits only while answers remain; in the row that expects no dialog the wait would run
        // out and fail the test.
        if (before < answers.size())
            QVERIFY(QTest::qWaitFor([&] { return seen->size() > before; }));
        QVERIFY(waitNoModal());
    }
    // Whatever is still queued runs; no dialog may come up unasked.
    QCOMPARE(strayDialogs(), 0);
    QCOMPARE(*seen, titles);

    // All rows are compared, not just the one edited, so a value that lands in the wrong row is
    // caught too.
    QStringList shown;
    for (int row = 0; row < lst->count(); ++row)
        shown << lst->item(row)->text();
    QCOMPARE(shown, rows);
}

QTEST_MAIN(TstAccessibility)
#include "tst_accessibility.moc"
