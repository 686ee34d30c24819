// The design judged by the safety standard: the heating test at 1.06·U1
// worked by hand (tests/generator), the insulation between primary and
// secondaries as the sheet lays it, and what the transformer then is.

#include "buildwindingsheet.h"
#include "designedits.h"
#include "designresults.h"
#include "safetycheck.h"
#include "supplydesign.h"
#include "workedfigures.h"

#include "sampledesigns.h"

#include <QTest>

Q_DECLARE_METATYPE(Design)
Q_DECLARE_METATYPE(InsulationFault)
Q_DECLARE_METATYPE(InsulationLaying)
Q_DECLARE_METATYPE(SafetyKind)

namespace {

SafetyCheck CheckOf(const Design& design)
{
    const std::optional<SafetyCheck> check = ComputeDesign(design).safety;
    if (!check)
        qFatal("the design has no sheet to check");
    return *check;
}

// The worked sheet's design with the insulation between primary and
// secondaries given.
Design Insulated(double margin, double thickness, int layers)
{
    Design design = TwelveVolts();
    design.winding.marginTape = margin;
    design.winding.primaryInsulation = thickness;
    design.winding.insulationLayers = layers;
    return design;
}

} // namespace

class TstSafetyCheck : public QObject
{
    Q_OBJECT

private slots:
    void heatingTest();
    void heatingTestLimits_data();
    void heatingTestLimits();
    void insulation_data();
    void insulation();
    void kind_data();
    void kind();
    void splitToroidIsSelv();
};

// 12 V × 1.01 A on Ш20×40 at 220 V: at 233.2 V B = 1.5706 T, P_fe = 3.0598 W,
// Iµ = 150.80 mA, I1,total = 169.08 mA, P_cu = 2.8227 W: Tw = 59.38 °C, which
// class B's 120 °C allows.
void TstSafetyCheck::heatingTest()
{
    const SafetyCheck check = CheckOf(TwelveVolts());
    QVERIFY2(Near(check.heating.mains, 233.2), Mismatch("mains", check.heating.mains, 233.2));
    QVERIFY2(Near(check.heating.temperature, 59.376310681201851),
             Mismatch("Tw", check.heating.temperature, 59.376310681201851));
    QCOMPARE(check.heating.limit, 120.0);
    QVERIFY(check.heating.idleKnown);
    QVERIFY(check.heating.within);
}

void TstSafetyCheck::heatingTestLimits_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<double>("limit");
    QTest::addColumn<bool>("within");

    // In still air of 60 °C with half the cooling: Tw = 60 + 2·34.376 = 128.75 °C.
    Design hot = TwelveVolts();
    hot.winding.ambient = 60;
    hot.winding.cooling = 5;
    QTest::newRow("hot, class B") << hot << 120.0 << false;
    hot.winding.insulationClass = InsulationClass::F;
    QTest::newRow("hot, class F") << hot << 140.0 << true;
    Design classA = TwelveVolts();
    classA.winding.insulationClass = InsulationClass::A;
    QTest::newRow("class A") << classA << 100.0 << true;
    // A steel of one's own has no curve: the idle current at 1.06·U1 is not
    // known, and the test cannot be passed on a guess.
    Design own = TwelveVolts();
    own.winding.steel.clear();
    QTest::newRow("a steel of one's own") << own << 120.0 << false;
}

void TstSafetyCheck::heatingTestLimits()
{
    QFETCH(Design, design);
    QFETCH(double, limit);
    QFETCH(bool, within);
    const SafetyCheck check = CheckOf(design);
    QCOMPARE(check.heating.limit, limit);
    QCOMPARE(check.heating.within, within);
    QCOMPARE(check.heating.within, check.heating.idleKnown && check.heating.temperature <= limit);
}

void TstSafetyCheck::insulation_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<InsulationLaying>("laying");
    QTest::addColumn<InsulationFault>("fault");
    QTest::addColumn<double>("creepage");
    QTest::addColumn<double>("marginNeeded");

    using L = InsulationLaying;
    using F = InsulationFault;
    QTest::newRow("3 mm margins, 3 layers of 0.1 mm")
        << Insulated(3, 0.3, 3) << L::Concentric << F::None << 6.3 << 3.0;
    // (6.0 − 0.3)/2 = 2.85 mm, in steps of 0.5 mm: 3 mm.
    QTest::newRow("no margins, 3 layers of 0.1 mm")
        << Insulated(0, 0.3, 3) << L::Concentric << F::Creepage << 0.3 << 3.0;
    QTest::newRow("as the sheet lays it by default")
        << TwelveVolts() << L::Concentric << F::Creepage << 0.2 << 3.0;
    QTest::newRow("3 mm margins, one layer of 0.3 mm")
        << Insulated(3, 0.3, 1) << L::Concentric << F::Thickness << 6.3 << 3.0;
    QTest::newRow("3 mm margins, 3 layers of 0.09 mm")
        << Insulated(3, 0.27, 3) << L::Concentric << F::Thickness << 6.27 << 3.0;
    QTest::newRow("2.5 mm margins, 1 mm of solid insulation")
        << Insulated(2.5, 1.0, 1) << L::Concentric << F::None << 6.0 << 2.5;
    {
        Design two = TwelveVolts();
        two.winding.sections = BobbinSections::Two;
        QTest::newRow("two sections, 1.5 mm partition")
            << two << L::TwoSections << F::None << 0.0 << 0.0;
        two.winding.partition = 0.8;
        QTest::newRow("two sections, 0.8 mm partition")
            << two << L::TwoSections << F::Partition << 0.0 << 0.0;
    }
    {
        // Each side of the screen basic: 3.0 mm of path, no thickness asked.
        Design screened = Insulated(1.5, 0.1, 1);
        screened.winding.screen = true;
        QTest::newRow("screen, 1.5 mm margins") << screened << L::Screened << F::None << 3.1 << 1.5;
        screened.winding.marginTape = 1;
        QTest::newRow("screen, 1 mm margins")
            << screened << L::Screened << F::Creepage << 2.1 << 1.5;
    }
    {
        // Tape round the whole ring has no edge: its layers decide.
        Design ring = Insulated(0, 0.3, 3);
        ring.core = RingCore{90, 50, 40};
        ring = WithCore(ring, *ring.core);
        QTest::newRow("toroid, 3 layers") << ring << L::Wrapped << F::None << 0.0 << 0.0;
        ring.winding.insulationLayers = 2;
        QTest::newRow("toroid, 2 layers") << ring << L::Wrapped << F::Thickness << 0.0 << 0.0;
    }
    {
        Design high = Insulated(3, 0.3, 3);
        high.U1 = 380;
        QTest::newRow("380 V mains") << high << L::Concentric << F::AboveTable << 6.3 << 3.0;
    }
}

void TstSafetyCheck::insulation()
{
    QFETCH(Design, design);
    QFETCH(InsulationLaying, laying);
    QFETCH(InsulationFault, fault);
    QFETCH(double, creepage);
    QFETCH(double, marginNeeded);
    const InsulationCheck check = CheckOf(design).insulation;
    QCOMPARE(check.laying, laying);
    QCOMPARE(check.fault, fault);
    QCOMPARE(check.reinforced, fault == InsulationFault::None);
    QVERIFY2(std::abs(check.creepage - creepage) < 1e-9,
             Mismatch("creepage", check.creepage, creepage));
    QVERIFY2(std::abs(check.marginNeeded - marginNeeded) < 1e-9,
             Mismatch("margin needed", check.marginNeeded, marginNeeded));
}

void TstSafetyCheck::kind_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<SafetyKind>("kind");
    QTest::addColumn<double>("highestOutput");
    QTest::addColumn<bool>("tapsNeedTool");

    // 12 V: N2 = 53 of 880 turns, U0 = 13.25 V.
    QTest::newRow("12 V, reinforced")
        << Insulated(3, 0.3, 3) << SafetyKind::SafetyIsolating << 13.25 << false;
    QTest::newRow("12 V, basic") << TwelveVolts() << SafetyKind::BasicOnly << 13.25 << false;
    {
        Design tapped = Insulated(3, 0.3, 3);
        tapped.winding.primary.form = PrimaryForm::Taps;
        tapped.winding.primary.taps = {230, 240, 0};
        QTest::newRow("12 V, reinforced, taps")
            << tapped << SafetyKind::SafetyIsolating << 13.25 << true;
        tapped.winding.marginTape = 0;
        QTest::newRow("12 V, basic, taps") << tapped << SafetyKind::BasicOnly << 13.25 << false;
    }
    {
        // A valve amplifier's HT of 250 V on Ш32×40: U0 above 50 V.
        Design valve;
        valve.U1 = 230;
        valve.core = PlateCore(*FindPlate("Ш32"), 40);
        valve = WithCore(valve, *valve.core);
        valve.secondaries[0] = {250, 0.1};
        valve.winding.marginTape = 3;
        valve.winding.primaryInsulation = 0.3;
        valve.winding.insulationLayers = 3;
        const double U0 = ComputeDesign(valve).sheet.windings[1].offLoad;
        QTest::newRow("250 V HT, reinforced") << valve << SafetyKind::Isolating << U0 << false;
    }
}

void TstSafetyCheck::kind()
{
    QFETCH(Design, design);
    QFETCH(SafetyKind, kind);
    QFETCH(double, highestOutput);
    QFETCH(bool, tapsNeedTool);
    const SafetyCheck check = CheckOf(design);
    QCOMPARE(check.kind, kind);
    QVERIFY2(std::abs(check.highestOutput - highestOutput) < 1e-9,
             Mismatch("highest output", check.highestOutput, highestOutput));
    QCOMPARE(check.tapsNeedTool, tapsNeedTool);
    const bool reinforced = kind != SafetyKind::BasicOnly;
    QCOMPARE(check.testVoltage, reinforced ? 3000.0 : 1500.0);
    QCOMPARE(check.insulationResistance, reinforced ? 7.0 : 2.0);
}

// The ±30 V 3 A split supply on a toroid, three layers of tape round its
// primary: both halves in series end to end stay within 50 V off load, just.
void TstSafetyCheck::splitToroidIsSelv()
{
    Design design = sampledesigns::SplitThirtyOnToroid();
    design.winding.primaryInsulation = 0.3;
    design.winding.insulationLayers = 3;
    const SupplyDesign supply = DesignSupply(design);
    QCOMPARE(supply.outcome, SupplyOutcome::Found);
    const DesignResults results = ComputeDesign(supply.design);
    const SafetyCheck check = *results.safety;
    double ends = 0;
    for (int i = 0; i < results.sheet.count; ++i)
        if (results.sheet.windings[i].secondary != PrimaryWinding)
            ends += results.sheet.windings[i].offLoad;
    QVERIFY2(std::abs(check.highestOutput - ends) < 1e-9,
             Mismatch("end to end", check.highestOutput, ends));
    // 49.2 V, as the guide says.
    QVERIFY2(std::round(ends * 10) / 10 == 49.2, Mismatch("end to end", ends, 49.2));
    QCOMPARE(check.insulation.laying, InsulationLaying::Wrapped);
    QCOMPARE(check.kind, SafetyKind::SafetyIsolating);
}

QTEST_APPLESS_MAIN(TstSafetyCheck)
#include "tst_safetycheck.moc"
