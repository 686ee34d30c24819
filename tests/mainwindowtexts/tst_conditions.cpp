// The design conditions: turns, wire and core at another mains frequency,
// flux density and current density, and at the defaults exactly the figures
// of the rules of thumb; the flux the primary drives, the iron loss at it,
// and the idle current the core draws.

#include "buildwindingsheet.h"
#include "numbertext.h"
#include "recalcpower.h"
#include "recalcwindings.h"
#include "magnetisation.h"
#include "windingsheet.h"
#include "workedfigures.h"

#include <QTest>
#include <cmath>
#include <optional>

namespace {

// The worked example of the main window: 220 V, Sc 10, So 12, one winding of
// 12 V × 1.01 A.
SecondaryTable OneWinding()
{
    SecondaryTable table;
    table.at(0, Column::U) = "12";
    table.at(0, Column::I) = "1,01";
    return table;
}

// The winding figures that the main window shows.
struct Shown
{
    QString scso;
    QString W1;
    QString W2;
    QString Q2;
    QString D2;
    QString I1;
    QString Q1;
    QString D1;
};

template <typename Change>
Design With(Design design, Change change)
{
    change(design);
    return design;
}

// What the idle current depends on, and what it comes to.
struct Idle
{
    double N1;
    double B;       // T
    double path;    // mm
    double imu;     // A
    double ironLoss; // W
    double ife;     // A
    double i0;      // A
};

// The core at the mains' high end U1+ = U1·(1 + t).
struct HighIdle
{
    double U1;       // U1+, V
    double B;        // B+, T
    double H;        // A/m at B+
    double imu;      // Iµ+, A
    double ironLoss; // P_fe+, W
    double ife;      // Ife+, A
    double i0;       // I0+, A
    double power;    // P0+, W
};

} // namespace

Q_DECLARE_METATYPE(DesignConditions)
Q_DECLARE_METATYPE(Shown)
Q_DECLARE_METATYPE(Design)
Q_DECLARE_METATYPE(Idle)
Q_DECLARE_METATYPE(HighIdle)
Q_DECLARE_METATYPE(Core)
Q_DECLARE_METATYPE(std::optional<double>)

class TstConditions : public QObject
{
    Q_OBJECT

private slots:
    void mainWindow_data();
    void mainWindow();
    void defaultsAreTheRulesOfThumb();
    void idleCurrent_data();
    void idleCurrent();
    void workedAsQuoted();
    void highMains_data();
    void highMains();
    void primaryCarriesTheIdleCurrent_data();
    void primaryCarriesTheIdleCurrent();
    void idleCurrentUnknown_data();
    void idleCurrentUnknown();
    void fieldStrength_data();
    void fieldStrength();
    void everyGradeHasItsCurve();
    void pathLength_data();
    void pathLength();
    void loadCapacity_data();
    void loadCapacity();
};

void TstConditions::mainWindow_data()
{
    QTest::addColumn<DesignConditions>("conditions");
    QTest::addColumn<Shown>("shown");

    // Pr = 13.938 W, I1 = 13.938/220 = 0.0633545 A, k = (50/f)·(1.5/B):
    // ScSo = 13.938·0.89·k·(2.5/J), W1 = 704·k, W2 = 42·k, Q2 = 1.01/J,
    // D2 = 2·√(Q2 as shown/π), Q1 = I1/J, D1 = 2·√(Q1/π).
    QTest::newRow("defaults: the worked example")
        << DesignConditions{}
        << Shown{"12,40", "704,00", "42,00", "0,40", "0,71", "0,06", "0,03", "0,18"};
    // k = 5/6: ScSo = 10.33735, W1 = 586.667, W2 = 35.
    QTest::newRow("60 Hz") << DesignConditions{60, 1.5, 2.5}
                           << Shown{"10,34", "586,67", "35,00", "0,40", "0,71", "0,06", "0,03",
                                    "0,18"};
    // k = 1.5/1.3 = 1.153846: ScSo = 14.313254, W1 = 812.3077, W2 = 48.4615.
    QTest::newRow("1.3 T") << DesignConditions{50, 1.3, 2.5}
                           << Shown{"14,31", "812,31", "48,46", "0,40", "0,71", "0,06", "0,03",
                                    "0,18"};
    // k = (5/6)·(1.5/1.3) = 0.961538: ScSo = 12.40482·k·(2.5/3) = 9.93976,
    // W1 = 676.923, W2 = 40.3846; Q2 = 0.33667 shown 0.34, D2 = 2·√(0.34/π)
    // = 0.6580; Q1 = 0.0211182, D1 = 0.16398.
    QTest::newRow("60 Hz, 1.3 T, 3 A/mm²")
        << DesignConditions{60, 1.3, 3}
        << Shown{"9,94", "676,92", "40,38", "0,34", "0,66", "0,06", "0,02", "0,16"};
}

void TstConditions::mainWindow()
{
    QFETCH(DesignConditions, conditions);
    QFETCH(Shown, shown);

    SecondaryTable table = OneWinding();
    const PowerResult power = RecalcPower(table, ',', conditions);
    DesignValues values;
    values.Pr = power.Pr;
    values.ScSo = power.ScSo;
    WindingsDisplay display;
    RecalcWindings({"220", "10", "12"}, table, values, display, ',', conditions);

    const QStringList got{QString::fromStdString(power.ScSoText),
                          QString::fromStdString(display.W1Text),
                          QString::fromStdString(table.at(0, Column::W2)),
                          QString::fromStdString(table.at(0, Column::Q2)),
                          QString::fromStdString(table.at(0, Column::D2)),
                          QString::fromStdString(display.I1Text),
                          QString::fromStdString(display.Q1Text),
                          QString::fromStdString(display.D1Text)};
    QCOMPARE(got, (QStringList{shown.scso, shown.W1, shown.W2, shown.Q2, shown.D2, shown.I1,
                               shown.Q1, shown.D1}));
}

// At 50 Hz, 1.5 T and 2.5 A/mm² every double is the one the rules of thumb
// give by themselves, to the last bit.
void TstConditions::defaultsAreTheRulesOfThumb()
{
    QCOMPARE(TurnsFactor(DesignConditions{}), 1.0);
    SecondaryTable table = OneWinding();
    const PowerResult power = RecalcPower(table, ',', DesignConditions{});
    QCOMPARE(power.Pr, 12 * 1.01 * 1.15);
    QCOMPARE(power.ScSo, 12 * 1.01 * 1.15 * 0.89);
    DesignValues values;
    values.Pr = power.Pr;
    values.ScSo = power.ScSo;
    WindingsDisplay display;
    RecalcWindings({"220", "10", "12"}, table, values, display, ',', DesignConditions{});
    QCOMPARE(*values.W1, 220 * 32 / 10.0);
    QCOMPARE(*values.Q1, power.Pr / 220 / 2.5);
    // The sheet's whole turns as well: ⌈32·220/8⌉ and ⌈35·12/8⌉.
    const Design design = TwelveVolts();
    const WindingSheet sheet = BuildWindingSheet(design, PrimaryCurrent(design));
    QCOMPARE(sheet.windings[0].turns, 880.0);
    QCOMPARE(sheet.windings[1].turns, 53.0);
}

void TstConditions::idleCurrent_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<Idle>("idle");

    // Worked with steels-bh.csv and the formulas, K = 1000, µ0 = 4π·10⁻⁷, by
    // tests/generator/workedfigures.cpp (`cmake --build build --target
    // worked_figures`, then `build/tests/generator/worked_figures`):
    // Ш20×40 (Sc 8), kst 0.95, gap 0.020 mm: N1 880, B = 220·10⁴/(4.44·50·880·8·0.95)
    // = 1.481745 T, l = 2(10 + 30) + 2.5·20 = 130 mm, H(B) = 937.43 A/m,
    // Iµ = 71.580 mA; M = 0.69768 kg, P_fe = 4·(B/1.5)²·M = 2.723207 W,
    // Ife = P_fe/220 = 12.378 mA, I0 = 72.642 mA.
    const Design twelve = TwelveVolts();
    QTest::newRow("Ш20×40, worked")
        << twelve
        << Idle{880, 1.481744902797534, 130, 0.07158005091651191, 2.723206848384657,
                0.012378212947202987, 0.07264243831932365};
    // No gap: only the steel is magnetised, Iµ = 54.676 mA.
    QTest::newRow("no gap in the joints")
        << With(twelve, [](Design& d) { d.winding.jointGap = 0; })
        << Idle{880, 1.481744902797534, 130, 0.05467605243883165, 2.723206848384657,
                0.012378212947202987, 0.05605970804472828};
    // 60 Hz: k = 5/6, N1 = ⌈733.3⌉ = 734, B = 1.480399 T, Iµ = 85.004 mA,
    // P_fe = 4·(B/1.5)²·(60/50)^1.3·M = 3.445300 W.
    QTest::newRow("60 Hz")
        << With(twelve, [](Design& d) { d.conditions.frequency = 60; })
        << Idle{734, 1.480399085447128, 130, 0.08500424213773643, 3.445299513456768,
                0.0156604523338944, 0.08643477858312072};
    // 1.3 T: N1 = ⌈1015.4⌉ = 1016, B = 1.283401 T, Iµ = 30.829 mA, P_fe = 2.042954 W.
    QTest::newRow("1.3 T")
        << With(twelve, [](Design& d) { d.conditions.induction = 1.3; })
        << Idle{1016, 1.28340109691125, 130, 0.03082870322332449, 2.042953863565897,
                0.009286153925299533, 0.03219691906310561};
    // ПЛ16×32×25×50 (Sc 5.12): N1 1375, l = 2(25 + 50) + π·16 = 200.2655 mm,
    // Iµ = 64.599 mA; M = 0.79628544 kg, P_fe = 3.108087 W.
    QTest::newRow("U core")
        << With(twelve,
                [](Design& d) {
                    d.core = UCore(16, 32, 25, 50);
                    d.Sc = 5.12;
                    d.So = 12.5;
                })
        << Idle{1375, 1.481744902797534, 200.2654824, 0.06459935968883873, 3.108086749623022,
                0.01412766704374101, 0.06612615404139854};
    // ОЛ80×40×30 (Sc 6): N1 1174, l = π(80 + 40)/2 = 188.4956 mm, no joint and
    // so no gap, Iµ = 58.952 mA; M = 0.821934885 kg, P_fe = 3.204560 W.
    QTest::newRow("toroid")
        << With(twelve,
                [](Design& d) {
                    d.core = Toroid(80, 40, 30);
                    d.Sc = 6;
                    d.So = 12.5663706;
                })
        << Idle{1174, 1.480903480365508, 188.495559, 0.05895229622097077, 3.20455990236956,
                0.01456618137440709, 0.06072517492405608};
    // The same cores wound from grain-oriented strip: M-6 needs 23 A/m at
    // 1.48 T against 937, and loses 1.11 W/kg against 4; the U core's joints
    // now take most of its magnetising current.
    const auto grainOriented = [](Design design, const char* steel) {
        design.winding.steel = steel;
        design.winding.steelLoss = FindSteelGrade(steel)->loss;
        return design;
    };
    Design uCore = twelve;
    uCore.core = UCore(16, 32, 25, 50);
    uCore.Sc = 5.12;
    uCore.So = 12.5;
    QTest::newRow("U core of M-6")
        << grainOriented(uCore, "M-6")
        << Idle{1375, 1.481744902797534, 200.2654824, 0.01673237808137347, 0.8624940730203887,
                0.00392042760463813, 0.01718552381689997};
    Design ring = twelve;
    ring.core = Toroid(80, 40, 30);
    ring.Sc = 6;
    ring.So = 12.5663706;
    QTest::newRow("toroid of M-6")
        << grainOriented(ring, "M-6")
        << Idle{1174, 1.480903480365508, 188.495559, 0.005238786364286396, 0.8892653729075528,
                0.004042115331397967, 0.006616916118778866};
    QTest::newRow("toroid of H105-30")
        << grainOriented(ring, "H105-30")
        << Idle{1174, 1.480903480365508, 188.495559, 0.002905583013594906, 0.6569347799857598,
                0.002986067181753454, 0.004166414509243682};
}

void TstConditions::idleCurrent()
{
    QFETCH(Design, design);
    QFETCH(Idle, idle);

    const WindingSheet sheet = BuildWindingSheet(design, PrimaryCurrent(design));
    QVERIFY(sheet.idle.curve);
    QVERIFY(!sheet.idle.saturated);
    const std::pair<const char*, std::pair<double, double>> figures[] = {
        {"N1", {sheet.windings[0].turns, idle.N1}},
        {"B", {sheet.coreInduction, idle.B}},
        {"l", {sheet.pathLength, idle.path}},
        {"Iµ", {sheet.idle.magnetising, idle.imu}},
        {"P_fe", {sheet.ironLoss, idle.ironLoss}},
        {"Ife", {sheet.idle.ironCurrent, idle.ife}},
        {"I0", {sheet.idle.total, idle.i0}},
    };
    for (const auto& [name, values] : figures)
        QVERIFY2(Near(values.first, values.second), Mismatch(name, values.first, values.second));
    // The idle loss is the iron's and the primary's copper at I0.
    const double R1 = sheet.windings[0].resistance;
    QVERIFY2(Near(sheet.idle.power, idle.ironLoss + idle.i0 * idle.i0 * R1),
             Mismatch("P0", sheet.idle.power, idle.ironLoss + idle.i0 * idle.i0 * R1));
}

// The figures of the worked example to the digits it gives them.
void TstConditions::workedAsQuoted()
{
    const Design design = TwelveVolts();
    const double I1 = PrimaryCurrent(design);
    const WindingSheet sheet = BuildWindingSheet(design, I1);
    const auto text = [](double value, int decimals) {
        return QString::fromStdString(FixedText(value, decimals, '.'));
    };
    const QStringList got{text(sheet.windings[0].turns, 0),
                          text(sheet.coreInduction, 5),
                          text(sheet.pathLength, 0),
                          text(sheet.idle.magnetising * 1000, 2),
                          text(sheet.steelMass, 5),
                          text(sheet.ironLoss, 4),
                          text(sheet.idle.ironCurrent * 1000, 2),
                          text(sheet.idle.total * 1000, 2),
                          text(100 * sheet.idle.total / I1, 0),
                          text(I1 * 1000, 2),
                          text(sheet.windings[0].resistance, 3),
                          text(sheet.idle.power, 4)};
    QCOMPARE(got, (QStringList{"880", "1.48174", "130", "71.58", "0.69768", "2.7232", "12.38",
                               "72.64", "115", "63.35", "88.169", "3.1885"}));
    // At 242 V, and the primary with the idle current in it.
    const HighMainsIdle& high = sheet.idle.high;
    const QStringList highMains{text(high.induction, 5),        text(high.field, 1),
                                text(high.magnetising * 1000, 2), text(high.ironLoss, 4),
                                text(high.total * 1000, 2),       text(high.power, 4),
                                text(sheet.primaryCurrent * 1000, 2),
                                text(I1 * I1 * sheet.windings[0].resistance, 4),
                                text(sheet.windings[0].loss, 4)};
    QCOMPARE(highMains, (QStringList{"1.62992", "4137.2", "252.16", "3.2951", "252.53", "8.9177",
                                     "104.21", "0.3539", "0.9574"}));
    const std::optional<double> H = FieldStrength(MagnetisationCurve("M400-50A"),
                                                  sheet.coreInduction);
    QVERIFY(H);
    QCOMPARE(text(*H, 1), QStringLiteral("937.4"));
}

void TstConditions::highMains_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<HighIdle>("high");

    // By tests/generator: B+ = B·(1 + t), H and Iµ+ from the curve at B+ with
    // the same K samples and gap, P_fe+ = P_fe·(1 + t)², Ife+ = P_fe+/U1+,
    // I0+ = √(Iµ+² + Ife+²), P0+ = P_fe+ + I0+²·R1 with R1 = 88.1688 Ω.
    const Design twelve = TwelveVolts();
    QTest::newRow("Ш20×40 at 242 V, worked")
        << twelve
        << HighIdle{242, 1.629919393077288, 4137.193202847482, 0.2521619238894209,
                    3.295080286545437, 0.01361603424192329, 0.2525292700818884,
                    8.917698631399153};
    QTest::newRow("±20 %: 264 V")
        << With(twelve, [](Design& d) { d.conditions.tolerance = 20; })
        << HighIdle{264, 1.778093883357041, 10245.49746814642, 0.6489790732887883,
                    3.921417861673907, 0.01485385553664359, 0.6491490388124117,
                    41.07528255118115};
    // Mains held exactly: the high end is U1 itself.
    QTest::newRow("±0 %")
        << With(twelve, [](Design& d) { d.conditions.tolerance = 0; })
        << HighIdle{220, 1.481744902797534, 937.4304606416434, 0.07158005091651191,
                    2.723206848384657, 0.012378212947202987, 0.07264243831932365,
                    3.188467136155055};
}

void TstConditions::highMains()
{
    QFETCH(Design, design);
    QFETCH(HighIdle, high);

    const WindingSheet sheet = BuildWindingSheet(design, PrimaryCurrent(design));
    const HighMainsIdle& got = sheet.idle.high;
    QVERIFY(!got.saturated);
    const std::pair<const char*, std::pair<double, double>> figures[] = {
        {"U1+", {got.U1, high.U1}},          {"B+", {got.induction, high.B}},
        {"H", {got.field, high.H}},          {"Iµ+", {got.magnetising, high.imu}},
        {"P_fe+", {got.ironLoss, high.ironLoss}}, {"Ife+", {got.ironCurrent, high.ife}},
        {"I0+", {got.total, high.i0}},       {"P0+", {got.power, high.power}},
    };
    for (const auto& [name, values] : figures)
        QVERIFY2(std::abs(values.first - values.second) <= 1e-9 * std::abs(values.second),
                 Mismatch(name, values.first, values.second));
}

void TstConditions::primaryCarriesTheIdleCurrent_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<double>("current"); // I1,total, A
    QTest::addColumn<double>("loss");    // the primary's copper loss, W

    // I1,total = √((I1 + Ife)² + Iµ²) = √((63.3545 + 12.3782)² + 71.5801²) mA;
    // the primary's loss I1,total²·R1 instead of I1²·R1 = 0.353892 W.
    const Design twelve = TwelveVolts();
    QTest::newRow("worked") << twelve << 0.1042072664661541 << 0.9574391145732373;
    // No curve, no idle current known: I1 stands.
    QTest::newRow("steel of one's own")
        << With(twelve,
                [](Design& d) {
                    d.winding.steel.clear();
                    d.winding.steelLoss = 1.2;
                })
        << 0.06335454545454545 << 0.3538919770950464;
}

// The primary's wire stays the one the method gives for I1; what it carries
// with the idle current heats it.
void TstConditions::primaryCarriesTheIdleCurrent()
{
    QFETCH(Design, design);
    QFETCH(double, current);
    QFETCH(double, loss);

    const WindingSheet sheet = BuildWindingSheet(design, PrimaryCurrent(design));
    const SheetWinding& primary = sheet.windings[0];
    QCOMPARE(primary.bare, 0.18);
    QVERIFY2(Near(primary.I, 0.06335454545454545), Mismatch("I1", primary.I, 0.0633545454545));
    QVERIFY2(std::abs(sheet.primaryCurrent - current) <= 1e-9 * current,
             Mismatch("I1,total", sheet.primaryCurrent, current));
    QVERIFY2(std::abs(primary.loss - loss) <= 1e-9 * loss, Mismatch("P1", primary.loss, loss));
    double total = 0;
    for (int i = 0; i < sheet.count; ++i)
        total += sheet.windings[i].loss;
    QVERIFY2(Near(sheet.loss, total), Mismatch("P_cu", sheet.loss, total));
}

void TstConditions::idleCurrentUnknown_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<bool>("curve");
    QTest::addColumn<bool>("saturated");

    QTest::newRow("steel of one's own") << With(TwelveVolts(), [](Design& d) {
        d.winding.steel.clear();
        d.winding.steelLoss = 1.2;
    }) << false << false;
    // 1.9 T gives N1 = ⌈694.7⌉ = 695; stacked at 0.80 the steel carries
    // B = 220·10⁴/(4.44·50·695·8·0.8) = 2.228 T, beyond the curve's last
    // node at 1.984 T.
    QTest::newRow("saturated") << With(TwelveVolts(), [](Design& d) {
        d.conditions.induction = 1.9;
        d.winding.stacking = 0.8;
    }) << true << true;
}

void TstConditions::idleCurrentUnknown()
{
    QFETCH(Design, design);
    QFETCH(bool, curve);
    QFETCH(bool, saturated);

    const WindingSheet sheet = BuildWindingSheet(design, PrimaryCurrent(design));
    QCOMPARE(sheet.idle.curve, curve);
    QCOMPARE(sheet.idle.saturated, saturated);
    QCOMPARE(sheet.idle.total, 0.0);
    // The iron loss is known all the same.
    QVERIFY(sheet.ironLoss > 0);
}

void TstConditions::fieldStrength_data()
{
    QTest::addColumn<double>("B");
    QTest::addColumn<std::optional<double>>("H");

    // M400-50A: (1.46237 T, 749.73 A/m) and (1.48822 T, 1000.16 A/m).
    QTest::newRow("on a node") << 1.46237 << std::optional<double>(749.73);
    QTest::newRow("halfway") << (1.46237 + 1.48822) / 2
                             << std::optional<double>((749.73 + 1000.16) / 2);
    QTest::newRow("no flux") << 0.0 << std::optional<double>(0.0);
    QTest::newRow("the last node") << 1.98429 << std::optional<double>(32584.33);
    QTest::newRow("saturated") << 1.985 << std::optional<double>();
}

void TstConditions::fieldStrength()
{
    QFETCH(double, B);
    QFETCH(std::optional<double>, H);

    const std::optional<double> got = FieldStrength(MagnetisationCurve("M400-50A"), B);
    QVERIFY2(Near(got, H), Mismatch("H", got, H));
}

// Each steel of the table has a magnetisation curve the idle current can be
// read off: from no flux, rising, and reaching beyond what the worked design
// drives at mains 20 % high (1.48174 T × 1.2), the most the tolerance allows.
void TstConditions::everyGradeHasItsCurve()
{
    for (const SteelGrade& grade : SteelGrades()) {
        const auto curve = MagnetisationCurve(grade.name);
        QVERIFY2(curve.size() >= 2, grade.name);
        QCOMPARE(curve.front().J, 0.0);
        QCOMPARE(curve.front().H, 0.0);
        for (std::size_t i = 1; i < curve.size(); ++i)
            QVERIFY2(curve[i].J > curve[i - 1].J && curve[i].H > curve[i - 1].H, grade.name);
        QVERIFY2(curve.back().J >= 1.48174 * 1.2, grade.name);
        QVERIFY2(FieldStrength(curve, 1.48174 * 1.2), grade.name);
    }
    QVERIFY(MagnetisationCurve("").empty());
}

void TstConditions::pathLength_data()
{
    QTest::addColumn<Core>("core");
    QTest::addColumn<double>("path");

    QTest::newRow("E-I: 2(c + h) + 2.5·a") << Core(EICore{"Ш20", 20, 40, 10, 30}) << 130.0;
    QTest::newRow("U: 2(c + h) + π·a") << Core(UCore(16, 32, 25, 50)) << 200.2654824;
    QTest::newRow("ring: π(D + d)/2") << Core(Toroid(80, 40, 30)) << 188.495559;
}

void TstConditions::pathLength()
{
    QFETCH(Core, core);
    QFETCH(double, path);

    QVERIFY2(Near(MagneticPathLength(core), path), Mismatch("l", MagneticPathLength(core), path));
}

void TstConditions::loadCapacity_data()
{
    QTest::addColumn<DesignConditions>("conditions");
    QTest::addColumn<double>("capacity");

    // Ш20×40 offers Sc·So = 24: 24/(1.15·0.89·k·(2.5/J)).
    QTest::newRow("defaults") << DesignConditions{} << 23.44894968246214;
    QTest::newRow("60 Hz carries 6/5") << DesignConditions{60, 1.5, 2.5} << 28.13873961895457;
    QTest::newRow("3 A/mm² carries 6/5") << DesignConditions{50, 1.5, 3} << 28.13873961895457;
}

void TstConditions::loadCapacity()
{
    QFETCH(DesignConditions, conditions);
    QFETCH(double, capacity);

    QVERIFY2(Near(LoadCapacity(24, conditions), capacity),
             Mismatch("capacity", LoadCapacity(24, conditions), capacity));
}

QTEST_APPLESS_MAIN(TstConditions)
#include "tst_conditions.moc"
