// Short circuits, fuses and switch-on, worked by hand: the worked sheet
// (12 V × 1.01 A on Ш20×40 at 220 V, M400-50A) and a 300 VA toroid
// (24 V × 12.5 A on 130/70–60 at 230 V).

#include "buildwindingsheet.h"
#include "designedits.h"
#include "designresults.h"
#include "protection.h"
#include "workedfigures.h"

#include <QTest>

namespace {

Protection ProtectionOfDesign(const Design& design)
{
    const std::optional<Protection> protection = ComputeDesign(design).protection;
    if (!protection)
        qFatal("the design has nothing to protect");
    return *protection;
}

Design Toroid300()
{
    Design design;
    design.U1 = 230;
    design = WithCore(design, RingCore{130, 70, 60});
    design.secondaries[0] = {24, 12.5};
    return design;
}

} // namespace

class TstProtection : public QObject
{
    Q_OBJECT

private slots:
    void shortCircuitWorkedByHand();
    void fusesOfTheWorkedSheet();
    void switchOnWorkedByHand();
    void largeToroidNeedsASoftStart();
    void smallTransformerIsShortCircuitProof();
    void fuseTable();
};

// At 1.06·U1 the secondary off load gives 1.06·13.25 = 14.045 V behind
// Rs = 0.615806 Ω at 50 °C and X = 7.798 mΩ. Fixed point of
// T = 25 + (I_sc²·R2(T) + I1²·R1(T) + P_fe)/(α·A), R(T) = R(50)·(1 + α(T − 20))/
// (1 + 30α), I1 = √((I_sc·53/880 + Ife)² + Iµ²) with the idle current at
// 233.2 V (Iµ = 150.80 mA, Ife = 3.0598 W/233.2 V), P_fe = 3.0598 W,
// α·A = 0.17111936 W/K: 41 rounds from 50 °C give T = 681.07 °C and
// I_sc = 7.0863 A, the primary 465.04 mA: far above class B's 175 °C.
void TstProtection::shortCircuitWorkedByHand()
{
    const Protection protection = ProtectionOfDesign(TwelveVolts());
    QCOMPARE(protection.limit, 175.0);
    QCOMPARE(protection.shorts.size(), std::size_t(1));
    const ShortCircuitCase& shorted = protection.shorts[0];
    QVERIFY2(std::abs(shorted.current - 7.086254176804765) < 1e-4,
             Mismatch("I_sc", shorted.current, 7.086254176804765));
    QVERIFY2(std::abs(shorted.temperature - 681.0674482584323) < 1e-2,
             Mismatch("T", shorted.temperature, 681.0674482584323));
    QVERIFY2(std::abs(shorted.primaryCurrent - 0.46503661758999865) < 1e-5,
             Mismatch("I1", shorted.primaryCurrent, 0.46503661758999865));
    QVERIFY(!shorted.runaway);
    QVERIFY(!shorted.within);
    QVERIFY(!protection.shortCircuitProof);
}

// I1,total at 233.2 V = 169.08 mA, at most 75 % of the rating: from 225.4 mA,
// T 250 mA, whose 0.26 A²s derated to 0.125 A²s withstand the surge's
// 0.0610 A²s. The short draws 465 mA in the primary, less than 2.1 × 250 mA:
// the secondary needs its own fuse, 1.25 × 1.01 A: T 1.6 A. Not short-circuit
// proof: a thermal cut-off of 115 °C, the highest within class B's 120 °C.
void TstProtection::fusesOfTheWorkedSheet()
{
    const Protection protection = ProtectionOfDesign(TwelveVolts());
    QVERIFY2(std::abs(protection.primaryCurrent - 0.16908481071334822) < 1e-12,
             Mismatch("I1,total", protection.primaryCurrent, 0.16908481071334822));
    QCOMPARE(protection.primaryFuse, std::optional(0.25));
    QCOMPARE(protection.fuseForCurrent, std::optional(0.25));
    QCOMPARE(protection.shorts[0].ownFuse, std::optional(1.6));
    QCOMPARE(protection.thermalCutoff, std::optional(115.0));
    Design classF = TwelveVolts();
    classF.winding.insulationClass = InsulationClass::F;
    QCOMPARE(ProtectionOfDesign(classF).thermalCutoff, std::optional(138.0));
}

// r = tb + t1/2 = 1.9548 mm round the 20 × 40 leg: A = 23.9096·43.9096 −
// (4 − π)·1.9548² = 1046.58 mm², l = 28 mm: L_air = µ0·880²·A/l = 36.374 mH,
// ωL = 11.427 Ω beside R1 = 88.169 Ω; swing (2·1.48175 + 0.5 − 1.98429)/
// 1.48175 = 0.99828: i_peak = √2·220/88.906·0.99828 = 3.4935 A, 55 × I1,
// surge ½·3.4935²/100 = 0.0610 A²s; the fuse for its current takes it: no
// soft start.
void TstProtection::switchOnWorkedByHand()
{
    const SwitchOn on = ProtectionOfDesign(TwelveVolts()).switchOn;
    const double r = 1 + 1.9096 / 2;
    const double area = (20 + 2 * r) * (40 + 2 * r) - (4 - 3.14159265) * r * r;
    const double air = 4 * 3.14159265e-7 * 880 * 880 * area * 1e-6 / 0.028;
    QVERIFY2(std::abs(on.airInductance - air) < 1e-12, Mismatch("L_air", on.airInductance, air));
    const WindingSheet sheet = BuildWindingSheet(TwelveVolts(), PrimaryCurrent(TwelveVolts()));
    const double B = sheet.coreInduction;
    const double peak = std::sqrt(2.0) * 220 /
                        std::hypot(88.1688463655377, 2 * 3.14159265 * 50 * air) *
                        (2 * B + 0.5 - 1.98429) / B;
    QVERIFY2(std::abs(on.peak - peak) < 1e-9, Mismatch("i_peak", on.peak, peak));
    QVERIFY2(std::abs(on.peak - 3.4935) < 1e-4, Mismatch("i_peak", on.peak, 3.4935));
    QVERIFY2(std::abs(on.multiple - peak / sheet.windings[0].I) < 1e-9,
             Mismatch("multiple", on.multiple, peak / sheet.windings[0].I));
    QVERIFY2(std::abs(on.surgeI2t - peak * peak / 200) < 1e-12,
             Mismatch("I²t", on.surgeI2t, peak * peak / 200));
    QVERIFY(on.multiple > 30);
    QVERIFY(!on.softStart);
}

// A 300 VA toroid: its surge asks for a fuse of T 6.3 A where its 1.52 A at
// 1.06·U1 asks for T 2.5 A (2.03 A at 75 %): a soft start of √2·230/(5·1.5 A) = 43.4 Ω, at most
// 230²/43.4·0.1 = 122 J a switch-on. Its shorted secondary runs away, and
// the primary fuse does not clear it: its own, 1.25 × 12.5 A: T 16 A.
void TstProtection::largeToroidNeedsASoftStart()
{
    const Protection protection = ProtectionOfDesign(Toroid300());
    QCOMPARE(protection.fuseForCurrent, std::optional(2.5));
    QCOMPARE(protection.primaryFuse, std::optional(6.3));
    const SwitchOn& on = protection.switchOn;
    QVERIFY2(on.multiple > 100, Mismatch("multiple", on.multiple, 100));
    QVERIFY(on.softStart);
    const double I1 = 300 * 1.15 / 230;
    QVERIFY2(std::abs(on.resistor - std::sqrt(2.0) * 230 / (5 * I1)) < 1e-9,
             Mismatch("R", on.resistor, std::sqrt(2.0) * 230 / (5 * I1)));
    QVERIFY2(std::abs(on.energy - 230 * 230 / on.resistor * 0.1) < 1e-9,
             Mismatch("E", on.energy, 230 * 230 / on.resistor * 0.1));
    QVERIFY(!protection.shortCircuitProof);
    QCOMPARE(protection.shorts[0].ownFuse, std::optional(16.0));
    // A soft start that allows 10 × I1 takes half the resistance and twice
    // the energy.
    Design wider = Toroid300();
    wider.winding.softStartLimit = 10;
    const SwitchOn widerOn = ProtectionOfDesign(wider).switchOn;
    QVERIFY2(std::abs(widerOn.resistor - on.resistor / 2) < 1e-9,
             Mismatch("R at 10 × I1", widerOn.resistor, on.resistor / 2));
    QVERIFY2(std::abs(widerOn.energy - 2 * on.energy) < 1e-9,
             Mismatch("E at 10 × I1", widerOn.energy, 2 * on.energy));
}

// 12 V at 50 mA on Ш10×10: its windings' resistance holds the short to a
// current they survive: inherently short-circuit proof, no thermal cut-off.
void TstProtection::smallTransformerIsShortCircuitProof()
{
    Design design;
    design.core = EICore{"Ш10", 10, 10, 5, 15};
    design.Sc = 1;
    design.So = 0.75;
    design.secondaries[0] = {12, 0.05};
    const Protection protection = ProtectionOfDesign(design);
    QVERIFY2(protection.shorts[0].temperature < protection.limit,
             Mismatch("T", protection.shorts[0].temperature, protection.limit));
    QVERIFY(protection.shortCircuitProof);
    QVERIFY(!protection.thermalCutoff);
    QVERIFY(!protection.shorts[0].ownFuse);
}

void TstProtection::fuseTable()
{
    QCOMPARE(FuseOfAtLeast(1.2625), std::optional(1.6));
    QCOMPARE(FuseOfAtLeast(0.02), std::optional(0.032));
    QCOMPARE(FuseOfAtLeast(16), std::optional(16.0));
    QCOMPARE(FuseOfAtLeast(17), std::nullopt);
}

QTEST_APPLESS_MAIN(TstProtection)
#include "tst_protection.moc"
