/*
 * Tests how voltages and currents of the secondary windings are entered through the lists lstU and
 * lstI: which action opens a dialog, which answers are stored or asked again, and what the power
 * labels show afterwards. Each data row gets a fresh window, built under the Russian locale with
 * its timers stopped. A test hands over the scripted answers, then clicks or presses a key, waits
 * until the dialogs are answered, and compares what they showed with the row text and the labels.
 * The tests also check that no stray dialog came up.
 */
#include "mainwindow.h"
#include "qttranslation.h"
#include "windowdriver.h"

#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QTest>

namespace {

const QString VoltageTitle = QStringLiteral("Ввод напряжения вторичной обмотки :");
const QString CurrentTitle = QStringLiteral("Ввод тока вторичной обмотки :");
// The line break belongs to the expected text: dialog() compares the whole prompt and also expects
// it to take two lines.
const QString VoltagePrompt =
    QStringLiteral("Введите необходимое значение переменного напряжения на выходной обмотке, В\n"
                   "(1000000 В наверное хватит):");
const QString CurrentPrompt =
    QStringLiteral("Введите необходимое значение переменного тока через выходную обмотку, А\n"
                   "(1000 А наверное хватит):");
// Compared character for character with the message text, so the carriage return and the spaces
// count.
const QString Warning = QStringLiteral("Мощность трансформатора получается больше 1 КИЛОВАТТА.\r"
                                       "А кто ж теперь поручится за точность расчета ?...");

// Any name but "ru" gives US English. The two differ in the decimal mark, comma against point,
// which is what the tests look at.
QLocale localeNamed(const QString& name)
{
    return name == "ru" ? QLocale(QLocale::Russian, QLocale::Russia)
                        : QLocale(QLocale::English, QLocale::UnitedStates);
}

// With the default nines, digits(400) is just under 1e400, far beyond the largest double of about
// 1.8e308. With zeros it writes powers of ten: "-1" + digits(300, '0') is -1e300.
QString digits(int count, QChar digit = '9')
{
    return QString(count, digit);
}

// One answer typed into the dialog of a row.
struct Entry
{
    QString list;
    int row;
    // Either typed text or one of the driver's special answers, such as CancelAnswer.
    QString answer;
};

} // namespace

// Lets Entry and QList<Entry> be columns of test data. It must stand outside the unnamed
// namespace, as it specializes a template of Qt.
Q_DECLARE_METATYPE(Entry)

class TstEntry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dialog_data();
    void dialog();
    void answers_data();
    void answers();
    void beyondDouble_data();
    void beyondDouble();
    void power_data();
    void power();
    void warningBeforePower();
    void mouse_data();
    void mouse();
    void pressThenRelease_data();
    void pressThenRelease();
    void keyboard_data();
    void keyboard();
    void noSelectedRow();

private:
    QListWidget* list(const QString& name) const { return m_window->findChild<QListWidget*>(name); }
    // Dereferences the label at once, so the name must be that of an existing QLabel.
    QString caption(const char* name) const { return m_window->findChild<QLabel*>(name)->text(); }
    // Chooses the row with the mouse and answers every dialog that follows.
    SeenDialogs enter(const QString& listName, int row, const QStringList& answers,
                      std::function<QString()> snapshot = {});
    bool enterAll(const QList<Entry>& entries);

    // Built in init() and destroyed in cleanup(), so no entry of one data row reaches the next.
    std::unique_ptr<MainWindow> m_window;
    // Whether Qt's own translation was installed; the caption of the Cancel button is checked only
    // then.
    bool m_russianButtons = false;
};

void TstEntry::initTestCase()
{
    m_russianButtons = InstallQtTranslation(*qApp);
}

void TstEntry::init()
{
    // Set before the window is built, so that whatever it formats while being built already uses
    // the comma.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    m_window = std::make_unique<MainWindow>();
    // Without timers no timeout can change the window between two steps of a test.
    stopTimers(m_window.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TstEntry::cleanup()
{
    m_window.reset();
    QLocale::setDefault(QLocale::c());
}

SeenDialogs TstEntry::enter(const QString& listName, int row, const QStringList& answers,
                            std::function<QString()> snapshot)
{
    return enterRow(list(listName), row, answers, std::move(snapshot));
}

// Stops with false at the first entry that brings up anything but exactly one dialog, so an entry
// that is refused or raises the power warning does not fit here. The result is returned rather
// than checked inside, because a failed QVERIFY in a helper leaves only the helper, not the test.
bool TstEntry::enterAll(const QList<Entry>& entries)
{
    for (const Entry& entry : entries)
        if (enter(entry.list, entry.row, {entry.answer})->size() != 1)
            return false;
    return true;
}

void TstEntry::dialog_data()
{
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("prompt");

    QTest::newRow("voltage") << "lstU" << VoltageTitle << VoltagePrompt;
    QTest::newRow("current") << "lstI" << CurrentTitle << CurrentPrompt;
}

void TstEntry::dialog()
{
    QFETCH(QString, listName);
    QFETCH(QString, title);
    QFETCH(QString, prompt);

    // The same list goes to answerDialogs() and to waitAnswered(): one records the dialogs in it,
    // the other waits for the record.
    auto seen = std::make_shared<QList<SeenDialog>>();
    QString cancelText;
    // The button caption has to be read while the dialog is up, so this is set before the click
    // that opens it.
    whenModalAppears([&](QWidget* modal) {
        auto* box = modal->findChild<QDialogButtonBox*>();
        cancelText = box ? box->button(QDialogButtonBox::Cancel)->text() : QString();
    });
    answerDialogs({"4"}, seen);
    clickRow(list(listName), 6);
    QVERIFY(waitAnswered(seen, 1));

    QCOMPARE(seen->size(), 1);
    const SeenDialog& shown = seen->first();
    QVERIFY(!shown.isMessage);
    QCOMPARE(shown.title, title);
    QCOMPARE(shown.prompt, prompt);
    QCOMPARE(shown.promptLines, 2);
    // An untouched row offers "0" as the default text.
    QCOMPARE(shown.text, QString("0"));
    QCOMPARE(shown.buttons, 2);
    if (m_russianButtons)
        QCOMPARE(cancelText, QString("Отмена"));
    QCOMPARE(list(listName)->item(6)->text(), QString("4"));
    QCOMPARE(strayDialogs(), 0);
}

void TstEntry::answers_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QString>("preset"); // entered into the row first; empty for none
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("defaults"); // the default text of each dialog that comes up
    QTest::addColumn<QString>("stored");

    const QStringList zero{"0"};
    // 1000.5 is above the limit of 1000, so the dialog comes again. The refused answer was not
    // written to the row, so the second default is still "0", and then 7 is stored.
    QTest::newRow("current above limit")
        << "en"
        << "lstI"
        << "" << QStringList{"1000.5", "7"} << QStringList{"0", "0"} << "7";
    QTest::newRow("current above limit, comma")
        << "ru"
        << "lstI"
        << "12" << QStringList{"1000,5", "7"} << QStringList{"12", "12"} << "7";
    // The limit itself is allowed: one dialog, and 1000 is stored.
    QTest::newRow("current at limit") << "en"
                                      << "lstI"
                                      << "" << QStringList{"1000"} << zero << "1000";
    QTest::newRow("current at limit, comma") << "ru"
                                             << "lstI"
                                             << "" << QStringList{"1000,0"} << zero << "1000";
    // Two refusals in a row, 1000001 and 1000000,5, each bring the dialog back with the preset 2,5
    // before 230 is taken.
    QTest::newRow("voltage above limit") << "ru"
                                         << "lstU"
                                         << "2,5" << QStringList{"1000001", "1000000,5", "230"}
                                         << QStringList{"2,5", "2,5", "2,5"} << "230";
    QTest::newRow("voltage at limit") << "en"
                                      << "lstU"
                                      << "" << QStringList{"1000000"} << zero << "1000000";
    QTest::newRow("second comma ends, ru") << "ru"
                                           << "lstI"
                                           << "" << QStringList{"1,2,5"} << zero << "1,2";
    // The comma is a decimal mark under the English locale too, and the second one ends the
    // number: "1,2,5" is read as 1.2. Only the stored text follows the locale, "1,2" in the row
    // above and "1.2" here.
    QTest::newRow("second comma ends, en") << "en"
                                           << "lstI"
                                           << "" << QStringList{"1,2,5"} << zero << "1.2";
    QTest::newRow("leading comma") << "ru"
                                   << "lstI"
                                   << "" << QStringList{",5"} << zero << "0,5";
    QTest::newRow("letter ends number") << "ru"
                                        << "lstU"
                                        << "" << QStringList{"7.5x"} << zero << "7,5";
    // An answer without a number is stored as 0; it neither keeps the 12 nor asks again. Cancel
    // and an empty answer end the same way in the next rows.
    QTest::newRow("no number") << "en"
                               << "lstU"
                               << "12" << QStringList{"abc"} << QStringList{"12"} << "0";
    QTest::newRow("cancel") << "ru"
                            << "lstU"
                            << "12" << QStringList{CancelAnswer} << QStringList{"12"} << "0";
    QTest::newRow("empty answer") << "ru"
                                  << "lstI"
                                  << "5" << QStringList{""} << QStringList{"5"} << "0";
    QTest::newRow("default kept, ru")
        << "ru"
        << "lstI"
        << "2,5" << QStringList{KeepAnswer} << QStringList{"2,5"} << "2,5";
    QTest::newRow("default kept, en")
        << "en"
        << "lstU"
        << "0.25" << QStringList{KeepAnswer} << QStringList{"0.25"} << "0.25";
    // The limits hold for positive values only, so a negative answer is stored as it is.
    QTest::newRow("negative stored") << "ru"
                                     << "lstI"
                                     << "" << QStringList{"-3,5"} << zero << "-3,5";
    QTest::newRow("400 digits") << "ru"
                                << "lstU"
                                << "" << QStringList{digits(400), "3"} << QStringList{"0", "0"}
                                << "3";
    // A negative answer is refused only when it does not fit a double, as with 400 digits here.
    QTest::newRow("minus 400 digits")
        << "ru"
        << "lstU"
        << "" << QStringList{"-" + digits(400), "-3"} << QStringList{"0", "0"} << "-3";
    QTest::newRow("minus 400 digits, current")
        << "en"
        << "lstI"
        << "1.5" << QStringList{"-" + digits(400), "2"} << QStringList{"1.5", "1.5"} << "2";
}

void TstEntry::answers()
{
    QFETCH(QString, locale);
    QFETCH(QString, listName);
    QFETCH(QString, preset);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, defaults);
    QFETCH(QString, stored);

    // The window reads the locale when it writes, so a new default holds at once.
    QLocale::setDefault(localeNamed(locale));
    const int row = 3;
    // The preset must itself be accepted at once, or the defaults checked below would not start
    // from it.
    if (!preset.isEmpty())
        QCOMPARE(enter(listName, row, {preset})->size(), 1);

    const SeenDialogs seen = enter(listName, row, answers);
    // Checked before the loop, as a failure leaves the test and so keeps defaults.at(i) within its
    // list.
    QCOMPARE(seen->size(), defaults.size());
    for (int i = 0; i < seen->size(); ++i) {
        QVERIFY(!seen->at(i).isMessage);
        QCOMPARE(seen->at(i).title, listName == "lstU" ? VoltageTitle : CurrentTitle);
        QCOMPARE(seen->at(i).text, defaults.at(i));
    }
    QCOMPARE(list(listName)->item(row)->text(), stored);
    QCOMPARE(strayDialogs(), 0);
}

void TstEntry::beyondDouble_data()
{
    QTest::addColumn<QList<Entry>>("before");
    QTest::addColumn<Entry>("rejected");
    QTest::addColumn<QString>("accepted");
    QTest::addColumn<double>("lblP");

    // The huge values are negative because positive ones would already be refused by the limits of
    // 1000000 and 1000, before the power is worked out.
    const QString minus1e300 = "-1" + digits(300, '0');
    const QString minus1e308 = "-1" + digits(308, '0');

    // -1e300 times -1e300 would be 1e600, so the current is refused. With 2 instead the power is
    // -2e300, and 1.15 times that is -2.3e300.
    QTest::newRow("product") << QList<Entry>{{"lstU", 0, minus1e300}}
                             << Entry{"lstI", 0, minus1e300} << "2" << -2.3e300;
    QTest::newRow("product, voltage")
        << QList<Entry>{{"lstI", 0, minus1e300}} << Entry{"lstU", 0, minus1e300} << "2" << -2.3e300;
    // Each product is -1e308 and fits, but their sum of -2e308 does not. With 0 in row 4 only row
    // 0 counts: -1e308 * 1.15 = -1.15e308.
    QTest::newRow("sum") << QList<Entry>{{"lstU", 0, minus1e308},
                                         {"lstI", 0, "1"},
                                         {"lstU", 4, minus1e308}}
                         << Entry{"lstI", 4, "1"} << "0" << -1.15e308;
    // -1.7e308 W fits a double, its 1.15 times does not.
    QTest::newRow("power") << QList<Entry>{{"lstU", 7, "-17" + digits(307, '0')}}
                           << Entry{"lstI", 7, "1"} << "0,5" << -9.775e307;
}

void TstEntry::beyondDouble()
{
    QFETCH(QList<Entry>, before);
    QFETCH(Entry, rejected);
    QFETCH(QString, accepted);
    QFETCH(double, lblP);

    QVERIFY(enterAll(before));
    const QString rowBefore = list(rejected.list)->item(rejected.row)->text();
    // The snapshot is a function because the row has to be read while a dialog is up, not before
    // or after the whole entry.
    const SeenDialogs seen =
        enter(rejected.list, rejected.row, {rejected.answer, accepted},
              [this, &rejected] { return list(rejected.list)->item(rejected.row)->text(); });
    QCOMPARE(seen->size(), 2);
    // The second dialog came back with the row as it was, and the row unchanged.
    QCOMPARE(seen->at(1).text, rowBefore);
    QCOMPARE(seen->at(1).snapshot, rowBefore);
    QVERIFY(!seen->at(1).isMessage);
    QCOMPARE(list(rejected.list)->item(rejected.row)->text(), accepted);
    // The power shown is a readable number, not an infinity.
    bool readable = false;
    const double shown = QLocale().toDouble(caption("lblP"), &readable);
    QVERIFY(readable);
    // A relative comparison, as at sizes near 1e300 no fixed difference would make sense.
    QVERIFY(qAbs(shown / lblP - 1) < 1e-12);
    QVERIFY(caption("lblP").endsWith(",00"));
    QCOMPARE(strayDialogs(), 0);
}

void TstEntry::power_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QList<Entry>>("entries");
    QTest::addColumn<QString>("lblP");
    QTest::addColumn<QString>("lblScSo");

    // 12 * 2 = 24 W, times 1.15 is 27.60; lblScSo shows 0.89 of that, 24.564 rounded to 24.56.
    QTest::newRow("12 V 2 A, ru") << "ru" << QList<Entry>{{"lstU", 1, "12"}, {"lstI", 1, "2"}}
                                  << "27,60"
                                  << "24,56";
    // The current is entered first here: the result must not depend on the order of the two
    // entries.
    QTest::newRow("12 V 2 A, en") << "en" << QList<Entry>{{"lstI", 1, "2"}, {"lstU", 1, "12"}}
                                  << "27.60"
                                  << "24.56";
    QTest::newRow("voltage alone") << "ru" << QList<Entry>{{"lstU", 2, "220"}} << "0,00"
                                   << "0,00";
    // 250 * 4 is exactly 1000 W, which does not warn although the label shows 1150,00. A warning
    // would be a second dialog and make enterAll() fail.
    QTest::newRow("exactly a kilowatt, no warning")
        << "ru" << QList<Entry>{{"lstU", 0, "250"}, {"lstI", 0, "4"}} << "1150,00"
        << "1023,50";
    // 12 * 1 + 6 * 2 = 24 W, the same total as the single row above, so the same labels.
    QTest::newRow("two rows add up")
        << "en"
        << QList<Entry>{{"lstU", 0, "12"}, {"lstI", 0, "1"}, {"lstU", 9, "6"}, {"lstI", 9, "2"}}
        << "27.60"
        << "24.56";
    QTest::newRow("negative load")
        << "ru" << QList<Entry>{{"lstU", 0, "-10"}, {"lstI", 0, "10"}} << "-115,00"
        << "-102,35";
    // Cancel stores 0 as the voltage, and the labels must follow: 0 * 2 = 0.
    QTest::newRow("cancel recomputes")
        << "ru" << QList<Entry>{{"lstU", 1, "12"}, {"lstI", 1, "2"}, {"lstU", 1, CancelAnswer}}
        << "0,00"
        << "0,00";
}

void TstEntry::power()
{
    QFETCH(QString, locale);
    QFETCH(QList<Entry>, entries);
    QFETCH(QString, lblP);
    QFETCH(QString, lblScSo);

    QLocale::setDefault(localeNamed(locale));
    // The window starts with a plain "0"; once an entry is computed, a zero reads "0,00". The two
    // texts tell whether a computation has run.
    QCOMPARE(caption("lblP"), QString("0"));
    QVERIFY(enterAll(entries));
    QCOMPARE(caption("lblP"), lblP);
    QCOMPARE(caption("lblScSo"), lblScSo);
    QCOMPARE(strayDialogs(), 0);
}

void TstEntry::warningBeforePower()
{
    // The current alone gives no power yet, but it turns the labels into "0,00", the old state the
    // warning must still show.
    QVERIFY(enterAll({{"lstI", 4, "10"}}));
    QCOMPARE(caption("lblP"), QString("0,00"));

    const auto labels = [this] { return caption("lblP") + " " + caption("lblScSo"); };
    SeenDialogs seen = enter("lstU", 4, {"120", CloseMessage}, labels);
    QCOMPARE(seen->size(), 2);
    const SeenDialog& warning = seen->at(1);
    QVERIFY(warning.isMessage);
    QCOMPARE(warning.prompt, Warning);
    QCOMPARE(warning.icon, QMessageBox::Information);
    QCOMPARE(warning.title, QString("Vitkoved"));
    QCOMPARE(warning.buttons, 1);
    // While the message is open the labels hold the old results. Only after it is closed do they
    // show 120 * 10 = 1200 W as 1200 * 1.15 = 1380,00 and 1380 * 0.89 = 1228,20.
    QCOMPARE(warning.snapshot, QString("0,00 0,00"));
    QCOMPARE(labels(), QString("1380,00 1228,20"));

    // The same value again warns again.
    seen = enter("lstU", 4, {KeepAnswer, CloseMessage}, labels);
    QCOMPARE(seen->size(), 2);
    QVERIFY(seen->at(1).isMessage);
    QCOMPARE(seen->at(1).snapshot, QString("1380,00 1228,20"));
    QCOMPARE(labels(), QString("1380,00 1228,20"));
    QCOMPARE(strayDialogs(), 0);
}

void TstEntry::mouse_data()
{
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QList<int>>("clicks"); // rows clicked one after another

    QTest::newRow("one row") << "lstU" << QList<int>{5};
    // Clicking a row that is already selected must open the dialog each time, though the selection
    // does not change.
    QTest::newRow("selected row again") << "lstI" << QList<int>{2, 2, 2};
    QTest::newRow("other rows") << "lstU" << QList<int>{0, 9, 4};
}

void TstEntry::mouse()
{
    QFETCH(QString, listName);
    QFETCH(QList<int>, clicks);

    QListWidget* lst = list(listName);
    for (int i = 0; i < clicks.size(); ++i) {
        const int row = clicks.at(i);
        const QString before = lst->item(row)->text();
        // A different answer for each click, so a repeated row proves that the last one was
        // stored: for rows 2, 2, 2 the defaults are 0, 1, 2 and the row ends as 3.
        const QString answer = QString::number(i + 1);
        const SeenDialogs seen = enter(listName, row, {answer});
        QCOMPARE(seen->size(), 1);
        QCOMPARE(seen->first().text, before);
        QCOMPARE(lst->currentRow(), row);
        QCOMPARE(lst->item(row)->text(), answer);
        QCOMPARE(strayDialogs(), 0);
    }
}

void TstEntry::pressThenRelease_data()
{
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("released");

    QTest::newRow("same row") << 3 << 3;
    QTest::newRow("dragged down") << 1 << 4;
    QTest::newRow("dragged up") << 8 << 6;
}

void TstEntry::pressThenRelease()
{
    QFETCH(int, pressed);
    QFETCH(int, released);

    QListWidget* lst = list("lstI");
    QWidget* viewport = lst->viewport();
    // Item rectangles are in viewport coordinates, so the mouse events below go to the viewport
    // and not to the list.
    const auto centre = [lst](int row) { return lst->visualItemRect(lst->item(row)).center(); };
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, centre(pressed));
    // While the button is held nothing opens.
    QCOMPARE(strayDialogs(), 0);
    QCOMPARE(lst->currentRow(), pressed);
    if (released != pressed) {
        QTest::mouseMove(viewport, centre(released));
        QCOMPARE(strayDialogs(), 0);
    }

    auto seen = std::make_shared<QList<SeenDialog>>();
    // Set only now, as the dialog belongs to the release. It opens for the row under the released
    // button: pressed on 1 and released on 4, row 4 gets the 2.
    answerDialogs({"2"}, seen);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, centre(released));
    QVERIFY(waitAnswered(seen, 1));
    QCOMPARE(seen->size(), 1);
    QCOMPARE(lst->item(released)->text(), QString("2"));
    QCOMPARE(strayDialogs(), 0);
}

void TstEntry::keyboard_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QList<int>>("rows"); // the row each key opens

    // The window opens with the focus on lstU, its first row current but not selected.
    QTest::newRow("down") << QList<int>{Qt::Key_Down} << QList<int>{1};
    QTest::newRow("down down up") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}
                                  << QList<int>{1, 2, 1};
    QTest::newRow("end") << QList<int>{Qt::Key_End} << QList<int>{9};
    QTest::newRow("space on current") << QList<int>{Qt::Key_Space} << QList<int>{0};
    QTest::newRow("enter on current") << QList<int>{Qt::Key_Return} << QList<int>{0};
    // Down opens row 1 and leaves it selected, then both Enter keys must open that same row again.
    QTest::newRow("enter on selected")
        << QList<int>{Qt::Key_Down, Qt::Key_Return, Qt::Key_Enter} << QList<int>{1, 1, 1};
    QTest::newRow("space on selected")
        << QList<int>{Qt::Key_End, Qt::Key_Space} << QList<int>{9, 9};
}

void TstEntry::keyboard()
{
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, rows);

    QListWidget* lst = list("lstU");
    // The focus may arrive a little after the window is shown, and the keys need it, so this waits
    // for it.
    QTRY_VERIFY(lst->hasFocus());
    for (int i = 0; i < keys.size(); ++i) {
        const int row = rows.at(i);
        const QString before = lst->item(row)->text();
        // Answers count up from 10, so a row opened again must offer the previous answer: for rows
        // 1, 1, 1 the defaults are 0, 10, 11.
        const QString answer = QString::number(10 + i);
        auto seen = std::make_shared<QList<SeenDialog>>();
        answerDialogs({answer}, seen);
        QTest::keyClick(lst, Qt::Key(keys.at(i)));
        QVERIFY(waitAnswered(seen, 1));
        QCOMPARE(seen->size(), 1);
        QCOMPARE(seen->first().title, VoltageTitle);
        QCOMPARE(seen->first().text, before);
        QCOMPARE(lst->item(row)->text(), answer);
        QCOMPARE(strayDialogs(), 0);
    }
}

void TstEntry::noSelectedRow()
{
    QVERIFY(list("lstI")->selectedItems().isEmpty());
    // Calls the slot by name, as no click could reach it without selecting a row. The check also
    // fails if no such slot exists.
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "lstI_Click"));
    QCOMPARE(strayDialogs(), 0);
    // Still the "0" of the start and not "0,00", so nothing was computed either.
    QCOMPARE(caption("lblP"), QString("0"));
}

// The test class is declared in a source file, so the moc output has to be included below it.
QTEST_MAIN(TstEntry)
#include "tst_entry.moc"
