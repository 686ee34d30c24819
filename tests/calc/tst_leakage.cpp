// The leakage inductance between the primary and a secondary, from the
// windings as the sheet lays them, worked by hand on the worked sheet
// (12 V × 1.01 A on Ш20×40): the concentric formula, a U core's two coils,
// and what a two-section bobbin and a toroid give beside it.

#include "buildwindingsheet.h"
#include "designedits.h"
#include "leakage.h"
#include "workedfigures.h"

#include <QTest>

namespace {

const SheetWinding& SecondaryOf(const WindingSheet& sheet)
{
    return sheet.windings[1];
}

WindingSheet SheetOf(const Design& design)
{
    return BuildWindingSheet(design, PrimaryCurrent(design));
}

} // namespace

class TstLeakage : public QObject
{
    Q_OBJECT

private slots:
    void workedByHand();
    void uCoreIsTwoCoils();
    void sectionsAndToroids();
};

// a1 = 1.9096, δ = ti = 0.2, a2 = 1.9448: W = 4.0544 mm; MLT = 2(20 + 40) +
// 2π·(1 + W/2) = 139.020459 mm; h_w = 30 − 2·1 = 28 mm;
// K_R = 1 − (1 − e^(−π·28/4.0544))·4.0544/(π·28) = 0.953908728;
// L = µ0·53²·0.139020 m·(0.2 + 3.8544/3)·10⁻³ m·K_R / 0.028 m = 24.823 µH,
// X = 2π·50·L = 7.798 mΩ; Rs = 0.295989 + 88.168846·(53/880)² = 0.615806 Ω,
// R% = 100·Rs·1.01/12 = 5.183 %, X% = 0.066 %: uk = 5.1835 %.
void TstLeakage::workedByHand()
{
    const WindingSheet sheet = SheetOf(TwelveVolts());
    const std::vector<WindingLeakage> leakage = LeakageOf(sheet);
    QCOMPARE(leakage.size(), std::size_t(1));
    const WindingLeakage& k = leakage[0];
    QCOMPARE(k.secondary, 0);
    QVERIFY2(std::abs(k.inductance - 2.4823160171758292e-05) < 1e-15,
             Mismatch("L", k.inductance, 2.4823160171758292e-05));
    QVERIFY2(std::abs(k.reactance - 0.007798425754536859) < 1e-12,
             Mismatch("X", k.reactance, 0.007798425754536859));
    QVERIFY2(std::abs(k.resistance - 0.6158061863084947) < 1e-9,
             Mismatch("Rs", k.resistance, 0.6158061863084947));
    QVERIFY2(std::abs(k.shortCircuitVoltage - 5.183450989007099) < 1e-8,
             Mismatch("uk", k.shortCircuitVoltage, 5.183450989007099));
    // The sheet carries the same figures, shown in its load table.
    QCOMPARE(SecondaryOf(sheet).leakage, k.inductance);
    QCOMPARE(SecondaryOf(sheet).shortCircuitVoltage, k.shortCircuitVoltage);
}

// A U core's winding is two coils in series, one on each leg, each of half
// the turns: µ0·2·(N/2)² = µ0·N²/2 of one coil's formula with its builds.
void TstLeakage::uCoreIsTwoCoils()
{
    Design design = TwelveVolts();
    design = WithCore(design, UCore{20, 40, 25, 30});
    const WindingSheet sheet = SheetOf(design);
    const SheetWinding& w = SecondaryOf(sheet);
    const SheetWinding& p = sheet.windings[0];
    const double a1 = p.build;
    const double gap = w.from - (p.from + p.build);
    const double width = a1 + gap + w.build;
    const double meanTurn = 120 + 2 * 3.14159265 * (1 + width / 2);
    const double h = 28;
    const double rogowski = 1 - (1 - std::exp(-3.14159265 * h / width)) * width / (3.14159265 * h);
    const double oneCoil = MagneticConstant * w.turns * w.turns * meanTurn / 1000 *
                           (gap + (a1 + w.build) / 3) / 1000 * rogowski / (h / 1000);
    QVERIFY2(std::abs(w.leakage - oneCoil / 2) < 1e-15, Mismatch("L", w.leakage, oneCoil / 2));
}

// Side by side the windings leak more than one over the other: a two-section
// bobbin's leakage is the larger. A toroid's is of the same order as a
// bobbin's of a like window.
void TstLeakage::sectionsAndToroids()
{
    const double concentric = SecondaryOf(SheetOf(TwelveVolts())).leakage;
    Design two = TwelveVolts();
    two.winding.sections = BobbinSections::Two;
    const double sideBySide = SecondaryOf(SheetOf(two)).leakage;
    QVERIFY2(sideBySide > 2 * concentric, Mismatch("two sections", sideBySide, concentric));
    Design ring = WithCore(TwelveVolts(), RingCore{80, 45, 30});
    const double toroid = SecondaryOf(SheetOf(ring)).leakage;
    QVERIFY2(toroid > concentric / 10 && toroid < concentric * 10,
             Mismatch("toroid", toroid, concentric));
}

QTEST_APPLESS_MAIN(TstLeakage)
#include "tst_leakage.moc"
