// The rectifier dialog (F5 and the winding sheet's button), driven as a user
// does: the circuit and the values typed, Ok, Cancel and Esc; the rows it
// writes, the rectifier it leaves on them, and the sheet's table of
// rectifiers.

#include "buildwindingsheet.h"
#include "mainwindow.h"
#include "designverdicts.h"
#include "designresults.h"
#include "language.h"
#include "methodsizing.h"
#include "sheetrectifier.h"
#include "rectifiertexts.h"
#include "sheettexts.h"
#include "mainwindowfixture.h"
#include "windowdriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// Steps through a list with the keyboard to the item shown.
void chooseIn(QWidget* dialog, const char* name, const QString& shown)
{
    auto* box = dialogPart<QComboBox>(dialog, name);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < box->count() && box->currentText() != shown; ++i)
        QTest::keyClick(box, Qt::Key_Down);
}

void click(QWidget* dialog, const char* button)
{
    QTest::mouseClick(dialogPart<QPushButton>(dialog, button), Qt::LeftButton);
}

const QString Bridge = QStringLiteral("Мост");
const QString CentreTap = QStringLiteral("Со средней точкой (две полуобмотки)");
const QString HalfWave = QStringLiteral("Однополупериодная");
const QString Split = QStringLiteral("Двуполярный ±U (мост, средняя точка — общий провод)");
const QString NoRectifier = QStringLiteral("Без выпрямителя");
const QString Mean = QStringLiteral("Среднее напряжение");
const QString Valley = QStringLiteral("Минимум при пониженной сети (для стабилизатора)");

const QRegularExpression Cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

QString twoDecimals(double value)
{
    return QLocale().toString(value, 'f', 2);
}

} // namespace

class TstRectifierDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensFromTheMenuAndTheSheet();
    void emptyingCapacitorShownInRed_data();
    void emptyingCapacitorShownInRed();
    void okWritesTheRow_data();
    void okWritesTheRow();
    void centreTapTakesTwoRows();
    void refused_data();
    void refused();
    void cancelAndEscChangeNothing();
    void beyondReach();
    void noCoreOpensThePicker();
    void noCoreTakesTheEstimate();
    void supplyInOneStep();
    void keptWhenEditedByHand();
    void compensatedSheetKeepsTheTarget();
    void detached();
    void everyTextFits();
    void inEnglish();

private:
    // Sc and So emptied as a user does: the design has no core.
    void clearCore();
    template <typename T> T* child(const char* name) const
    {
        return m_window->findChild<T*>(QString::fromLatin1(name));
    }
    // Presses F5 and runs `use` on the dialog while it is up; true when it
    // came up and has gone again.
    bool withDialog(const std::function<void(QWidget*)>& use);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Core Ш32×40, 220 V.
    void setCore();
    QStringList row(int r) const;
    QWidget* openSheet();

    std::unique_ptr<MainWindow> m_window;
};

void TstRectifierDialog::init()
{
    QVERIFY(startMainWindow(m_window));
    setCore();
}

void TstRectifierDialog::cleanup()
{
    endMainWindow(m_window);
}

void TstRectifierDialog::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    pressOn(m_window.get(), key, modifiers);
}

bool TstRectifierDialog::withDialog(const std::function<void(QWidget*)>& use)
{
    return withModalOf(m_window.get(), Qt::Key_F5, QStringLiteral("frmRectifier"), use);
}

void TstRectifierDialog::setCore()
{
    typeInto(child<QLineEdit>("txtSc"), "12.8");
    typeInto(child<QLineEdit>("txtSo"), "7.68");
}

QStringList TstRectifierDialog::row(int r) const
{
    return {child<QListWidget>("lstU")->item(r)->text(), child<QListWidget>("lstI")->item(r)->text()};
}

QWidget* TstRectifierDialog::openSheet()
{
    press(Qt::Key_F3);
    auto* sheet = child<QWidget>("frmWinding");
    if (sheet && !QTest::qWaitForWindowExposed(sheet))
        qWarning("the sheet did not show");
    return sheet;
}

void TstRectifierDialog::opensFromTheMenuAndTheSheet()
{
    QString title;
    QStringList circuits;
    QStringList windings;
    QStringList values;
    QVERIFY(withDialog([&](QWidget* dialog) {
        title = dialog->windowTitle();
        auto* circuit = dialogPart<QComboBox>(dialog, "cmbCircuit");
        for (int i = 0; i < circuit->count(); ++i)
            circuits << circuit->itemText(i);
        auto* winding = dialogPart<QComboBox>(dialog, "cmbWinding");
        windings << winding->itemText(0) << winding->itemText(9);
        for (const char* name : {"spnCapacitance", "spnDiodeDrop"})
            values << dialogPart<QAbstractSpinBox>(dialog, name)->text();
        QTest::keyClick(dialog, Qt::Key_Escape);
    }));
    QCOMPARE(title, QStringLiteral("Выпрямитель"));
    QCOMPARE(circuits, (QStringList{Bridge, CentreTap, HalfWave, Split, NoRectifier}));
    QCOMPARE(windings, (QStringList{"Вторичная 1", "Вторичная 10"}));
    QCOMPARE(values, (QStringList{"4700", "0,80"}));
    QCOMPARE(child<QAction>("mnuRectifier")->text(), QStringLiteral("&Выпрямитель…"));

    // The sheet's button asks the main window for the same dialog.
    QWidget* sheet = openSheet();
    QVERIFY(sheet);
    auto* button = sheet->findChild<QPushButton*>("cmdRectifier");
    QVERIFY(button && button->isVisible());
    bool opened = false;
    whenModalAppears([&](QWidget* dialog) {
        opened = dialog->objectName() == "frmRectifier";
        dialog->close();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return opened && !QApplication::activeModalWidget(); }));
    // While no winding feeds a rectifier the sheet has no table of them.
    QVERIFY(!sheet->findChild<QTableView*>("tblRectifiers")->isVisible());
}

void TstRectifierDialog::emptyingCapacitorShownInRed_data()
{
    QTest::addColumn<QString>("capacitance");
    QTest::addColumn<bool>("empties");

    QTest::newRow("4700 µF holds its charge") << "4700" << false;
    QTest::newRow("220 µF empties between peaks at low mains") << "220" << true;
}

// The line of the capacitor at low mains is a warning in red where it
// empties there, as the sheet's table shows it, and a figure in blue else.
void TstRectifierDialog::emptyingCapacitorShownInRed()
{
    QFETCH(QString, capacitance);
    QFETCH(bool, empties);
    QString low;
    QColor colour;
    QVERIFY(withDialog([&](QWidget* dialog) {
        chooseIn(dialog, "cmbCircuit", Bridge);
        typeField(dialog, "spnDcVoltage", QStringLiteral("12"));
        typeField(dialog, "spnDcCurrent", QStringLiteral("2"));
        typeField(dialog, "spnCapacitance", capacitance);
        QTest::qWait(20);
        auto* label = dialogPart<QLabel>(dialog, "lblLowMains");
        QTRY_VERIFY(!label->text().isEmpty());
        low = label->text();
        colour = label->palette().color(QPalette::WindowText);
        QTest::keyClick(dialog, Qt::Key_Escape);
    }));
    QCOMPARE(low.endsWith(QStringLiteral("не ниже 0,00 В")), empties);
    QCOMPARE(colour, empties ? QColor(255, 0, 0) : QColor(0, 0, 255));
}

void TstRectifierDialog::okWritesTheRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("circuit");
    QTest::addColumn<QStringList>("typed"); // Udc, Idc, C, Vf
    QTest::addColumn<int>("circuitValue");
    QTest::addColumn<QString>("target");

    QTest::newRow("13.8 V at 3 A from a bridge")
        << 0 << Bridge << QStringList{"13,8", "3", "4700", "0,8"} << int(RectifierCircuit::Bridge)
        << Mean;
    QTest::newRow("half wave on row 4")
        << 3 << HalfWave << QStringList{"12", "0,3", "2200", "0,8"}
        << int(RectifierCircuit::HalfWave) << Mean;
    QTest::newRow("Schottky diodes") << 1 << Bridge << QStringList{"5", "2", "10000", "0,4"}
                                     << int(RectifierCircuit::Bridge) << Mean;
    // 13.8 V out of a regulator that drops 3 V: 16.8 V at the ripple's foot
    // with the mains 10 % low.
    QTest::newRow("a regulator's input at low mains")
        << 0 << Bridge << QStringList{"16,8", "3", "4700", "0,8"} << int(RectifierCircuit::Bridge)
        << Valley;
}

// Ok writes the voltage and current that the rectifier needs, as the entry
// writes a row: the power figures follow, and the rectifier stays with it.
void TstRectifierDialog::okWritesTheRow()
{
    QFETCH(int, row);
    QFETCH(QString, circuit);
    QFETCH(QStringList, typed);
    QFETCH(int, circuitValue);
    QFETCH(QString, target);

    const bool valley = target == Valley;
    // A regulator's output is given where a valley feeds one.
    const Rectifier wanted{RectifierCircuit(circuitValue),
                           QString(typed[0]).replace(',', '.').toDouble(),
                           QString(typed[1]).replace(',', '.').toDouble(),
                           typed[2].toDouble(),
                           QString(typed[3]).replace(',', '.').toDouble(),
                           valley ? RectifierTarget::Valley : RectifierTarget::Mean,
                           valley ? 13.8 : 0};
    const Design before = m_window->design().value();

    QString live;
    QString lowMains;
    QString highMains;
    bool hinted = false;
    QVERIFY(withDialog([&](QWidget* dialog) {
        chooseIn(dialog, "cmbWinding", QStringLiteral("Вторичная %1").arg(row + 1));
        chooseIn(dialog, "cmbCircuit", circuit);
        typeField(dialog, "spnDcVoltage", typed[0]);
        chooseIn(dialog, "cmbTarget", target);
        typeField(dialog, "spnDcCurrent", typed[1]);
        typeField(dialog, "spnCapacitance", typed[2]);
        typeField(dialog, "spnDiodeDrop", typed[3]);
        QTest::qWait(20); // the live labels follow once the typing has settled
        auto* regulator = dialogPart<QDoubleSpinBox>(dialog, "spnRegulatorOutput");
        QCOMPARE(regulator->isEnabled(), valley);
        if (valley)
            typeField(dialog, "spnRegulatorOutput", QStringLiteral("13,8"));
        live = dialogPart<QLabel>(dialog, "lblWinding")->text();
        lowMains = dialogPart<QLabel>(dialog, "lblLowMains")->text();
        highMains = dialogPart<QLabel>(dialog, "lblHighMains")->text();
        hinted = dialogPart<QLabel>(dialog, "lblTargetHint")->isVisible();
        click(dialog, "cmdOk");
    }));
    // What a regulator needs is told while it is held for.
    QCOMPARE(hinted, wanted.target == RectifierTarget::Valley);
    const Design design = m_window->design().value();
    QCOMPARE(design.rectifiers[row], std::optional<Rectifier>(wanted));
    const double U = design.secondaries[row].U;
    const double I = design.secondaries[row].I;
    QCOMPARE(live, QStringLiteral("Обмотке: %1 В, %2 А").arg(twoDecimals(U), twoDecimals(I)));
    QCOMPARE(this->row(row), (QStringList{QLocale().toString(U), QLocale().toString(I)}));
    // Pr = 1.15·U·I, shown at once.
    QCOMPARE(child<QLabel>("lblP")->text(), twoDecimals(1.15 * U * I));
    // What the rows hold gives the DC voltage on the sheet's own resistances,
    // and a hundredth of a volt less does not; the wire is sized for the rms
    // current drawn, rounded up to a hundredth, and so for more than the DC
    // current.
    const auto simulated = [&](double volts) {
        Design trial = before;
        trial.rectifiers[row] = wanted;
        trial.secondaries[row] = {volts, I};
        const WindingSheet sheet = BuildWindingSheet(trial, MethodPrimaryCurrent(trial));
        return SimulateRectifier(RectifierInputOf(sheet, trial, row).value());
    };
    const RectifierResult at = simulated(U);
    const double held = HeldVoltage(at, wanted.target);
    QVERIFY2(held >= wanted.udc, qPrintable(QString::number(held)));
    QVERIFY2(HeldVoltage(simulated(U - 0.01), wanted.target) < wanted.udc,
             "a hundredth of a volt less reaches it too");
    // The mains' ends as the dialog told them.
    QCOMPARE(lowMains,
             QStringLiteral("При сети −10 %: не ниже %1 В").arg(twoDecimals(at.lowMainsMinimum)));
    QVERIFY(at.rating);
    QCOMPARE(highMains,
             QStringLiteral("При сети +10 % без нагрузки: %1 В — конденсатор на %2 В, ток через "
                            "него %3 А")
                 .arg(twoDecimals(at.highMains), QLocale().toString(*at.rating),
                      twoDecimals(at.rippleCurrent)));
    QVERIFY2(I >= at.rms && I - 0.01 < at.rms, qPrintable(QString::number(at.rms)));
    QVERIFY(I > wanted.idc);
}

// A centre tap takes the row and the next one, both with the same voltage
// and current; the sheet shows it as one rectifier of two rows.
void TstRectifierDialog::centreTapTakesTwoRows()
{
    QVERIFY(withDialog([&](QWidget* dialog) {
        chooseIn(dialog, "cmbCircuit", CentreTap);
        typeField(dialog, "spnDcVoltage", "25");
        typeField(dialog, "spnDcCurrent", "2");
        click(dialog, "cmdOk");
    }));
    QCOMPARE(row(1), row(0));
    QVERIFY(row(0).first() != QStringLiteral("0"));
    const Design design = m_window->design().value();
    QVERIFY(design.rectifiers[0]);
    QCOMPARE(design.rectifiers[0]->circuit, RectifierCircuit::CentreTap);
    QVERIFY(!design.rectifiers[1]);

    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "Timer_Timer"));
    QWidget* sheet = openSheet();
    auto* table = sheet->findChild<QTableView*>("tblRectifiers");
    QVERIFY(table->isVisible());
    QCOMPARE(table->model()->rowCount(), 1);
    QCOMPARE(table->model()->index(0, 0).data().toString(), QStringLiteral("Вторичные 1 и 2"));
    QCOMPARE(table->model()->index(0, 1).data().toString(), CentreTap);
    // Uн at least the 25 V asked for.
    QVERIFY(QLocale().toDouble(table->model()->index(0, 4).data().toString()) >= 25);
}

void TstRectifierDialog::refused_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("message");

    QTest::newRow("the last row cannot start a centre tap")
        << 9
        << "Последняя строка не может начинать обмотку со средней точкой: ее вторая половина — "
           "следующая строка";
    QTest::newRow("the next row is taken")
        << 2 << "Строка 4 занята: второй половине обмотки со средней точкой нужна свободная строка";
}

// A centre tap that cannot have its second half: a message, nothing changes.
void TstRectifierDialog::refused()
{
    QFETCH(int, row);
    QFETCH(QString, message);

    QCOMPARE(enterRow(child<QListWidget>("lstU"), 3, {"6,3"})->size(), 1);
    const Design before = m_window->design().value();
    QStringList messages;
    QVERIFY(withDialog([&](QWidget* dialog) {
        chooseIn(dialog, "cmbWinding", QStringLiteral("Вторичная %1").arg(row + 1));
        chooseIn(dialog, "cmbCircuit", CentreTap);
        // The message comes up inside the click, over the dialog.
        messages = clickAndReadMessages(dialog, dialogPart<QPushButton>(dialog, "cmdOk"),
                                        dialogPart<QPushButton>(dialog, "cmdCancel"), 3000);
    }));
    QCOMPARE(messages, QStringList{message});
    QCOMPARE(m_window->design().value(), before);
}

// 1 µF cannot hold 100 A between the peaks at any voltage the entry takes
// (up to 10⁶ V): the dialog says so, stays open, and Ok writes nothing.
void TstRectifierDialog::beyondReach()
{
    const Design before = m_window->design().value();
    QString live;
    QStringList messages;
    QVERIFY(withDialog([&](QWidget* dialog) {
        typeField(dialog, "spnDcVoltage", "1000");
        typeField(dialog, "spnDcCurrent", "100");
        typeField(dialog, "spnCapacitance", "1");
        QTest::qWait(20);
        live = dialogPart<QLabel>(dialog, "lblWinding")->text();
        messages = clickAndReadMessages(dialog, dialogPart<QPushButton>(dialog, "cmdOk"),
                                        dialogPart<QPushButton>(dialog, "cmdCancel"));
    }));
    // Named with the most this core gives.
    const RectifierFill fill =
        FillForRectifier(before, 0, Rectifier{RectifierCircuit::Bridge, 1000, 100, 1, 0.8});
    QCOMPARE(fill.outcome, FillOutcome::Unreachable);
    const QString most = QLocale().toString(fill.most, 'f', 1);
    QCOMPARE(live, QStringLiteral("Такого напряжения на конденсаторе не получить: не более %1 В на "
                                  "этом сердечнике")
                       .arg(most));
    QCOMPARE(messages, QStringList{QStringLiteral(
                           "Ни при каком напряжении обмотки до 1000000 В выпрямитель не дает 1000,00 "
                           "В, на этом сердечнике не более %1 В: обмотка не изменена.")
                                       .arg(most)});
    QCOMPARE(m_window->design().value(), before);
}

void TstRectifierDialog::clearCore()
{
    for (const char* field : {"txtSc", "txtSo"}) {
        typeInto(child<QLineEdit>(field), "");
        QTest::keyClick(child<QLineEdit>(field), Qt::Key_Delete);
    }
}

// With no core to wind on the dialog says what to do first, and its button
// opens the core picker over it; with the core chosen there the fill goes on.
void TstRectifierDialog::noCoreOpensThePicker()
{
    clearCore();
    QVERIFY(!m_window->design().value().Sc);
    bool buttonAtOnce = false;
    QString before;
    QString picker;
    QString after;
    bool buttonAfter = true;
    QVERIFY(withDialog([&](QWidget* dialog) {
        auto* core = dialogPart<QPushButton>(dialog, "cmdCore");
        // Offered before any field is touched.
        buttonAtOnce = core->isVisible();
        typeField(dialog, "spnDcVoltage", "13,8");
        QTest::qWait(20);
        before = dialogPart<QLabel>(dialog, "lblWinding")->text();
        // The picker comes up over the dialog; its Ok takes the core it shows.
        whenModalAppears(
            [&](QWidget* shown) {
                picker = shown->objectName();
                click(shown, "cmdOk");
            },
            5000, dialog);
        click(dialog, "cmdCore");
        QTest::qWait(20);
        after = dialogPart<QLabel>(dialog, "lblWinding")->text();
        buttonAfter = core->isVisible();
        click(dialog, "cmdOk");
    }));
    QVERIFY(buttonAtOnce);
    // 13.8 V on 4700 µF at 1 A through a bridge: ΔU = 1/(2·50·0.0047) = 2.128 V,
    // the peak 13.8 + 1.6 + 1.064 = 16.464 V, 16.464/√2·1.1 = 12.806 → 12.81 V.
    QCOMPARE(before, QStringLiteral("Сердечник еще не выбран — оценка: обмотке 12,81 В, 1,80 А; "
                                    "на сердечнике строка будет заполнена точно"));
    QCOMPARE(picker, QStringLiteral("frmCore"));
    QVERIFY2(after.startsWith(QStringLiteral("Обмотке: ")), qPrintable(after));
    QVERIFY(!buttonAfter);
    const Design design = m_window->design().value();
    QVERIFY(design.core && design.Sc && design.So);
    QVERIFY(design.rectifiers[0]);
    QVERIFY(design.secondaries[0].U > 0);
}

// With no core, Ok takes the estimate: the row is filled for the picker and
// the sheet to go on from.
void TstRectifierDialog::noCoreTakesTheEstimate()
{
    clearCore();
    QVERIFY(withDialog([&](QWidget* dialog) {
        typeField(dialog, "spnDcVoltage", "13,8");
        typeField(dialog, "spnDcCurrent", "3");
        click(dialog, "cmdOk");
    }));
    QVERIFY(!QApplication::activeModalWidget());
    const Design design = m_window->design().value();
    QVERIFY(!design.Sc);
    QVERIFY(design.rectifiers[0]);
    // ΔU = 3/(2·50·0.0047) = 6.383 V: (13.8 + 1.6 + 3.191)/√2·1.1 = 14.461 → 14.47 V;
    // I = 1.8·3 = 5.4 A.
    QCOMPARE(design.secondaries[0].U, 14.47);
    QCOMPARE(design.secondaries[0].I, 5.4);
}

// From an empty design: the rectifier asked for, then the whole supply in
// one step; the core it finds holds every verdict, and one Undo takes the
// step back.
void TstRectifierDialog::supplyInOneStep()
{
    clearCore();
    QVERIFY(withDialog([&](QWidget* dialog) {
        typeField(dialog, "spnDcVoltage", "13,8");
        typeField(dialog, "spnDcCurrent", "3");
        click(dialog, "cmdDesignSupply");
    }));
    QVERIFY(waitNoModal());
    const Design design = m_window->design().value();
    QVERIFY(design.core && design.Sc && design.So);
    QVERIFY(design.rectifiers[0]);
    const DesignResults results = ComputeDesign(design);
    QVERIFY(results.sheet.fits);
    QVERIFY(results.sheet.withinTemperature);
    QCOMPARE(IdleVerdictOf(results.sheet), IdleVerdict::Sound);
    QVERIFY(results.rectifiers.at(0).result->udc >= 13.8);
    QVERIFY(!FaultsOf(results.rectifiers.at(0)).any());
    // The sheet shows the result.
    auto* sheet = m_window->findChild<QWidget*>("frmWinding");
    QVERIFY(sheet && sheet->isVisible());
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QVERIFY(QMetaObject::invokeMethod(m_window->findChild<QAction*>("mnuUndo"), "trigger"));
    const Design undone = m_window->design().value();
    QVERIFY(!undone.Sc);
    QVERIFY(undone.rectifiers[0]);
    QCOMPARE(undone.secondaries[0].U, 14.47);
}

void TstRectifierDialog::cancelAndEscChangeNothing()
{
    const Design before = m_window->design().value();
    for (const bool escape : {false, true}) {
        QVERIFY(withDialog([&](QWidget* dialog) {
            typeField(dialog, "spnDcVoltage", "30");
            if (escape)
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                click(dialog, "cmdCancel");
        }));
        QCOMPARE(m_window->design().value(), before);
    }
}

// A current typed by hand keeps the rectifier; the sheet then tells that
// the winding carries more than its wire is sized for.
void TstRectifierDialog::keptWhenEditedByHand()
{
    QVERIFY(withDialog([&](QWidget* dialog) {
        typeField(dialog, "spnDcVoltage", "13,8");
        typeField(dialog, "spnDcCurrent", "3");
        click(dialog, "cmdOk");
    }));
    QCOMPARE(enterRow(child<QListWidget>("lstI"), 0, {"3"})->size(), 1);
    QCOMPARE(row(0).last(), QStringLiteral("3"));
    QVERIFY(m_window->design().value().rectifiers[0]);
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "Timer_Timer"));
    QWidget* sheet = openSheet();
    auto* table = sheet->findChild<QTableView*>("tblRectifiers");
    const QModelIndex current =
        table->model()->index(0, int(RectifierColumn::WindingCurrent));
    QCOMPARE(current.data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    QCOMPARE(current.data(Qt::ToolTipRole).toString(),
             QStringLiteral("провод рассчитан на меньший ток"));
    QVERIFY(QLocale().toDouble(current.data().toString()) > 3);
}

// Ticking the sheet's compensation leaves a row that feeds a rectifier at
// its DC voltage, and the sheet says that it winds the row for it.
void TstRectifierDialog::compensatedSheetKeepsTheTarget()
{
    QVERIFY(withDialog([&](QWidget* dialog) {
        typeField(dialog, "spnDcVoltage", "13,8");
        typeField(dialog, "spnDcCurrent", "3");
        click(dialog, "cmdOk");
    }));
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "Timer_Timer"));
    QWidget* sheet = openSheet();
    auto* table = sheet->findChild<QTableView*>("tblRectifiers");
    auto* line = sheet->findChild<QLabel*>("lblRectifierTurns");
    QVERIFY(!line->isVisible());
    const auto udc = [table] { return QLocale().toDouble(table->model()->index(0, 4).data().toString()); };
    QVERIFY(udc() >= 13.8);
    auto* box = sheet->findChild<QCheckBox*>("chkCompensate");
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
    QVERIFY(box->isChecked());
    QVERIFY2(udc() >= 13.8, qPrintable(table->model()->index(0, 4).data().toString()));
    QVERIFY(line->isVisible());
    QCOMPARE(line->text(), QStringLiteral("Для своих выпрямителей намотаны: Вторичная 1 — наименьшим "
                                          "числом витков, при котором выпрямитель дает заданное "
                                          "напряжение"));
}

// "Без выпрямителя", or a voltage of 0 typed into the row, takes the
// rectifier off; the row's figures stay until then.
void TstRectifierDialog::detached()
{
    QVERIFY(withDialog([&](QWidget* dialog) {
        typeField(dialog, "spnDcVoltage", "13,8");
        click(dialog, "cmdOk");
    }));
    const QStringList written = row(0);
    QVERIFY(withDialog([&](QWidget* dialog) {
        chooseIn(dialog, "cmbCircuit", NoRectifier);
        click(dialog, "cmdOk");
    }));
    QVERIFY(!m_window->design().value().rectifiers[0]);
    QCOMPARE(row(0), written);

    QVERIFY(withDialog([&](QWidget* dialog) {
        chooseIn(dialog, "cmbCircuit", Bridge);
        click(dialog, "cmdOk");
    }));
    QVERIFY(m_window->design().value().rectifiers[0]);
    QCOMPARE(enterRow(child<QListWidget>("lstU"), 0, {"0"})->size(), 1);
    QVERIFY(!m_window->design().value().rectifiers[0]);
}

void TstRectifierDialog::everyTextFits()
{
    QStringList cut;
    QVERIFY(withDialog([&](QWidget* dialog) {
        typeField(dialog, "spnDcVoltage", "13,8");
        QTest::qWait(20);
        if (!dialog->screen()->availableGeometry().contains(dialog->frameGeometry()))
            cut << QStringLiteral("the dialog");
        for (QLabel* label : dialog->findChildren<QLabel*>())
            if (!label->wordWrap() && label->width() < label->sizeHint().width())
                cut << label->text();
            else if (label->wordWrap() && label->heightForWidth(label->width()) > label->height())
                cut << label->text();
        for (QWidget* field : dialog->findChildren<QWidget*>())
            if (!field->isHidden() && field->width() < field->minimumSizeHint().width())
                cut << field->objectName();
        QTest::keyClick(dialog, Qt::Key_Escape);
    }));
    QCOMPARE(cut, QStringList());
}

void TstRectifierDialog::inEnglish()
{
    QVERIFY(UseLanguage(Language::English));
    QStringList russian;
    QString title;
    QVERIFY(withDialog([&](QWidget* dialog) {
        typeField(dialog, "spnDcVoltage", "13.8");
        QTest::qWait(20);
        title = dialog->windowTitle();
        QList<QWidget*> widgets = dialog->findChildren<QWidget*>();
        widgets << dialog;
        for (QWidget* widget : widgets) {
            QStringList texts{widget->toolTip(), widget->accessibleName()};
            if (auto* label = qobject_cast<QLabel*>(widget))
                texts << label->text();
            if (auto* button = qobject_cast<QPushButton*>(widget))
                texts << button->text();
            if (auto* combo = qobject_cast<QComboBox*>(widget))
                for (int i = 0; i < combo->count(); ++i)
                    texts << combo->itemText(i);
            for (const QString& text : texts)
                if (text.contains(Cyrillic))
                    russian << text;
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
    }));
    QCOMPARE(title, QStringLiteral("Rectifier"));
    QCOMPARE(russian, QStringList());
    QCOMPARE(child<QAction>("mnuRectifier")->text(), QStringLiteral("&Rectifier…"));
    QCOMPARE(child<QAction>("mnuRectifier")->shortcut(), QKeySequence(Qt::Key_F5));
}

QTEST_MAIN(TstRectifierDialog)
#include "tst_rectifierdialog.moc"
