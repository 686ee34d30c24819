// The winding sheet on the cores beyond E-I plates: a tape-wound U core (ПЛ),
// each winding halved on its two legs, and a toroid (ОЛ), wound layer by
// layer through its hole; their Sc and So, steel and cooling surface.

#include "buildwindingsheet.h"
#include "coregeometry.h"
#include "windingsheet.h"
#include "workedfigures.h"

#include <QTest>
#include <cmath>
#include <initializer_list>

namespace {

struct Row
{
    int row;
    double U;
    double I;
};

Design MakeDesign(Core core, double sc, std::initializer_list<Row> rows)
{
    Design design;
    design.core = core;
    design.Sc = sc;
    design.So = CoreSo(core);
    for (const Row& row : rows)
        design.secondaries.at(row.row) = {row.U, row.I};
    return design;
}

// One winding: {N, d, d_o, laid, nl, m, t, l, L, R, M}
struct Winding
{
    double turns;
    double bare;
    double overall;
    bool laid;
    double turnsPerLayer;
    double layers;
    double build;
    double meanTurn;
    double length;
    double resistance;
    double mass;
};

// {build, space, fill, fits, steel mass, cooling surface}
struct Totals
{
    double build;
    double space;
    double fill;
    bool fits;
    double steelMass;
    double surface;
};

} // namespace

Q_DECLARE_METATYPE(Core)
Q_DECLARE_METATYPE(Design)
Q_DECLARE_METATYPE(QList<Winding>)
Q_DECLARE_METATYPE(Totals)

class TstCoreTypes : public QObject
{
    Q_OBJECT

private slots:
    void areas_data();
    void areas();
    void converted_data();
    void converted();
    void sheet_data();
    void sheet();
};

void TstCoreTypes::areas_data()
{
    QTest::addColumn<Core>("core");
    QTest::addColumn<double>("sc");
    QTest::addColumn<double>("so");

    // Sc = a·b/100, So = c·h/100, as on an E-I core.
    QTest::newRow("U core 16×32×25×50") << Core(UCore(16, 32, 25, 50)) << 5.12 << 12.5;
    // Sc = (80 − 40)/2·30/100 = 6, So = π·40²/4/100 = 12.566370600.
    QTest::newRow("toroid 80×40×30") << Core(Toroid(80, 40, 30)) << 6.0 << 12.5663706;
    // Sc = (300 − 1)/2·1/100 = 1.495, So = π/400 = 0.007853981625.
    QTest::newRow("thin ring with a pinhole")
        << Core(Toroid(300, 1, 1)) << 1.495 << 0.007853981625;
}

void TstCoreTypes::areas()
{
    QFETCH(Core, core);
    QFETCH(double, sc);
    QFETCH(double, so);

    QVERIFY2(Near(CoreSc(core), sc), Mismatch("Sc", CoreSc(core), sc));
    QVERIFY2(Near(CoreSo(core), so), Mismatch("So", CoreSo(core), so));
}

void TstCoreTypes::converted_data()
{
    QTest::addColumn<Core>("core");
    QTest::addColumn<Core>("expected");

    // Ш20×40: Sc 8, So 3. As a ring: a section 20 × 40, a hole of 300 mm²,
    // d = 2·√(300/π) = 19.544100487283, D = d + 40.
    QTest::newRow("plate to toroid") << Core(EICore{"Ш20", 20, 40, 10, 30})
                                     << Core(Toroid(59.54410048728299, 19.544100487282993, 40));
    // The ring back: its section 20 × 40, a window of π·d²/4 = 300 mm², c = 10, h = 30.
    QTest::newRow("toroid to E-I") << Core(Toroid(59.54410048728299, 19.544100487282993, 40))
                                   << Core(EICore{"", 20, 40, 10, 30});
    // 80 × 40 × 30: a 20 × 30 leg and a window of 1256.6370600 mm²: c = √(1256.637/3) = 20.4665, h
    // = 3c.
    QTest::newRow("toroid to U") << Core(Toroid(80, 40, 30))
                                 << Core(UCore(20, 30, 20.46653414723656, 61.399602441709675));
    // A plate's sizes stay; a U core is wound on no plate.
    QTest::newRow("plate to U") << Core(EICore{"Ш25", 25, 30, 12.5, 37.5})
                                << Core(UCore(25, 30, 12.5, 37.5));
    QTest::newRow("U to E-I") << Core(UCore(16, 32, 25, 50)) << Core(EICore{"", 16, 32, 25, 50});
}

// A core of another type with about the same Sc and So, for the picker to
// start from when the user changes the type.
void TstCoreTypes::converted()
{
    QFETCH(Core, core);
    QFETCH(Core, expected);

    const Core got = ConvertedCore(core, expected);
    const QByteArray mismatch = CoreMismatch(got, expected);
    QVERIFY2(mismatch.isEmpty(), mismatch.constData());
    QVERIFY2(Near(CoreSc(got), CoreSc(core)), Mismatch("Sc", CoreSc(got), CoreSc(core)));
    QVERIFY2(Near(CoreSo(got), CoreSo(core)), Mismatch("So", CoreSo(got), CoreSo(core)));
}

void TstCoreTypes::sheet_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<QList<Winding>>("windings");
    QTest::addColumn<Totals>("totals");

    // The sheet's own settings unless a row says otherwise: grade 2, tb 1,
    // cl 0.5, ti 0.2 mm, k 1.10, T 50 °C (R·1.1179), kst 0.95, a hole of 8 mm
    // left on a toroid; 220 V primary with I1 = 1.15·Σ U·I/220, π = 3.14159265.

    // 12 V × 1.01 A on ПЛ16×32×25×50 (a 16, b 32, c 25, h 50, Sc 5.12):
    //   primary: N1 = ⌈32·220/5.12⌉ = 1375, I1 = 0.0633545 A: 1 × 0.180 (0.217);
    //     685 + 688 turns, 688 on a leg; nl = ⌊(50 − 2)/(1.1·0.217)⌋ = ⌊201.1⌋ = 201,
    //     m = ⌈688/201⌉ = 4, t = 4·0.2387 = 0.9548, r = 1 + 0.4774,
    //     l = 2·(16 + 32) + 2π·1.4774 = 105.28277796222 mm,
    //     L = 1375·l/1000 = 144.763819698053 m (both legs' turns),
    //     R = 0.017241·L/0.0254469004·1.1179 = 109.645433940728 Ω,
    //     M = 8.89·0.0254469004·L = 32.7488976409191 g
    //   secondary: N2 = ⌈82.03⌉ = 83, odd: 42 on one leg; 1 × 0.800 (0.884),
    //     nl = ⌊48/0.9724⌋ = 49, m = 1, t = 0.9724, r = 1 + 0.9548 + 0.2 + 0.4862,
    //     l = 96 + 2π·2.641 = 112.5938923773 mm, L = 9.3452930673159 m
    //   build 0.9548 + 0.2 + 0.9724 + 0.2 = 2.3272 of (25 − 2 − 0.5)/2 = 11.25 mm
    //   fill = 100·(1375·π·0.217²/4 + 83·π·0.884²/4)/(25·50) = 8.14352481512722 %
    //   steel: A_lam = (32 + 25)·(50 + 32) − 25·50 = 3424 mm², V = 0.95·3424·32/1000
    //     = 104.0896 cm³, M = 0.79628544 kg
    //   box: W = 57, H = 82, D = 32 + 2·3.3272 = 38.6544: A = 0.0200939232 m²
    QTest::newRow("12 V on a U core, worked")
        << MakeDesign(UCore(16, 32, 25, 50), 5.12, {{0, 12, 1.01}})
        << QList<Winding>{{1375, 0.18, 0.217, true, 201, 4, 0.9548, 105.28277796222,
                           144.7638196980525, 109.6454339407284, 32.74889764091908},
                          {83, 0.8, 0.884, true, 49, 1, 0.9724, 112.5938923773, 9.3452930673159,
                           0.3583343803562106, 41.76038954720303}}
        << Totals{2.3272, 11.25, 8.143524815127219, true, 0.79628544, 0.0200939232};
    // 6.3 V × 2 A: N2 = ⌈43.07⌉ = 44, 22 a leg of 1.120 (1.217): nl 35, m 1.
    // The primary for 14.49 W: 0.190 (0.228), nl 191, m ⌈688/191⌉ = 4.
    QTest::newRow("even turns on a U core")
        << MakeDesign(UCore(16, 32, 25, 50), 5.12, {{0, 6.3, 2}})
        << QList<Winding>{{1375, 0.19, 0.228, true, 191, 4, 1.0032, 105.43483104648,
                           144.97289268891, 98.54965989805485, 36.54143921069701},
                          {44, 1.12, 1.217, true, 35, 1, 1.3387, 114.048763933515, 5.01814561307466,
                           0.09817089288528151, 43.95122117950632}}
        << Totals{2.7419, 11.25, 8.585716107162348, true, 0.79628544, 0.0203244964};
    // 14.4 V × 1.01 A: N2 = ⌈98.44⌉ = 99, odd: 50 turns on one leg, one more
    // than the 49 of a layer, so both legs take m = 2 and t = 1.9448 mm.
    QTest::newRow("odd turns on a U core start a layer")
        << MakeDesign(UCore(16, 32, 25, 50), 5.12, {{0, 14.4, 1.01}})
        << QList<Winding>{{1375, 0.2, 0.239, true, 182, 4, 1.0516, 105.58688413074,
                           145.1819656797675, 89.069334623999, 40.54752081036856},
                          {99, 0.8, 0.884, true, 49, 2, 1.9448, 116.2569894072, 11.5094419513128,
                           0.4413161492274083, 51.43110824835688}}
        << Totals{3.3964, 11.25, 9.795832651696707, true, 0.79628544, 0.0206883984};
    // A window of 12 × 40 mm leaves (12 − 2 − 0.5)/2 = 4.75 mm a leg; 12 V × 3 A
    // and 30 V × 1 A with their primary build 11.853 mm.
    QTest::newRow("U core overflows")
        << MakeDesign(UCore(16, 32, 12, 40), 5.12, {{0, 12, 3}, {1, 30, 1}})
        << QList<Winding>{{1375, 0.425, 0.488, true, 70, 10, 5.368, 119.1472546452, 163.82747513715,
                           22.25791118443593, 206.6123322279619},
                          {83, 1.25, 1.349, true, 25, 2, 2.9678, 146.59157971707, 12.16710111651681,
                           0.191092049548504, 132.7390744752984},
                          {206, 0.8, 0.884, true, 39, 3, 2.9172, 166.33648952232, 34.26531684159792,
                           1.313863673370038, 153.1180423081638}}
        << Totals{11.853, 4.75, 104.6332661362224, false, 0.62512128, 0.019723792};

    // 12 V × 1.01 A on ОЛ80×40×30 (D 80, d 40, H 30, Sc 6):
    //   primary: N1 = ⌈1173.3⌉ = 1174 of 0.180 (0.217); a layer lies 1.1·0.217 =
    //     0.2387 mm thick, so d_j shrinks by 0.4774 a layer:
    //     d_1 = 40 − 2 = 38:       n_1 = ⌊π·(38 − 0.2387)/0.2387⌋ = ⌊496.97⌋ = 496
    //     d_2 = 37.5226:           n_2 = ⌊490.69⌋ = 490
    //     d_3 = 37.0452:           n_3 = 484, of which the last 188 turns are laid
    //     m = 3, t = 0.7161, r = 1 + 0.35805,
    //     l = (80 − 40) + 2·30 + 2π·1.35805 = 108.532879796665 mm, L = 127.417600881285 m
    //   secondary: N2 = 35·12/6 = 70 of 0.800 (0.884), d_1 = 40 − 2·(1 + 0.9161) = 36.1678:
    //     n_1 = ⌊π·(36.1678 − 0.9724)/0.9724⌋ = 113, m = 1, t = 0.9724,
    //     r = 1 + 0.9161 + 0.4862, l = 100 + 2π·2.4023 = 115.09409604619 mm
    //   build 2.0885 of (40 − 8)/2 − 1 = 15 mm
    //   fill = 100·(1174·π·0.217²/4 + 70·π·0.884²/4)/(π·40²/4) = 6.874025375 %
    //   steel: V = 0.95·π·(80² − 40²)/4·30/1000 = 107.44246863 cm³, M = 0.8219348850195 kg
    //   outside: D_o = 80 + 2·3.0885 = 86.177, H_o = 36.177 mm:
    //     A = (2·π·86.177²/4 + π·86.177·36.177)/10⁶ = 0.0214597889735366 m²
    const Design toroid = MakeDesign(Toroid(80, 40, 30), 6, {{0, 12, 1.01}});
    const QList<Winding> toroidWindings{{1174, 0.18, 0.217, true, 496, 3, 0.7161, 108.532879796665,
                                         127.4176008812847, 96.50725001215858, 28.82478493325367},
                                        {70, 0.8, 0.884, true, 113, 1, 0.9724, 115.09409604619,
                                         8.0565867232333, 0.3089204362517709, 36.00167459271331}};
    QTest::newRow("12 V on a toroid, worked")
        << toroid << toroidWindings
        << Totals{2.0885, 15, 6.874025375, true, 0.8219348850195, 0.0214597889735366};
    // A shuttle that needs 36 mm of the hole leaves (40 − 36)/2 − 1 = 1 mm:
    // every turn is laid, but the build is 1.0885 mm too thick.
    {
        Design shuttle = toroid;
        shuttle.winding.hole = 36;
        QTest::newRow("toroid, the shuttle's hole too large")
            << shuttle << toroidWindings
            << Totals{2.0885, 1, 6.874025375, false, 0.8219348850195, 0.0214597889735366};
    }
    // ОЛ40×20×10 (Sc 1): N1 = 7040 of 0.180; the layers take 233, 227, 221, …
    // turns and the hole closes after about 4500: the primary is not laid. Its
    // insulation is, and the secondary's 420 turns of 0.800 find 53, 47, 41, …
    // a layer, about 265 before that hole closes too.
    //   fill = 100·(7040·π·0.217²/4 + 420·π·0.884²/4)/(π·20²/4) = 164.92952 %
    //   V = 0.95·π·(1600 − 400)/4·10/1000 = 8.9535390525 cm³
    QTest::newRow("toroid whose hole closes")
        << MakeDesign(Toroid(40, 20, 10), 1, {{0, 12, 1.01}})
        << QList<Winding>{{7040, 0.18, 0.217, false, 0, 0, 0, 0, 0, 0, 0},
                          {420, 0.8, 0.884, false, 0, 0, 0, 0, 0, 0, 0}}
        << Totals{0.4, 5, 164.92952, false, 0.068494573751625, 0.004598537657364};
}

void TstCoreTypes::sheet()
{
    QFETCH(Design, design);
    QFETCH(QList<Winding>, windings);
    QFETCH(Totals, totals);

    const WindingSheet sheet = BuildWindingSheet(design, PrimaryCurrent(design));

    QCOMPARE(sheet.count, windings.size());
    for (int i = 0; i < windings.size(); ++i) {
        const SheetWinding& got = sheet.windings[i];
        const Winding& want = windings[i];
        const QByteArray which = "winding " + QByteArray::number(i) + " ";
        QCOMPARE(got.fitsHeight, want.laid);
        const std::pair<const char*, std::pair<double, double>> figures[] = {
            {"turns", {got.turns, want.turns}},
            {"bare", {got.bare, want.bare}},
            {"overall", {got.overall, want.overall}},
            {"turns per layer", {got.turnsPerLayer, want.turnsPerLayer}},
            {"layers", {got.layers, want.layers}},
            {"build", {got.build, want.build}},
            {"mean turn", {got.meanTurn, want.meanTurn}},
            {"length", {got.length, want.length}},
            {"resistance", {got.resistance, want.resistance}},
            {"mass", {got.mass, want.mass}},
        };
        for (const auto& [name, values] : figures)
            QVERIFY2(Near(values.first, values.second),
                     Mismatch(which + name, values.first, values.second));
    }
    const std::pair<const char*, std::pair<double, double>> figures[] = {
        {"build", {sheet.build, totals.build}},
        {"space", {sheet.space, totals.space}},
        {"fill", {sheet.fill, totals.fill}},
        {"steel mass", {sheet.steelMass, totals.steelMass}},
        {"cooling surface", {sheet.coolingSurface, totals.surface}},
    };
    for (const auto& [name, values] : figures)
        QVERIFY2(Near(values.first, values.second), Mismatch(name, values.first, values.second));
    QCOMPARE(sheet.fits, totals.fits);
}

QTEST_APPLESS_MAIN(TstCoreTypes)
#include "tst_coretypes.moc"
