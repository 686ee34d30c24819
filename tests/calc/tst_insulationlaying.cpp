// The insulation between primary and secondaries as the sheet lays it,
// worked by hand on the worked sheet (12 V × 1.01 A on Ш20×40, h = 30 mm,
// tb = 1, k = 1.1): the primary 880 turns of 0.180 mm (0.217 in enamel), the
// secondary 53 turns of 0.800 mm (0.884).

#include "buildwindingsheet.h"
#include "designedits.h"
#include "workedfigures.h"

#include <QTest>

Q_DECLARE_METATYPE(Design)

namespace {

struct Laid
{
    double perLayer;
    double layers;
    double build;
    double from;
    int section;
};

// 2(a + b) + 2π·(tb + from + t/2) round the 20 × 40 mm leg.
double MeanTurnOnLeg(double from, double build)
{
    return 120 + 2 * 3.14159265 * (1 + from + build / 2);
}

} // namespace

Q_DECLARE_METATYPE(Laid)

class TstInsulationLaying : public QObject
{
    Q_OBJECT

private slots:
    void laid_data();
    void laid();
    void followsTheInsulationBetweenWindings();
    void toroidHasNoBobbin();
};

void TstInsulationLaying::laid_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<Laid>("primary");
    QTest::addColumn<Laid>("secondary");
    QTest::addColumn<double>("build");

    // As the sheet's own test: 117 and 28 turns a layer.
    QTest::newRow("as today") << TwelveVolts() << Laid{117, 8, 1.9096, 0, 0}
                              << Laid{28, 2, 1.9448, 2.1096, 0} << 4.2544;
    {
        // 3 mm margins: (30 − 2 − 6)/(1.1·0.217) = 92.2 and (22)/(1.1·0.884) =
        // 22.6 turns; 10 and 3 layers; 0.3 mm between them.
        Design design = TwelveVolts();
        design.winding.marginTape = 3;
        design.winding.primaryInsulation = 0.3;
        design.winding.insulationLayers = 3;
        QTest::newRow("3 mm margins, 0.3 mm between")
            << design << Laid{92, 10, 2.387, 0, 0} << Laid{22, 3, 2.9172, 2.687, 0} << 5.8042;
    }
    {
        // Two sections of (30 − 2 − 1.5)/2 = 13.25 mm: 55 and 13 turns a
        // layer, 16 and 5 layers; each starts at the bobbin, the larger
        // stack the build.
        Design design = TwelveVolts();
        design.winding.sections = BobbinSections::Two;
        QTest::newRow("two sections")
            << design << Laid{55, 16, 3.8192, 0, 0} << Laid{13, 5, 4.862, 0, 1} << 5.062;
    }
    {
        // The foil between two layers of 0.1 mm: 0.25 mm over the primary.
        Design design = TwelveVolts();
        design.winding.screen = true;
        design.winding.primaryInsulation = 0.1;
        QTest::newRow("screen") << design << Laid{117, 8, 1.9096, 0, 0}
                                << Laid{28, 2, 1.9448, 2.1596, 0} << 4.3044;
    }
}

void TstInsulationLaying::laid()
{
    QFETCH(Design, design);
    QFETCH(Laid, primary);
    QFETCH(Laid, secondary);
    QFETCH(double, build);
    const WindingSheet sheet = BuildWindingSheet(design, PrimaryCurrent(design));
    QCOMPARE(sheet.count, 2);
    for (const auto& [w, want] :
         {std::pair{sheet.windings[0], primary}, {sheet.windings[1], secondary}}) {
        const QByteArray which = w.secondary == PrimaryWinding ? "primary" : "secondary";
        QCOMPARE(w.turnsPerLayer, want.perLayer);
        QCOMPARE(w.layers, want.layers);
        QVERIFY2(std::abs(w.build - want.build) < 1e-9,
                 Mismatch(which + " build", w.build, want.build));
        QVERIFY2(std::abs(w.from - want.from) < 1e-9, Mismatch(which + " from", w.from, want.from));
        QCOMPARE(w.section, want.section);
        const double meanTurn = MeanTurnOnLeg(want.from, want.build);
        QVERIFY2(std::abs(w.meanTurn - meanTurn) < 1e-6,
                 Mismatch(which + " mean turn", w.meanTurn, meanTurn));
    }
    QVERIFY2(std::abs(sheet.build - build) < 1e-9, Mismatch("build", sheet.build, build));
    QCOMPARE(sheet.windings[0].screenAfter, design.winding.screen ? 0.05 : 0.0);
}

// Until it is set, the insulation between primary and secondaries is the
// one between windings: a design of before keeps its figures when that
// changes.
void TstInsulationLaying::followsTheInsulationBetweenWindings()
{
    Design design = TwelveVolts();
    design.winding.insulation = 0.35;
    Design given = design;
    given.winding.primaryInsulation = 0.35;
    const double I1 = PrimaryCurrent(design);
    const WindingSheet following = BuildWindingSheet(design, I1);
    QVERIFY2(std::abs(following.build - (1.9096 + 0.35 + 1.9448 + 0.35)) < 1e-9,
             Mismatch("build", following.build, 4.5544));
    WindingSheet set = BuildWindingSheet(given, I1);
    set.settings.primaryInsulation.reset();
    QCOMPARE(set, following);
}

// A toroid's windings go round the whole ring: margins and sections do
// not apply to them.
void TstInsulationLaying::toroidHasNoBobbin()
{
    Design design = TwelveVolts();
    design = WithCore(design, RingCore{90, 50, 40});
    const double I1 = PrimaryCurrent(design);
    const WindingSheet plain = BuildWindingSheet(design, I1);
    design.winding.marginTape = 3;
    design.winding.sections = BobbinSections::Two;
    WindingSheet bobbinless = BuildWindingSheet(design, I1);
    bobbinless.settings = plain.settings;
    QCOMPARE(bobbinless, plain);
}

QTEST_APPLESS_MAIN(TstInsulationLaying)
#include "tst_insulationlaying.moc"
