// A primary for two mains voltages or with taps: two halves of ⌈N/2⌉ turns
// each, or sections for U1 and each tap, W_k = N·U_k/U1 from the start; the
// wire of all of them the one I1 asks; the secondaries see the turns that
// carry the current at U1, and a tapped primary is judged at its worst tap.

#include "buildwindingsheet.h"
#include "designverdicts.h"
#include "loadbehaviour.h"
#include "windingsheet.h"
#include "workedfigures.h"

#include <QTest>
#include <cmath>

namespace {

// Two halves one over the other, as files before the bifilar laying have them.
Design Shaped(Design design, PrimaryForm form, std::array<double, MostTaps> taps = {},
              HalvesLaying laying = HalvesLaying::Stacked)
{
    design.winding.primary = {form, taps, laying};
    return design;
}

WindingSheet SheetOf(const Design& design)
{
    return BuildWindingSheet(design, PrimaryCurrent(design));
}

// The primary's parts of a sheet, in the order they are laid.
QList<const SheetWinding*> PrimaryParts(const WindingSheet& sheet)
{
    QList<const SheetWinding*> parts;
    for (int i = 0; i < sheet.count; ++i)
        if (sheet.windings[i].secondary == PrimaryWinding)
            parts << &sheet.windings[i];
    return parts;
}

} // namespace

Q_DECLARE_METATYPE(Design)

class TstPrimaryForms : public QObject
{
    Q_OBJECT

private slots:
    void halves_data();
    void halves();
    void bifilarHalves_data();
    void bifilarHalves();
    void taps();
    void tapsNotAboveAreNotWound_data();
    void tapsNotAboveAreNotWound();
    void worstTapJudges();
};

void TstPrimaryForms::halves_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<double>("whole"); // the single primary's turns
    QTest::addColumn<double>("half");

    QTest::newRow("880 turns: 2 × 440") << TwelveVolts() << 880.0 << 440.0;
    // An odd count rounds each half up: 2 × 439 for 877.
    Design odd = TwelveVolts();
    odd.U1 = 219.2; // 219.2·32/8 = 876.8 → 877 turns
    QTest::newRow("877 turns: 2 × 439") << odd << 877.0 << 439.0;
}

// Each half ⌈N/2⌉ turns of the wire for I1, one laid over the other; in
// series at U1 they are the primary the secondaries see.
void TstPrimaryForms::halves()
{
    QFETCH(Design, design);
    QFETCH(double, whole);
    QFETCH(double, half);

    const WindingSheet single = SheetOf(design);
    const WindingSheet halves = SheetOf(Shaped(design, PrimaryForm::Halves));
    QCOMPARE(single.windings[0].turns, whole);
    const QList<const SheetWinding*> parts = PrimaryParts(halves);
    QCOMPARE(parts.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const SheetWinding& part = *parts[i];
        QCOMPARE(part.part, i);
        QCOMPARE(part.form, PrimaryForm::Halves);
        QCOMPARE(part.turns, half);
        QCOMPARE(part.U, design.U1 / 2);
        QCOMPARE(part.bare, single.windings[0].bare);
        QVERIFY(part.carries);
    }
    // The second lies over the first and its insulation.
    const double over = parts[0]->build + halves.settings.insulation;
    const double further = 2 * 3.14159265 * (over + (parts[1]->build - parts[0]->build) / 2);
    QVERIFY2(std::abs(parts[1]->meanTurn - parts[0]->meanTurn - further) < 1e-9,
             Mismatch("l2 − l1", parts[1]->meanTurn - parts[0]->meanTurn, further));
    const Primary primary = PrimaryOf(halves, design.U1, 0, 0);
    QCOMPARE(primary.N1, 2 * half);
    QVERIFY(Near(primary.R1, parts[0]->resistance + parts[1]->resistance));
    // The same turns in all (one more for an odd count), the same verdicts.
    QCOMPARE(IdleVerdictOf(halves), IdleVerdictOf(single));
    if (2 * half == whole) {
        QVERIFY2(Near(halves.coreInduction, single.coreInduction),
                 Mismatch("B", halves.coreInduction, single.coreInduction));
        QCOMPARE(halves.windings[2].turns, single.windings[1].turns);
    }
}

void TstPrimaryForms::bifilarHalves_data()
{
    QTest::addColumn<Design>("design");

    QTest::newRow("Ш20×40, 2 × 440 turns") << TwelveVolts();
    Design odd = TwelveVolts();
    odd.U1 = 219.2;
    QTest::newRow("Ш20×40, 2 × 439 turns") << odd;
    // A toroid, whose every layer is longer than the one under it.
    Design ring = TwelveVolts();
    ring.U1 = 230;
    ring.core = RingCore{80, 40, 30};
    ring.Sc = 6;
    ring.So = 12.56;
    QTest::newRow("a ring") << ring;
}

// Bifilar, both halves are one coil of two wires side by side: each half
// lies in every layer, so their turns are as long and their resistances
// equal, and the coil is as thick as N turns of the wire in one; in parallel
// they share the current evenly. Stacked, the outer half is the longer.
void TstPrimaryForms::bifilarHalves()
{
    QFETCH(Design, design);

    const WindingSheet bifilar =
        SheetOf(Shaped(design, PrimaryForm::Halves, {}, HalvesLaying::Bifilar));
    const WindingSheet stacked = SheetOf(Shaped(design, PrimaryForm::Halves));
    const QList<const SheetWinding*> parts = PrimaryParts(bifilar);
    QCOMPARE(parts.size(), 2);
    const SheetWinding& inner = *parts[0];
    const SheetWinding& outer = *parts[1];
    QVERIFY(!inner.sharesLayers);
    QVERIFY(outer.sharesLayers);
    QCOMPARE(outer.turns, inner.turns);
    QCOMPARE(outer.meanTurn, inner.meanTurn);
    QCOMPARE(outer.resistance, inner.resistance);
    QCOMPARE(outer.part, 1);
    QVERIFY(outer.carries);
    const QList<const SheetWinding*> apart = PrimaryParts(stacked);
    QVERIFY2(apart[1]->resistance > 1.03 * apart[0]->resistance,
             Mismatch("R2 stacked", apart[1]->resistance, apart[0]->resistance));

    // One coil of 2·N/2 turns side by side, under one insulation: the
    // secondary lies on it as on the pair's build alone.
    const SheetWinding& secondary = bifilar.windings[2];
    QCOMPARE(secondary.secondary, 0);
    QVERIFY2(Near(bifilar.build, inner.build + secondary.build + 2 * bifilar.settings.insulation),
             Mismatch("build", bifilar.build,
                      inner.build + secondary.build + 2 * bifilar.settings.insulation));
    QVERIFY(bifilar.build < stacked.build);
    // Both halves' copper counts: twice the mass and loss of one.
    const double copper = bifilar.mass - secondary.mass;
    QVERIFY2(Near(copper, 2 * inner.mass), Mismatch("mass", copper, 2 * inner.mass));
    // The same wire; the same secondaries' turns as the stacked halves.
    QCOMPARE(inner.bare, apart[0]->bare);
    QCOMPARE(secondary.turns, stacked.windings[2].turns);
}

// 880 turns for 220 V, taps at 230 and 240 V: 920 and 960 turns from the
// start, sections of 880, 40 and 40 turns of the one wire. At 220 V only the
// first carries the current.
void TstPrimaryForms::taps()
{
    const Design design = Shaped(TwelveVolts(), PrimaryForm::Taps, {230, 240, 0});
    const WindingSheet sheet = SheetOf(design);
    const WindingSheet single = SheetOf(TwelveVolts());
    const QList<const SheetWinding*> parts = PrimaryParts(sheet);
    QCOMPARE(parts.size(), 3);
    const double turns[] = {880, 40, 40};
    const double volts[] = {220, 230, 240};
    for (int i = 0; i < 3; ++i) {
        const SheetWinding& part = *parts[i];
        QCOMPARE(part.turns, turns[i]);
        QCOMPARE(part.U, volts[i]);
        QCOMPARE(part.bare, 0.18);
        QCOMPARE(part.carries, i == 0);
        const double R = ResistanceAt50(part.turns, part.meanTurn, 0.18);
        QVERIFY2(std::abs(part.resistance - R) < 1e-9 * R, Mismatch("R", part.resistance, R));
        if (i > 0) {
            QCOMPARE(part.loss, 0.0);
            QCOMPARE(part.layers, 1.0); // 40 of 117 a layer
        }
    }
    // The section for U1 is the single primary; the taps' copper lies over it.
    QCOMPARE(parts[0]->resistance, single.windings[0].resistance);
    QCOMPARE(sheet.coreInduction, single.coreInduction);
    QVERIFY(sheet.build > single.build);
    // Each tap on its own mains: 230 V on 920 turns, 240 V on 960.
    QCOMPARE(sheet.tapCount, 2);
    const double Sc = 8 * 0.95;
    for (int k = 0; k < 2; ++k) {
        const WindingSheet::Tap& tap = sheet.taps[k];
        QCOMPARE(tap.U, volts[k + 1]);
        QCOMPARE(tap.turns, 920.0 + 40 * k);
        const double B = tap.U * 1e4 / (4.44 * 50 * tap.turns * Sc);
        QVERIFY2(Near(tap.induction, B), Mismatch("B", tap.induction, B));
        QVERIFY2(Near(tap.current, 220 * sheet.windings[0].I / tap.U),
                 Mismatch("I", tap.current, 220 * sheet.windings[0].I / tap.U));
        const double R = parts[0]->resistance + parts[1]->resistance +
                         (k == 1 ? parts[2]->resistance : 0);
        QVERIFY2(Near(tap.idle.power, tap.ironLoss + tap.idle.total * tap.idle.total * R),
                 Mismatch("P0", tap.idle.power, tap.ironLoss + tap.idle.total * tap.idle.total * R));
        QVERIFY2(Near(tap.idle.high.U1, 1.1 * tap.U), Mismatch("U+", tap.idle.high.U1, 1.1 * tap.U));
    }
}

void TstPrimaryForms::tapsNotAboveAreNotWound_data()
{
    QTest::addColumn<std::array<double, MostTaps>>("taps");
    QTest::addColumn<QList<double>>("wound");

    QTest::newRow("none") << std::array<double, MostTaps>{} << QList<double>{};
    QTest::newRow("a 0 between") << std::array<double, MostTaps>{230, 0, 240}
                                 << QList<double>{230, 240};
    QTest::newRow("not above U1") << std::array<double, MostTaps>{220, 240, 0} << QList<double>{};
    QTest::newRow("lower than the one before")
        << std::array<double, MostTaps>{240, 230, 250} << QList<double>{240};
}

void TstPrimaryForms::tapsNotAboveAreNotWound()
{
    using Taps = std::array<double, MostTaps>;
    QFETCH(Taps, taps);
    QFETCH(QList<double>, wound);

    const WindingSheet sheet = SheetOf(Shaped(TwelveVolts(), PrimaryForm::Taps, taps));
    QList<double> laid;
    for (const SheetWinding* part : PrimaryParts(sheet))
        if (part->part > 0)
            laid << part->U;
    QCOMPARE(laid, wound);
    QCOMPARE(sheet.tapCount, int(wound.size()));
}

// Each tap keeps U1's turns a volt, so it drives the core as hard, but for
// the rounding of its turns; where a tap is worse, the sheet is judged by it.
void TstPrimaryForms::worstTapJudges()
{
    Design design = TwelveVolts();
    design.conditions.induction = 1.2;
    WindingSheet sheet = SheetOf(Shaped(design, PrimaryForm::Taps, {230, 240, 0}));
    QCOMPARE(IdleVerdictOf(sheet.idle), IdleVerdict::Sound);
    for (int k = 0; k < sheet.tapCount; ++k)
        QCOMPARE(IdleVerdictOf(sheet.taps[k].idle), IdleVerdict::Sound);
    QCOMPARE(IdleVerdictOf(sheet), IdleVerdict::Sound);
    // The 240 V tap past the knee: at its high end more than twice its idle current.
    sheet.taps[1].idle.high.total = 2.01 * sheet.taps[1].idle.total;
    QCOMPARE(IdleVerdictOf(sheet), IdleVerdict::SaturatesAtHighMains);
    sheet.taps[0].idle.saturated = true;
    QCOMPARE(IdleVerdictOf(sheet), IdleVerdict::Saturated);
}

QTEST_APPLESS_MAIN(TstPrimaryForms)
#include "tst_primaryforms.moc"
