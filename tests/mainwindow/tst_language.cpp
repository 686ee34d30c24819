// The English interface: chosen in the Help menu, kept in the settings,
// applied at once to every open window, and Russian again exactly as before.

#include "captionfit.h"
#include "aboutwindow.h"
#include "mainwindow.h"
#include "language.h"
#include "windowdriver.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <memory>

namespace {

// Every text a user reads in a window and its menus, by where it stands.
using Texts = QMap<QString, QString>;

// Builds a path from the outermost parent down to the object by walking parent() and prepending.
// An object without a name contributes its class name, so a nameless label in Frame1 ends in
// "Frame1/QLabel". The path holds no displayed text, so it stays the same when the language
// changes. A null object gives an empty string.
QString placeOf(const QObject* object)
{
    QStringList names;
    for (; object; object = object->parent())
        names.prepend(object->objectName().isEmpty()
                          ? QString::fromLatin1(object->metaObject()->className())
                          : object->objectName());
    return names.join(u'/');
}

// Stores one text under a key that is still free. Empty texts are dropped, so a text that is empty
// in one language and filled in the other shows up as a difference between the key lists.
void addText(Texts& texts, const QString& place, const QString& text)
{
    if (text.isEmpty())
        return;
    QString key = place;
    // The first text at a place keeps the plain key, the second gets "#2", the third "#3". Without
    // the suffix a later list row or table cell would replace an earlier one, since they share one
    // place.
    for (int n = 2; texts.contains(key); ++n)
        key = place + u'#' + QString::number(n);
    texts.insert(key, text);
}

// Takes a snapshot of the texts under one window. Two snapshots can be compared key by key because
// the numbering follows the order in which children are visited, so the same widgets must exist in
// the same order both times.
Texts textsOf(QWidget* window)
{
    Texts texts;
    const QString root = placeOf(window);
    // The title is read for the window passed in, not for windows found below it.
    addText(texts, root + QStringLiteral(":title"), window->windowTitle());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // findChildren() leaves out the object it is called on, so the window's own tip and name need
    // this.
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        const QString place = placeOf(widget);
        addText(texts, place + QStringLiteral(":tip"), widget->toolTip());
        addText(texts, place + QStringLiteral(":name"), widget->accessibleName());
        if (auto* label = qobject_cast<QLabel*>(widget))
            addText(texts, place + QStringLiteral(":text"), label->text());
        else if (auto* frame = qobject_cast<QGroupBox*>(widget))
            addText(texts, place + QStringLiteral(":text"), frame->title());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            addText(texts, place + QStringLiteral(":text"), button->text());
        else if (auto* list = qobject_cast<QListWidget*>(widget))
            for (int row = 0; row < list->count(); ++row)
                addText(texts, place + QStringLiteral(":row"), list->item(row)->text());
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (int item = 0; item < combo->count(); ++item)
                addText(texts, place + QStringLiteral(":item"), combo->itemText(item));
        else if (auto* table = qobject_cast<QTableView*>(widget)) {
            // Headers and cells come from the model rather than the view, so rows scrolled out of
            // sight are read too.
            const QAbstractItemModel* model = table->model();
            for (int column = 0; column < model->columnCount(); ++column)
                addText(texts, place + QStringLiteral(":header"),
                        model->headerData(column, Qt::Horizontal).toString());
            for (int row = 0; row < model->rowCount(); ++row)
                for (int column = 0; column < model->columnCount(); ++column)
                    addText(texts, place + QStringLiteral(":cell"),
                            model->index(row, column).data().toString());
        }
    }
    // Menu titles are caught here as well: a QMenu owns the action that stands for it in the bar
    // or in the parent menu, and the text of that action is the title.
    for (QAction* action : window->findChildren<QAction*>())
        addText(texts, placeOf(action) + QStringLiteral(":text"), action->text());
    return texts;
}

// Texts that are the same in both languages: the names of the languages and
// of the plates, and the Russian Ш of the plates in the picker.
bool sameInBothLanguages(const QString& text)
{
    // The first two texts must match whole, the third by its start: "Ш20" passes, while a word
    // that begins with Ш but has no digit after it does not.
    return text == QStringLiteral("Язык / Language") || text == QStringLiteral("Русский") ||
           text.contains(QRegularExpression(QStringLiteral("^Ш\\d+")));
}

// Covers U+0400 to U+04FF, so Ё (U+0401) and ё (U+0451) count too, although they lie outside the
// run from А to я. One such letter anywhere in a text is a match.
const QRegularExpression Cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

} // namespace

// Runs each test against a window of its own that starts in Russian. Qt Test calls init() and
// cleanup() around every test function and every data row, and a slot ending in _data supplies the
// rows for its namesake. Language, settings and default locale belong to the whole process, so
// cleanup() has to put them back.
class TstLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openWindowsRetranslateAndComeBack();
    void menuChoiceIsKept();
    void qtDialogsFollow_data();
    void qtDialogsFollow();
    void decimalSeparatorFollowsTheLocale_data();
    void decimalSeparatorFollowsTheLocale();
    void commandsInEnglish_data();
    void commandsInEnglish();
    void corePickerInEnglish();
    void englishCaptionsFit_data();
    void englishCaptionsFit();
    void englishFrameTitlesFit();

private:
    // Gives null when no T of that name stands below the window. Callers that expect the object
    // use the result directly.
    template <typename T> T* child(const char* name) const
    {
        return m_window->findChild<T*>(QString::fromLatin1(name));
    }
    // Looked up afresh on each call, and null as long as no sheet exists, which is why the test
    // checks the pointer before using it.
    QWidget* sheet() const { return child<QWidget>("frmWinding"); }
    void pressKey(Qt::Key key);
    void chooseFromMenu(const char* item);
    void enterWindings();
    // Runs the menu command by slot name, which works without opening the menu, then polls the
    // title while events are processed. A failed check returns from this helper alone; the calling
    // test runs on, already marked as failed.
    void switchToEnglish()
    {
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "mnuEnglish_Click"));
        QTRY_COMPARE(m_window->windowTitle(), QStringLiteral("Vitkoved"));
    }
    // Does the timer's work by hand, so a test decides when the results are worked out and need
    // not wait for a second to pass.
    void tick() { QVERIFY(QMetaObject::invokeMethod(m_window.get(), "Timer_Timer")); }

    std::unique_ptr<MainWindow> m_window;
};

void TstLanguage::initTestCase()
{
    // As the program starts: Russian, with Qt's own Russian texts.
    QVERIFY(UseLanguage(Language::Russian));
}

void TstLanguage::init()
{
    // Cleared before the window is made, so a language kept by an earlier run is not there to be
    // found.
    QSettings().clear();
    // Tests here expect "1,01" with a comma, whatever locale the machine has.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    m_window = std::make_unique<MainWindow>();
    stopTimers(m_window.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TstLanguage::cleanup()
{
    // openWindowsRetranslateAndComeBack() leaves the About window open. It is closed by its own
    // button handler before its parent is destroyed; in tests that never open it the search gives
    // null.
    if (auto* about = m_window->findChild<AboutWindow*>())
        about->cmdOk_Click();
    m_window.reset();
    // init() does not choose a language, so without this line the next test would start in the one
    // left by the last.
    UseLanguage(Language::Russian);
    QSettings().clear();
    QLocale::setDefault(QLocale::c());
}

void TstLanguage::pressKey(Qt::Key key)
{
    // After a dialog has closed there may be no active window, or one that is already hidden. The
    // main window is then brought forward; otherwise the key goes to whichever window is active,
    // such as the winding sheet.
    if (!QApplication::activeWindow() || !QApplication::activeWindow()->isVisible()) {
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : QApplication::activeWindow(), key);
}

// Help with the mouse, then "Язык / Language" and the item with the keys.
void TstLanguage::chooseFromMenu(const char* item)
{
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto* help = child<QMenu>("mnuHelp");
    QMenuBar* bar = m_window->menuBar();
    // actionGeometry() is in the bar's own coordinates, as mouseClick() expects.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(help->menuAction()).center());
    QVERIFY(QTest::qWaitForWindowExposed(help));
    auto* languages = child<QMenu>("mnuLanguage");
    // Marks the submenu's entry first, because the Right key opens the submenu of the marked
    // entry.
    help->setActiveAction(languages->menuAction());
    QTest::keyClick(help, Qt::Key_Right);
    QVERIFY(QTest::qWaitForWindowExposed(languages));
    languages->setActiveAction(child<QAction>(item));
    QTest::keyClick(languages, Qt::Key_Return);
    // Waits for the menus to go away, so that a second call, as in menuChoiceIsKept(), starts with
    // them closed.
    QTRY_VERIFY(!help->isVisible());
}

// Enters one secondary winding of 12 V and 1.01 A and the two core fields. The current has a
// fraction so that the decimal separator shows. The tick comes last, so the timer's slot finds all
// four entries in place.
void TstLanguage::enterWindings()
{
    enterRow(child<QListWidget>("lstU"), 0, {QStringLiteral("12")});
    enterRow(child<QListWidget>("lstI"), 0, {QStringLiteral("1.01")});
    typeInto(child<QLineEdit>("txtSc"), QStringLiteral("8"));
    typeInto(child<QLineEdit>("txtSo"), QStringLiteral("3"));
    tick();
}

// With the winding sheet and the About window open, every text of the three
// windows turns English at once, and back to Russian exactly as it was.
void TstLanguage::openWindowsRetranslateAndComeBack()
{
    // The verdict on the core, the two winding rows and the "1,01" checked below all rest on these
    // entries.
    enterWindings();
    pressKey(Qt::Key_F3);
    QVERIFY(sheet() && sheet()->isVisible());
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "mnuAbout_Click"));
    auto* about = m_window->findChild<AboutWindow*>();
    QVERIFY(about && about->isVisible());

    // The sheet and the About window are descendants of the main window, so the first call already
    // reads their contents. The calls of their own add their titles; the other keys coincide,
    // because placeOf() climbs to the same root, and are simply written again.
    const auto all = [&] {
        Texts texts = textsOf(m_window.get());
        texts.insert(textsOf(sheet()));
        texts.insert(textsOf(about));
        return texts;
    };
    const Texts russian = all();

    // The main window is disabled under the About window: its command runs by name.
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "mnuEnglish_Click"));
    QTRY_COMPARE(m_window->windowTitle(), QStringLiteral("Vitkoved"));
    const Texts english = all();
    // Equal keys mean that no text appeared or vanished with the switch. The values are examined
    // after this.
    QCOMPARE(english.keys(), russian.keys());
    for (auto text = english.cbegin(); text != english.cend(); ++text)
        QVERIFY2(!text->contains(Cyrillic) || sameInBothLanguages(*text),
                 qPrintable(text.key() + QStringLiteral(" = ") + *text));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Vitkoved"));
    QCOMPARE(child<QGroupBox>("Frame3")->title(), QStringLiteral("Windings :"));
    QCOMPARE(child<QGroupBox>("Frame2")->title(), QStringLiteral("Core: will do!"));
    QCOMPARE(about->windowTitle(), QStringLiteral("About \"Vitkoved\""));
    QCOMPARE(sheet()->windowTitle(), QStringLiteral("Winding Sheet"));
    auto* table = sheet()->findChild<QTableView*>("tblWindings");
    QCOMPARE(table->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Turns"));
    QStringList names;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        names << table->model()->index(row, 0).data().toString();
    // One row was filled in the voltage list, so one secondary winding follows the primary; the
    // nine rows left at zero do not appear.
    QCOMPARE(names, QStringList({"Primary", "Secondary 1"}));
    // Numbers stay as they were.
    QCOMPARE(child<QListWidget>("lstI")->item(0)->text(), QStringLiteral("1,01"));
    QCOMPARE(english.value(placeOf(child<QLabel>("lblP")) + QStringLiteral(":text")),
             russian.value(placeOf(child<QLabel>("lblP")) + QStringLiteral(":text")));

    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "mnuRussian_Click"));
    QTRY_COMPARE(m_window->windowTitle(), QStringLiteral("Витковед"));
    const Texts back = all();
    // A missing key gives an empty string from value(), which can't equal a stored text, since
    // addText() stores no empty ones. The size check after the loop rules out extra texts.
    for (auto text = russian.cbegin(); text != russian.cend(); ++text)
        QCOMPARE(back.value(text.key()), *text);
    QCOMPARE(back.size(), russian.size());
}

void TstLanguage::menuChoiceIsKept()
{
    QVERIFY(child<QAction>("mnuRussian")->isChecked());
    chooseFromMenu("mnuEnglish");
    QCOMPARE(LanguageInUse(), Language::English);
    QTRY_COMPARE(child<QMenu>("file_menu")->title(), QStringLiteral("&File"));
    QVERIFY(child<QAction>("mnuEnglish")->isChecked());
    QVERIFY(!child<QAction>("mnuRussian")->isChecked());
    QCOMPARE(child<QMenu>("file_menu")->title(), QStringLiteral("&File"));
    // The stored form is the short code, which SavedLanguage() must read back as the same
    // language.
    QCOMPARE(QSettings().value("language").toString(), QStringLiteral("en"));
    QCOMPARE(SavedLanguage(), Language::English);

    // A window made now starts in English, with English ticked.
    MainWindow second;
    QCOMPARE(second.windowTitle(), QStringLiteral("Vitkoved"));
    QCOMPARE(second.findChild<QGroupBox*>("Frame1")->title(),
             QStringLiteral("Design power of the transformer, W :"));
    QVERIFY(second.findChild<QAction*>("mnuEnglish")->isChecked());

    chooseFromMenu("mnuRussian");
    QCOMPARE(LanguageInUse(), Language::Russian);
    QTRY_COMPARE(child<QMenu>("file_menu")->title(), QStringLiteral("&Файл"));
    QCOMPARE(SavedLanguage(), Language::Russian);
    QCOMPARE(child<QMenu>("file_menu")->title(), QStringLiteral("&Файл"));
    // The second window was never shown, yet the choice made in the first one's menu has to reach
    // it too.
    QTRY_COMPARE(second.findChild<QGroupBox*>("Frame1")->title(),
                 QStringLiteral("Расчетная мощность трансформатора, Вт :"));
}

void TstLanguage::qtDialogsFollow_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("Russian") << false << QStringLiteral("Ввод напряжения вторичной обмотки :")
                             << QStringLiteral("Отмена");
    QTest::newRow("English") << true << QStringLiteral("Secondary winding voltage :")
                             << QStringLiteral("Cancel");
}

// The entry dialog's own texts and Qt's buttons on it come in one language.
void TstLanguage::qtDialogsFollow()
{
    QFETCH(bool, english);
    QFETCH(QString, title);
    QFETCH(QString, cancel);
    if (english)
        switchToEnglish();

    QString seenTitle;
    QString seenCancel;
    // Set up before the click, because a modal dialog may run its own event loop and keep the
    // click from returning. The handler just notes the texts and cancels; they are compared once
    // the dialog is gone, so a mismatch can't leave it open.
    whenModalAppears([&](QWidget* dialog) {
        seenTitle = dialog->windowTitle();
        auto* box = dialog->findChild<QDialogButtonBox*>();
        QAbstractButton* button = box->button(QDialogButtonBox::Cancel);
        seenCancel = button->text();
        clickButton(button);
    });
    auto* lstU = child<QListWidget>("lstU");
    // Item rectangles are in viewport coordinates, and the viewport is the widget that receives a
    // list's mouse events.
    QTest::mouseClick(lstU->viewport(), Qt::LeftButton, {},
                      lstU->visualItemRect(lstU->item(2)).center());
    QVERIFY(QTest::qWaitFor([&] { return !seenTitle.isEmpty(); }));
    QVERIFY(waitNoModal());
    QCOMPARE(seenTitle, title);
    QCOMPARE(seenCancel, cancel);
}

void TstLanguage::decimalSeparatorFollowsTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Russian locale") << QLocale(QLocale::Russian, QLocale::Russia) << "1,01";
    QTest::newRow("English locale") << QLocale(QLocale::English, QLocale::UnitedStates) << "1.01";
    QTest::newRow("German locale") << QLocale(QLocale::German, QLocale::Germany) << "1,01";
}

// The English interface does not bring the full stop with it.
void TstLanguage::decimalSeparatorFollowsTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, shown);
    // Replaces the Russian default from init() before any figure is entered, so the figures are
    // formatted by this row's locale.
    QLocale::setDefault(locale);
    switchToEnglish();
    enterWindings();
    QCOMPARE(child<QListWidget>("lstI")->item(0)->text(), shown);
    // mid(1, 1) cuts the separator out of the expected text: "1,01" gives "," and "1.01" gives
    // ".". The power label must use the same sign as the list.
    QVERIFY2(child<QLabel>("lblP")->text().contains(shown.mid(1, 1)),
             qPrintable(child<QLabel>("lblP")->text()));
}

void TstLanguage::commandsInEnglish_data()
{
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("new") << QByteArray("mnuNew") << "&New" << QKeySequence(Qt::CTRL | Qt::Key_N);
    QTest::newRow("print") << QByteArray("mnuPrint") << "&Print" << QKeySequence();
    QTest::newRow("exit") << QByteArray("mnuExit") << "E&xit" << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("core") << QByteArray("mnuCore") << "&Core…" << QKeySequence(Qt::Key_F2);
    QTest::newRow("about") << QByteArray("mnuAbout") << "About" << QKeySequence(Qt::Key_F1);
}

// The items change their words, never their keys.
void TstLanguage::commandsInEnglish()
{
    QFETCH(QByteArray, action);
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);
    switchToEnglish();
    auto* item = child<QAction>(action.constData());
    QCOMPARE(item->text(), text);
    QCOMPARE(item->shortcut(), shortcut);
}

// A dialog made after the switch comes in English, its plates by their E-I names.
void TstLanguage::corePickerInEnglish()
{
    switchToEnglish();
    QString title;
    QStringList plates;
    QString suggest;
    whenModalAppears([&](QWidget* dialog) {
        title = dialog->windowTitle();
        auto* list = dialog->findChild<QComboBox*>("cmbPlate");
        for (int item = 0; item < list->count(); ++item)
            plates << list->itemText(item);
        suggest = dialog->findChild<QPushButton*>("cmdSuggest")->text();
        // Cancelled, so the picker closes and the test can go on to its comparisons.
        clickButton(dialog->findChild<QPushButton*>("cmdCancel"));
    });
    pressKey(Qt::Key_F2);
    QVERIFY(QTest::qWaitFor([&] { return !title.isEmpty(); }));
    QVERIFY(waitNoModal());
    QCOMPARE(title, QStringLiteral("Core"));
    QCOMPARE(suggest, QStringLiteral("&Suggest"));
    // value() gives an empty string for a row that does not exist, so a list that is too short
    // fails the comparison instead of reading past its end.
    QCOMPARE(plates.value(0), QStringLiteral("Own sizes"));
    QCOMPARE(plates.value(6), QStringLiteral("EI60 (Ш20)"));
}

void TstLanguage::englishCaptionsFit_data()
{
    // The rows are shared with other caption tests; they have to supply the "name" column fetched
    // below.
    addWholeCaptionRows();
}

void TstLanguage::englishCaptionsFit()
{
    QFETCH(QString, name);
    switchToEnglish();
    auto* label = m_window->findChild<QLabel*>(name);
    QVERIFY(label);
    // Without this check a caption left in Russian could pass as an English one that fits.
    QVERIFY2(!label->text().contains(Cyrillic), qPrintable(label->text()));
    verifyCaptionFits(label);
}

// A frame's caption stays within the frame, the verdicts too.
void TstLanguage::englishFrameTitlesFit()
{
    switchToEnglish();
    // Makes Frame2 show a verdict in place of its starting caption, so that the verdict is what
    // gets measured.
    enterWindings();
    for (const char* name : {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5"}) {
        auto* frame = child<QGroupBox>(name);
        // Measured in the frame's own font, since Frame2's is bold. With 16 pixels held back, a
        // frame 322 pixels wide takes a title of at most 305.
        const int needed = QFontMetrics(frame->font()).horizontalAdvance(frame->title());
        QVERIFY2(needed < frame->width() - 16, qPrintable(frame->title()));
    }
}

// Makes the QApplication and runs the slots. The moc file is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(TstLanguage)
#include "tst_language.moc"
