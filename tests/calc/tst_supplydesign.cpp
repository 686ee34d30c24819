// A supply designed in one step from the rows' targets alone: the guide's
// examples with their rows emptied and no core reach a design whose every
// verdict holds, on a core as light as the example's or lighter.

#include "designfile.h"
#include "designresults.h"
#include "designverdicts.h"
#include "supplydesign.h"

#include <QDir>
#include <cmath>
#include <variant>
#include "sampledesigns.h"

#include <QTest>

class TstSupplyDesign : public QObject
{
    Q_OBJECT

private slots:
    void fromTheTargets_data();
    void fromTheTargets();
    void splitSupplyOnAToroid();
};

void TstSupplyDesign::fromTheTargets_data()
{
    QTest::addColumn<QString>("example");
    QTest::newRow("bench 12 V 1 A") << QStringLiteral("bench-12v-1a");
    QTest::newRow("13.8 V 3 A supply") << QStringLiteral("psu-13v8-3a");
    // On the toroid's series, its proportions kept.
    QTest::newRow("±25 V amplifier supply on a toroid") << QStringLiteral("amp-25v-toroid");
    // The others wind a core at hand: a salvaged one, a kept primary.
}

void TstSupplyDesign::fromTheTargets()
{
    QFETCH(QString, example);
    const DesignRead read = LoadDesignFile(
        QDir(QStringLiteral(VITKOVED_GUIDE_EXAMPLES)).filePath(example + ".vitkoved"));
    QVERIFY2(read.design, qPrintable(read.problem));
    const Design& built = *read.design;
    const double exampleSteel = ComputeDesign(built).sheet.steelMass;

    // The targets alone: no core, no flux density of its own, the rectifier
    // rows empty.
    Design start = built;
    // A core of stamped plates is the catalogue's to find; another kind is
    // kept as the kind to search.
    const bool plates = std::holds_alternative<EICore>(*built.core);
    if (plates)
        start.core.reset();
    start.Sc.reset();
    start.So.reset();
    start.conditions.induction = DesignConditions{}.induction;
    for (int row = 0; row < SecondaryCount; ++row)
        if (start.rectifiers[row])
            start.secondaries[row].U = start.secondaries[row].I = 0;

    const SupplyDesign supply = DesignSupply(start);
    QCOMPARE(supply.outcome, SupplyOutcome::Found);
    QVERIFY(supply.rounds <= SupplyRounds);
    const DesignResults results = ComputeDesign(supply.design);
    const WindingSheet& sheet = results.sheet;
    QVERIFY(sheet.fits);
    QVERIFY(sheet.withinTemperature);
    const IdleVerdict idle = IdleVerdictOf(sheet);
    QVERIFY(idle == IdleVerdict::Sound || idle == IdleVerdict::Unknown);
    for (const SheetRectifier& rectifier : results.rectifiers) {
        QVERIFY(rectifier.result);
        QVERIFY(!FaultsOf(rectifier).any());
        const double reached = rectifier.rectifier.target == RectifierTarget::Valley
                                   ? rectifier.result->lowMainsMinimum
                                   : rectifier.result->udc;
        QVERIFY2(reached >= rectifier.rectifier.udc, qPrintable(QString::number(reached)));
    }
    QVERIFY2(sheet.steelMass <= exampleSteel * 1.0001,
             qPrintable(QStringLiteral("%1 kg against the example's %2 kg")
                            .arg(sheet.steelMass)
                            .arg(exampleSteel)));
}

// A split ±30 V 3 A supply on a toroid from an empty design: the search
// keeps to toroids of the chosen one's proportions, and both halves are
// filled for the rails.
void TstSupplyDesign::splitSupplyOnAToroid()
{
    const Design design = sampledesigns::SplitThirtyOnToroid();
    const SupplyDesign supply = DesignSupply(design);
    QCOMPARE(supply.outcome, SupplyOutcome::Found);
    QVERIFY(std::holds_alternative<RingCore>(*supply.design.core));
    const RingCore& ring = std::get<RingCore>(*supply.design.core);
    // d/D = 0.56 and H/D = 0.44 kept, to 5 mm.
    QCOMPARE(std::fmod(ring.outer, 5.0), 0.0);
    QVERIFY(std::abs(ring.inner / ring.outer - 50.0 / 90) < 5 / ring.outer);
    const DesignResults results = ComputeDesign(supply.design);
    QVERIFY(results.sheet.fits);
    QVERIFY(results.sheet.withinTemperature);
    const IdleVerdict idle = IdleVerdictOf(results.sheet);
    QVERIFY(idle == IdleVerdict::Sound || idle == IdleVerdict::Unknown);
    QCOMPARE(results.rectifiers.size(), std::size_t(1));
    QVERIFY(!FaultsOf(results.rectifiers[0]).any());
    QVERIFY(results.rectifiers[0].result->udc >= 30);
    QCOMPARE(supply.design.secondaries[0], supply.design.secondaries[1]);
}

QTEST_MAIN(TstSupplyDesign)
#include "tst_supplydesign.moc"
