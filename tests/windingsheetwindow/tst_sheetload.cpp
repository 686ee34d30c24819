// The winding sheet's figures at full load, driven as a user does it: the
// three-winding design opened, F3, then the steel, the air around and the
// turns for the voltage under load changed in the sheet; the table and the
// lines under it follow at once, without waiting for a tick.

#include "mainwindow.h"
#include "windowdriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QTableView>
#include <QTest>
#include <memory>

namespace {

// tests/data/threewindings.vitkoved: 12 V × 1.01 A, 6.3 V × 2 A and 24 V ×
// 0.5 A on Ш20×40 at 220 V. Worked by the rules of the load:
//   I1 = 42.228/220 = 0.19194545 A; primary 880 turns, R1 = 31.0724722 Ω,
//   E = 220 − I1·R1 = 214.0358 V
//   12 V: 53 turns, R = 0.33861794 Ω: U0 = 13.25, UL = 12.5487872 V, N* = ⌈50.68⌉ = 51
//   6.3 V: 28 turns: U0 = 7, UL = 6.6104009 V, N* = 27; 24 V: 105 turns: U0 = 26.25,
//   UL = 24.7224524 V, N* = ⌈101.93⌉ = 102, the largest regulation, 6.1788 %
//   steel 0.95·2400·40/1000 = 91.2 cm³, 0.69768 kg, 4 W/kg at 1.5 T; the
//   primary drives B = 220·10⁴/(4.44·50·880·8·0.95) = 1.4817449 T: 2.7232068 W
//   P_cu = 2.2978398 W, η = 36.72/(36.72 + 5.0210466) = 87.97 %
//   A = 0.020849692 m², ΔT = 5.0210466/0.20849692 = 24.08 K, Tw = 49.08 °C
constexpr int Secondary1 = 1; // rows of the sheet's table: the primary first
constexpr int OffLoad = 15;   // its columns after P
constexpr int OnLoad = 16;
constexpr int LoadTurns = 17;
constexpr int Turns = 3;

} // namespace

class TstSheetLoad : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shownUnderTheTable();
    void steelChangesTheIronAtOnce();
    void airAroundAboveTheDesign();
    void compensationWindsTheTurnsForTheLoad();
    void nothingCut();
    void idleCurrentFollowsTheJoints();

private:
    template <typename T> T* sheetPart(const char* name) const
    {
        return m_window->findChild<QWidget*>("frmWinding")
            ->findChild<T*>(QString::fromLatin1(name));
    }
    QString line(const char* name) const { return sheetPart<QLabel>(name)->text(); }
    QColor colourOf(const char* name) const
    {
        return sheetPart<QLabel>(name)->palette().color(QPalette::WindowText);
    }
    QStringList cells(int row, std::initializer_list<int> columns) const
    {
        auto* model = sheetPart<QTableView>("tblWindings")->model();
        QStringList texts;
        for (int column : columns)
            texts << model->index(row, column).data().toString();
        return texts;
    }
    void typeSetting(const char* name, const QString& text);

    std::unique_ptr<MainWindow> m_window;
};

void TstSheetLoad::init()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    m_window = std::make_unique<MainWindow>();
    stopTimers(m_window.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QVERIFY(m_window->openFile(QStringLiteral(VITKOVED_TEST_DATA "/threewindings.vitkoved")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    QWidget* sheet = m_window->findChild<QWidget*>("frmWinding");
    QVERIFY(sheet);
    QVERIFY(QTest::qWaitForWindowExposed(sheet));
    sheet->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(sheet));
}

void TstSheetLoad::cleanup()
{
    m_window.reset();
    QLocale::setDefault(QLocale::c());
}

void TstSheetLoad::typeSetting(const char* name, const QString& text)
{
    auto* spin = sheetPart<QDoubleSpinBox>(name);
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, text);
}

void TstSheetLoad::shownUnderTheTable()
{
    QCOMPARE(cells(Secondary1, {OffLoad, OnLoad, LoadTurns}),
             (QStringList{"13,25", "12,55", "51"}));
    QCOMPARE(cells(2, {OffLoad, OnLoad, LoadTurns}), (QStringList{"7,00", "6,61", "27"}));
    QCOMPARE(cells(3, {OffLoad, OnLoad, LoadTurns}), (QStringList{"26,25", "24,72", "102"}));
    // What the primary is given it does not work out.
    QCOMPARE(cells(0, {OffLoad, OnLoad, LoadTurns}), (QStringList{"", "", ""}));
    QCOMPARE(line("lblIron"), QStringLiteral("Сталь 0,70 кг, потери в стали 2,72 Вт"));
    // The idle current takes the primary from 191.95 to 216.50 mA, its copper
    // loss by 0.3116 W: P_cu = 2.6094596 W, η = 36.72/42.052666 = 87.32 %,
    // ΔT = 5.3326665/0.20849692 = 25.58 K, just above the design's 50 °C.
    QCOMPARE(line("lblEfficiency"), QStringLiteral("КПД 87,3 %"));
    QCOMPARE(line("lblHeat"), QStringLiteral("Перегрев около 26 °C: обмотки до 51 °C при 25 °C "
                                             "вокруг — выше расчетных 50 °C"));
    QCOMPARE(colourOf("lblHeat"), QColor(255, 0, 0));
    QCOMPARE(line("lblRegulation"),
             QStringLiteral("Падение напряжения от холостого хода до полной нагрузки до 6,2 %"));
}

void TstSheetLoad::steelChangesTheIronAtOnce()
{
    auto* steel = sheetPart<QComboBox>("cmbSteel");
    auto* loss = sheetPart<QDoubleSpinBox>("spnSteelLoss");
    QCOMPARE(steel->currentText(), QStringLiteral("M400-50A"));
    QVERIFY(!loss->isEnabled());
    // M800-50A, two down the list: 8 W/kg, 5.4464137 W; its curve draws Iµ =
    // 60.30 mA, the primary 224.94 mA: P_cu = 2.7251865 W, η = 36.72/44.8916 =
    // 81.80 %, ΔT = 8.1716002/0.20849692 = 39.19 K: the windings reach 64.19 °C.
    steel->setFocus();
    QTest::keyClick(steel, Qt::Key_Down);
    QTest::keyClick(steel, Qt::Key_Down);
    QCOMPARE(steel->currentText(), QStringLiteral("M800-50A"));
    QCOMPARE(loss->text(), QStringLiteral("8,00"));
    QCOMPARE(line("lblIron"), QStringLiteral("Сталь 0,70 кг, потери в стали 5,45 Вт"));
    QCOMPARE(line("lblEfficiency"), QStringLiteral("КПД 81,8 %"));
    QCOMPARE(line("lblHeat"), QStringLiteral("Перегрев около 39 °C: обмотки до 64 °C при 25 °C "
                                             "вокруг — выше расчетных 50 °C"));
    QCOMPARE(colourOf("lblHeat"), QColor(255, 0, 0));
    // A steel of one's own starts from the last one's loss, and is typed in:
    // 1.2 W/kg gives 0.817 W.
    QTest::keyClick(steel, Qt::Key_Down);
    QCOMPARE(steel->currentText(), QStringLiteral("Своя"));
    QVERIFY(loss->isEnabled());
    typeSetting("spnSteelLoss", "1,2");
    QCOMPARE(line("lblIron"), QStringLiteral("Сталь 0,70 кг, потери в стали 0,82 Вт"));
    QCOMPARE(colourOf("lblHeat"), QColor(0, 0, 255));
    // The main window keeps it with the design.
    QCOMPARE(QString::fromStdString(m_window->design().value().winding.steel), QString());
    QCOMPARE(m_window->design().value().winding.steelLoss, 1.2);
}

void TstSheetLoad::airAroundAboveTheDesign()
{
    // ΔT stays 25.58 K; 40 °C around takes the windings to 65.58 °C.
    typeSetting("spnAmbient", "40");
    QCOMPARE(line("lblHeat"), QStringLiteral("Перегрев около 26 °C: обмотки до 66 °C при 40 °C "
                                             "вокруг — выше расчетных 50 °C"));
    QCOMPARE(colourOf("lblHeat"), QColor(255, 0, 0));
    // Still air that carries away twice as much, 20 W/(m²·K): ΔT = 12.79 K.
    typeSetting("spnCooling", "20");
    QCOMPARE(line("lblHeat"),
             QStringLiteral("Перегрев около 13 °C: обмотки до 53 °C при 40 °C вокруг — выше "
                            "расчетных 50 °C"));
    // The design's 50 °C raised to 70 °C: within it again, blue.
    typeSetting("spnTemperature", "70");
    QCOMPARE(colourOf("lblHeat"), QColor(0, 0, 255));
    QCOMPARE(m_window->design().value().winding.ambient, 40.0);
    QCOMPARE(m_window->design().value().winding.cooling, 20.0);
}

void TstSheetLoad::compensationWindsTheTurnsForTheLoad()
{
    auto* compensate = sheetPart<QCheckBox>("chkCompensate");
    QCOMPARE(compensate->text(), QStringLiteral("Витки вторичных с учетом падения напряжения"));
    QVERIFY(!compensate->isChecked());
    QTest::mouseClick(compensate, Qt::LeftButton, {}, QPoint(8, compensate->height() / 2));
    QVERIFY(compensate->isChecked());
    // Wound with 51, 27 and 102 turns: the 12 V winding is 12.75 V off load
    // and 12.08 under it; less copper fills less of the window.
    QCOMPARE(cells(Secondary1, {Turns, OffLoad, OnLoad, LoadTurns}),
             (QStringList{"51", "12,75", "12,08", "51"}));
    QCOMPARE(cells(2, {Turns, OffLoad, OnLoad}), (QStringList{"27", "6,75", "6,37"}));
    QCOMPARE(cells(3, {Turns, OffLoad, OnLoad}), (QStringList{"102", "25,50", "24,02"}));
    QCOMPARE(line("lblFill"), QStringLiteral("Заполнение окна медью с изоляцией 62,5 %"));
    QVERIFY(m_window->design().value().winding.compensate);
    // The main window's turns stay those of the voltage off load.
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "Timer_Timer"));
    QCOMPARE(m_window->findChild<QListWidget*>("lstW2")->item(0)->text(), QStringLiteral("52,50"));
    QCOMPARE(cells(Secondary1, {Turns}), QStringList{"51"});

    QTest::keyClick(compensate, Qt::Key_Space);
    QVERIFY(!compensate->isChecked());
    QCOMPARE(cells(Secondary1, {Turns, OffLoad, OnLoad, LoadTurns}),
             (QStringList{"53", "13,25", "12,55", "51"}));
}

// Every line under the table shows whole on its lines.
void TstSheetLoad::nothingCut()
{
    QTest::qWait(20);
    for (const char* name : {"lblGeometry", "lblBuild", "lblFill", "lblMass", "lblLoss", "lblFits",
                             "lblIron", "lblEfficiency", "lblHeat", "lblRegulation"}) {
        auto* label = sheetPart<QLabel>(name);
        QVERIFY2(!label->text().isEmpty(), name);
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(), name);
    }
    auto* compensate = sheetPart<QCheckBox>("chkCompensate");
    QVERIFY(compensate->width() >= compensate->sizeHint().width());
}

// The idle current of the three windings' primary: N1 880 on Ш20×40 drives
// 1.4817 T; Iµ = 71.58 mA with the joints' 0.020 mm and 54.68 mA without,
// Ife = 2.7232/220 = 12.38 mA, against I1 = 191.95 mA. At 242 V the flux,
// 1.63 T, takes 252.5 mA with the joints and 236.5 mA without: above I1
// either way.
void TstSheetLoad::idleCurrentFollowsTheJoints()
{
    QCOMPARE(line("lblInduction"), QStringLiteral("Индукция в сердечнике 1,48 Тл"));
    QVERIFY2(line("lblIdle").startsWith(
                 QStringLiteral("Ток холостого хода 72,6 мА (38 % тока первичной под нагрузкой), "
                                "при 242 В — 252,5 мА (132 %)")),
             qPrintable(line("lblIdle")));
    QVERIFY2(line("lblIdle").endsWith(QStringLiteral(" — при 242 В сердечник уходит в насыщение: "
                                                     "уменьшите индукцию")),
             qPrintable(line("lblIdle")));
    QCOMPARE(colourOf("lblIdle"), QColor(255, 0, 0));
    typeSetting("spnJointGap", "0");
    QVERIFY2(line("lblIdle").startsWith(
                 QStringLiteral("Ток холостого хода 56,1 мА (29 % тока первичной под нагрузкой), "
                                "при 242 В — 236,5 мА (123 %)")),
             qPrintable(line("lblIdle")));
    QCOMPARE(m_window->design().value().winding.jointGap, 0.0);
    // A steel of one's own has no curve to read the magnetising current from.
    auto* steel = sheetPart<QComboBox>("cmbSteel");
    steel->setFocus();
    QTest::keyClick(steel, Qt::Key_End);
    QCOMPARE(line("lblIdle"),
             QStringLiteral("Ток холостого хода: для своей стали нет кривой намагничивания"));
}

QTEST_MAIN(TstSheetLoad)
#include "tst_sheetload.moc"
