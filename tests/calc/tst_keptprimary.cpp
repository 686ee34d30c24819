// Rewinding a salvaged transformer: a primary kept with its own turns, wire
// and build, the secondaries by the method's ratio to it, a test winding that
// counts its turns, and paper between the layers of every winding.

#include "buildwindingsheet.h"
#include "corefit.h"
#include "designsearch.h"
#include "testwinding.h"
#include "windingsheet.h"
#include "workedfigures.h"

#include <QTest>
#include <cmath>

namespace {

Design Kept(Design design, KeptPrimary kept)
{
    design.winding.keptPrimary = kept;
    return design;
}

WindingSheet SheetOf(const Design& design)
{
    return BuildWindingSheet(design, PrimaryCurrent(design));
}

} // namespace

Q_DECLARE_METATYPE(Design)

class TstKeptPrimary : public QObject
{
    Q_OBJECT

private slots:
    void worked();
    void primaryLaidFromItsWire_data();
    void primaryLaidFromItsWire();
    void methodsOwnPrimaryChangesNothing();
    void paperBetweenLayers_data();
    void paperBetweenLayers();
    void testWinding_data();
    void testWinding();
    void searchesWindANewPrimary();
};

// 1000 turns on Ш20×40 at 220 V: B = 220·10⁴/(4.44·50·1000·8·0.95).
void TstKeptPrimary::worked()
{
    const WindingSheet sheet = SheetOf(Kept(TwelveVolts(), {1000, 0.35, 0}));
    const auto text = [](double value, int decimals) {
        return QString::number(value, 'f', decimals);
    };
    const QStringList got{text(sheet.windings[0].turns, 0), text(sheet.coreInduction, 5),
                          text(sheet.ironLoss, 4),          text(sheet.idle.magnetising * 1000, 2),
                          text(sheet.idle.total * 1000, 2), text(sheet.windings[1].turns, 0)};
    QCOMPARE(got, (QStringList{"1000", "1.30394", "2.1089", "32.38", "33.77", "60"}));
    // The high-mains figures follow the kept turns too: 10 % above B.
    QVERIFY2(std::abs(sheet.idle.high.induction - 1.1 * sheet.coreInduction) < 1e-12,
             Mismatch("B+", sheet.idle.high.induction, 1.1 * sheet.coreInduction));
    // The main window's figures stay the method's: the primary's current is its.
    QVERIFY(Near(sheet.windings[0].I, PrimaryCurrent(TwelveVolts())));
}

void TstKeptPrimary::primaryLaidFromItsWire_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<double>("overall"); // mm
    QTest::addColumn<double>("layers");
    QTest::addColumn<double>("build");    // mm
    QTest::addColumn<double>("meanTurn"); // mm

    // 0.35 mm lies between the sizes 0.335 and 0.355, both 0.056 mm of grade
    // 2 enamel: 0.406 mm. (30 − 2·1)/(1.1·0.406) = 62 turns a layer, 17
    // layers, 17·1.1·0.406 mm thick, round 2·(20 + 40) + 2π·(1 + t/2).
    QTest::newRow("laid") << Kept(TwelveVolts(), {1000, 0.35, 0}) << 0.406 << 17.0 << 7.5922
                          << 150.13478501733;
    // Measured 6 mm thick: that is its build and its mean turn 2π·(1 + 3) on.
    QTest::newRow("measured") << Kept(TwelveVolts(), {1000, 0.35, 6}) << 0.406 << 17.0 << 6.0
                              << 145.1327412;
    // A standard size has its table's enamel: 0.18 mm, 0.217 mm with grade 2.
    QTest::newRow("standard size")
        << Kept(TwelveVolts(), {880, 0.18, 0}) << 0.217 << 8.0 << 8 * 1.1 * 0.217
        << 120 + 2 * 3.14159265 * (1 + 8 * 1.1 * 0.217 / 2);
}

// Its resistance comes from its own wire and the mean turn it lies at, and
// the secondary lies over it.
void TstKeptPrimary::primaryLaidFromItsWire()
{
    QFETCH(Design, design);
    QFETCH(double, overall);
    QFETCH(double, layers);
    QFETCH(double, build);
    QFETCH(double, meanTurn);

    const WindingSheet sheet = SheetOf(design);
    const SheetWinding& primary = sheet.windings[0];
    const KeptPrimary& kept = *design.winding.keptPrimary;
    QCOMPARE(primary.strands, 1);
    QCOMPARE(primary.bare, kept.wire);
    QVERIFY2(std::abs(primary.overall - overall) < 1e-12,
             Mismatch("d_o", primary.overall, overall));
    QCOMPARE(primary.layers, layers);
    QVERIFY2(std::abs(primary.build - build) < 1e-12, Mismatch("t", primary.build, build));
    QVERIFY2(std::abs(primary.meanTurn - meanTurn) < 1e-9,
             Mismatch("l", primary.meanTurn, meanTurn));
    const double R = ResistanceAt50(kept.turns, meanTurn, kept.wire);
    QVERIFY2(std::abs(primary.resistance - R) < 1e-9 * R, Mismatch("R1", primary.resistance, R));
    // The secondary's mean turn starts over the primary and its insulation.
    const SheetWinding& secondary = sheet.windings[1];
    const double r = 1 + build + 0.2 + secondary.build / 2;
    QVERIFY2(std::abs(secondary.meanTurn - (120 + 2 * 3.14159265 * r)) < 1e-9,
             Mismatch("l2", secondary.meanTurn, 120 + 2 * 3.14159265 * r));
    QVERIFY2(std::abs(sheet.build - (build + 0.2 + secondary.build + 0.2)) < 1e-9,
             Mismatch("build", sheet.build, build + 0.4 + secondary.build));
}

// Kept with the method's own turns and wire, the primary is the one the sheet
// winds, and so is every figure.
void TstKeptPrimary::methodsOwnPrimaryChangesNothing()
{
    const Design design = TwelveVolts();
    const WindingSheet method = SheetOf(design);
    QCOMPARE(method.windings[0].turns, 880.0);
    QCOMPARE(method.windings[0].bare, 0.18);
    WindingSheet kept = SheetOf(Kept(design, {880, 0.18, 0}));
    QVERIFY(kept.settings.keptPrimary);
    kept.settings.keptPrimary.reset();
    QVERIFY(kept == method);
}

void TstKeptPrimary::paperBetweenLayers_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<double>("layers");

    // 900 turns at 62 a layer: 15 layers.
    QTest::newRow("E-I") << Kept(TwelveVolts(), {900, 0.35, 0}) << 15.0;
    Design ring = Kept(TwelveVolts(), {900, 0.35, 0});
    ring.core = Toroid(80, 40, 30);
    ring.Sc = 5.7;
    ring.So = 12.56;
    // On a ring the layers are laid as without paper, each smaller round the hole.
    QTest::newRow("toroid") << ring << 0.0;
}

// 0.03 mm between the layers of a winding of 15 layers: 14·0.03 = 0.42 mm
// more, and the windings over it lie that much further out.
void TstKeptPrimary::paperBetweenLayers()
{
    QFETCH(Design, design);
    QFETCH(double, layers);

    const WindingSheet bare = SheetOf(design);
    design.winding.interlayer = 0.03;
    const WindingSheet papered = SheetOf(design);
    const SheetWinding& before = bare.windings[0];
    const SheetWinding& after = papered.windings[0];
    if (layers > 0)
        QCOMPARE(before.layers, layers);
    QCOMPARE(after.layers, before.layers);
    QCOMPARE(after.turnsPerLayer, before.turnsPerLayer);
    const double grows = (before.layers - 1) * 0.03;
    if (layers > 0)
        QVERIFY2(std::abs(grows - 0.42) < 1e-12, Mismatch("paper", grows, 0.42));
    QVERIFY2(std::abs(after.build - before.build - grows) < 1e-12,
             Mismatch("t", after.build - before.build, grows));
    // Its mean turn lies half the paper further out, and the resistance follows.
    QVERIFY2(std::abs(after.meanTurn - before.meanTurn - 3.14159265 * grows) < 1e-9,
             Mismatch("l", after.meanTurn - before.meanTurn, 3.14159265 * grows));
    QVERIFY(after.resistance > before.resistance);
    const SheetWinding& secondary = papered.windings[1];
    const double secondaryPaper = (secondary.layers - 1) * 0.03;
    QVERIFY2(std::abs(papered.build - bare.build - grows - secondaryPaper) < 1e-9,
             Mismatch("build", papered.build - bare.build, grows + secondaryPaper));
    QVERIFY(papered.coolingSurface >= bare.coolingSurface);
}

void TstKeptPrimary::testWinding_data()
{
    QTest::addColumn<double>("n");
    QTest::addColumn<double>("u");
    QTest::addColumn<double>("U1");
    QTest::addColumn<std::optional<double>>("turns");

    QTest::newRow("worked: 10 turns, 2.10 V") << 10.0 << 2.10 << 220.0 << std::optional(1048.0);
    QTest::newRow("exact") << 20.0 << 4.0 << 230.0 << std::optional(1150.0);
    QTest::newRow("no reading") << 10.0 << 0.0 << 220.0 << std::optional<double>();
    QTest::newRow("no turns") << 0.0 << 2.1 << 220.0 << std::optional<double>();
    QTest::newRow("more than a primary has") << 1000.0 << 1.0 << 220.0 << std::optional<double>();
    QTest::newRow("one turn at least") << 1.0 << 300.0 << 220.0 << std::optional(1.0);
    QTest::newRow("rounds to none") << 1.0 << 500.0 << 220.0 << std::optional<double>();
}

void TstKeptPrimary::testWinding()
{
    QFETCH(double, n);
    QFETCH(double, u);
    QFETCH(double, U1);
    QFETCH(std::optional<double>, turns);
    QCOMPARE(TurnsFromTestWinding(n, u, U1), turns);
}

// A kept primary stays on its own core: the searches try other cores, each
// with a primary of its own, so they find what they find without it.
void TstKeptPrimary::searchesWindANewPrimary()
{
    Design design = TwelveVolts();
    design.secondaries[0] = {12, 3};
    const double I1 = PrimaryCurrent(design);
    const Design kept = Kept(design, {200, 0.5, 0});
    const CoreSuggestion fit = SuggestFittingCore(design, I1, 30);
    const CoreSuggestion keptFit = SuggestFittingCore(kept, I1, 30);
    QCOMPARE(fit.outcome, SuggestionOutcome::Found);
    QCOMPARE(keptFit.outcome, fit.outcome);
    QCOMPARE(keptFit.plate, fit.plate);
    QCOMPARE(keptFit.b, fit.b);
    const DesignSuggestion both = SuggestCoreAndInduction(design, I1);
    const DesignSuggestion keptBoth = SuggestCoreAndInduction(kept, I1);
    QCOMPARE(both.outcome, DesignOutcome::Found);
    QCOMPARE(keptBoth.core.plate, both.core.plate);
    QCOMPARE(keptBoth.core.b, both.core.b);
    QCOMPARE(keptBoth.induction, both.induction);
}

QTEST_APPLESS_MAIN(TstKeptPrimary)
#include "tst_keptprimary.moc"
