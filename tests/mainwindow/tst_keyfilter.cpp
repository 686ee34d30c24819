// Typing into the three number fields of the main window, key by key, as a
// user does: which characters get in, what becomes of them, when the program
// beeps, and the fallback of the primary-voltage field.

#include "beep.h"
#include "mainwindow.h"
#include "keyfilter.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// Drives the fields of a real MainWindow with made-up key presses, pastes and input-method
// commits, then compares the text left in the field and the number of beeps. The tests come in
// pairs: a slot ending in _data fills a table, and its namesake runs once per row and fetches the
// columns by name. Beep is redirected into m_beeps, each row gets a new window, and openField
// zeroes the count again after setting the start text, so the final count covers the row's own
// input. filterNumericKey and typedCodes call their functions directly and leave the window's
// fields alone.
enum class Put
{
    Paste,
    Insert,
    SetText
};

// A character's key as the window system reports it: Qt numbers the keys of
// Latin and Cyrillic letters by their upper-case character.
Qt::Key KeyOf(QChar c)
{
    // For example, ж (U+0436) gives 0x0416 and a gives 0x41, which is Qt::Key_A. Digits, the comma
    // and the full stop have no upper case, so they keep their own code, which is also their Qt
    // key number.
    return static_cast<Qt::Key>(c.toUpper().unicode());
}

// Types each character of `text` as one key press with that text.
void typeText(QWidget* field, const QString& text)
{
    // The text goes along with the key because the key number has lost the case: a and A share
    // one. Click sends a press and a release, so a row that expects one beep per refused character
    // also requires that the release does not beep.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, KeyOf(c), QString(c), Qt::NoModifier);
}

} // namespace

// Lets a Put be held in the cells of a data table and fetched again. The macro has to stand at
// global scope, so it comes after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Put)

class TstKeyFilter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: initTestCase runs once before all tests, while init and
    // cleanup surround every data row. Renaming only one slot of a _data pair would leave the test
    // without its columns, and its QFETCH lines would fail.
    void initTestCase();
    void init();
    void cleanup();

    void filterNumericKey_data();
    void filterNumericKey();
    void typedCodes_data();
    void typedCodes();

    void typing_data();
    void typing();
    void chords_data();
    void chords();
    void backspace_data();
    void backspace();
    void editingKeys_data();
    void editingKeys();
    void pasting_data();
    void pasting();
    void inputMethod_data();
    void inputMethod();

private:
    // Gives null when the window has no such field. The callers check that themselves, because
    // QVERIFY leaves with a plain return and so cannot be used in a function that returns a value.
    // The field belongs to the window and is gone after cleanup.
    QLineEdit* openField(const QString& name, const QString& text);

    std::unique_ptr<MainWindow> m_window;
    // Raised by the Beep replacement and read at the end of a test. It is zeroed in init and once
    // more in openField.
    int m_beeps = 0;
};

void TstKeyFilter::initTestCase()
{
    // The fields take the full stop whatever the locale; a Russian locale,
    // whose decimal separator is the comma, is the one that could go wrong.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // Counts instead of sounding, so that a test can tell one beep from two. The lambda holds
    // this, so the test object has to be alive whenever Beep is called.
    Beep = [this] { ++m_beeps; };
}

// Runs before every row, so no row sees text, clipboard contents or beeps left by the one before.
// If the check at the end fails, Qt Test does not run the test body for that row.
void TstKeyFilter::init()
{
    // Needed for filterNumericKey, which compares the count without going through openField.
    m_beeps = 0;
    // Set anew for each row because pasting puts its own text on the clipboard, while chords
    // relies on finding 7 there afterwards.
    QApplication::clipboard()->setText(QStringLiteral("7"));
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TstKeyFilter::cleanup()
{
    // Destroys the window now rather than at the next assignment in init, which would build the
    // new window while the old one still existed.
    m_window.reset();
}

// The named field of the window with `text` in it, focused, nothing beeped.
QLineEdit* TstKeyFilter::openField(const QString& name, const QString& text)
{
    auto* field = m_window->findChild<QLineEdit*>(name);
    if (!field)
        return nullptr;
    // This already runs the field's own handling of changed text: in the primary-voltage field a
    // start text such as -5 would turn into 220 here. A row's start text therefore has to be one
    // that the field keeps.
    field->setText(text);
    field->setFocus();
    // Comes last, so that a beep caused by setting the text or the focus is not charged to the
    // row.
    m_beeps = 0;
    return field;
}

// An accepted code comes back and a refused one gives 0 with one beep. The digits are 48 to 57, so
// 47 and 58 test both edges. Code 44 or 46 comes back as whatever divider was passed: 44 with
// divider 46 gives 46, and 46 with divider 44 gives 44.
void TstKeyFilter::filterNumericKey_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("divider");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("beeps");

    QTest::newRow("backspace") << 8 << 46 << 8 << 0;
    QTest::newRow("digit 0") << 48 << 46 << 48 << 0;
    QTest::newRow("digit 9") << 57 << 46 << 57 << 0;
    QTest::newRow("slash, just below 0") << 47 << 46 << 0 << 1;
    QTest::newRow("colon, just above 9") << 58 << 46 << 0 << 1;
    QTest::newRow("comma") << 44 << 46 << 46 << 0;
    QTest::newRow("full stop") << 46 << 46 << 46 << 0;
    QTest::newRow("comma takes the divider") << 44 << 44 << 44 << 0;
    QTest::newRow("full stop takes the divider") << 46 << 44 << 44 << 0;
    QTest::newRow("minus") << 45 << 46 << 0 << 1;
    QTest::newRow("plus") << 43 << 46 << 0 << 1;
    QTest::newRow("blank") << 32 << 46 << 0 << 1;
    QTest::newRow("Enter") << 13 << 46 << 0 << 1;
    QTest::newRow("Ctrl+C") << 3 << 46 << 0 << 1;
    QTest::newRow("Ctrl+V") << 22 << 46 << 0 << 1;
    QTest::newRow("Ctrl+X") << 24 << 46 << 0 << 1;
    QTest::newRow("DEL character") << 127 << 46 << 0 << 1;
    QTest::newRow("Latin e") << int('e') << 46 << 0 << 1;
    QTest::newRow("Cyrillic zhe") << 0x0436 << 46 << 0 << 1;
    // This and the next row are digits in Unicode but not in ASCII. A test such as QChar::isDigit
    // would let them in; the rows require a refusal.
    QTest::newRow("Arabic-Indic one") << 0x0661 << 46 << 0 << 1;
    QTest::newRow("fullwidth one") << 0xFF11 << 46 << 0 << 1;
}

void TstKeyFilter::filterNumericKey()
{
    QFETCH(int, code);
    QFETCH(int, divider);
    QFETCH(int, expected);
    QFETCH(int, beeps);

    // The call has to come before the comparison of the count, since the beep is a side effect of
    // it.
    QCOMPARE(FilterNumericKey(code, divider), expected);
    QCOMPARE(m_beeps, beeps);
}

// Lists which character codes a key press stands for. Ctrl with a letter gives the letter's place
// in the alphabet, so C is 3 and V is 22, whether the event's text holds the letter or the control
// character itself.
void TstKeyFilter::typedCodes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("codes");

    // These are named with the flags type because a cell must have exactly the type of its column.
    // A bare Qt::NoModifier is a Qt::KeyboardModifier, not a Qt::KeyboardModifiers; the casts to
    // int and the wrapped KeypadModifier are there for the same reason.
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    QTest::newRow("digit") << int(Qt::Key_5) << none << "5" << QList<int>{'5'};
    QTest::newRow("Cyrillic letter") << 0x0416 << none << "ж" << QList<int>{0x0436};
    QTest::newRow("Ctrl+C with the letter as text")
        << int(Qt::Key_C) << ctrl << "c" << QList<int>{3};
    QTest::newRow("Ctrl+C with its control character")
        << int(Qt::Key_C) << ctrl << "\x03" << QList<int>{3};
    QTest::newRow("Ctrl+Shift+V") << int(Qt::Key_V) << (ctrl | Qt::ShiftModifier) << "V"
                                  << QList<int>{22};
    // Ctrl and Alt held together must not be taken for a Ctrl chord, or characters typed with
    // AltGr would be lost. The expected code is that of the text, 64 for @.
    QTest::newRow("AltGr as Ctrl+Alt types its text")
        << int(Qt::Key_At) << (ctrl | Qt::AltModifier) << "@" << QList<int>{'@'};
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "\b" << QList<int>{8};
    QTest::newRow("Enter") << int(Qt::Key_Return) << none << "\r" << QList<int>{13};
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << "\r" << QList<int>{13};
    // This row and the Tab and Esc rows do carry a text, so the empty list has to come from
    // recognising the key, not from finding nothing to read.
    QTest::newRow("Delete types nothing") << int(Qt::Key_Delete) << none << "\x7f" << QList<int>{};
    QTest::newRow("Tab types nothing") << int(Qt::Key_Tab) << none << "\t" << QList<int>{};
    QTest::newRow("Esc types nothing") << int(Qt::Key_Escape) << none << "\x1b" << QList<int>{};
    QTest::newRow("arrow types nothing") << int(Qt::Key_Left) << none << "" << QList<int>{};
    QTest::newRow("Ctrl alone types nothing") << int(Qt::Key_Control) << ctrl << "" << QList<int>{};
    QTest::newRow("several characters at once")
        << int(Qt::Key_unknown) << none << "1,5" << QList<int>{'1', ',', '5'};
}

void TstKeyFilter::typedCodes()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(QList<int>, codes);

    // The event is only built and passed to the function, never sent, so no widget or shortcut can
    // affect the result.
    const QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QCOMPARE(TypedCodes(event), codes);
}

void TstKeyFilter::typing_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("caret"); // -1: the whole start text is selected
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("beeps");

    QTest::newRow("Sc: 1 comma 5") << "txtSc"
                                   << "" << 0 << "1,5"
                                   << "1.5" << 0;
    QTest::newRow("Sc: 1 stop 5") << "txtSc"
                                  << "" << 0 << "1.5"
                                  << "1.5" << 0;
    QTest::newRow("So: 1 comma 5") << "txtSo"
                                   << "" << 0 << "1,5"
                                   << "1.5" << 0;
    QTest::newRow("So: 1 stop 5") << "txtSo"
                                  << "" << 0 << "1.5"
                                  << "1.5" << 0;
    QTest::newRow("U1: 1 comma 5 over 220") << "txtU1"
                                            << "220" << -1 << "1,5"
                                            << "1.5" << 0;
    QTest::newRow("U1: 1 stop 5 over 220") << "txtU1"
                                           << "220" << -1 << "1.5"
                                           << "1.5" << 0;
    // Characters are judged one at a time: a second stop is accepted without a beep although the
    // text is then no number.
    QTest::newRow("Sc: second stop is kept") << "txtSc"
                                             << "" << 0 << "1.."
                                             << "1.." << 0;

    QTest::newRow("Sc: Latin letter") << "txtSc"
                                      << "12" << 2 << "a"
                                      << "12" << 1;
    QTest::newRow("So: Cyrillic letter") << "txtSo"
                                         << "12" << 2 << "ж"
                                         << "12" << 1;
    QTest::newRow("U1: Cyrillic capital") << "txtU1"
                                          << "220" << 3 << "Ж"
                                          << "220" << 1;
    QTest::newRow("U1: blank") << "txtU1"
                               << "220" << 3 << " "
                               << "220" << 1;
    QTest::newRow("Sc: minus") << "txtSc"
                               << "12" << 0 << "-"
                               << "12" << 1;
    QTest::newRow("So: plus") << "txtSo"
                              << "12" << 0 << "+"
                              << "12" << 1;
    // A refused key must leave the selection's text alone. If the selected 220 were removed before
    // the key was judged, the field would not end up as it began.
    QTest::newRow("U1: refused over a selection") << "txtU1"
                                                  << "220" << -1 << "x"
                                                  << "220" << 1;
    QTest::newRow("Sc: one beep per refused key") << "txtSc"
                                                  << "" << 0 << "a5ж"
                                                  << "5" << 2;

    // In this field a text worth zero is replaced by 220, silently. The 0 typed over the selection
    // leaves just 0, so 220 comes back; a lone stop or comma has the same outcome.
    QTest::newRow("U1: 0 over all") << "txtU1"
                                    << "220" << -1 << "0"
                                    << "220" << 0;
    QTest::newRow("U1: stop over all") << "txtU1"
                                       << "220" << -1 << "."
                                       << "220" << 0;
    QTest::newRow("U1: comma over all") << "txtU1"
                                        << "220" << -1 << ","
                                        << "220" << 0;
    QTest::newRow("U1: 5 over all") << "txtU1"
                                    << "220" << -1 << "5"
                                    << "5" << 0;
    // The caret is before the 5, so the text goes from 5 to 05 and then to 0.5. Neither step is
    // worth zero, so the fallback must stay out of the way.
    QTest::newRow("U1: 0.5 typed before 5") << "txtU1"
                                            << "5" << 0 << "0."
                                            << "0.5" << 0;
    QTest::newRow("U1: 1.2.3 stays") << "txtU1"
                                     << "220" << -1 << "1.2.3"
                                     << "1.2.3" << 0;
    QTest::newRow("Sc: 25 over Sc") << "txtSc"
                                    << "Sc" << -1 << "25"
                                    << "25" << 0;
    QTest::newRow("So: 25 over So") << "txtSo"
                                    << "So" << -1 << "25"
                                    << "25" << 0;

    // The length limit is three characters here and in txtSo, and five in txtU1. A valid character
    // beyond it is dropped without a beep, unlike a refused one.
    QTest::newRow("Sc: no fourth character") << "txtSc"
                                             << "" << 0 << "1234"
                                             << "123" << 0;
    // The comma counts towards the limit: 1, 2 and the stop it becomes fill the three places, and
    // the 5 is dropped.
    QTest::newRow("So: no fourth character") << "txtSo"
                                             << "" << 0 << "12,5"
                                             << "12." << 0;
    QTest::newRow("U1: no sixth character") << "txtU1"
                                            << "220" << -1 << "123456"
                                            << "12345" << 0;
    // The text grows to 220. and then 220.1, which is five characters, so the 2 and the 3 no
    // longer fit.
    QTest::newRow("U1: no sixth after 220") << "txtU1"
                                            << "220" << 3 << ",123"
                                            << "220.1" << 0;
}

void TstKeyFilter::typing()
{
    QFETCH(QString, field);
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    QFETCH(int, beeps);

    QLineEdit* edit = openField(field, start);
    QVERIFY(edit);
    // Makes sure that the field kept the start text, so a wrong result further down comes from the
    // typing.
    QCOMPARE(edit->text(), start);
    // Has to follow openField, because setting the text moves the caret and drops any selection.
    // With everything selected, the first accepted key replaces the whole text.
    if (caret < 0)
        edit->selectAll();
    else
        edit->setCursorPosition(caret);

    typeText(edit, keys);
    QCOMPARE(edit->text(), expected);
    QCOMPARE(m_beeps, beeps);
}

void TstKeyFilter::chords_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("beeps");

    // Each starts with "12" selected in the field and "7" on the clipboard,
    // so a paste, cut or copy that got through would show.
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("U1: Ctrl+V") << "txtU1" << int(Qt::Key_V) << ctrl << "v"
                                << "12" << 1;
    QTest::newRow("Sc: Ctrl+V") << "txtSc" << int(Qt::Key_V) << ctrl << "v"
                                << "12" << 1;
    QTest::newRow("So: Ctrl+V") << "txtSo" << int(Qt::Key_V) << ctrl << "v"
                                << "12" << 1;
    // The same chord with the control character, code 22, as its text. It must be refused with one
    // beep, just like the form that carries the letter.
    QTest::newRow("Sc: Ctrl+V as X11 sends it") << "txtSc" << int(Qt::Key_V) << ctrl << "\x16"
                                                << "12" << 1;
    QTest::newRow("U1: Ctrl+C") << "txtU1" << int(Qt::Key_C) << ctrl << "c"
                                << "12" << 1;
    QTest::newRow("So: Ctrl+X") << "txtSo" << int(Qt::Key_X) << ctrl << "x"
                                << "12" << 1;
    QTest::newRow("Sc: Ctrl+Z") << "txtSc" << int(Qt::Key_Z) << ctrl << "z"
                                << "12" << 1;
    QTest::newRow("U1: Enter") << "txtU1" << int(Qt::Key_Return) << none << "\r"
                               << "12" << 1;
    QTest::newRow("So: keypad Enter")
        << "txtSo" << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "\r"
        << "12" << 1;
    QTest::newRow("Sc: keypad comma")
        << "txtSc" << int(Qt::Key_Comma) << Qt::KeyboardModifiers(Qt::KeypadModifier) << ","
        << "." << 0;
    QTest::newRow("Sc: several characters in one press")
        << "txtSc" << int(Qt::Key_unknown) << none << "1,5"
        << "1.5" << 0;
    // The 1 replaces the selected 12, the a is refused with one beep and the 5 is appended, which
    // leaves 15. One bad character does not spoil the rest of the press.
    QTest::newRow("So: several with a letter") << "txtSo" << int(Qt::Key_unknown) << none << "1a5"
                                               << "15" << 1;
}

void TstKeyFilter::chords()
{
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(int, beeps);

    QLineEdit* edit = openField(field, QStringLiteral("12"));
    QVERIFY(edit);
    edit->selectAll();
    // The text is given explicitly, since the rows need different texts for the same key and
    // modifiers, such as v and the control character for Ctrl+V.
    QTest::sendKeyEvent(QTest::Click, edit, static_cast<Qt::Key>(key), text, modifiers);

    QCOMPARE(edit->text(), expected);
    QCOMPARE(m_beeps, beeps);
    // The only check that can catch a copy: it would leave the field at 12 but put 12 on the
    // clipboard.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("7"));
}

void TstKeyFilter::backspace_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("expected");

    QTest::newRow("U1: once") << "txtU1"
                              << "220" << 1 << "22";
    QTest::newRow("U1: twice") << "txtU1"
                               << "220" << 2 << "2";
    // The field goes from 220 to 22, to 2 and to empty, and the third press itself brings 220
    // back.
    QTest::newRow("U1: emptied comes back") << "txtU1"
                                            << "220" << 3 << "220";
    QTest::newRow("U1: down to a stop") << "txtU1"
                                        << "1.5" << 1 << "1.";
    // One press leaves 0. and that is worth zero, so the fallback steps in although the field is
    // not empty. In the row above, 1. is worth 1 and stays.
    QTest::newRow("U1: down to 0.") << "txtU1"
                                    << "0.5" << 1 << "220";
    // Only the primary-voltage field has a fallback. The letters of the start text stand because
    // setText does not go through the key rule.
    QTest::newRow("Sc: may be emptied") << "txtSc"
                                        << "Sc" << 2 << "";
    QTest::newRow("So: may be emptied") << "txtSo"
                                        << "1.5" << 3 << "";
}

void TstKeyFilter::backspace()
{
    QFETCH(QString, field);
    QFETCH(QString, start);
    QFETCH(int, presses);
    QFETCH(QString, expected);

    QLineEdit* edit = openField(field, start);
    QVERIFY(edit);
    edit->end(false);
    for (int i = 0; i < presses; ++i)
        QTest::keyClick(edit, Qt::Key_Backspace);

    QCOMPARE(edit->text(), expected);
    // Backspace is a permitted key, and the fallback is silent too.
    QCOMPARE(m_beeps, 0);
}

void TstKeyFilter::editingKeys_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("expected");

    // The caret starts at the end of the text.
    QTest::newRow("Sc: Home, Delete") << "txtSc"
                                      << "123" << QList<int>{Qt::Key_Home, Qt::Key_Delete} << "23";
    QTest::newRow("So: Left, Left, Delete")
        << "txtSo"
        << "123" << QList<int>{Qt::Key_Left, Qt::Key_Left, Qt::Key_Delete} << "13";
    QTest::newRow("Sc: Home, Right, Delete")
        << "txtSc"
        << "123" << QList<int>{Qt::Key_Home, Qt::Key_Right, Qt::Key_Delete} << "13";
    QTest::newRow("So: Home, End, Backspace")
        << "txtSo"
        << "123" << QList<int>{Qt::Key_Home, Qt::Key_End, Qt::Key_Backspace} << "12";
    QTest::newRow("U1: Home, Delete") << "txtU1"
                                      << "220" << QList<int>{Qt::Key_Home, Qt::Key_Delete} << "20";
    // The first Delete leaves 20, which is kept, and the second leaves 0, which brings 220 back.
    QTest::newRow("U1: deleting to 0 comes back")
        << "txtU1"
        << "220" << QList<int>{Qt::Key_Home, Qt::Key_Delete, Qt::Key_Delete} << "220";
    // The caret moves to between the second 2 and the 0, so the 5 lands there. The result has four
    // characters and is still within the limit of five.
    QTest::newRow("U1: Left then a digit")
        << "txtU1"
        << "220" << QList<int>{Qt::Key_Left, Qt::Key_5} << "2250";
    // The fallback comes back selected: the next digit takes its place.
    QTest::newRow("U1: emptied, then 240")
        << "txtU1"
        << "2" << QList<int>{Qt::Key_Backspace, Qt::Key_2, Qt::Key_4, Qt::Key_0} << "240";
    // Backspace empties the field and 220 appears selected. The 0 replaces it, is worth zero and
    // brings 220 back, selected again, so the 5 stands alone. Without the selection the 0 would
    // have given 2200.
    QTest::newRow("U1: emptied, 0 brings it back again, then 5")
        << "txtU1"
        << "5" << QList<int>{Qt::Key_Backspace, Qt::Key_0, Qt::Key_5} << "5";
}

// Unlike typeText, this passes no text: keyClick derives it from the key, which is enough for
// digits and editing keys.
void TstKeyFilter::editingKeys()
{
    QFETCH(QString, field);
    QFETCH(QString, start);
    QFETCH(QList<int>, keys);
    QFETCH(QString, expected);

    QLineEdit* edit = openField(field, start);
    QVERIFY(edit);
    edit->end(false);
    for (const int key : keys)
        QTest::keyClick(edit, static_cast<Qt::Key>(key));

    QCOMPARE(edit->text(), expected);
    QCOMPARE(m_beeps, 0);
}

// Text that arrives without key presses skips the key rule but not the length limit or the
// fallback. A row with two changes saw the field take the text and then replace it with 220; one
// change means that the text was kept.
void TstKeyFilter::pasting_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<Put>("put");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("changes"); // textChanged signals, the fallback's own included

    QTest::newRow("U1: paste -5") << "txtU1" << Put::Paste << "-5"
                                  << "220" << 2;
    QTest::newRow("U1: paste abc") << "txtU1" << Put::Paste << "abc"
                                   << "220" << 2;
    // Kept, while abc above is replaced: a text that begins with a number above zero is enough,
    // even with a letter after it.
    QTest::newRow("U1: paste 12V") << "txtU1" << Put::Paste << "12V"
                                   << "12V" << 1;
    QTest::newRow("U1: paste cut to five") << "txtU1" << Put::Paste << "1234567"
                                           << "12345" << 1;
    QTest::newRow("U1: insert -5") << "txtU1" << Put::Insert << "-5"
                                   << "220" << 2;
    QTest::newRow("U1: insert blank 0") << "txtU1" << Put::Insert << " 0"
                                        << "220" << 2;
    QTest::newRow("U1: insert .5") << "txtU1" << Put::Insert << ".5"
                                   << ".5" << 1;
    QTest::newRow("U1: set -5") << "txtU1" << Put::SetText << "-5"
                                << "220" << 2;
    QTest::newRow("U1: set empty") << "txtU1" << Put::SetText << ""
                                   << "220" << 2;
    QTest::newRow("U1: set 0.0") << "txtU1" << Put::SetText << "0.0"
                                 << "220" << 2;
    // Typed, this comma would become a stop and the value would stand. Set directly it remains a
    // comma, and the text is expected to count as zero.
    QTest::newRow("U1: set 0,5") << "txtU1" << Put::SetText << "0,5"
                                 << "220" << 2;
    QTest::newRow("U1: set 1") << "txtU1" << Put::SetText << "1"
                               << "1" << 1;
    // The secondary rule of the other field does not apply here: txtSc has no fallback, so a
    // negative number stays, with a single change.
    QTest::newRow("Sc: paste -5 stays") << "txtSc" << Put::Paste << "-5"
                                        << "-5" << 1;
    QTest::newRow("So: paste cut to three") << "txtSo" << Put::Paste << "12345"
                                            << "123" << 1;
}

void TstKeyFilter::pasting()
{
    QFETCH(QString, field);
    QFETCH(Put, put);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(int, changes);

    // The 9 is above zero, so the fallback leaves it alone, and no row expects it as a result, so
    // an input that did nothing would show.
    QLineEdit* edit = openField(field, QStringLiteral("9"));
    QVERIFY(edit);
    edit->selectAll();
    // Created after the start text is set, so that the change made by openField is not counted.
    QSignalSpy changed(edit, &QLineEdit::textChanged);
    switch (put) {
    case Put::Paste: // what the context menu's Paste does
        QApplication::clipboard()->setText(text);
        edit->paste();
        break;
    case Put::Insert:
        // Replaces the selected 9, as a paste does. setText below replaces the whole text whether
        // or not it is selected.
        edit->insert(text);
        break;
    case Put::SetText:
        edit->setText(text);
        break;
    }

    QCOMPARE(edit->text(), expected);
    QCOMPARE(changed.count(), changes);
    QCOMPARE(m_beeps, 0);
}

void TstKeyFilter::inputMethod_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("beeps");

    QTest::newRow("Sc: digits pass") << "txtSc"
                                     << ""
                                     << "12"
                                     << "12" << 0;
    QTest::newRow("So: comma becomes stop") << "txtSo"
                                            << ""
                                            << "1,5"
                                            << "1.5" << 0;
    QTest::newRow("Sc: Cyrillic refused") << "txtSc"
                                          << ""
                                          << "ж"
                                          << "" << 1;
    // The 1 is taken, ж and z are dropped with a beep each, and the 5 is taken, which gives 15 and
    // two beeps.
    QTest::newRow("So: letters dropped one by one") << "txtSo"
                                                    << ""
                                                    << "1жz5"
                                                    << "15" << 2;
    // The commit lands after the existing text, and 220.5 fills the five places exactly.
    QTest::newRow("U1: appended after 220") << "txtU1"
                                            << "220"
                                            << ",5"
                                            << "220.5" << 0;
}

// Composed text from an input method passes the same rule as typed keys.
void TstKeyFilter::inputMethod()
{
    QFETCH(QString, field);
    QFETCH(QString, start);
    QFETCH(QString, commit);
    QFETCH(QString, expected);
    QFETCH(int, beeps);

    QLineEdit* edit = openField(field, start);
    QVERIFY(edit);
    edit->end(false);
    // The event has no composition in progress, only the text to commit. sendEvent delivers it
    // before returning, so the field can be compared straight away.
    QInputMethodEvent event;
    event.setCommitString(commit);
    QCoreApplication::sendEvent(edit, &event);

    QCOMPARE(edit->text(), expected);
    QCOMPARE(m_beeps, beeps);
}

// Supplies main with a QApplication, which the widgets need, and runs the class. The moc output is
// included below it because the Q_OBJECT class is defined in this source file rather than in a
// header.
QTEST_MAIN(TstKeyFilter)
#include "tst_keyfilter.moc"
