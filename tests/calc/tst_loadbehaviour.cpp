// The transformer of a winding sheet at full load: the voltages of its
// secondaries off load and under load, the turns that give the voltage under
// load, the steel, the efficiency and the heating; and the lightest core on
// which the windings fit.

#include "buildwindingsheet.h"
#include "corefit.h"
#include "windingsheet.h"
#include "workedfigures.h"

#include <QTest>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <random>

namespace {

struct Row
{
    int row;
    double U;
    double I;
};

Design MakeDesign(Core core, double sc, double so, std::initializer_list<Row> rows)
{
    Design design;
    design.core = std::move(core);
    design.Sc = sc;
    design.So = so;
    for (const Row& row : rows)
        design.secondaries.at(row.row) = {row.U, row.I};
    return design;
}

Design WithSettings(Design design, void (*change)(WindingSettings&))
{
    change(design.winding);
    return design;
}

// One secondary at full load: the turns it is wound with, then U0, UL, the
// regulation and N2*.
struct Secondary
{
    double turns;
    double offLoad;
    double onLoad;
    std::optional<double> regulation;
    std::optional<double> loadTurns;
};

struct Totals
{
    double build;
    double copperLoss;
    double steelMass;
    double ironLoss;
    double output;
    double efficiency;
    double surface;
    double rise;
    double windingTemperature;
    bool within;
    std::optional<double> regulation;
};

const EICore Sh20x40{"Ш20", 20, 40, 10, 30};
const EICore Sh25x40{"Ш25", 25, 40, 12.5, 37.5};
const EICore Sh10x10{"Ш10", 10, 10, 5, 15};

} // namespace

Q_DECLARE_METATYPE(Design)
Q_DECLARE_METATYPE(QList<Secondary>)
Q_DECLARE_METATYPE(Totals)

class TstLoadBehaviour : public QObject
{
    Q_OBJECT

private slots:
    void underLoad_data();
    void underLoad();
    void extremes_data();
    void extremes();
    void fitSearch_data();
    void fitSearch();
    void fitSearchIsTheLightestThatFits();
};

void TstLoadBehaviour::underLoad_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<QList<Secondary>>("secondaries");
    QTest::addColumn<Totals>("totals");

    // Unless a row says otherwise: the winding settings of the sheet's own
    // test, steel M400-50A (4 W/kg), kst 0.95, Ta 25 °C, α 10 W/(m²·K), no
    // compensation; I1 = 1.15·Σ U·I / 220 V, as the main window computes it.
    // The primary's copper loss is that of I1,total = √((I1 + Ife)² + Iµ²), the
    // idle current's Iµ and Ife from the steel's curve (tests/generator prints
    // them); a steel of one's own has no curve, and I1 stands.
    // Secondary: {N, U0, UL, regulation, N2*}
    // Totals: {build, P_cu, M_fe, P_fe, P_out, η, A, ΔT, Tw, Tw ≤ T, largest regulation}

    // 12 V × 1.01 A on Ш20×40 at 220 V (a 20, b 40, c 10, h 30, Sc 8):
    //   I1 = 13.938/220 = 0.0633545454545 A
    //   primary: N1 = 880, 1 × 0.180 (0.217), nl 117, m 8, t 1.9096,
    //     r = 1 + 0.9548, l = 120 + 2π·1.9548 = 132.28237062444 mm,
    //     L = 116.408486149507 m, R1 = 0.017241·L/(π·0.18²/4)·1.1179 = 88.1688463655377 Ω,
    //     P = I1²·R1 = 0.353891977095046 W
    //   secondary: N2 = 53, 1 × 0.800 (0.884), nl 28, m 2, t 1.9448,
    //     r = 1 + 1.9096 + 0.2 + 0.9724 = 4.082, l = 145.6479623946 mm,
    //     L = 7.7193420069138 m, R2 = 0.295989180315732 Ω, P = 0.301938562840078 W
    //   E = 220 − I1·R1 = 214.414102815260 V
    //   U0 = 220·53/880 = 13.25 V
    //   UL = E·53/880 − 1.01·R2 = 12.9136925991 − 0.2989490721 = 12.6146275747093 V
    //   regulation = 100·(13.25 − UL)/UL = 5.03679099147239 %
    //   N2* = ⌈53·12/UL − 1e-9⌉ = ⌈50.418⌉ = 51
    //   steel: A_lam = (40 + 20)·(30 + 20) − 2·10·30 = 2400 mm²,
    //     V = 0.95·2400·40/1000 = 91.2 cm³, M = 7.65·91.2/1000 = 0.69768 kg,
    //   flux: B = 220·10⁴/(4.44·50·880·8·0.95) = 1.48174490279753 T,
    //     P_fe = 4·(B/1.5)²·0.69768 = 2.72320684838466 W
    //   idle: Iµ = 71.580050916512 mA, Ife = P_fe/220 = 12.378212947203 mA,
    //     I1,total = √((63.3545 + 12.3782)² + 71.5801²) = 104.207266466154 mA,
    //     the primary's loss I1,total²·R1 = 0.957439114573237 W
    //   P_out = 12.12 W, P_cu = 0.957439114573237 + 0.301938562840078 = 1.25937767741332 W,
    //     η = 100·12.12/(12.12 + 1.2593777 + 2.7232068) = 75.267420460253 %
    //   box: W = 60, H = 50, D = 40 + 2·(1 + 4.2544) = 50.5088 mm,
    //     A = 2·(3000 + 3030.528 + 2525.44)/10⁶ = 0.017111936 m²,
    //     ΔT = 3.98258452580/(10·0.017111936) = 23.2737226565011 K, Tw = 48.27 °C ≤ 50
    const Design twelveVolts = MakeDesign(Sh20x40, 8, 3, {{0, 12, 1.01}});
    QTest::newRow("12 V on Ш20×40, worked")
        << twelveVolts << QList<Secondary>{{53, 13.25, 12.61462757470925, 5.036790991472389, 51}}
        << Totals{4.2544,
                  1.259377677413315,
                  0.69768,
                  2.723206848384657,
                  12.12,
                  75.26742046025302,
                  0.017111936,
                  23.27372265650113,
                  48.27372265650112,
                  true,
                  5.036790991472389};

    // The same, wound with N2* = 51: L = 51·145.6479623946/1000, R2 = 0.284819777284949 Ω;
    // U0 = 220·51/880 = 12.75 V, UL = E·51/880 − 1.01·R2 = 12.1386038926448 V;
    // the regulation of these turns is that of 53, as both scale with N2;
    // the build stays, as 51 turns take 2 layers too.
    QTest::newRow("12 V compensated")
        << WithSettings(twelveVolts, [](WindingSettings& s) { s.compensate = true; })
        << QList<Secondary>{{51, 12.75, 12.13860389264475, 5.036790991472389, 51}}
        << Totals{4.2544,
                  1.247983769381614,
                  0.69768,
                  2.723206848384657,
                  12.12,
                  75.32071608559728,
                  0.017111936,
                  23.20713809218472,
                  48.20713809218472,
                  true,
                  5.036790991472389};

    // M800-50A loses 8 W/kg: P_fe = 5.44641369676931 W, Ife = 24.7564 mA, and its
    // curve gives Iµ = 60.3041 mA: I1,total = 106.771355297449 mA,
    // P_cu = 1.30707419551991 W; ΔT = 6.7534879/0.17111936 = 39.47 K.
    QTest::newRow("steel M800-50A")
        << WithSettings(twelveVolts,
                        [](WindingSettings& s) {
                            s.steel = "M800-50A";
                            s.steelLoss = 4; // a grade loses what the table says
                        })
        << QList<Secondary>{{53, 13.25, 12.61462757470925, 5.036790991472389, 51}}
        << Totals{4.2544,
                  1.307074195519912,
                  0.69768,
                  5.446413696769315,
                  12.12,
                  64.21706506592049,
                  0.017111936,
                  39.46653313972906,
                  64.46653313972905,
                  false,
                  5.036790991472389};

    // 40 °C around it, and still air at 5 W/(m²·K): ΔT doubles to 46.55 K,
    // Tw = 86.55 °C, above the 50 °C the resistances were computed at.
    QTest::newRow("heated above its T")
        << WithSettings(twelveVolts,
                        [](WindingSettings& s) {
                            s.ambient = 40;
                            s.cooling = 5;
                        })
        << QList<Secondary>{{53, 13.25, 12.61462757470925, 5.036790991472389, 51}}
        << Totals{4.2544,
                  1.259377677413315,
                  0.69768,
                  2.723206848384657,
                  12.12,
                  75.26742046025302,
                  0.017111936,
                  46.54744531300225,
                  86.54744531300224,
                  false,
                  5.036790991472389};

    // A core of one's own, a 22, b 30, c 14, h 36 (Sc 6.6), steel of one's own
    // at 1.2 W/kg stacked at 0.92; 9 V × 2 A.
    //   N1 = ⌈1066.67⌉ = 1067, 1 × 0.224 (0.266), nl ⌊34/0.2926⌋ = 116, m 10, t 2.926;
    //   N2 = ⌈47.73⌉ = 48, 1 × 1.120 (1.217), nl ⌊34/1.3387⌋ = 25, m 2, t 2.6774.
    //   U0 = 220·48/1067 = 9.89690721649485 V; UL = 9.37319893689741 V; N2* = ⌈46.09⌉ = 47
    //   A_lam = (44 + 28)·(36 + 22) − 2·14·36 = 3168 mm², V = 0.92·3168·30/1000 = 87.4368 cm³,
    //   M = 0.66889152 kg, B = 220·10⁴/(4.44·50·1067·6.6·0.92) = 1.52958467615572 T,
    //   P_fe = 1.2·(B/1.5)²·M = 0.834644366058334 W
    //   W = 72, H = 58, D = 30 + 2·7.0034 = 44.0068: A = 0.019793768 m²
    {
        const EICore own{"", 22, 30, 14, 36};
        QTest::newRow("own core, own steel")
            << WithSettings(MakeDesign(own, 6.6, 5.04, {{0, 9, 2}}),
                            [](WindingSettings& s) {
                                s.steel.clear();
                                s.steelLoss = 1.2;
                                s.stacking = 0.92;
                            })
            << QList<Secondary>{{48, 9.896907216494845, 9.373198936897414, 5.587295043273477, 47}}
            << Totals{6.0034,
                      1.071580337252737,
                      0.66889152,
                      0.8346443660583343,
                      18,
                      90.4239767624345,
                      0.019793768,
                      9.63042864456667,
                      34.63042864456667,
                      true,
                      5.587295043273477};
    }

    // Three secondaries on Ш25×40 (a 25, b 40, c 12.5, h 37.5, Sc 10), in rows 0, 1 and 3:
    //   Pr = 1.15·(12.12 + 12.6 + 12) = 42.228 W, I1 = 0.191945454545 A
    //   primary: N1 = 704, 1 × 0.315 (0.367), nl ⌊35.5/0.4037⌋ = 87, m 9, t 3.6333,
    //     l = 130 + 2π·2.81665 = 147.697533875245 mm, R1 = 25.7158167658266 Ω,
    //     E = 220 − I1·R1 = 215.063951094
    //   12 V × 1.01 A: N = ⌈42⌉ = 42, 1 × 0.800 (0.884), nl 36, m 2, t 1.9448;
    //     R = 0.268103477410133 Ω; U0 = 220·42/704 = 13.125 V,
    //     UL = E·42/704 − 1.01·R = 12.559736178439 V, N* = ⌈40.13⌉ = 41
    //   6.3 V × 2 A: N = ⌈22.05⌉ = 23, 1 × 1.120 (1.217), nl 26, m 1, t 1.3387;
    //     R = 0.080114317705662 Ω; U0 = 7.1875 V, UL = 6.86600888564428 V, N* = ⌈21.1⌉ = 22
    //   24 V × 0.5 A: N = 84, 1 × 0.560 (0.630), nl 51, m 2, t 1.386;
    //     R = 1.23489201384001 Ω; U0 = 26.25 V, UL = 25.0435953743265 V, N* = ⌈80.5⌉ = 81
    //   the largest regulation is the 24 V winding's, 4.81721816552829 %
    //   build 3.8333 + 2.1448 + 1.5387 + 1.586 = 9.1028 of 11 mm
    //   A_lam = (50 + 25)·(37.5 + 25) − 2·12.5·37.5 = 3750 mm², V = 142.5 cm³,
    //   M = 1.090125 kg, B = 220·10⁴/(4.44·50·704·10·0.95) = 1.48174490279753 T,
    //   P_fe = 4·(B/1.5)²·M = 4.25501070060103 W; P_out = 36.72 W
    //   idle: l = 162.5 mm, Iµ = 106.426831 mA, Ife = 19.340958 mA:
    //     I1,total = 236.576876426137 mA, the primary's loss 0.947449 → 1.439279 W,
    //     P_cu = 1.85012194788286 + 0.49182942 = 2.34195136853091 W
    //   W = 75, H = 62.5, D = 40 + 2·10.1028 = 60.2056: A = 0.02593154 m²,
    //     ΔT = 25.44 K: Tw = 50.44 °C, just above its 50 °C
    const Design three =
        MakeDesign(Sh25x40, 10, 4.6875, {{0, 12, 1.01}, {1, 6.3, 2}, {3, 24, 0.5}});
    QTest::newRow("three secondaries on Ш25×40, worked")
        << three
        << QList<Secondary>{{42, 13.125, 12.55973617843904, 4.500602668162208, 41},
                            {23, 7.1875, 6.866008885644277, 4.682357971133839, 22},
                            {84, 26.25, 25.04359537432654, 4.817218165528287, 81}}
        << Totals{9.1028,
                  2.341951368530915,
                  1.090125,
                  4.255010700601027,
                  36.72,
                  84.77048769347333,
                  0.02593154,
                  25.43991629163537,
                  50.43991629163537,
                  false,
                  4.817218165528287};
    // Wound with 41, 22 and 81 turns; the layers stay, the build with them.
    QTest::newRow("three secondaries compensated")
        << WithSettings(three, [](WindingSettings& s) { s.compensate = true; })
        << QList<Secondary>{{41, 12.8125, 12.26069484085716, 4.500602668162208, 41},
                            {22, 6.875, 6.567486760181483, 4.682357971133839, 22},
                            {81, 25.3125, 24.14918125381488, 4.817218165528287, 81}}
        << Totals{9.1028,
                  2.310480899367394,
                  1.090125,
                  4.255010700601027,
                  36.72,
                  84.83211959183754,
                  0.02593154,
                  25.3185564758916,
                  50.3185564758916,
                  false,
                  4.817218165528287};

    // Ш10×10 (Sc 1) far too small for 12 V × 3 A and 100 V × 10 mA at 220 V:
    //   I1 = 0.193409090909 A; N1 = 7040, 1 × 0.315 (0.367), nl 32, m 220,
    //   t = 88.814 mm, R1 = 566.385251887039 Ω: E = 220 − 109.544 = 110.456 V
    //   12 V: N = 420, R = 5.62439561603153 Ω: E·420/7040 − 3·R < 0, UL = 0
    //   100 V: N = 3500, R = 16956.6884452018 Ω: E·3500/7040 − 169.6 < 0, UL = 0
    //   So neither has a regulation or N2*. The idle current, Iµ = 5.58181 mA and
    //   Ife = 0.773638 mA, takes I1 to 194.262937685223 mA, the primary's loss
    //   from 21.1868 to 21.3743 W. P_cu = 73.6895264090688 W heats it far
    //   beyond its T: A_lam = 30·20 − 2·5·15 = 450 mm², V = 4.275·... = 5.7 cm³;
    //   B = 220·10⁴/(4.44·50·7040·1·0.95) = 1.48174490279753 T, P_fe = 0.170200428024041 W.
    // The 10 mA winding of the wire its current needs, thinner than the
    // settings' smallest 0.10 mm, as these figures were worked.
    const auto anyWire = [](WindingSettings& s) { s.minWire = 0.05; };
    QTest::newRow("no voltage left under load")
        << WithSettings(MakeDesign(Sh10x10, 1, 0.75, {{0, 12, 3}, {4, 100, 0.01}}), anyWire)
        << QList<Secondary>{{420, 13.125, 0, std::nullopt, std::nullopt},
                            {3500, 109.375, 0, std::nullopt, std::nullopt}}
        << Totals{171.0912,          73.68952640906882, 0.043605,          0.1702004280240411, 37,
                  33.37551070676107, 0.040460064,       182.5497034238326, 207.5497034238326, false,
                  std::nullopt};
    // With nothing to correct by, compensation winds the turns it had.
    QTest::newRow("no voltage left, compensated")
        << WithSettings(MakeDesign(Sh10x10, 1, 0.75, {{0, 12, 3}, {4, 100, 0.01}}),
                        [](WindingSettings& s) {
                            s.compensate = true;
                            s.minWire = 0.05;
                        })
        << QList<Secondary>{{420, 13.125, 0, std::nullopt, std::nullopt},
                            {3500, 109.375, 0, std::nullopt, std::nullopt}}
        << Totals{171.0912,          73.68952640906882, 0.043605,          0.1702004280240411, 37,
                  33.37551070676107, 0.040460064,       182.5497034238326, 207.5497034238326, false,
                  std::nullopt};
}

void TstLoadBehaviour::underLoad()
{
    QFETCH(Design, design);
    QFETCH(QList<Secondary>, secondaries);
    QFETCH(Totals, totals);

    const WindingSheet sheet = BuildWindingSheet(design, PrimaryCurrent(design));

    QCOMPARE(sheet.count, secondaries.size() + 1);
    QCOMPARE(sheet.compensated, design.winding.compensate);
    const SheetWinding& primary = sheet.windings[0];
    QCOMPARE(primary.secondary, PrimaryWinding);
    QCOMPARE(primary.offLoad, 0.0);
    QCOMPARE(primary.onLoad, 0.0);
    QVERIFY(!primary.regulation && !primary.loadTurns);
    for (int i = 0; i < secondaries.size(); ++i) {
        const SheetWinding& got = sheet.windings[i + 1];
        const Secondary& want = secondaries[i];
        const QByteArray which = "secondary " + QByteArray::number(i) + " ";
        QVERIFY2(Near(got.turns, want.turns), Mismatch(which + "turns", got.turns, want.turns));
        QVERIFY2(Near(got.offLoad, want.offLoad),
                 Mismatch(which + "U0", got.offLoad, want.offLoad));
        QVERIFY2(Near(got.onLoad, want.onLoad), Mismatch(which + "UL", got.onLoad, want.onLoad));
        QVERIFY2(Near(got.regulation, want.regulation),
                 Mismatch(which + "regulation", got.regulation, want.regulation));
        QVERIFY2(Near(got.loadTurns, want.loadTurns),
                 Mismatch(which + "N2*", got.loadTurns, want.loadTurns));
    }
    const std::pair<const char*, std::pair<double, double>> figures[] = {
        {"build", {sheet.build, totals.build}},
        {"copper loss", {sheet.loss, totals.copperLoss}},
        {"steel mass", {sheet.steelMass, totals.steelMass}},
        {"iron loss", {sheet.ironLoss, totals.ironLoss}},
        {"output", {sheet.output, totals.output}},
        {"efficiency", {sheet.efficiency, totals.efficiency}},
        {"surface", {sheet.coolingSurface, totals.surface}},
        {"temperature rise", {sheet.temperatureRise, totals.rise}},
        {"winding temperature", {sheet.windingTemperature, totals.windingTemperature}},
    };
    for (const auto& [name, values] : figures)
        QVERIFY2(Near(values.first, values.second), Mismatch(name, values.first, values.second));
    QCOMPARE(sheet.withinTemperature, totals.within);
    QVERIFY2(Near(sheet.regulation, totals.regulation),
             Mismatch("largest regulation", sheet.regulation, totals.regulation));
}

namespace {

bool Shown(double value)
{
    return std::isfinite(value) && !std::signbit(value);
}

bool Shown(std::optional<double> value)
{
    return !value || Shown(*value);
}

Design Everywhere(Core core, double sc, double so, double U1, double U, double I)
{
    Design design = MakeDesign(std::move(core), sc, so, {});
    design.U1 = U1;
    design.secondaries.fill({U, I});
    return design;
}

} // namespace

void TstLoadBehaviour::extremes_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<double>("I1");

    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const EICore big{"", 300, 300, 300, 300};

    for (const bool compensate : {false, true}) {
        const auto both = [compensate](Design design) {
            design.winding.compensate = compensate;
            return design;
        };
        const QByteArray how = compensate ? ", compensated" : "";
        QTest::newRow("1 MV and 1000 A, smallest core" + how)
            << both(Everywhere(EICore{"", 1, 1, 1, 1}, 0.00001, 0.00001, 1e6, 1e6, 1000))
            << 1e14;
        QTest::newRow("1 MV and 1000 A, largest core" + how)
            << both(Everywhere(big, 1000, 1000, 1e6, 1e6, 1000)) << 1000.0;
        QTest::newRow("thinnest of everything" + how)
            << both(Everywhere(big, 900, 900, 0.0001, 1e-9, 1e-9)) << 1e-9;
        QTest::newRow("a primary of 0.0001 V" + how)
            << both(Everywhere(Sh20x40, 8, 3, 0.0001, 12, 1)) << 1.2e6;
        QTest::newRow("toroid, 1 MV and 1000 A" + how)
            << both(Everywhere(Toroid(300, 299, 300), 150, 700, 1e6, 1e6, 1000)) << 1000.0;
        QTest::newRow("toroid of 1 mm" + how)
            << both(Everywhere(Toroid(2, 1, 1), 0.005, 0.008, 220, 12, 1)) << 0.6;
        QTest::newRow("U core of 300 mm" + how)
            << both(Everywhere(UCore(300, 300, 300, 300), 900, 900, 220, 250, 1)) << 12.0;
        {
            Design design = both(Everywhere(Sh20x40, 8, 3, 220, 12, 1.01));
            design.winding.steel.clear();
            design.winding.steelLoss = inf;
            design.winding.stacking = nan;
            design.winding.ambient = -inf;
            design.winding.cooling = 0;
            design.winding.hole = nan;
            QTest::newRow("settings beyond their ranges" + how) << design << 0.6;
        }
        QTest::newRow("core sizes below 0 or no number" + how)
            << both(Everywhere(Toroid(nan, inf, -1), 8, 3, 220, 12, 1.01))
            << 0.6;
    }
}

// Whatever the entries, every new figure is a number one can show, and none
// is below 0.
void TstLoadBehaviour::extremes()
{
    QFETCH(Design, design);
    QFETCH(double, I1);

    const WindingSheet sheet = BuildWindingSheet(design, I1);

    QVERIFY(!sheet.empty());
    for (int i = 0; i < sheet.count; ++i) {
        const SheetWinding& w = sheet.windings[i];
        const QByteArray which = "winding " + QByteArray::number(i);
        for (const double figure : {w.turns, w.offLoad, w.onLoad, w.length, w.resistance, w.loss})
            QVERIFY2(Shown(figure), which + " " + QByteArray::number(figure));
        QVERIFY2(Shown(w.regulation) && Shown(w.loadTurns), which);
    }
    for (const double figure :
         {sheet.build, sheet.fill, sheet.loss, sheet.steelMass, sheet.ironLoss, sheet.output,
          sheet.efficiency, sheet.coolingSurface, sheet.temperatureRise, sheet.windingTemperature})
        QVERIFY2(Shown(figure), QByteArray::number(figure));
    QVERIFY(Shown(sheet.regulation));
    QVERIFY(sheet.efficiency <= 100);
}

Q_DECLARE_METATYPE(SuggestionOutcome)

void TstLoadBehaviour::fitSearch_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<SuggestionOutcome>("outcome");
    QTest::addColumn<QString>("plate");
    QTest::addColumn<int>("b");

    // 12 V × 1.01 A, 6.3 V × 2 A and 24 V × 0.5 A need Sc·So ≥ 42.228·0.89 =
    // 37.58292 cm⁴. Ш20 and below never reach it; Ш22 does from b = 44, where
    // the windings are built 9.5065 mm high in 9.5 mm. Ш25 reaches it from
    // b = 33 (Sc·So 8.25·4.6875 = 38.67), and there they fit: N1 = ⌈853.3⌉ =
    // 854 of 0.315 (0.367), nl 87, m 10, t 4.037; 51, 27 and 102 turns take
    // 2, 2 and 2 layers, 1.9448 + 2.6774 + 1.386: build 10.8452 of 12.5 − 1.5 = 11 mm.
    // Ш25×33, 3·25·2.5·25·33 = 154 687.5 mm³, is lighter than any larger plate
    // that reaches the need (Ш28×28: 164 640 mm³).
    QTest::newRow("three secondaries")
        << MakeDesign({}, 0, 0, {{0, 12, 1.01}, {1, 6.3, 2}, {2, 24, 0.5}})
        << SuggestionOutcome::Found << QString("Ш25") << 33;
    // Ten windings of 6 V × 0.1 A fit Ш18×24 (7.4514 of 7.5 mm) with the
    // usual 0.2 mm between them; with 5 mm, eleven layers of insulation alone
    // take 55 mm, more than any window of the catalogue holds (Ш64: 30.5).
    {
        Design ten = MakeDesign({}, 0, 0, {});
        ten.secondaries.fill({6, 0.1});
        QTest::newRow("ten small secondaries")
            << ten << SuggestionOutcome::Found << QString("Ш18") << 24;
        ten.winding.insulation = 5;
        QTest::newRow("no window holds the insulation")
            << ten << SuggestionOutcome::NoPlateFits << QString() << 0;
    }
    // The lightest cores that take the windings may run hot, the idle current
    // heating the primary too: 11 V × 4.2 A first reach Ш28×29 (Sc·So 47.75
    // of 47.29 cm⁴), where the sheet works the windings out at 50.02 °C, above
    // the 50 °C they are designed for; Ш28×30 is the next heavier and keeps
    // them at 49.99 °C. 12 V × 3 A reach Ш25×32 (37.50 of 36.85 cm⁴), and
    // every stack of Ш25 lighter than Ш28×28 runs at 50.39 to 50.58 °C: the
    // larger plate, at 49.23 °C, is the answer.
    QTest::newRow("a hot stack gives way to a thicker one")
        << MakeDesign({}, 0, 0, {{0, 11, 4.2}}) << SuggestionOutcome::Found << QString("Ш28")
        << 30;
    QTest::newRow("a hot plate gives way to a larger one")
        << MakeDesign({}, 0, 0, {{0, 12, 3}}) << SuggestionOutcome::Found << QString("Ш28") << 28;
    // 100 W fit many cores, but each runs above 50 °C: the larger the core,
    // the more its steel loses for every square metre that cools it.
    QTest::newRow("every fitting core runs hot")
        << MakeDesign({}, 0, 0, {{0, 25, 2}, {1, 25, 2}}) << SuggestionOutcome::NoneStaysCool
        << QString() << 0;
    {
        // With a design temperature of 70 °C the lightest core that fits keeps
        // within it.
        Design warm = MakeDesign({}, 0, 0, {{0, 12, 4.5}});
        warm.winding.temperature = 70;
        QTest::newRow("a warmer design keeps the lightest")
            << warm << SuggestionOutcome::Found << QString("Ш28") << 34;
    }
    // 200 V × 20 A need 4094 cm⁴, beyond Ш64×128 (2516.6).
    QTest::newRow("more than any plate carries")
        << MakeDesign({}, 0, 0, {{0, 200, 20}}) << SuggestionOutcome::NoPlateFits << QString() << 0;
    QTest::newRow("nothing entered")
        << MakeDesign({}, 0, 0, {}) << SuggestionOutcome::NothingNeeded << QString() << 0;
}

void TstLoadBehaviour::fitSearch()
{
    QFETCH(Design, design);
    QFETCH(SuggestionOutcome, outcome);
    QFETCH(QString, plate);
    QFETCH(int, b);

    const double need = LoadSum(design) * 1.15 * 0.89;
    const CoreSuggestion found = SuggestFittingCore(design, PrimaryCurrent(design), need);

    QCOMPARE(found.outcome, outcome);
    QCOMPARE(found.plate ? QString::fromUtf8(found.plate->name) : QString(), plate);
    QCOMPARE(found.b, b);
}

// Against every plate and stack tried one by one, lightest kept by volume
// and then by the smaller plate, of those whose windings fit and stay within
// T, for designs drawn at random.
void TstLoadBehaviour::fitSearchIsTheLightestThatFits()
{
    std::mt19937 random(20261224);
    std::uniform_real_distribution<double> volts(1, 300);
    std::uniform_real_distribution<double> amperes(0.01, 6);
    std::uniform_int_distribution<int> windings(1, 4);
    int found = 0;
    int tooHot = 0;
    for (int trial = 0; trial < 60; ++trial) {
        Design design;
        for (int row = windings(random) - 1; row >= 0; --row)
            design.secondaries[row] = {std::round(volts(random)),
                                       std::round(amperes(random) * 100) / 100};
        design.winding.compensate = trial % 3 == 0;
        design.winding.grade = trial % 2 ? EnamelGrade::Grade1 : EnamelGrade::Grade2;
        const double I1 = PrimaryCurrent(design);
        const double need = LoadSum(design) * 1.15 * 0.89;

        const Plate* bestPlate = nullptr;
        bool anyFits = false;
        int bestB = 0;
        double bestVolume = 0;
        for (const Plate& plate : Plates()) {
            for (int b = int(plate.a); b <= 2 * plate.a; ++b) {
                const EICore core = PlateCore(plate, b);
                Design candidate = design;
                candidate.core = core;
                candidate.Sc = plate.a * b / 100;
                candidate.So = plate.c() * plate.h() / 100;
                if (*candidate.Sc * *candidate.So < need)
                    continue;
                const WindingSheet sheet = BuildWindingSheet(candidate, I1);
                anyFits = anyFits || sheet.fits;
                if (!sheet.fits || !sheet.withinTemperature)
                    continue;
                const double volume = 3 * plate.a * 2.5 * plate.a * b;
                if (!bestPlate || volume < bestVolume ||
                    (volume == bestVolume && plate.a < bestPlate->a)) {
                    bestPlate = &plate;
                    bestB = b;
                    bestVolume = volume;
                }
            }
        }
        const CoreSuggestion suggestion = SuggestFittingCore(design, I1, need);
        const QByteArray which = "trial " + QByteArray::number(trial);
        QVERIFY2(suggestion.plate == bestPlate, which);
        QVERIFY2(suggestion.b == bestB, which);
        QCOMPARE(suggestion.outcome, bestPlate ? SuggestionOutcome::Found
                                     : anyFits ? SuggestionOutcome::NoneStaysCool
                                               : SuggestionOutcome::NoPlateFits);
        found += bestPlate != nullptr;
        tooHot += !bestPlate && anyFits;
    }
    // The draws hold every kind of answer.
    QVERIFY2(found >= 3 && tooHot >= 3 && found + tooHot <= 57,
             qPrintable(QStringLiteral("%1 found, %2 too hot").arg(found).arg(tooHot)));
}

QTEST_APPLESS_MAIN(TstLoadBehaviour)
#include "tst_loadbehaviour.moc"
