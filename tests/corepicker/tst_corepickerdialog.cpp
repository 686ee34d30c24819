// The core picker, driven as a user does it: F2 in the main window, a plate
// or sizes of one's own, Подобрать, Ok, Cancel and Esc; the types of core
// and Подобрать по намотке; and what the main window and the winding sheet
// do with the chosen core afterwards.

#include "corepages.h"
#include "settingstabs.h"
#include "corepickerdialog.h"
#include "language.h"
#include "mainwindow.h"
#include "windowdriver.h"
#include "workedfigures.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>
#include <memory>

namespace {

const QString Fits = QStringLiteral("Сердечник : подойдет !");
const QString Weak = QStringLiteral("Сердечник : слабоват !!!");
const QString Failure = QStringLiteral("Ошибочка вышла... На ноль-то делить я не умею... :(");

template <typename T> T* part(QWidget* dialog, const char* name)
{
    auto* widget = dialog->findChild<T*>(QString::fromLatin1(name));
    if (!widget)
        qWarning("the core picker has no %s", name);
    return widget;
}

QString readout(QWidget* dialog, const char* name)
{
    return part<QLabel>(dialog, name)->text();
}

// Chooses an item of a list with the keyboard, as a user stepping through it.
void chooseIn(QWidget* dialog, const char* list, const QString& shown)
{
    auto* box = part<QComboBox>(dialog, list);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < box->count() && box->currentText() != shown; ++i)
        QTest::keyClick(box, Qt::Key_Down);
}

void choosePlate(QWidget* dialog, const QString& shown)
{
    chooseIn(dialog, "cmbPlate", shown);
}

// Replaces the value of a size by typing it.
void typeSize(QWidget* dialog, const char* name, const QString& text)
{
    auto* spin = part<QDoubleSpinBox>(dialog, name);
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, text);
}

void press(QWidget* dialog, const char* button)
{
    QTest::mouseClick(part<QPushButton>(dialog, button), Qt::LeftButton);
}

const QString EI = QStringLiteral("Ш-образный (пластины Ш, ленточный ШЛ)");
// Not a kind of the list: a Ш core of its own sizes ticked tape-wound.
const QString TapeWound = QStringLiteral("ШЛ");
const QString U = QStringLiteral("П-образный ленточный (ПЛ)");
const QString Ring = QStringLiteral("Тороидальный (ОЛ)");

// The names of the size controls that show, in their order.
QStringList shownSizes(QWidget* dialog)
{
    QStringList shown;
    for (const char* name :
         {"cmbPlate", "spnA", "spnB", "spnC", "spnH", "spnOuter", "spnInner", "spnHeight"})
        if (part<QWidget>(dialog, name)->isVisible())
            shown << QString::fromLatin1(name);
    return shown;
}

QString captionOf(QWidget* dialog, const char* name)
{
    QWidget* control = part<QWidget>(dialog, name);
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if (label->buddy() == control)
            return label->text();
    return {};
}

} // namespace

class TstCorePickerDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyKindHasItsPage();

    void f2Opens();
    void plateAndStackToTheFields_data();
    void plateAndStackToTheFields();
    void verdictFollowsAtTheNextTick();
    void readouts_data();
    void readouts();
    void plateFixesLegAndWindowOnly();
    void cancelAndEscChangeNothing_data();
    void cancelAndEscChangeNothing();
    void enterPressesOk();
    void keptCoreShownAgain();
    void estimateFromTheFields();
    void typingDropsTheCore();
    void captionNamesTheKind_data();
    void captionNamesTheKind();
    void failureResetDropsTheCore();
    void suggest_data();
    void suggest();
    void tabOrder();
    void namedForScreenReaders();

    void eachTypeShowsItsSizes_data();
    void eachTypeShowsItsSizes();
    void coreToTheFieldsAndTheSheet_data();
    void coreToTheFieldsAndTheSheet();
    void steelFollowsTheKindOfCore_data();
    void steelFollowsTheKindOfCore();
    void searchNamesThePlateSteel();
    void toroidHoleBelowItsOuterDiameter();
    void typeKeptForTheNextOpening();
    void suggestByTheWinding_data();
    void suggestByTheWinding();
    void searchesKeepTheKind_data();
    void searchesKeepTheKind();
    void suggestCoreAndInduction_data();
    void suggestCoreAndInduction();
    void suggestedInductionLeftWithItsCore();
    void needNearTheEndOfTheDoubles();
    void startsOnAStandardCore_data();
    void startsOnAStandardCore();
    void loadTheCoreCarries_data();
    void loadTheCoreCarries();

private:
    template <typename T> T* child(const char* name) const
    {
        return m_window->findChild<T*>(QString::fromLatin1(name));
    }
    bool tick() { return QMetaObject::invokeMethod(m_window.get(), "Timer_Timer"); }
    // Opens the picker with F2 and runs `use` on it while it is up; true when
    // it came up and has gone again.
    bool withPicker(const std::function<void(QWidget*)>& use);
    void enterWinding(const QString& volts, const QString& amperes);
    void enterWindingIn(int row, const QString& volts, const QString& amperes);

    std::unique_ptr<MainWindow> m_window;
};

void TstCorePickerDialog::init()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    m_window = std::make_unique<MainWindow>();
    stopTimers(m_window.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TstCorePickerDialog::cleanup()
{
    m_window.reset();
    QLocale::setDefault(QLocale::c());
}

bool TstCorePickerDialog::withPicker(const std::function<void(QWidget*)>& use)
{
    bool seen = false;
    whenModalAppears([&](QWidget* dialog) {
        seen = dialog->objectName() == "frmCore";
        if (seen && QTest::qWaitForWindowActive(dialog))
            use(dialog);
        else
            dialog->close();
    });
    // The offscreen platform has no window manager to hand the main window
    // the focus back once a dialog has gone.
    m_window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window.get()))
        return false;
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : m_window.get(), Qt::Key_F2);
    return QTest::qWaitFor([&] { return seen && !QApplication::activeModalWidget(); }, 10000);
}

void TstCorePickerDialog::enterWinding(const QString& volts, const QString& amperes)
{
    enterRow(child<QListWidget>("lstU"), 0, {volts});
    enterRow(child<QListWidget>("lstI"), 0, {amperes});
}

// Above a kilowatt the entry warns first.
void TstCorePickerDialog::enterWindingIn(int row, const QString& volts, const QString& amperes)
{
    enterRow(child<QListWidget>("lstU"), row, {volts});
    const bool warns = volts.toDouble() * amperes.toDouble() > 1000;
    enterRow(child<QListWidget>("lstI"), row,
             warns ? QStringList{amperes, CloseMessage} : QStringList{amperes});
}

void TstCorePickerDialog::f2Opens()
{
    QString title;
    bool modal = false;
    QPoint offset;
    QVERIFY(withPicker([&](QWidget* dialog) {
        title = dialog->windowTitle();
        modal = dialog->isModal();
        offset = dialog->frameGeometry().center() - m_window->frameGeometry().center();
        press(dialog, "cmdCancel");
    }));
    QCOMPARE(title, QStringLiteral("Сердечник"));
    QVERIFY(modal);
    QVERIFY2(offset.manhattanLength() <= 2, "the picker is centred on the main window");
    QVERIFY(m_window->isVisible());
}

void TstCorePickerDialog::plateAndStackToTheFields_data()
{
    QTest::addColumn<QString>("plate");
    QTest::addColumn<QString>("stack");
    QTest::addColumn<QString>("sc");
    QTest::addColumn<QString>("so");
    // Sc = a·b/100, So = c·h/100 with c = a/2 and h = 1.5a.
    QTest::newRow("Ш20×40") << "Ш20 (EI60)"
                            << "40"
                            << "8"
                            << "3";
    QTest::newRow("one decimal of So") << "Ш32 (EI96)"
                                       << "40"
                                       << "12.8"
                                       << "7.68";
    // Longer than the three characters a user may type there.
    QTest::newRow("texts longer than the field's limit") << "Ш64 (EI192)"
                                                         << "100"
                                                         << "64"
                                                         << "30.72";
    QTest::newRow("stack with a decimal") << "Ш25 (EI75)"
                                          << "30,7"
                                          << "7.68"
                                          << "4.69";
}

void TstCorePickerDialog::plateAndStackToTheFields()
{
    QFETCH(QString, plate);
    QFETCH(QString, stack);
    QFETCH(QString, sc);
    QFETCH(QString, so);
    QVERIFY(withPicker([&](QWidget* dialog) {
        choosePlate(dialog, plate);
        typeSize(dialog, "spnB", stack);
        press(dialog, "cmdOk");
    }));
    QCOMPARE(child<QLineEdit>("txtSc")->text(), sc);
    QCOMPARE(child<QLineEdit>("txtSo")->text(), so);
    const Design design = m_window->design().value();
    QVERIFY(design.core);
    QCOMPARE(QString::fromStdString(PlateOf(*design.core)), plate.section(' ', 0, 0));
    // The user still cannot type more than three characters there.
    auto* field = child<QLineEdit>("txtSc");
    typeInto(field, "12345");
    QCOMPARE(field->text(), QStringLiteral("123"));
}

void TstCorePickerDialog::verdictFollowsAtTheNextTick()
{
    // 12 V × 2 A needs Sc·So of 24.56; Ш20×40 offers 8 × 3 = 24.
    enterWinding("12", "2");
    QVERIFY(tick());
    QCOMPARE(child<QGroupBox>("Frame2")->title(), Weak);
    QVERIFY(withPicker([](QWidget* dialog) {
        choosePlate(dialog, "Ш20 (EI60)");
        typeSize(dialog, "spnB", "40");
        press(dialog, "cmdOk");
    }));
    QCOMPARE(child<QGroupBox>("Frame2")->title(), Weak); // until the tick
    QVERIFY(tick());
    QCOMPARE(child<QLabel>("lblUserScSo")->text(), QStringLiteral("24"));
    QCOMPARE(child<QGroupBox>("Frame2")->title(), Weak);
    // Ш20×41 offers 8.2 × 3 = 24.6.
    QVERIFY(withPicker([](QWidget* dialog) {
        typeSize(dialog, "spnB", "41");
        press(dialog, "cmdOk");
    }));
    QVERIFY(tick());
    QCOMPARE(child<QLabel>("lblUserScSo")->text(), QStringLiteral("24,6"));
    QCOMPARE(child<QGroupBox>("Frame2")->title(), Fits);
    // The turns follow the new Sc: 220 × 32 / 8.2.
    QCOMPARE(child<QLabel>("lblW1")->text(), QStringLiteral("858,54"));
}

void TstCorePickerDialog::readouts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("amperes"); // of one 12 V winding, or 1000 V where "1"
    QTest::addColumn<QString>("plate");
    QTest::addColumn<QString>("stack");
    QTest::addColumn<QStringList>("expected"); // Sc, So, Sc·So, need, verdict
    QTest::addColumn<bool>("fits");
    // 12 V × 2 A needs 24.56. Ш20: So = 10 × 30 / 100 = 3.
    QTest::newRow("weak, decimal comma")
        << "ru"
        << "2"
        << "Ш20 (EI60)"
        << "40" << QStringList{"8,00", "3,00", "24,00", "24,56", "слабоват"} << false;
    // Enough Sc·So, but the method's 1.5 T in M400-50A is past the knee at
    // 242 V: the verdict says so and names the search that finds a core
    // that holds.
    const QString saturates =
        QStringLiteral("слабоват: при 242 В насыщается — «Подобрать сердечник и индукцию»");
    QTest::newRow("enough Sc·So, decimal point")
        << "en"
        << "2"
        << "Ш20 (EI60)"
        << "41" << QStringList{"8.20", "3.00", "24.60", "24.56", saturates} << false;
    // 1000 V × 1 A needs 1023.5; Ш64×128: 81.92 × 30.72 = 2516.5824.
    QTest::newRow("no grouping of thousands")
        << "en"
        << "1"
        << "Ш64 (EI192)"
        << "128" << QStringList{"81.92", "30.72", "2516.58", "1023.50", saturates} << false;
}

void TstCorePickerDialog::readouts()
{
    QFETCH(QString, locale);
    QFETCH(QString, amperes);
    QFETCH(QString, plate);
    QFETCH(QString, stack);
    QFETCH(QStringList, expected);
    QFETCH(bool, fits);
    if (locale == "en")
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    enterWinding(amperes == "1" ? "1000" : "12", amperes);
    QStringList shown;
    QColor verdictColour;
    QVERIFY(withPicker([&](QWidget* dialog) {
        choosePlate(dialog, plate);
        typeSize(dialog, "spnB", stack);
        for (const char* name :
             {"lblCoreSc", "lblCoreSo", "lblCoreScSo", "lblCoreNeed", "lblCoreVerdict"})
            shown << readout(dialog, name);
        verdictColour =
            part<QLabel>(dialog, "lblCoreVerdict")->palette().color(QPalette::WindowText);
        press(dialog, "cmdCancel");
    }));
    QCOMPARE(shown, expected);
    QCOMPARE(verdictColour, fits ? QColor(0, 0, 255) : QColor(255, 0, 0));
}

void TstCorePickerDialog::plateFixesLegAndWindowOnly()
{
    QStringList plateState;
    QStringList ownState;
    QVERIFY(withPicker([&](QWidget* dialog) {
        choosePlate(dialog, "Ш32 (EI96)");
        for (const char* name : {"spnA", "spnB", "spnC", "spnH"}) {
            auto* spin = part<QDoubleSpinBox>(dialog, name);
            plateState << QStringLiteral("%1 %2 %3")
                              .arg(name, QString::number(spin->value()),
                                   spin->isReadOnly() ? "fixed" : "free");
        }
        // Own sizes start from the plate's and may all be changed.
        choosePlate(dialog, "Свои размеры");
        typeSize(dialog, "spnA", "33");
        typeSize(dialog, "spnH", "50");
        for (const char* name : {"spnA", "spnB", "spnC", "spnH"}) {
            auto* spin = part<QDoubleSpinBox>(dialog, name);
            ownState << QStringLiteral("%1 %2 %3")
                            .arg(name, QString::number(spin->value()),
                                 spin->isReadOnly() ? "fixed" : "free");
        }
        press(dialog, "cmdOk");
    }));
    QCOMPARE(plateState,
             (QStringList{"spnA 32 fixed", "spnB 32 free", "spnC 16 fixed", "spnH 48 fixed"}));
    QCOMPARE(ownState,
             (QStringList{"spnA 33 free", "spnB 32 free", "spnC 16 free", "spnH 50 free"}));
    // 33 × 32 / 100 and 16 × 50 / 100.
    QCOMPARE(child<QLineEdit>("txtSc")->text(), QStringLiteral("10.56"));
    QCOMPARE(child<QLineEdit>("txtSo")->text(), QStringLiteral("8"));
    QCOMPARE(m_window->design().value().core, std::optional<Core>(EICore{"", 33, 32, 16, 50}));
}

void TstCorePickerDialog::cancelAndEscChangeNothing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Esc") << true;
}

void TstCorePickerDialog::cancelAndEscChangeNothing()
{
    QFETCH(bool, escape);
    typeInto(child<QLineEdit>("txtSc"), "5");
    const QStringList before = {child<QLineEdit>("txtSc")->text(),
                                child<QLineEdit>("txtSo")->text()};
    QVERIFY(withPicker([&](QWidget* dialog) {
        choosePlate(dialog, "Ш40 (EI120)");
        typeSize(dialog, "spnB", "60");
        if (escape)
            QTest::keyClick(part<QDoubleSpinBox>(dialog, "spnB"), Qt::Key_Escape);
        else
            press(dialog, "cmdCancel");
    }));
    QCOMPARE((QStringList{child<QLineEdit>("txtSc")->text(), child<QLineEdit>("txtSo")->text()}),
             before);
    QVERIFY(!m_window->design().value().core);
    // Esc closed the picker only: the program goes on.
    QVERIFY(m_window->isVisible());
    QTest::qWait(50);
    QVERIFY(m_window->isVisible());
}

void TstCorePickerDialog::enterPressesOk()
{
    QVERIFY(withPicker([](QWidget* dialog) {
        choosePlate(dialog, "Ш16 (EI48)");
        typeSize(dialog, "spnB", "20");
        QTest::keyClick(part<QDoubleSpinBox>(dialog, "spnB"), Qt::Key_Return);
    }));
    // 16 × 20 / 100 and 8 × 24 / 100.
    QCOMPARE(child<QLineEdit>("txtSc")->text(), QStringLiteral("3.2"));
    QCOMPARE(child<QLineEdit>("txtSo")->text(), QStringLiteral("1.92"));
}

void TstCorePickerDialog::keptCoreShownAgain()
{
    QVERIFY(withPicker([](QWidget* dialog) {
        choosePlate(dialog, "Ш20 (EI60)");
        typeSize(dialog, "spnB", "40");
        press(dialog, "cmdOk");
    }));
    QString plate;
    QString stack;
    QVERIFY(withPicker([&](QWidget* dialog) {
        plate = part<QComboBox>(dialog, "cmbPlate")->currentText();
        stack = part<QDoubleSpinBox>(dialog, "spnB")->text();
        press(dialog, "cmdCancel");
    }));
    QCOMPARE(plate, QStringLiteral("Ш20 (EI60)"));
    QCOMPARE(stack, QStringLiteral("40,0"));
}

void TstCorePickerDialog::estimateFromTheFields()
{
    // a = b = 10·√8 = 28.28…, c = 10·√(6/3) = 14.14…, h = 3c = 42.43….
    typeInto(child<QLineEdit>("txtSc"), "8");
    typeInto(child<QLineEdit>("txtSo"), "6");
    QStringList sizes;
    QVERIFY(withPicker([&](QWidget* dialog) {
        sizes << part<QComboBox>(dialog, "cmbPlate")->currentText();
        for (const char* name : {"spnA", "spnB", "spnC", "spnH"})
            sizes << part<QDoubleSpinBox>(dialog, name)->text();
        press(dialog, "cmdCancel");
    }));
    QCOMPARE(sizes, (QStringList{"Свои размеры", "28,3", "28,3", "14,1", "42,4"}));
}

void TstCorePickerDialog::typingDropsTheCore()
{
    QVERIFY(withPicker([](QWidget* dialog) {
        choosePlate(dialog, "Ш20 (EI60)");
        typeSize(dialog, "spnB", "40");
        press(dialog, "cmdOk");
    }));
    QVERIFY(m_window->design().value().core);
    // Typing the same digit again is still the user's own text.
    auto* sc = child<QLineEdit>("txtSc");
    sc->setFocus();
    QTest::keyClick(sc, Qt::Key_End);
    QTest::keyClick(sc, Qt::Key_Backspace);
    QTest::keyClicks(sc, "8");
    QCOMPARE(sc->text(), QStringLiteral("8"));
    QVERIFY(!m_window->design().value().core);
    QString plate;
    QVERIFY(withPicker([&](QWidget* dialog) {
        plate = part<QComboBox>(dialog, "cmbPlate")->currentText();
        press(dialog, "cmdCancel");
    }));
    QCOMPARE(plate, QStringLiteral("Свои размеры"));
}

void TstCorePickerDialog::captionNamesTheKind_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("kind");    // as Label13 names it
    QTest::addColumn<QString>("english"); // the same in English

    QTest::newRow("E-I plates") << EI << "Ш-образного сердечника" << "the E-I core";
    QTest::newRow("a U core") << U << "П-образного сердечника" << "the U core";
    QTest::newRow("a toroid") << Ring << "тороидального сердечника" << "the toroidal core";
}

// Label13 names the kind of core chosen, in either language; with none it
// reads as it always did, and so it does again once the core is gone.
void TstCorePickerDialog::captionNamesTheKind()
{
    QFETCH(QString, type);
    QFETCH(QString, kind);
    QFETCH(QString, english);
    const auto caption = [](const QString& of) {
        return QStringLiteral("Произведение площади сечения магнитопровода (сердечника), [кв. см] "
                              "на площадь окна %1, [кв.см] должно быть не менее:")
            .arg(of);
    };
    auto* label = child<QLabel>("Label13");
    QCOMPARE(label->text(), caption(QStringLiteral("Ш-образного сердечника")));
    QVERIFY(withPicker([&](QWidget* dialog) {
        chooseIn(dialog, "cmbCoreType", type);
        press(dialog, "cmdOk");
    }));
    QCOMPARE(label->text(), caption(kind));
    {
        QVERIFY(UseLanguage(Language::English));
        const auto back = qScopeGuard([] { UseLanguage(Language::Russian); });
        // The language's change reaches the window as a posted event.
        QTRY_COMPARE(label->text(),
                     QStringLiteral("The core cross-section Sc, [sq. cm], times the window area So "
                                    "of %1, [sq. cm], must be at least:")
                         .arg(english));
    }
    QTRY_COMPARE(label->text(), caption(kind));
    // Typing Sc anew drops the core.
    auto* sc = child<QLineEdit>("txtSc");
    sc->setFocus();
    QTest::keyClick(sc, Qt::Key_End);
    QTest::keyClicks(sc, "1");
    QVERIFY(!m_window->design().value().core);
    QCOMPARE(label->text(), caption(QStringLiteral("Ш-образного сердечника")));
}

void TstCorePickerDialog::failureResetDropsTheCore()
{
    // Ш10×10: Sc = 1, the very text the failed tick writes.
    QVERIFY(withPicker([](QWidget* dialog) {
        choosePlate(dialog, "Ш10 (EI30)");
        typeSize(dialog, "spnB", "10");
        press(dialog, "cmdOk");
    }));
    QCOMPARE(child<QLineEdit>("txtSc")->text(), QStringLiteral("1"));
    QVERIFY(m_window->design().value().core);
    enterRow(child<QListWidget>("lstI"), 0, {"-1"});
    auto seen = std::make_shared<QList<SeenDialog>>();
    answerDialogs({CloseMessage}, seen);
    QVERIFY(tick());
    QVERIFY(waitAnswered(seen, 1));
    QCOMPARE(seen->first().prompt, Failure);
    QCOMPARE(child<QLineEdit>("txtSc")->text(), QStringLiteral("1"));
    QVERIFY(!m_window->design().value().core);
}

void TstCorePickerDialog::suggest_data()
{
    QTest::addColumn<QString>("volts");
    QTest::addColumn<QString>("amperes");
    QTest::addColumn<QString>("message"); // empty: a plate is chosen
    QTest::addColumn<QString>("plate");
    QTest::addColumn<QString>("stack");
    // 12 V × 2 A needs 24.56: Ш22×31 (worked out in tst_corecatalogue).
    QTest::newRow("lightest plate") << "12"
                                    << "2"
                                    << ""
                                    << "Ш22 (EI66)"
                                    << "31,0";
    QTest::newRow("no winding yet")
        << ""
        << ""
        << "Сначала введите вторичные обмотки: требуемое Sc·So пока равно нулю."
        << "Свои размеры"
        << "10,0";
    // 1000 V × 5 A needs 5117.5, beyond Ш64×128.
    QTest::newRow("beyond the catalogue")
        << "1000"
        << "5"
        << "Ни одна пластина каталога не подходит: задайте свои размеры."
        << "Свои размеры"
        << "10,0";
}

void TstCorePickerDialog::suggest()
{
    QFETCH(QString, volts);
    QFETCH(QString, amperes);
    QFETCH(QString, message);
    QFETCH(QString, plate);
    QFETCH(QString, stack);
    if (!volts.isEmpty()) {
        enterRow(child<QListWidget>("lstU"), 0, {volts});
        // Above a kilowatt the entry warns first.
        const bool warns = volts.toDouble() * amperes.toDouble() > 1000;
        enterRow(child<QListWidget>("lstI"), 0,
                 warns ? QStringList{amperes, CloseMessage} : QStringList{amperes});
    }
    typeInto(child<QLineEdit>("txtSc"), "1");
    typeInto(child<QLineEdit>("txtSo"), "3");
    QString shownMessage;
    QString shownPlate;
    QString shownStack;
    bool messageSeen = false;
    QVERIFY(withPicker([&](QWidget* dialog) {
        if (!message.isEmpty()) {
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
        }
        // The message, if any, is answered inside the click.
        press(dialog, "cmdSuggest");
        shownPlate = part<QComboBox>(dialog, "cmbPlate")->currentText();
        shownStack = part<QDoubleSpinBox>(dialog, "spnB")->text();
        press(dialog, "cmdCancel");
    }));
    QCOMPARE(messageSeen, !message.isEmpty());
    QCOMPARE(shownMessage, message);
    QCOMPARE(shownPlate, plate);
    QCOMPARE(shownStack, stack);
}

void TstCorePickerDialog::tabOrder()
{
    QStringList visited;
    QVERIFY(withPicker([&](QWidget* dialog) {
        // The dialog is up before the window system has given it the keys.
        if (!QTest::qWaitFor([dialog] {
                return QApplication::focusWidget() &&
                       QApplication::focusWidget()->window() == dialog;
            })) {
            visited << QStringLiteral("(no key focus in the dialog)");
            press(dialog, "cmdCancel");
            return;
        }
        visited << QApplication::focusWidget()->objectName();
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            // A spin box's line edit has the focus on its behalf.
            visited << (focus->objectName().isEmpty() ? focus->parentWidget()->objectName()
                                                      : focus->objectName());
        }
        press(dialog, "cmdCancel");
    }));
    QCOMPARE(visited,
             (QStringList{"cmbCoreType", "cmbPlate", "spnA", "spnB", "spnC", "spnH", "cmdSuggest",
                          "cmdSuggestFit", "cmdSuggestDesign", "cmdDesignSupply", "cmdOk", "cmdCancel",
                          "cmbCoreType"}));
}

void TstCorePickerDialog::namedForScreenReaders()
{
    QStringList unnamed;
    QVERIFY(withPicker([&](QWidget* dialog) {
        for (const char* name :
             {"cmbPlate", "spnA", "spnB", "spnC", "spnH", "lblCoreSc", "lblCoreSo", "lblCoreScSo",
              "lblCoreNeed", "lblCoreVerdict", "cmdSuggest", "cmdOk", "cmdCancel"}) {
            QWidget* control = part<QWidget>(dialog, name);
            if (control->accessibleName().isEmpty() || control->toolTip().isEmpty())
                unnamed << QString::fromLatin1(name);
        }
        press(dialog, "cmdCancel");
    }));
    QCOMPARE(unnamed, QStringList());
}

void TstCorePickerDialog::eachTypeShowsItsSizes_data()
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

void TstCorePickerDialog::eachTypeShowsItsSizes()
{
    QFETCH(QString, type);
    QFETCH(QStringList, sizes);
    QFETCH(QStringList, captions);

    QStringList shown;
    QStringList captionsShown;
    QString typeTip;
    QVERIFY(withPicker([&](QWidget* dialog) {
        chooseIn(dialog, "cmbCoreType", type);
        shown = shownSizes(dialog);
        const bool ring = type == Ring;
        captionsShown << captionOf(dialog, ring ? "spnOuter" : "spnA")
                      << captionOf(dialog, ring ? "spnInner" : "spnB")
                      << captionOf(dialog, "lblCoreSc") << captionOf(dialog, "lblCoreSo");
        auto* types = part<QComboBox>(dialog, "cmbCoreType");
        typeTip = types->itemData(0, Qt::ToolTipRole).toString();
        press(dialog, "cmdCancel");
    }));
    QCOMPARE(shown, sizes);
    QCOMPARE(captionsShown, captions);
    // Tape-wound E cores are wound as the plates are, with their own sizes.
    QVERIFY2(typeTip.contains(QStringLiteral("ШЛ")), qPrintable(typeTip));
}

void TstCorePickerDialog::coreToTheFieldsAndTheSheet_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("sizes"); // typed into the shown sizes in order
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

void TstCorePickerDialog::coreToTheFieldsAndTheSheet()
{
    QFETCH(QString, type);
    QFETCH(QStringList, sizes);
    QFETCH(QString, sc);
    QFETCH(QString, so);
    QFETCH(QString, geometry);
    QFETCH(bool, hole);

    QVERIFY(withPicker([&](QWidget* dialog) {
        chooseIn(dialog, "cmbCoreType", type);
        if (type == EI)
            chooseIn(dialog, "cmbPlate", QStringLiteral("Свои размеры"));
        const QStringList names = shownSizes(dialog);
        for (int i = 0; i < sizes.size(); ++i)
            if (!sizes[i].isEmpty())
                typeSize(dialog, names[i].toLatin1().constData(), sizes[i]);
        press(dialog, "cmdOk");
    }));
    QCOMPARE(child<QLineEdit>("txtSc")->text(), sc);
    QCOMPARE(child<QLineEdit>("txtSo")->text(), so);
    QVERIFY(m_window->design().value().core);

    enterWindingIn(0, "12", "1,01");
    QVERIFY(tick());
    // The offscreen platform hands the keys back to no window once a dialog has gone.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get(),
                    Qt::Key_F3);
    QWidget* sheet = child<QWidget>("frmWinding");
    QVERIFY(sheet);
    QVERIFY(QTest::qWaitForWindowExposed(sheet));
    QCOMPARE(sheet->findChild<QLabel*>("lblGeometry")->text(), geometry);
    QCOMPARE(ShowTabOf(sheet->findChild<QWidget*>("spnHole")), hole);
    // A ring has no joints; the cores made of parts have.
    QCOMPARE(ShowTabOf(sheet->findChild<QWidget*>("spnJointGap")), !hole);
    QCOMPARE(sheet->findChild<QLabel*>("lblFits")->text(),
             QStringLiteral("Обмотки умещаются в окне"));
}

void TstCorePickerDialog::steelFollowsTheKindOfCore_data()
{
    QTest::addColumn<QString>("chosen"); // the steel chosen on the sheet first; empty: none
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QString>("steel");
    QTest::addColumn<double>("loss");

    // Tape-wound cores are wound from grain-oriented strip; plates keep the
    // usual non-oriented steel; a steel the user chose is the user's.
    QTest::newRow("plates keep M400-50A") << "" << QStringList{EI} << "M400-50A" << 4.0;
    QTest::newRow("a U core starts with M-6") << "" << QStringList{U} << "M-6" << 1.11;
    QTest::newRow("a toroid too") << "" << QStringList{Ring} << "M-6" << 1.11;
    QTest::newRow("from a U core to a toroid") << "" << QStringList{U, Ring} << "M-6" << 1.11;
    QTest::newRow("back to plates") << "" << QStringList{U, EI} << "M400-50A" << 4.0;
    QTest::newRow("a steel chosen stays")
        << "M530-50A" << QStringList{U, EI} << "M530-50A" << 5.3;
    // A Ш core of one's own sizes ticked tape-wound is a ШЛ core of strip.
    QTest::newRow("a ШЛ core starts with M-6") << "" << QStringList{TapeWound} << "M-6" << 1.11;
    QTest::newRow("from a ШЛ core to a U core, both of strip")
        << "" << QStringList{TapeWound, U} << "M-6" << 1.11;
    // Catalogue plates are stamped: a grain-oriented steel is not carried onto them.
    QTest::newRow("M-6 chosen, then catalogue plates")
        << "M-6" << QStringList{EI} << "M400-50A" << 4.0;
}

void TstCorePickerDialog::steelFollowsTheKindOfCore()
{
    QFETCH(QString, chosen);
    QFETCH(QStringList, types);
    QFETCH(QString, steel);
    QFETCH(double, loss);

    if (!chosen.isEmpty()) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get(),
                        Qt::Key_F3);
        QWidget* sheet = child<QWidget>("frmWinding");
        QVERIFY(sheet && QTest::qWaitForWindowExposed(sheet));
        chooseIn(sheet, "cmbSteel", chosen);
        sheet->close();
    }
    for (const QString& type : types)
        QVERIFY(withPicker([&](QWidget* dialog) {
            auto* tapeWound = part<QCheckBox>(dialog, "chkTapeWound");
            if (type != TapeWound) {
                chooseIn(dialog, "cmbCoreType", type);
            } else {
                chooseIn(dialog, "cmbCoreType", EI);
                QVERIFY(!tapeWound->isEnabled()); // on a catalogue plate
                chooseIn(dialog, "cmbPlate", QStringLiteral("Свои размеры"));
                QVERIFY(tapeWound->isEnabled());
                QTest::mouseClick(tapeWound, Qt::LeftButton, {},
                                  QPoint(4, tapeWound->height() / 2));
                QVERIFY(tapeWound->isChecked());
            }
            press(dialog, "cmdOk");
        }));
    const WindingSettings settings = m_window->design().value().winding;
    QCOMPARE(QString::fromStdString(settings.steel), steel);
    QCOMPARE(settings.steelLoss, loss);
    // The sheet opened now shows it.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get(),
                    Qt::Key_F3);
    QWidget* sheet = child<QWidget>("frmWinding");
    QVERIFY(sheet && QTest::qWaitForWindowExposed(sheet));
    QCOMPARE(sheet->findChild<QComboBox*>("cmbSteel")->currentText(), steel);
}

// A search over the catalogue's stamped plates names the plate steel it
// took for a design of grain-oriented strip, and the line goes with the core.
void TstCorePickerDialog::searchNamesThePlateSteel()
{
    enterWinding("12", "1");
    QVERIFY(tick());
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get(),
                    Qt::Key_F3);
    QWidget* sheet = child<QWidget>("frmWinding");
    QVERIFY(sheet && QTest::qWaitForWindowExposed(sheet));
    chooseIn(sheet, "cmbSteel", QStringLiteral("M-6"));
    sheet->close();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QString line;
    bool shown = false;
    bool goneWithTheCore = false;
    QVERIFY(withPicker([&](QWidget* dialog) {
        press(dialog, "cmdSuggestFit");
        auto* label = part<QLabel>(dialog, "lblSuggestedDesign");
        line = label->text();
        shown = label->isVisible();
        auto* stack = part<QDoubleSpinBox>(dialog, "spnB");
        stack->setValue(stack->value() + 1);
        goneWithTheCore = !label->isVisible();
        press(dialog, "cmdCancel");
    }));
    QVERIFY(shown);
    QCOMPARE(line, QStringLiteral("пластины из стали M400-50A: текстурованная лента M-6 в "
                                  "пластины не штампуется"));
    QVERIFY(goneWithTheCore);
}

void TstCorePickerDialog::toroidHoleBelowItsOuterDiameter()
{
    QString verdict;
    QString message;
    bool stillOpen = false;
    QVERIFY(withPicker([&](QWidget* dialog) {
        chooseIn(dialog, "cmbCoreType", Ring);
        typeSize(dialog, "spnOuter", "40");
        typeSize(dialog, "spnInner", "40");
        verdict = part<QLabel>(dialog, "lblCoreVerdict")->text();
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
    QVERIFY(!m_window->design().value().core);
}

void TstCorePickerDialog::typeKeptForTheNextOpening()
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
    QCOMPARE(type, Ring);
    QCOMPARE(sizes, (QStringList{"63,0", "32,0", "25,0"}));
}

void TstCorePickerDialog::suggestByTheWinding_data()
{
    QTest::addColumn<QStringList>("windings"); // volts and amperes, row after row
    QTest::addColumn<QString>("startType");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("plate");
    QTest::addColumn<QString>("stack");

    // 12 V × 1.01 A, 6.3 V × 2 A and 24 V × 0.5 A: by Sc·So Ш25×33 would do,
    // and on it they fit too (worked out in tst_loadbehaviour). A U core's
    // search keeps to U cores (searchesKeepTheKind).
    const QStringList three{"12", "1,01", "6,3", "2", "24", "0,5"};
    QTest::newRow("three secondaries") << three << EI << ""
                                       << "Ш25 (EI75)"
                                       << "33,0";
    QTest::newRow("nothing to wind")
        << QStringList{} << EI
        << "Сначала введите вторичные обмотки: требуемое Sc·So пока равно нулю."
        << ""
        << "";
    // 25 V × 2 A twice fit many cores, and run above 50 °C on each
    // (tst_loadbehaviour); 11 V × 4.2 A run hot on the lightest that fits,
    // Ш28×29, and keep within 50 °C on Ш28×30.
    QTest::newRow("every fitting core runs hot")
        << QStringList{"25", "2", "25", "2"} << EI
        << "Ни на одном сердечнике каталога обмотки не остаются в пределах 50 °C; прохладнее всех "
           "Ш36×36 — 54 °C. Подберите индукцию (кнопка ниже) или разрешите более высокую "
           "температуру"
        << ""
        << "";
    QTest::newRow("a heavier core that keeps cool")
        << QStringList{"11", "4,2"} << EI << ""
        << "Ш28 (EI84)"
        << "30,0";
    // 200 V × 20 A need 4094 cm⁴, beyond Ш64×128.
    QTest::newRow("beyond the catalogue")
        << QStringList{"200", "20"} << EI
        << "Ни на одном сердечнике каталога обмотки не умещаются: уменьшите токи или возьмите "
           "свои размеры"
        << ""
        << "";
}

void TstCorePickerDialog::suggestByTheWinding()
{
    QFETCH(QStringList, windings);
    QFETCH(QString, startType);
    QFETCH(QString, message);
    QFETCH(QString, plate);
    QFETCH(QString, stack);
    for (int row = 0; row + 1 < windings.size(); row += 2)
        enterWindingIn(row / 2, windings[row], windings[row + 1]);
    QVERIFY(tick());

    QString shownMessage;
    QString type;
    QString shownPlate;
    QString shownStack;
    bool messageSeen = false;
    QVERIFY(withPicker([&](QWidget* dialog) {
        chooseIn(dialog, "cmbCoreType", startType);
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
        type = part<QComboBox>(dialog, "cmbCoreType")->currentText();
        shownPlate = part<QComboBox>(dialog, "cmbPlate")->currentText();
        shownStack = part<QDoubleSpinBox>(dialog, "spnB")->text();
        press(dialog, "cmdCancel");
    }));
    QCOMPARE(messageSeen, !message.isEmpty());
    QCOMPARE(shownMessage, message);
    if (!message.isEmpty())
        return;
    QCOMPARE(type, EI);
    QCOMPARE(shownPlate, plate);
    QCOMPARE(shownStack, stack);
}

void TstCorePickerDialog::searchesKeepTheKind_data()
{
    QTest::addColumn<int>("kind"); // the cmbCoreType's index
    QTest::addColumn<QByteArray>("search");
    for (const char* search : {"cmdSuggest", "cmdSuggestFit", "cmdSuggestDesign"})
        for (int kind = 1; kind <= 2; ++kind)
            QTest::addRow("%s, kind %d", search, kind) << kind << QByteArray(search);
}

// With a U core or a toroid chosen, every search answers with a core of that
// kind whose Sc·So carries the load.
void TstCorePickerDialog::searchesKeepTheKind()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, search);
    enterWinding("12", "1,01");
    QString before;
    QString after;
    QString verdict;
    // Shared with the poll, which may outlive this row.
    const auto message = std::make_shared<bool>(false);
    QVERIFY(withPicker([&](QWidget* dialog) {
        auto* type = part<QComboBox>(dialog, "cmbCoreType");
        type->setCurrentIndex(kind);
        before = type->currentText();
        whenModalAppears(
            [message](QWidget* box) {
                // Only a message: a poll left from an earlier row may see the next picker.
                if (!qobject_cast<QMessageBox*>(box))
                    return;
                *message = true;
                box->close();
            },
            1000, dialog);
        press(dialog, search.constData());
        after = type->currentText();
        verdict = readout(dialog, "lblCoreVerdict");
        press(dialog, "cmdCancel");
    }));
    QVERIFY(!*message);
    QCOMPARE(after, before);
    QVERIFY2(!verdict.startsWith(QStringLiteral("слабоват")) || verdict.contains(QStringLiteral("насыщается")),
             qPrintable(verdict));
    if (search == "cmdSuggestDesign")
        QCOMPARE(verdict, QStringLiteral("подойдет"));
}

void TstCorePickerDialog::suggestCoreAndInduction_data()
{
    QTest::addColumn<QStringList>("windings"); // volts and amperes, row after row
    QTest::addColumn<QString>("temperature");  // the sheet's T; empty: its default
    QTest::addColumn<QString>("shown");        // the line under the core, or the message
    QTest::addColumn<QString>("sc");           // what Ok writes; empty: the dialog stays
    QTest::addColumn<QString>("so");
    QTest::addColumn<double>("induction");

    // 100 W too hot on every core at 1.5 T (tst_designsearch): Ш36×36 at
    // 1.30 T keeps them within 50 °C, at 242 V its idle current is 21 %.
    QTest::newRow("100 W at 1.30 T")
        << QStringList{"25", "2", "25", "2"} << ""
        << "Ш36×36 при 1,30 Тл: обмотки 49 °C, ток холостого хода 15 %, при 242 В — 21 %"
        << "12.96"
        << "9.72" << 1.3;
    QTest::newRow("beyond the catalogue")
        << QStringList{"200", "20"} << ""
        << "Ни при какой индукции от 1,70 до 1,00 Тл обмотки не умещаются ни на одном "
           "сердечнике каталога: уменьшите токи или возьмите свои размеры"
        << ""
        << "" << 1.5;
    QTest::newRow("no core keeps within 26 °C")
        << QStringList{"25", "2"} << "26"
        << "Даже при 1,00 Тл ни один сердечник каталога не подходит: на самом прохладном, "
           "Ш40×40, обмотки нагреваются до 41 °C — выше 26 °C. Разрешите более высокую "
           "температуру или возьмите свои размеры"
        << ""
        << "" << 1.5;
    // The core is judged by its knee, not by the load: 10 mW has one, whose
    // idle current is many times the primary's under load.
    QTest::newRow("a load below any core's idle current")
        << QStringList{"1", "0,01"} << ""
        << "Ш14×14 при 1,35 Тл: обмотки 31 °C, ток холостого хода 14004 %, при 242 В — 21619 %"
        << "1.96"
        << "1.47" << 1.35;
}

// The lightest core with the flux density that lets it: shown under the
// core, written with it by Ok; where none qualifies, why.
void TstCorePickerDialog::suggestCoreAndInduction()
{
    QFETCH(QStringList, windings);
    QFETCH(QString, temperature);
    QFETCH(QString, shown);
    QFETCH(QString, sc);
    QFETCH(QString, so);
    QFETCH(double, induction);
    for (int row = 0; row + 1 < windings.size(); row += 2)
        enterWindingIn(row / 2, windings[row], windings[row + 1]);
    QVERIFY(tick());
    if (!temperature.isEmpty()) {
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get(),
                        Qt::Key_F3);
        QWidget* sheet = child<QWidget>("frmWinding");
        QVERIFY(sheet && QTest::qWaitForWindowExposed(sheet));
        auto* spin = sheet->findChild<QDoubleSpinBox*>("spnTemperature");
        spin->setFocus();
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spin, temperature);
        sheet->close();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    const bool found = !sc.isEmpty();
    QString message;
    QString line;
    bool lineShown = false;
    QVERIFY(withPicker([&](QWidget* dialog) {
        if (!found)
            whenModalAppears(
                [&](QWidget* box) {
                    if (auto* told = qobject_cast<QMessageBox*>(box)) {
                        message = told->text();
                        QTest::mouseClick(told->buttons().value(0), Qt::LeftButton);
                    }
                },
                5000, dialog);
        press(dialog, "cmdSuggestDesign");
        auto* label = part<QLabel>(dialog, "lblSuggestedDesign");
        line = label->text();
        lineShown = label->isVisible();
        press(dialog, found ? "cmdOk" : "cmdCancel");
    }));
    QCOMPARE(found ? line : message, shown);
    QCOMPARE(lineShown, found);
    QCOMPARE(m_window->design().value().conditions.induction, induction);
    if (!found)
        return;
    QCOMPARE(child<QLineEdit>("txtSc")->text(), sc);
    QCOMPARE(child<QLineEdit>("txtSo")->text(), so);
    // The need follows the flux density: the core carries the load there.
    QVERIFY(tick());
    QCOMPARE(child<QGroupBox>("Frame2")->title(), Fits);
}

// A core changed by hand after the suggestion is the user's: Ok writes its
// Sc and So, and the flux density stays the design's.
void TstCorePickerDialog::suggestedInductionLeftWithItsCore()
{
    enterWindingIn(0, "25", "2");
    enterWindingIn(1, "25", "2");
    QVERIFY(tick());
    bool cleared = false;
    QVERIFY(withPicker([&](QWidget* dialog) {
        press(dialog, "cmdSuggestDesign");
        QVERIFY(!part<QLabel>(dialog, "lblSuggestedDesign")->text().isEmpty());
        typeSize(dialog, "spnB", "40");
        cleared = part<QLabel>(dialog, "lblSuggestedDesign")->isHidden();
        press(dialog, "cmdOk");
    }));
    QVERIFY(cleared);
    QCOMPARE(m_window->design().value().conditions.induction, 1.5);
    QCOMPARE(child<QLineEdit>("txtSc")->text(), QStringLiteral("14.4"));
}

void TstCorePickerDialog::startsOnAStandardCore_data()
{
    QTest::addColumn<QString>("volts");
    QTest::addColumn<QString>("amperes");
    QTest::addColumn<QString>("plate");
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
void TstCorePickerDialog::startsOnAStandardCore()
{
    QFETCH(QString, volts);
    QFETCH(QString, amperes);
    QFETCH(QString, plate);
    QFETCH(QString, stack);
    if (!volts.isEmpty())
        enterWindingIn(0, volts, amperes);

    QString type;
    QString shownPlate;
    QString shownStack;
    QVERIFY(withPicker([&](QWidget* dialog) {
        type = part<QComboBox>(dialog, "cmbCoreType")->currentText();
        shownPlate = part<QComboBox>(dialog, "cmbPlate")->currentText();
        shownStack = part<QDoubleSpinBox>(dialog, "spnB")->text();
        press(dialog, "cmdOk");
    }));
    QCOMPARE(type, EI);
    QCOMPARE(shownPlate, plate);
    QCOMPARE(shownStack, stack);
    QVERIFY(m_window->design().value().Sc.value_or(0) > 1);
}

void TstCorePickerDialog::loadTheCoreCarries_data()
{
    QTest::addColumn<QStringList>("conditions"); // typed into the conditions dialog first
    QTest::addColumn<QString>("shown");

    // Ш20×40 offers Sc·So = 24: it carries 24/(1.15·0.89) = 23.45 W, at
    // 60 Hz k = 5/6 and 6/5 of that, 28.14 W.
    QTest::newRow("at the defaults") << QStringList{} << "Нагрузка до 23,45 Вт";
    QTest::newRow("at 60 Hz") << QStringList{"60"} << "Нагрузка до 28,14 Вт";
}

// The picker says what load its core carries at the design's conditions.
void TstCorePickerDialog::loadTheCoreCarries()
{
    QFETCH(QStringList, conditions);
    QFETCH(QString, shown);

    if (!conditions.isEmpty()) {
        bool applied = false;
        whenModalAppears([&](QWidget* dialog) {
            auto* frequency = part<QAbstractSpinBox>(dialog, "spnFrequency");
            frequency->setFocus();
            QTest::keyClick(frequency, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(frequency, conditions.first());
            press(dialog, "cmdOk");
            applied = true;
        });
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get(),
                        Qt::Key_F4);
        QVERIFY(QTest::qWaitFor([&] { return applied && !QApplication::activeModalWidget(); }));
    }
    QString capacity;
    QVERIFY(withPicker([&](QWidget* dialog) {
        choosePlate(dialog, QStringLiteral("Ш20 (EI60)"));
        typeSize(dialog, "spnB", "40");
        capacity = readout(dialog, "lblCapacity");
        press(dialog, "cmdCancel");
    }));
    QCOMPARE(capacity, shown);
}

// Each kind of core is shown on a page of its own kind, whatever the order
// of the list of kinds.
void TstCorePickerDialog::everyKindHasItsPage()
{
    QSet<int> pages;
    for (const Core& kind : {Core(EICore{}), Core(UCore{}), Core(RingCore{})}) {
        QCOMPARE(PageOf(kind).kind.index(), kind.index());
        pages << PageIndex(kind);
    }
    QCOMPARE(pages.size(), int(CorePages().size()));
}

// A load near the end of the doubles needs an Sc·So that a lower flux density
// takes beyond them: the picker shows no figure for it rather than stop.
void TstCorePickerDialog::needNearTheEndOfTheDoubles()
{
    Design design;
    design.conditions.induction = 1.0; // k = 1.5: the need times k is beyond the doubles
    design.secondaries[0] = {1e6, 1.2e308};
    CorePickerDialog dialog(EICore{"Ш20", 20, 40, 10, 30}, 1.3835101744186047e+308, design, 1e305, nullptr);
    auto* need = dialog.findChild<QLabel*>("lblCoreNeed");
    QVERIFY(need);
    QVERIFY(!need->text().isEmpty());
    QVERIFY(!need->text().contains(u'n')); // neither inf nor nan
}

QTEST_MAIN(TstCorePickerDialog)
#include "tst_corepickerdialog.moc"
