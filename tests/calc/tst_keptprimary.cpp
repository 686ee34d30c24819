// Rewinding a salvaged transformer: a primary kept with its own turns, wire
// and build, the secondaries by the method's ratio to it, a test winding that
// counts its turns, and paper between the layers of every winding.

#include "buildwindingsheet.h"
#include "corefit.h"
#include "designsearch.h"
#include "designverdicts.h"
#include "keptprimaryadvice.h"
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
    void turnsToAddHoldTheKnee();
    void addedSectionLaidOverIt();
    void keptWireAgainstItsCurrent_data();
    void keptWireAgainstItsCurrent();
};

namespace {

// The guide's rewound core, a 25, b 30, c 16, h 40, on 230 V mains: its kept
// primary of 1048 turns of 0.35 mm wire and a new 24 V winding over it.
Design Rewound(double amperes = 1.5, double added = 0)
{
    Design design;
    design.U1 = 230;
    design.Sc = 7.5;
    design.So = 6.4;
    design.core = EICore{"", 25, 30, 16, 40};
    design.conditions.induction = 1.3;
    design.secondaries[0] = {24, amperes};
    design.winding.interlayer = 0.03;
    design.winding.keptPrimary = KeptPrimary{1048, 0.35, 0, added};
    return design;
}

bool Close(double got, double want)
{
    return std::abs(got - want) <= 1e-6 * std::abs(want);
}

} // namespace

// The kept turns set the flux, so the cure of a core past its knee is more
// turns: the fewest whole ones with which the idle current at 253 V no more
// than doubles. Worked apart from calc/ (tests/generator/workedfigures.cpp):
// 1048 turns idle at 47.00 mA, at 253 V 111.04 mA (2.36 times); 1067 turns
// 43.100 → 86.498 mA (2.007), 1068 turns 42.920 → 85.430 mA (1.990).
void TstKeptPrimary::turnsToAddHoldTheKnee()
{
    const WindingSheet before = SheetOf(Rewound());
    QVERIFY(Close(before.idle.total, 0.04699856669106852));
    QVERIFY(Close(before.idle.high.total, 0.11103670259043022));
    QCOMPARE(IdleVerdictOf(before), IdleVerdict::SaturatesAtHighMains);
    QCOMPARE(TurnsToAdd(Rewound(), PrimaryCurrent(Rewound())), std::optional<double>(20));
    // A lower flux density in the conditions does nothing to a kept primary.
    Design lower = Rewound();
    lower.conditions.induction = 1.0;
    QCOMPARE(SheetOf(lower).coreInduction, before.coreInduction);

    const WindingSheet short19 = SheetOf(Rewound(1.5, 19));
    QVERIFY(Close(short19.idle.total, 0.043100409298372055));
    QVERIFY(Close(short19.idle.high.total, 0.086498296664895363));
    QCOMPARE(IdleVerdictOf(short19), IdleVerdict::SaturatesAtHighMains);
    const WindingSheet added20 = SheetOf(Rewound(1.5, 20));
    QVERIFY(Close(added20.idle.total, 0.042919537019501713));
    QVERIFY(Close(added20.idle.high.total, 0.085429964388626031));
    QCOMPARE(IdleVerdictOf(added20), IdleVerdict::Sound);
    // Added, nothing more is asked; a steel without a curve cannot tell.
    QCOMPARE(TurnsToAdd(Rewound(1.5, 20), PrimaryCurrent(Rewound())), std::nullopt);
    Design own = Rewound();
    own.winding.steel.clear();
    QCOMPARE(TurnsToAdd(own, PrimaryCurrent(own)), std::nullopt);
    // Two halves of a kept primary take no section.
    Design halves = Rewound();
    halves.winding.primary.form = PrimaryForm::Halves;
    QCOMPARE(TurnsToAdd(halves, PrimaryCurrent(halves)), std::nullopt);
}

// The added section is laid over the kept primary, of its wire, in series
// with it: 230 V across 1068 turns, the old end at 230·1048/1068 = 225.69 V.
void TstKeptPrimary::addedSectionLaidOverIt()
{
    const WindingSheet kept = SheetOf(Rewound());
    const WindingSheet sheet = SheetOf(Rewound(1.5, 20));
    QCOMPARE(sheet.count, kept.count + 1);
    const SheetWinding& old = sheet.windings[0];
    const SheetWinding& added = sheet.windings[1];
    QVERIFY(!old.added && added.added);
    QCOMPARE(old.turns, 1048.0);
    QCOMPARE(added.turns, 20.0);
    QVERIFY(Close(old.U, 230.0 * 1048 / 1068));
    QVERIFY(Close(old.U + added.U, 230));
    QCOMPARE(added.bare, 0.35);
    QVERIFY(added.carries && added.resistance > 0);
    // The kept primary is as it was; the section adds its build and turns.
    QCOMPARE(old.build, kept.windings[0].build);
    QVERIFY(Close(sheet.build, kept.build + added.build + sheet.settings.insulation));
    QVERIFY(Close(sheet.coreInduction, kept.coreInduction * 1048 / 1068));
    // The secondary keeps the method's ratio to the primary's turns.
    QCOMPARE(sheet.windings[2].turns, std::ceil(24 * (1068.0 / 230) * 35 / 32 - 1e-9));
}

// The kept wire against the current it carries, the idle current in it: at
// J = 2.5 A/mm² its 0.35 mm carry 2.5·π·0.35²/4 = 0.240528 A. With the
// idle's Iµ 45.125 mA and Ife 13.139 mA (the generator's), the load it carries
// at J is (√(0.240528² − 0.045125²) − 0.013139)·230/1.15 = 44.62 VA.
void TstKeptPrimary::keptWireAgainstItsCurrent_data()
{
    QTest::addColumn<double>("amperes");
    QTest::addColumn<bool>("tooThin");
    // 24 V 1.5 A: I1,total 0.198 A, below 1.2 × 0.2405; 24 V 3 A: 0.37 A.
    QTest::newRow("within") << 1.5 << false;
    QTest::newRow("too thin") << 3.0 << true;
}

void TstKeptPrimary::keptWireAgainstItsCurrent()
{
    QFETCH(double, amperes);
    QFETCH(bool, tooThin);
    const std::optional<KeptWireVerdict> wire = KeptWireOf(SheetOf(Rewound(amperes)));
    QVERIFY(wire);
    QCOMPARE(wire->tooThin, tooThin);
    const double carried = 2.5 * 3.14159265 * 0.35 * 0.35 / 4;
    const double Imu = 0.045124573454994744;
    const double Ife = 0.013139183441888561;
    const double most = (std::sqrt(carried * carried - Imu * Imu) - Ife) * 230 / 1.15;
    QVERIFY2(std::abs(wire->mostLoad - most) < 1e-6 * most, qPrintable(QString::number(wire->mostLoad)));
    QVERIFY(!KeptWireOf(SheetOf(TwelveVolts())));
}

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
    QVERIFY(Close(sheet.windings[0].I, PrimaryCurrent(TwelveVolts())));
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
