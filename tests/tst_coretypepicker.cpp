// The core picker's types and its search by the windings, driven as a user
// does it: F2, the type chosen with the keyboard, sizes typed, Подобрать по
// намотке, Ok; then the main window's fields and the winding sheet.

#include "frmcalc.h"
#include "windowdriver.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// The entries of cmbCoreType exactly as the picker shows them. chooseIn compares them with the
// box's current text, and the tests compare the chosen type with them, so a changed caption has to
// be changed here too.
const QString EI = QStringLiteral("Ш-образный (пластины Ш, ленточный ШЛ)");
const QString U = QStringLiteral("П-образный ленточный (ПЛ)");
const QString Ring = QStringLiteral("Тороидальный (ОЛ)");

// Finds a control by type and object name, in the dialog or anywhere below it. A name that is not
// found gives a warning and a null pointer, which the callers do not check, so the names they pass
// must be right.
template <typename T> T* part(QWidget* dialog, const char* name)
{
    auto* widget = dialog->findChild<T*>(QString::fromLatin1(name));
    if (!widget)
        qWarning("the core picker has no %s", name);
    return widget;
}

// Home goes to the first entry and Down steps on until the wanted text shows. Keys make the box
// report the change as it does for a user, where setCurrentIndex would not emit activated. The
// count bounds the loop, so a text that is not in the list leaves the box on another entry and the
// test's later comparisons show it.
void chooseIn(QWidget* dialog, const char* list, const QString& shown)
{
    auto* box = part<QComboBox>(dialog, list);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < box->count() && box->currentText() != shown; ++i)
        QTest::keyClick(box, Qt::Key_Down);
}

// Ctrl+A selects the old value so that the typed text replaces it. The keys pass through the spin
// box's own validator, range and locale, which setValue with a number would not exercise in full.
void typeSize(QWidget* dialog, const char* name, const QString& text)
{
    auto* spin = part<QDoubleSpinBox>(dialog, name);
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, text);
}

// The click is delivered synchronously: the button's handler has run by the time this returns.
// Callers rely on that when they look at the dialog on the next line.
void press(QWidget* dialog, const char* button)
{
    QTest::mouseClick(part<QPushButton>(dialog, button), Qt::LeftButton);
}

// The names of the size controls that show, in their order.
QStringList shownSizes(QWidget* dialog)
{
    // isVisible() is true only while the dialog itself is on screen, so this has to run while the
    // picker is up. The order is that of the list below, and coreToTheFieldsAndTheSheet types its
    // sizes by position in it.
    QStringList shown;
    for (const char* name :
         {"cmbPlate", "spnA", "spnB", "spnC", "spnH", "spnOuter", "spnInner", "spnHeight"})
        if (part<QWidget>(dialog, name)->isVisible())
            shown << QString::fromLatin1(name);
    return shown;
}

// Goes from a control to its caption through the label's buddy, so it also checks that the two are
// tied together. Gives an empty string when no label has the control as its buddy.
QString captionOf(QWidget* dialog, const char* name)
{
    QWidget* control = part<QWidget>(dialog, name);
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if (label->buddy() == control)
            return label->text();
    return {};
}

} // namespace

// Drives a real FrmCalc by keys and clicks and checks what the picker shows, what Ok hands to the
// main window and what the winding sheet makes of it. Qt Test calls init() and cleanup() around
// every data row, so no core or winding carries over from one row to the next. Work on the picker
// goes through withPicker(), whose callback mostly collects texts for the test to compare after
// the picker has closed.
class TstCoreTypePicker : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eachTypeShowsItsSizes_data();
    void eachTypeShowsItsSizes();
    void coreToTheFieldsAndTheSheet_data();
    void coreToTheFieldsAndTheSheet();
    void toroidHoleBelowItsOuterDiameter();
    void typeKeptForTheNextOpening();
    void suggestByTheWinding_data();
    void suggestByTheWinding();
    void startsOnAStandardCore_data();
    void startsOnAStandardCore();

private:
    template <typename T> T* child(const char* name) const
    {
        return m_window->findChild<T*>(QString::fromLatin1(name));
    }
    // Runs one timer step by hand. The slot is looked up by name, so renaming it still compiles
    // but makes this return false, which the tests catch with QVERIFY. The window lives in the
    // same thread, so the step is finished on return.
    bool tick() { return QMetaObject::invokeMethod(m_window.get(), "Timer_Timer"); }
    // `use` has to end by closing the picker, with cmdOk or cmdCancel, because the result is true
    // only when no modal window is left.
    bool withPicker(const std::function<void(QWidget*)>& use);
    void enterWinding(int row, const QString& volts, const QString& amperes);

    std::unique_ptr<FrmCalc> m_window;
};

void TstCoreTypePicker::init()
{
    // Set before the window is built, because widgets take the default locale when they are
    // created. The typed 1,01 and the expected 33,0 need the Russian decimal comma; the Sc and So
    // fields are still expected with a point, as in 5.12.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    m_window = std::make_unique<FrmCalc>();
    stopTimers(m_window.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TstCoreTypePicker::cleanup()
{
    // The window goes first, while the locale it was built under is still the default.
    m_window.reset();
    QLocale::setDefault(QLocale::c());
}

// Opens the picker with F2 and runs `use` on it while it is up; true when it
// came up and has gone again.
bool TstCoreTypePicker::withPicker(const std::function<void(QWidget*)>& use)
{
    bool seen = false;
    // Arranged before F2 is sent: a modal dialog can keep the key press from returning until it is
    // closed, and then nothing after that line could reach it.
    whenModalAppears([&](QWidget* dialog) {
        // Another modal window, such as a message box, is closed unused and leaves `seen` false,
        // so the wait at the end runs out and the test fails.
        seen = dialog->objectName() == "frmCore";
        if (seen && QTest::qWaitForWindowActive(dialog))
            use(dialog);
        else
            dialog->close();
    });
    m_window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window.get()))
        return false;
    // The key goes where a user's would, to the widget with the focus. Once a dialog has closed
    // there may be none, and then the window itself receives it.
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : m_window.get(), Qt::Key_F2);
    return QTest::qWaitFor([&] { return seen && !QApplication::activeModalWidget(); }, 10000);
}

void TstCoreTypePicker::enterWinding(int row, const QString& volts, const QString& amperes)
{
    // The voltage goes in first, because the warning depends on the product and can come only with
    // the current. 200 V by 20 A makes 4000, over 1000, so CloseMessage is added to the entry to
    // deal with the message; 12 V by 2 A makes 24 and needs none.
    enterRow(child<QListWidget>("lstU"), row, {volts});
    const bool warns = volts.toDouble() * amperes.toDouble() > 1000;
    enterRow(child<QListWidget>("lstI"), row,
             warns ? QStringList{amperes, CloseMessage} : QStringList{amperes});
}

void TstCoreTypePicker::eachTypeShowsItsSizes_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("sizes");
    QTest::addColumn<QStringList>("captions"); // of the first two sizes, then of Sc and So

    QTest::newRow("E-I") << EI << QStringList{"cmbPlate", "spnA", "spnB", "spnC", "spnH"}
                         << QStringList{"a, ширина средней части, мм:", "b, толщина набора, мм:",
                                        "Sc = a·b, кв. см:", "So = c·h, кв. см:"};
    QTest::newRow("U tape core") << U << QStringList{"spnA", "spnB", "spnC", "spnH"}
                                 << QStringList{"a, ширина стержня, мм:", "b, ширина ленты, мм:",
                                                "Sc = a·b, кв. см:", "So = c·h, кв. см:"};
    QTest::newRow("toroid") << Ring << QStringList{"spnOuter", "spnInner", "spnHeight"}
                            << QStringList{"D, наружный диаметр, мм:", "d, внутренний диаметр, мм:",
                                           "Sc = (D − d)/2·H, кв. см:", "So = π·d²/4, кв. см:"};
}

void TstCoreTypePicker::eachTypeShowsItsSizes()
{
    QFETCH(QString, type);
    QFETCH(QStringList, sizes);
    QFETCH(QStringList, captions);

    // Filled while the picker is open and compared after it has closed. A failed comparison inside
    // the lambda would leave the lambda alone, not the test function, and would skip cmdCancel.
    QStringList shown;
    QStringList captionsShown;
    QString typeTip;
    QVERIFY(withPicker([&](QWidget* dialog) {
        chooseIn(dialog, "cmbCoreType", type);
        shown = shownSizes(dialog);
        // The two captions belong to the first two number boxes. On an E-I core that skips
        // cmbPlate, although it comes first among the shown controls.
        const bool ring = type == Ring;
        captionsShown << captionOf(dialog, ring ? "spnOuter" : "spnA")
                      << captionOf(dialog, ring ? "spnInner" : "spnB")
                      << captionOf(dialog, "lblCoreSc") << captionOf(dialog, "lblCoreSo");
        auto* types = part<QComboBox>(dialog, "cmbCoreType");
        // Read from the first entry of the list, not from the current one, so the check is the
        // same in every row.
        typeTip = types->itemData(0, Qt::ToolTipRole).toString();
        press(dialog, "cmdCancel");
    }));
    QCOMPARE(shown, sizes);
    QCOMPARE(captionsShown, captions);
    // Tape-wound E cores are wound as the plates are, with their own sizes.
    QVERIFY2(typeTip.contains(QStringLiteral("ШЛ")), qPrintable(typeTip));
}

void TstCoreTypePicker::coreToTheFieldsAndTheSheet_data()
{
    QTest::addColumn<QString>("type");
    // An empty string leaves its control alone. The E-I row needs one because the first control
    // shown there is cmbPlate, which takes no typed number.
    QTest::addColumn<QStringList>("sizes"); // typed into the shown sizes in order
    // Sc and So are the texts of the main window's fields: rounded to two decimals, with trailing
    // zeros dropped. The toroid's 12.566 becomes 12.57, and 25·50/100 stays 12.5.
    QTest::addColumn<QString>("sc");
    QTest::addColumn<QString>("so");
    QTest::addColumn<QString>("geometry");
    QTest::addColumn<bool>("hole"); // the sheet asks for the shuttle's hole

    // Sc = 16·32/100, So = 25·50/100.
    QTest::newRow("U tape core") << U << QStringList{"16", "32", "25", "50"} << "5.12"
                                 << "12.5"
                                 << "Сердечник ПЛ 16×32×25×50 мм" << false;
    // Sc = (80 − 40)/2·30/100 = 6, So = π·40²/4/100 = 12.566.
    QTest::newRow("toroid") << Ring << QStringList{"80", "40", "30"} << "6"
                            << "12.57"
                            << "Тороидальный сердечник 80×40×30 мм" << true;
    // A ШЛ core of one's own sizes is an E-I core.
    QTest::newRow("tape-wound E core") << EI << QStringList{"", "16", "32", "10", "30"} << "5.12"
                                       << "3"
                                       << "Сердечник: a = 16,0 мм, b = 32,0 мм, c = 10,0 мм, h = "
                                          "30,0 мм"
                                       << false;
}

void TstCoreTypePicker::coreToTheFieldsAndTheSheet()
{
    QFETCH(QString, type);
    QFETCH(QStringList, sizes);
    QFETCH(QString, sc);
    QFETCH(QString, so);
    QFETCH(QString, geometry);
    QFETCH(bool, hole);

    QVERIFY(withPicker([&](QWidget* dialog) {
        chooseIn(dialog, "cmbCoreType", type);
        // The sizes of that row are no catalogue plate: Ш16 has c = 8 and h = 24, not 10 and 30.
        // So the entry for one's own sizes is chosen before any number is typed.
        if (type == EI)
            chooseIn(dialog, "cmbPlate", QStringLiteral("Свои размеры"));
        // Read after the type is chosen, since the type decides which controls show. For a toroid
        // the positions 0, 1 and 2 are then spnOuter, spnInner and spnHeight.
        const QStringList names = shownSizes(dialog);
        for (int i = 0; i < sizes.size(); ++i)
            if (!sizes[i].isEmpty())
                typeSize(dialog, names[i].toLatin1().constData(), sizes[i]);
        press(dialog, "cmdOk");
    }));
    QCOMPARE(child<QLineEdit>("txtSc")->text(), sc);
    QCOMPARE(child<QLineEdit>("txtSo")->text(), so);
    QVERIFY(m_window->design().core);

    // tst_coretypes works this winding out on the first two cores: the build is 2.3272 of 11.25 mm
    // on the U core and 2.0885 of 15 mm on the toroid, so the sheet must say that the windings
    // fit.
    enterWinding(0, "12", "1,01");
    QVERIFY(tick());
    // The offscreen platform hands the keys back to no window once a dialog has gone.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get(),
                    Qt::Key_F3);
    // The sheet is looked up as a child of the main window and not awaited as a modal dialog. It
    // must be on screen before spnHole is asked whether it is visible.
    QWidget* sheet = child<QWidget>("frmWinding");
    QVERIFY(sheet);
    QVERIFY(QTest::qWaitForWindowExposed(sheet));
    QCOMPARE(sheet->findChild<QLabel*>("lblGeometry")->text(), geometry);
    QCOMPARE(sheet->findChild<QWidget*>("spnHole")->isVisible(), hole);
    QCOMPARE(sheet->findChild<QLabel*>("lblFits")->text(),
             QStringLiteral("Обмотки умещаются в окне"));
}

// Takes the limit itself, d = D = 40: equal diameters leave no ring and Sc = (D − d)/2·H would be
// 0. The verdict has to show while typing, before Ok is tried.
void TstCoreTypePicker::toroidHoleBelowItsOuterDiameter()
{
    QString verdict;
    QString message;
    bool stillOpen = false;
    QVERIFY(withPicker([&](QWidget* dialog) {
        chooseIn(dialog, "cmbCoreType", Ring);
        typeSize(dialog, "spnOuter", "40");
        typeSize(dialog, "spnInner", "40");
        verdict = part<QLabel>(dialog, "lblCoreVerdict")->text();
        // Arranged before Ok is pressed, because the message box comes up inside that click and
        // has to be answered for the click to return. After that, the picker's visibility tells
        // whether Ok was refused.
        whenModalAppears(
            [&](QWidget* box) {
                if (auto* shown = qobject_cast<QMessageBox*>(box)) {
                    message = shown->text();
                    QTest::mouseClick(shown->buttons().value(0), Qt::LeftButton);
                }
            },
            2000, dialog);
        press(dialog, "cmdOk");
        stillOpen = dialog->isVisible();
        press(dialog, "cmdCancel");
    }));
    QCOMPARE(verdict, QStringLiteral("d должен быть меньше D"));
    QCOMPARE(message,
             QStringLiteral("Внутренний диаметр тороида d должен быть меньше наружного D."));
    QVERIFY(stillOpen);
    // The new window had no core, and neither the refused Ok nor Cancel may leave one behind.
    QVERIFY(!m_window->design().core);
}

void TstCoreTypePicker::typeKeptForTheNextOpening()
{
    QVERIFY(withPicker([](QWidget* dialog) {
        chooseIn(dialog, "cmbCoreType", Ring);
        typeSize(dialog, "spnOuter", "63");
        typeSize(dialog, "spnInner", "32");
        typeSize(dialog, "spnHeight", "25");
        press(dialog, "cmdOk");
    }));
    QString type;
    QStringList sizes;
    QVERIFY(withPicker([&](QWidget* dialog) {
        type = part<QComboBox>(dialog, "cmbCoreType")->currentText();
        for (const char* name : {"spnOuter", "spnInner", "spnHeight"})
            sizes << part<QDoubleSpinBox>(dialog, name)->text();
        press(dialog, "cmdCancel");
    }));
    // Three sizes cannot be worked back from the two areas Sc and So, so their return shows that
    // the core itself was kept. The spin boxes show one decimal, hence 63,0 for the typed 63.
    QCOMPARE(type, Ring);
    QCOMPARE(sizes, (QStringList{"63,0", "32,0", "25,0"}));
}

void TstCoreTypePicker::suggestByTheWinding_data()
{
    // A flat list: items 0 and 1 are the volts and amperes of row 0, items 2 and 3 those of row 1.
    // An empty message means that a core is expected; rows with a message leave plate and stack
    // blank.
    QTest::addColumn<QStringList>("windings"); // volts and amperes, row after row
    QTest::addColumn<QString>("startType");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("plate");
    QTest::addColumn<QString>("stack");

    // 12 V × 1.01 A, 6.3 V × 2 A and 24 V × 0.5 A: by Sc·So Ш25×33 would do,
    // and on it they fit too (worked out in tst_loadbehaviour); from a U core
    // the choice goes back to the plates.
    const QStringList three{"12", "1,01", "6,3", "2", "24", "0,5"};
    // The load is 12·1.01 + 6.3·2 + 24·0.5 = 36.72 VA. At the rate of the last row, 4094 cm⁴ for
    // 4000 VA, it needs about 37.6 cm⁴. Ш25 offers 37.5 at a stack of 32 mm and 38.67 at 33 mm.
    QTest::newRow("three secondaries") << three << EI << ""
                                       << "Ш25 (EI75)"
                                       << "33,0";
    QTest::newRow("from a U core") << three << U << ""
                                   << "Ш25 (EI75)"
                                   << "33,0";
    QTest::newRow("nothing to wind")
        << QStringList{} << EI
        << "Сначала введите вторичные обмотки: требуемое Sc·So пока равно нулю."
        << ""
        << "";
    // 200 V × 20 A need 4094 cm⁴, beyond Ш64×128.
    QTest::newRow("beyond the catalogue")
        << QStringList{"200", "20"} << EI
        << "Ни на одном сердечнике каталога обмотки не умещаются: уменьшите токи или возьмите "
           "свои размеры"
        << ""
        << "";
}

void TstCoreTypePicker::suggestByTheWinding()
{
    QFETCH(QStringList, windings);
    QFETCH(QString, startType);
    QFETCH(QString, message);
    QFETCH(QString, plate);
    QFETCH(QString, stack);
    // Steps by pairs, so index 4 fills row 2 of the lists. An empty list enters nothing.
    for (int row = 0; row + 1 < windings.size(); row += 2)
        enterWinding(row / 2, windings[row], windings[row + 1]);
    QVERIFY(tick());

    QString shownMessage;
    QString type;
    QString shownPlate;
    QString shownStack;
    QVERIFY(withPicker([&](QWidget* dialog) {
        chooseIn(dialog, "cmbCoreType", startType);
        bool messageSeen = false;
        if (!message.isEmpty())
            whenModalAppears(
                [&](QWidget* box) {
                    auto* shown = qobject_cast<QMessageBox*>(box);
                    messageSeen = shown;
                    if (shown) {
                        shownMessage = shown->text();
                        QTest::mouseClick(shown->buttons().value(0), Qt::LeftButton);
                    }
                },
                2000, dialog);
        press(dialog, "cmdSuggestFit");
        // Relies on the box having been shown and answered before press returned.
        QCOMPARE(messageSeen, !message.isEmpty());
        type = part<QComboBox>(dialog, "cmbCoreType")->currentText();
        shownPlate = part<QComboBox>(dialog, "cmbPlate")->currentText();
        shownStack = part<QDoubleSpinBox>(dialog, "spnB")->text();
        press(dialog, "cmdCancel");
    }));
    QCOMPARE(shownMessage, message);
    // With a message no core was suggested, so there is no plate or stack to compare.
    if (!message.isEmpty())
        return;
    QCOMPARE(type, EI);
    QCOMPARE(shownPlate, plate);
    QCOMPARE(shownStack, stack);
}

void TstCoreTypePicker::startsOnAStandardCore_data()
{
    QTest::addColumn<QString>("volts");
    QTest::addColumn<QString>("amperes");
    QTest::addColumn<QString>("plate");
    // Stacks run up to twice the leg, so the thickest Ш64 is 128 mm. It offers 64·128·32·96/10⁴ =
    // 2516.6 cm⁴.
    QTest::addColumn<QString>("stack");

    QTest::newRow("nothing needed yet") << ""
                                        << ""
                                        << "Ш20 (EI60)"
                                        << "40,0";
    // 12 V × 2 A need 24.56 cm⁴: the lightest plate, as Подобрать finds it.
    QTest::newRow("the lightest for the load") << "12"
                                               << "2"
                                               << "Ш22 (EI66)"
                                               << "31,0";
    // 1000 V × 5 A need more than any plate offers: the largest, at its thickest.
    QTest::newRow("beyond the catalogue") << "1000"
                                          << "5"
                                          << "Ш64 (EI192)"
                                          << "128,0";
}

// With no Sc and So in the main window the picker offers a standard core,
// not a core of 1 mm that Ok would write down as 0.01 cm².
void TstCoreTypePicker::startsOnAStandardCore()
{
    QFETCH(QString, volts);
    QFETCH(QString, amperes);
    QFETCH(QString, plate);
    QFETCH(QString, stack);
    if (!volts.isEmpty())
        enterWinding(0, volts, amperes);

    QString type;
    QString shownPlate;
    QString shownStack;
    QVERIFY(withPicker([&](QWidget* dialog) {
        type = part<QComboBox>(dialog, "cmbCoreType")->currentText();
        shownPlate = part<QComboBox>(dialog, "cmbPlate")->currentText();
        shownStack = part<QDoubleSpinBox>(dialog, "spnB")->text();
        // Closed with Ok, not Cancel, so that the offered core is written to the design and its Sc
        // can be checked below.
        press(dialog, "cmdOk");
    }));
    QCOMPARE(type, EI);
    QCOMPARE(shownPlate, plate);
    QCOMPARE(shownStack, stack);
    // An Sc that was not set counts as 0 and fails. The three rows give 20·40/100 = 8, 22·31/100 =
    // 6.82 and 64·128/100 = 81.92 cm².
    QVERIFY(m_window->design().Sc.value_or(0) > 1);
}

// Widgets, focus and modal dialogs need the QApplication that this macro creates;
// QTEST_APPLESS_MAIN would not provide one.
QTEST_MAIN(TstCoreTypePicker)
#include "tst_coretypepicker.moc"
