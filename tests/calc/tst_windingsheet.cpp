#include "buildwindingsheet.h"
#include "windingsheet.h"
#include "workedfigures.h"

#include <QTest>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <utility>

namespace {

struct Row
{
    int row;
    double U;
    double I;
};

Design MakeDesign(std::optional<Core> core, std::optional<double> sc,
                  std::optional<double> so, std::initializer_list<Row> rows)
{
    Design design;
    design.core = std::move(core);
    design.Sc = sc;
    design.So = so;
    for (const Row& row : rows)
        design.secondaries.at(row.row) = {row.U, row.I};
    return design;
}

Design WithU1(Design design, double U1)
{
    design.U1 = U1;
    return design;
}

struct Totals
{
    double build;
    double space;
    double fill;
    double mass;
    double loss;
    bool fits;
    double shortfall;
};

WindingSheet Expect(Core core, bool estimated, std::initializer_list<SheetWinding> windings,
                    const Totals& totals)
{
    WindingSheet sheet;
    sheet.core = std::move(core);
    sheet.estimated = estimated;
    for (const SheetWinding& winding : windings)
        sheet.windings.at(sheet.count++) = winding;
    sheet.build = totals.build;
    sheet.space = totals.space;
    sheet.fill = totals.fill;
    sheet.mass = totals.mass;
    sheet.loss = totals.loss;
    sheet.fits = totals.fits;
    sheet.shortfall = totals.shortfall;
    return sheet;
}

// An empty sheet still names the core it would use.
WindingSheet ExpectEmpty(Core core, bool estimated)
{
    WindingSheet sheet;
    sheet.core = std::move(core);
    sheet.estimated = estimated;
    return sheet;
}

// The expected figures are held Near the ones worked out by hand: a constant
// off in its sixth digit, or the full π instead of 3.14159265 (1.1e-9 on
// every cross-section), lands well outside.

QByteArray Value(const QByteArray& what, double value)
{
    return what + " = " + QByteArray::number(value, 'g', 17) +
           (std::signbit(value) ? " (sign)" : "");
}

const std::pair<const char*, double SheetWinding::*> WindingFigures[] = {
    {"U", &SheetWinding::U},
    {"I", &SheetWinding::I},
    {"turns", &SheetWinding::turns},
    {"required diameter", &SheetWinding::requiredDiameter},
    {"bare", &SheetWinding::bare},
    {"overall", &SheetWinding::overall},
    {"copper", &SheetWinding::copper},
    {"turns per layer", &SheetWinding::turnsPerLayer},
    {"layers", &SheetWinding::layers},
    {"build", &SheetWinding::build},
    {"mean turn", &SheetWinding::meanTurn},
    {"length", &SheetWinding::length},
    {"mass", &SheetWinding::mass},
    {"resistance", &SheetWinding::resistance},
    {"drop", &SheetWinding::drop},
    {"loss", &SheetWinding::loss},
};

const std::pair<const char*, double WindingSheet::*> SheetFigures[] = {
    {"build", &WindingSheet::build}, {"space", &WindingSheet::space},
    {"fill", &WindingSheet::fill},   {"mass", &WindingSheet::mass},
    {"loss", &WindingSheet::loss},   {"shortfall", &WindingSheet::shortfall},
};

const EICore Sh20x40{"Ш20", 20, 40, 10, 30};
const EICore Sh40x80{"Ш40", 40, 80, 20, 60};
const EICore Sh64x64{"Ш64", 64, 64, 32, 96};

} // namespace

Q_DECLARE_METATYPE(Design)
Q_DECLARE_METATYPE(WindingSheet)

class TstWindingSheet : public QObject
{
    Q_OBJECT

private slots:
    void sheet_data();
    void sheet();
    void extremes_data();
    void extremes();
    void smallestWire_data();
    void smallestWire();
};

void TstWindingSheet::sheet_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<double>("I1");
    QTest::addColumn<WindingSheet>("expected");

    // Unless a row says otherwise: grade 2, bobbin tb = 1, clearance
    // cl = 0.5, insulation ti = 0.2 mm, lay k = 1.10, T = 50 °C, so that
    // R = 0.017241·L/Sw·(1 + 0.00393·30) = 0.017241·L/Sw·1.1179.
    // A winding's wire comes as n × d (d_o), and π is 3.14159265 throughout.
    // SheetWinding: {secondary, U, I, N, d_req, n, d, d_o, Sw, fits height,
    //                nl, m, t, l, L, M, R, ΔU, P}
    // Totals: {build, space, fill, mass, loss, fits, shortfall}

    // 12 V × 1.01 A on Ш20×40 (a 20, b 40, c 10, h 30 mm, Sc 8 cm²); I1 = 0,
    // so the primary is not in use.
    //   N = ⌈35·12/8⌉ = ⌈52.5⌉ = 53
    //   S = 1.01/2.5 = 0.404 mm², d_req = 2·√(0.404/π) = 0.717209 mm:
    //     0.710 is too thin, so 1 × 0.800 (0.884); Sw = π·0.8²/4 = 0.502654824 mm²
    //   nl = ⌊(30 − 2·1)/(1.1·0.884)⌋ = ⌊28/0.9724⌋ = ⌊28.79⌋ = 28
    //   m = ⌈53/28⌉ = 2, t = 2·0.9724 = 1.9448 mm
    //   r = 1 + 1.9448/2 = 1.9724 mm
    //   l = 2·(20 + 40) + 2π·1.9724 = 120 + 12.39295468572 = 132.39295468572 mm
    //   L = 53·132.39295468572/1000 = 7.01682659834316 m
    //   R = 0.017241·7.01682659834316/0.502654824 = 0.240676308285135 Ω at 20 °C,
    //     ·1.1179 = 0.269052045031953 Ω
    //   M = 8.89·0.502654824·7.01682659834316 = 31.3554010581871 g
    //   ΔU = 1.01·R = 0.271742565482272 V, P = 1.01²·R = 0.274459991137095 W
    //   build = 1.9448 + 0.2 = 2.1448 mm, space = 10 − 1 − 0.5 = 8.5 mm: fits
    //   fill = 100·53·π·0.884²/4 / (10·30) = 100·32.5289676431538/300
    //        = 10.8429892143846 %
    QTest::newRow("12 V on Ш20, worked")
        << MakeDesign(Sh20x40, 8, 3, {{0, 12, 1.01}}) << 0.0
        << Expect(Sh20x40, false,
                  {{0, 12, 1.01, 53, 0.717209018808869, 1, 0.8, 0.884, 0.502654824, true, 28, 2,
                    1.9448, 132.39295468572, 7.01682659834316, 31.35540105818714,
                    0.2690520450319527, 0.2717425654822723, 0.274459991137095}},
                  {2.1448, 8.5, 10.8429892143846, 31.35540105818714, 0.274459991137095, true, 0});

    // The primary, 220 V at 0.3 A, and secondaries in rows 0, 2 and 3 on
    // Ш20×40; row 1 is empty, rows 4 (12 V, −1 A) and 5 (−5 V, 2 A) are no
    // windings. Every winding's nl is ⌊28/(1.1·d_o)⌋.
    //   Primary: N = ⌈32·220/8⌉ = 880; S = 0.12, d_req = 0.390882 → 1 × 0.400 (0.459),
    //     Sw = 0.125663706; nl = ⌊28/0.5049⌋ = ⌊55.46⌋ = 55, m = 880/55 = 16,
    //     t = 16·0.5049 = 8.0784; r = 1 + 8.0784/2 = 5.0392,
    //     l = 120 + 31.66222736376 = 151.66222736376; L = 880·l/1000 = 133.462760080109;
    //     R = 0.017241·133.462760080109/0.125663706·1.1179 = 20.4698964877604;
    //     M = 8.89·0.125663706·133.462760080109 = 149.097968646986;
    //     ΔU = 0.3·R = 6.14096894632813, P = 0.09·R = 1.84229068389844
    //   Row 0, 6.3 V × 3 A: N = ⌈27.5625⌉ = 28; S = 1.2, d_req = 1.236077 → 1 × 1.250
    //     (1.349), Sw = 1.22718462890625; nl = ⌊28/1.4839⌋ = ⌊18.87⌋ = 18, m = ⌈28/18⌉ = 2,
    //     t = 2.9678; r = 1 + (8.0784 + 0.2) + 2.9678/2 = 10.7623,
    //     l = 120 + 67.62152515419 = 187.62152515419; L = 28·l/1000 = 5.25340270431732;
    //     R = 0.0825080255566283, M = 57.3128969784335, ΔU = 3·R = 0.247524076669885,
    //     P = 9·R = 0.742572230009655
    //   Row 2, 24 V × 0.5 A: N = 35·24/8 = 105; S = 0.2, d_req = 0.504627 → 1 × 0.560
    //     (0.630), Sw = 0.24630086376; nl = ⌊28/0.693⌋ = ⌊40.40⌋ = 40, m = ⌈105/40⌉ = 3,
    //     t = 2.079; r = 1 + 8.2784 + 3.1678 + 2.079/2 = 13.4857,
    //     l = 120 + 84.73315200021 = 204.73315200021; L = 105·l/1000 = 21.4969809600221;
    //     R = 1.68219735169479, M = 47.0701050605159, ΔU = 0.5·R = 0.841098675847397,
    //     P = 0.25·R = 0.420549337923699
    //   Row 3, 250 V × 0.1 A: N = ⌈1093.75⌉ = 1094; S = 0.04, d_req = 0.225676 → 1 × 0.236
    //     (0.283), Sw = 0.0437435360586; nl = ⌊28/0.3113⌋ = ⌊89.95⌋ = 89,
    //     m = ⌈1094/89⌉ = ⌈12.29⌉ = 13, t = 4.0469;
    //     r = 1 + 8.2784 + 3.1678 + 2.279 + 4.0469/2 = 16.74865,
    //     l = 120 + 105.234871474845 = 225.234871474845; L = 1094·l/1000 = 246.40694939348;
    //     R = 108.56865890356, M = 95.8227432426029, ΔU = 0.1·R = 10.856865890356,
    //     P = 0.01·R = 1.0856865890356
    //   build = 8.2784 + 3.1678 + 2.279 + 4.2469 = 17.9721 mm against 8.5 mm:
    //     9.4721 mm short
    //   fill = 100·(880·π·0.459² + 28·π·1.349² + 105·π·0.63² + 1094·π·0.283²)/4 / 300
    //        = 100·(145.612253840823 + 40.0195141224386 + 32.7310757231063
    //               + 68.81451825949)/300 = 95.7257873152859 %
    //   mass 349.303713928538 g, loss 4.09109884086739 W
    QTest::newRow("primary and three secondaries overflow, worked")
        << MakeDesign(Sh20x40, 8, 3,
                      {{0, 6.3, 3}, {2, 24, 0.5}, {3, 250, 0.1}, {4, 12, -1}, {5, -5, 2}})
        << 0.3
        << Expect(Sh20x40, false,
                  {{PrimaryWinding, 220, 0.3, 880, 0.3908820097456598, 1, 0.4, 0.459, 0.125663706,
                    true, 55, 16, 8.0784, 151.66222736376, 133.4627600801088, 149.0979686469859,
                    20.46989648776042, 6.140968946328126, 1.842290683898438},
                   {0, 6.3, 3, 28, 1.236077447180419, 1, 1.25, 1.349, 1.22718462890625, true, 18, 2,
                    2.9678, 187.62152515419, 5.25340270431732, 57.31289697843346,
                    0.08250802555662833, 0.247524076669885, 0.7425722300096549},
                   {2, 24, 0.5, 105, 0.5046265046923419, 1, 0.56, 0.63, 0.24630086376, true, 40, 3,
                    2.079, 204.73315200021, 21.49698096002205, 47.07010506051591, 1.682197351694794,
                    0.8410986758473972, 0.4205493379236986},
                   {3, 250, 0.1, 1094, 0.2256758335480386, 1, 0.236, 0.283, 0.0437435360586, true,
                    89, 13, 4.0469, 225.234871474845, 246.40694939348043, 95.82274324260287,
                    108.56865890356, 10.856865890356, 1.0856865890356}},
                  {17.9721, 8.5, 95.725787315285925, 349.3037139285381, 4.091098840867391, false,
                   9.4721});

    {
        // As the 12 V row, with d_o = 0.855: nl = ⌊28/0.9405⌋ = 29, t = 2·0.9405 = 1.881,
        // r = 1.9405, l = 120 + 12.19252107465.
        Design design = MakeDesign(Sh20x40, 8, 3, {{0, 12, 1.01}});
        design.winding.grade = EnamelGrade::Grade1;
        QTest::newRow("grade 1 enamel")
            << design << 0.0
            << Expect(
                   Sh20x40, false,
                   {{0, 12, 1.01, 53, 0.717209018808869, 1, 0.8, 0.855, 0.502654824, true, 29, 2,
                     1.881, 132.19252107465, 7.00620361695645, 31.30793118884583,
                     0.2686447191808186, 0.2713311663726268, 0.2740444780363531}},
                   {2.081, 8.5, 10.14324055410094, 31.30793118884583, 0.2740444780363531, true, 0});
    }
    {
        // tb 0.5, cl 1, ti 0.1, k 1.05, T 100 °C (R·(1 + 0.00393·80) = R·1.3144).
        // Primary 220 V × 0.1 A: N = 880, 1 × 0.236 (0.283); nl = ⌊29/0.29715⌋ = 97,
        //   m = ⌈880/97⌉ = 10, t = 2.9715, r = 0.5 + 1.48575 = 1.98575.
        // 12 V × 1.01 A: nl = ⌊29/0.9282⌋ = 31, m = 2, t = 1.8564,
        //   r = 0.5 + 3.0715 + 0.9282 = 4.4997.
        // build = 3.0715 + 1.9564 = 5.0279, space = 10 − 0.5 − 1 = 8.5.
        Design design = MakeDesign(Sh20x40, 8, 3, {{0, 12, 1.01}});
        design.winding = {EnamelGrade::Grade2, 0.5, 1.0, 0.1, 1.05, 100};
        QTest::newRow("settings of one's own")
            << design << 0.1
            << Expect(
                   Sh20x40, false,
                   {{PrimaryWinding, 220, 0.1, 880, 0.2256758335480386, 1, 0.236, 0.283,
                     0.0437435360586, true, 97, 10, 2.9715, 132.476835209475, 116.579614984338,
                     45.33548482079168, 60.39468662600439, 6.03946866260044, 0.603946866260044},
                    {0, 12, 1.01, 53, 0.717209018808869, 1, 0.8, 0.884, 0.502654824, true, 31, 2,
                     1.8564, 148.27244889441, 7.85843979140373, 35.11623493863485,
                     0.3542880284126289, 0.3578309086967551, 0.3614092177837226}},
                   {5.0279, 8.5, 29.2941702224136, 80.45171975942654, 0.9653560840437666, true, 0});
    }

    // I = 2.5·π·0.212²/4 = 0.0882473375385 A needs exactly 0.212 mm (0.254), which
    // the double sum makes 0.21200000000000002; nl = ⌊28/0.2794⌋ = 100, m = 1.
    QTest::newRow("d_req on a standard size")
        << MakeDesign(Sh20x40, 8, 3, {{0, 12, 0.0882473375385}}) << 0.0
        << Expect(Sh20x40, false,
                  {{0, 12, 0.0882473375385, 53, 0.212, 1, 0.212, 0.254, 0.0352989350154, true, 100,
                    1, 0.2794, 127.16094628641, 6.73953015317973, 2.114915326142525,
                    3.679878045503049, 0.3247394399820232, 0.02865739097215706}},
                  {0.4794, 8.5, 0.89518321204935, 2.114915326142525, 0.02865739097215706, true, 0});
    // 0.088248 A needs 0.2120008 mm: the next size, 0.224 (0.266); nl = ⌊28/0.2926⌋ = 95.
    QTest::newRow("d_req just above a size")
        << MakeDesign(Sh20x40, 8, 3, {{0, 12, 0.088248}}) << 0.0
        << Expect(Sh20x40, false,
                  {{0, 12, 0.088248, 53, 0.212000795726978, 1, 0.224, 0.266, 0.0394081382016, true,
                    95, 1, 0.2926, 127.20241530939, 6.74172801139767, 2.361885858305833,
                    3.297241199738257, 0.2909749413945018, 0.02567795662818199}},
                  {0.4926, 8.5, 0.98176550548335, 2.361885858305833, 0.02567795662818199, true, 0});

    // On Ш64×64 (Sc 40.96): 6.3 V takes N = ⌈35·6.3/40.96⌉ = ⌈5.38⌉ = 6; h − 2 = 94.
    // 2.5·π·2.5²/4 = 12.2718462890625 A needs 2.5 mm exactly; 12.271846295 A
    // needs 6e-10 mm more, which counts as noise: one strand of the thickest
    // wire (2.618); nl = ⌊94/2.8798⌋ = 32.
    QTest::newRow("within 1e-9 mm of 2.5: one strand")
        << MakeDesign(Sh64x64, 40.96, 30.72, {{0, 6.3, 12.271846295}}) << 0.0
        << Expect(
               Sh64x64, false,
               {{0, 6.3, 12.271846295, 6, 2.500000000604789, 1, 2.5, 2.618, 4.908738515625, true,
                 32, 1, 2.8798, 271.33034381347, 1.62798206288082, 71.04299708525842,
                 0.006392123030065629, 0.07844315132369507, 0.9626422959398117}},
               {3.0798, 30.5, 1.051378772561455, 71.04299708525842, 0.9626422959398117, true, 0});
    // 12.2718463 A needs 2.5000000011 mm, beyond what noise can explain: two
    // strands, though S/(π·2.5²/4) = 1.0000000009 lies within noise of one.
    // Each carries 2.454 mm²: 2 × 1.800 (1.909), as in the next row.
    QTest::newRow("1.1e-9 mm above 2.5: two strands")
        << MakeDesign(Sh64x64, 40.96, 30.72, {{0, 6.3, 12.2718463}}) << 0.0
        << Expect(
               Sh64x64, false,
               {{0, 6.3, 12.2718463, 6, 2.500000001114085, 2, 1.8, 1.909, 5.089380093, true, 22, 1,
                 2.0999, 268.880215705735, 1.61328129423441, 72.99224914221149, 0.00610956964052709,
                 0.07497569958769471, 0.9200902615751627}},
               {2.2999, 30.5, 1.118051406653774, 72.99224914221149, 0.9200902615751627, true, 0});
    // 12.3 A: S = 4.92, d_req = 2.50287; n = ⌈4.92/4.908738515625⌉ = 2 strands of
    // 2.46 mm² each: 2 × 1.800 (1.909); nl = ⌊94/(1.1·2·1.909)⌋ = ⌊22.38⌋ = 22.
    QTest::newRow("just above 2.5 mm: two strands")
        << MakeDesign(Sh64x64, 40.96, 30.72, {{0, 6.3, 12.3}}) << 0.0
        << Expect(
               Sh64x64, false,
               {{0, 6.3, 12.3, 6, 2.502866070578897, 2, 1.8, 1.909, 5.089380093, true, 22, 1,
                 2.0999, 268.880215705735, 1.61328129423441, 72.99224914221149, 0.00610956964052709,
                 0.0751477065784832, 0.9243167909153435}},
               {2.2999, 30.5, 1.118051406653774, 72.99224914221149, 0.9243167909153435, true, 0});
    // 7·12.2718462890625 = 85.9029240234375 A: exactly 7 strands of 2.5, where the
    // double quotient is 7.000000000000001; nl = ⌊94/(1.1·7·2.618)⌋ = ⌊4.66⌋ = 4, m = 2.
    QTest::newRow("seven strands of 2.5 exactly")
        << MakeDesign(Sh64x64, 40.96, 30.72, {{0, 6.3, 85.9029240234375}}) << 0.0
        << Expect(Sh64x64, false,
                  {{0, 6.3, 85.9029240234375, 6, 6.614378277661476, 7, 2.5, 2.618, 34.361169609375,
                    true, 4, 2, 5.7596, 280.37750232694, 1.68226501396164, 513.8828359718898,
                    0.0009436085835166049, 0.08105873645769039, 6.963182479360821}},
                  {5.9596, 30.5, 7.359651407930185, 513.8828359718898, 6.963182479360821, true, 0});
    // 25 A on Ш40×80 (Sc 32): S = 10, n = ⌈10/4.9087⌉ = 3 strands of 3.33 mm²,
    // d ≥ 2.0601: 3 × 2.240 (2.355); N = ⌈6.89⌉ = 7, nl = ⌊58/7.7715⌋ = 7, m = 1.
    QTest::newRow("three strands of a thinner size")
        << MakeDesign(Sh40x80, 32, 12, {{0, 6.3, 25}}) << 0.0
        << Expect(Sh40x80, false,
                  {{0, 6.3, 25, 7, 3.568248234344201, 3, 2.24, 2.355, 11.82244146048, true, 7, 1,
                    2.5905, 254.421481059825, 1.780950367418775, 187.1805632045482,
                    0.002903421257484975, 0.07258553143712439, 1.81463828592811}},
                  {2.7905, 18.5, 7.62271622731336, 187.1805632045482, 1.81463828592811, true, 0});

    {
        // 35·1.2/2.8 is 15, which doubles make 15.000000000000002.
        const EICore core{"Ш14", 14, 20, 7, 21};
        QTest::newRow("turns whole but for noise")
            << MakeDesign(core, 2.8, 1.47, {{0, 1.2, 1}}) << 0.0
            << Expect(core, false,
                      {{0, 1.2, 1, 15, 0.7136496468688402, 1, 0.8, 0.884, 0.502654824, true, 19, 1,
                        0.9724, 77.33806999286, 1.1600710498929, 5.183895100667443,
                        0.04448157354062991, 0.04448157354062991, 0.04448157354062991}},
                      {1.1724, 5.5, 6.262797004842857, 5.183895100667443, 0.04448157354062991, true,
                       0});
    }
    {
        // h − 2 = 24.31 = 25·0.9724: 25 turns a layer exactly (24.999999999999996 in
        // doubles); N = 35·12/8.4 = 50, m = 2.
        const EICore core{"", 20, 42, 10, 26.31};
        QTest::newRow("layer full but for noise")
            << MakeDesign(core, 8.4, 2.631, {{0, 12, 1.01}}) << 0.0
            << Expect(core, false,
                      {{0, 12, 1.01, 50, 0.717209018808869, 1, 0.8, 0.884, 0.502654824, true, 25, 2,
                        1.9448, 136.39295468572, 6.819647734286, 30.47428731309761,
                        0.261491451098481, 0.2641063656094658, 0.2667474292655605}},
                      {2.1448, 8.5, 11.66389407971494, 30.47428731309761, 0.2667474292655605, true,
                       0});
    }
    {
        // A window 5 mm high leaves 3 mm; the primary, 3 × 2.24 (2.355), needs
        // 1.1·3·2.355 = 7.77 mm for one turn. It has no build, but its 0.2 mm of
        // insulation lies under the secondary: r = 1 + 0.2 + 1.2452/2 = 1.8226,
        // l = 2·(10 + 10) + 11.45173352778. Primary N = 32·220/1 = 7040.
        // Secondary 1 V × 0.1 A: N = 35, nl = ⌊3/0.3113⌋ = 9, m = 4.
        // fill = 100·(7040·3·π·2.355²/4 + 35·π·0.283²/4)/(10·5).
        // build 1.6452 is within 8.5 mm; the sheet fails on the height alone.
        const EICore core{"", 10, 10, 10, 5};
        QTest::newRow("primary too thick for the height")
            << MakeDesign(core, 1, 0.5, {{0, 1, 0.1}}) << 25.0
            << Expect(core, false,
                      {{PrimaryWinding, 220, 25, 7040, 3.568248234344201, 3, 2.24, 2.355,
                        11.82244146048, false, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                       {0, 1, 0.1, 35, 0.2256758335480386, 1, 0.236, 0.283, 0.0437435360586, true,
                        9, 4, 1.2452, 51.45173352778, 1.8008106734723, 0.7002993187384535,
                        0.7934500233834608, 0.07934500233834607, 0.007934500233834609}},
                      {1.6452, 8.5, 183994.9936608642, 0.7002993187384535, 0.007934500233834609,
                       false, 0});
    }

    // No core chosen: Sc 9 and So 12 give a = b = 10·√9 = 30, c = 10·√(12/3) = 20,
    // h = 60. Primary 220 V × 0.5 A: N = ⌈782.2⌉ = 783, 1 × 0.560 (0.630),
    // nl = ⌊58/0.693⌋ = 83, m = 10. 24 V × 1 A: N = ⌈93.3⌉ = 94, 1 × 0.800,
    // nl = 59, m = 2. 12 V × 2 A: N = ⌈46.7⌉ = 47, 1 × 1.120 (1.217), nl = 43, m = 2.
    QTest::newRow("estimated core")
        << MakeDesign(std::nullopt, 9, 12, {{0, 24, 1}, {1, 12, 2}}) << 0.5
        << Expect(EICore{"", 30, 30, 20, 60}, true,
                  {{PrimaryWinding, 220, 0.5, 783, 0.5046265046923419, 1, 0.56, 0.63, 0.24630086376,
                    true, 83, 10, 6.93, 148.0544223645, 115.9266127114035, 253.8346128595122,
                    9.071573411016828, 4.535786705508414, 2.267893352754207},
                   {0, 24, 1, 94, 0.7136496468688402, 1, 0.8, 0.884, 0.502654824, true, 59, 2,
                    1.9448, 177.19206587472, 16.65605419222368, 74.42926683800198,
                    0.6386570025314525, 0.6386570025314525, 0.6386570025314525},
                   {1, 12, 2, 47, 1.009253009384684, 1, 1.12, 1.217, 0.98520345504, true, 43, 2,
                    2.6774, 192.96977248155, 9.06957930663285, 79.43553592233381,
                    0.1774298251342457, 0.3548596502684915, 0.709719300536983}},
                  {12.1522, 18.5, 29.70380739678562, 407.699415619848, 3.616269655822642, true, 0});
    // With no So the estimated window is 0 × 0: no wire fits its height, there is
    // no space, and the insulation alone is the shortfall; a = b = 10·√8.
    QTest::newRow("estimated core with no window")
        << MakeDesign(std::nullopt, 8, std::nullopt, {{0, 12, 1.01}}) << 0.0
        << Expect(EICore{"", 28.2842712474619, 28.2842712474619, 0, 0}, true,
                  {{0, 12, 1.01, 53, 0.717209018808869, 1, 0.8, 0.884, 0.502654824, false, 0, 0, 0,
                    0, 0, 0, 0, 0, 0}},
                  {0.2, 0, 0, 0, 0, false, 0.2});

    {
        // 40 V × 1.01 A: N = 35·40/8 = 175, m = ⌈175/28⌉ = 7, t = 7·0.9724 = 6.8068;
        // build 7.0068 against c − 1.5. At c = 8.5068 they are equal (in doubles the
        // build comes out 9e-16 larger); at 8.5067 it is 0.0001 mm short.
        const EICore full{"", 20, 40, 8.5068, 30};
        const EICore over{"", 20, 40, 8.5067, 30};
        const SheetWinding winding[] = {{0, 40, 1.01, 175, 0.717209018808869, 1, 0.8, 0.884,
                                         0.502654824, true, 28, 7, 6.8068, 147.66737815002,
                                         25.8417911762535, 115.4766638503902, 0.9908733906722726,
                                         1.000782124578995, 1.010789945824785}};
        QTest::newRow("build just fills the space")
            << MakeDesign(full, 8, 2.55204, {{0, 40, 1.01}}) << 0.0
            << Expect(full, false, {winding[0]},
                      {7.0068, 7.0068, 42.08671048770983, 115.4766638503902, 1.010789945824785,
                       true, 0});
        QTest::newRow("build 0.1 µm over the space")
            << MakeDesign(over, 8, 2.55201, {{0, 40, 1.01}}) << 0.0
            << Expect(over, false, {winding[0]},
                      {7.0068, 7.0067, 42.0872052355026, 115.4766638503902, 1.010789945824785,
                       false, 0.0001});
    }

    // U1 = 0.0001 V at 1e11 A on the largest Sc and So (a = 10·√1000,
    // c = 10·√(1000/3), c·h = 3c² = 100000 mm²): N = ⌈3.2e-6⌉ = 1, S = 4e10 mm²,
    // n = ⌈4e10/4.908738515625⌉ = 8148733096 strands of 2.5, more than an int
    // holds: the count stops at its largest, the copper is the real one.
    QTest::newRow("strands beyond an int")
        << WithU1(MakeDesign(std::nullopt, 1000, 1000, {}), 0.0001) << 1e11
        << Expect(EICore{"", 316.2277660168379, 316.2277660168379, 182.5741858350554, 547.7225575051661},
                  true,
                  {{PrimaryWinding, 0.0001, 1e11, 1, 225675.8335480386, INT_MAX, 2.5, 2.618,
                    40000000001.88335, false, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                  {0.2, 181.0741858350554, 43865113.60206533, 0, 0, false, 0});

    QTest::newRow("no Sc") << MakeDesign(std::nullopt, std::nullopt, 3, {{0, 12, 1.01}}) << 0.3
                           << ExpectEmpty(EICore{"", 0, 0, 10, 30}, true);
    QTest::newRow("Sc of 0") << MakeDesign(Sh20x40, 0, 3, {{0, 12, 1.01}}) << 0.3
                             << ExpectEmpty(Sh20x40, false);
    QTest::newRow("Sc below 0") << MakeDesign(std::nullopt, -8, 3, {{0, 12, 1.01}}) << 0.3
                                << ExpectEmpty(EICore{"", 0, 0, 10, 30}, true);
    QTest::newRow("nothing in use")
        << MakeDesign(Sh20x40, 8, 3, {{0, 12, 0}, {1, 0, 1}}) << 0.0 << ExpectEmpty(Sh20x40, false);
    QTest::newRow("negative entries skipped")
        << WithU1(MakeDesign(Sh20x40, 8, 3, {{0, 12, -1}, {1, -12, 1}}), -220) << 0.3
        << ExpectEmpty(Sh20x40, false);
}

void TstWindingSheet::sheet()
{
    QFETCH(Design, design);
    QFETCH(double, I1);
    QFETCH(WindingSheet, expected);

    // The wire's figures alone: a steel of one's own has no curve, so no
    // idle current joins the primary's loss (tst_loadbehaviour has that).
    design.winding.steel.clear();
    const WindingSheet sheet = BuildWindingSheet(design, I1);

    const QByteArray core = CoreMismatch(sheet.core, expected.core);
    QVERIFY2(core.isEmpty(), core.constData());
    QCOMPARE(sheet.estimated, expected.estimated);
    QCOMPARE(sheet.count, expected.count);

    for (int i = 0; i < expected.count; ++i) {
        const SheetWinding& got = sheet.windings[i];
        const SheetWinding& want = expected.windings[i];
        const QByteArray which = "winding " + QByteArray::number(i) + " ";
        QCOMPARE(got.secondary, want.secondary);
        QCOMPARE(got.strands, want.strands);
        QCOMPARE(got.fitsHeight, want.fitsHeight);
        for (const auto& [name, figure] : WindingFigures)
            QVERIFY2(Near(got.*figure, want.*figure),
                     Mismatch(which + name, got.*figure, want.*figure));
    }
    // The places after the windings in use hold nothing.
    for (int i = expected.count; i < int(sheet.windings.size()); ++i)
        QVERIFY2(sheet.windings[i] == SheetWinding{}, QByteArray::number(i));

    for (const auto& [name, figure] : SheetFigures)
        QVERIFY2(Near(sheet.*figure, expected.*figure),
                 Mismatch(name, sheet.*figure, expected.*figure));
    QCOMPARE(sheet.fits, expected.fits);
}

namespace {

bool Shown(double value)
{
    return std::isfinite(value) && !std::signbit(value);
}

Design Everywhere(std::optional<Core> core, double sc, double so, double U, double I)
{
    Design design = MakeDesign(std::move(core), sc, so, {});
    design.secondaries.fill({U, I});
    return design;
}

} // namespace

void TstWindingSheet::extremes_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<double>("I1");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("fits");

    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();

    QTest::newRow("0.0001 V primary")
        << WithU1(MakeDesign(std::nullopt, 1000, 1000, {}), 0.0001) << 1e11 << 1 << false;
    // The most turns and the most current together: N up to 3.5e12 on
    // Sc = 0.00001, and the 1e14 A of ten windings of 1 GW behind 0.0001 V.
    QTest::newRow("1 MV and 1000 A, smallest core")
        << WithU1(Everywhere(std::nullopt, 0.00001, 0.00001, 1e6, 1000), 1e6) << 1e14 << 11
        << false;
    // 82 strands of 2.5 mm lie 236 mm high: two turns fit the 548 mm window,
    // and 35 000 turns then take a build of half a kilometre.
    QTest::newRow("1 MV and 1000 A, largest core")
        << WithU1(Everywhere(std::nullopt, 1000, 1000, 1e6, 1000), 1e6) << 1000.0 << 11 << false;
    // 35·1e-9/900 = 3.9e-11 is within the turns' noise guard: no turns at all.
    QTest::newRow("thinnest of everything")
        << WithU1(Everywhere(EICore{"", 300, 300, 300, 300}, 900, 900, 1e-9, 1e-9), 0.0001)
        << 1e-9 << 11 << true;
    QTest::newRow("core of 1 mm") << MakeDesign(EICore{"", 1, 1, 1, 1}, 0.01, 0.01,
                                                {{0, 12, 1}})
                                  << 0.1 << 2 << false;
    {
        Design design = Everywhere(EICore{"", 300, 300, 300, 300}, 900, 900, 250, 1);
        design.winding = {EnamelGrade::Grade2, 0, 0, 0, 1.0, 20};
        QTest::newRow("core of 300 mm, settings at their least") << design << 12.0 << 11 << true;
    }
    {
        // 10 − 5 − 5 leaves no space at all.
        Design design = MakeDesign(Sh20x40, 8, 3, {{0, 12, 1.01}});
        design.winding = {EnamelGrade::Grade1, 5, 5, 5, 1.5, 155};
        QTest::newRow("settings at their most") << design << 0.3 << 2 << false;
    }
    {
        Design design = MakeDesign(Sh20x40, 8, 3, {{0, 12, 1.01}});
        design.winding = {static_cast<EnamelGrade>(0), -1, -1, -1, 0, -1000};
        QTest::newRow("settings below their ranges") << design << 0.0 << 1 << true;
        design.winding = {EnamelGrade::Grade2, nan, nan, nan, nan, nan};
        QTest::newRow("settings that are no numbers") << design << 0.0 << 1 << true;
    }
    {
        Design design =
            MakeDesign(Sh20x40, 8, 3, {{0, inf, 1}, {1, 12, nan}, {2, 12, 1.01}, {3, -inf, 1}});
        design.U1 = nan;
        QTest::newRow("entries that are no numbers") << design << inf << 1 << true;
    }
    QTest::newRow("Sc and So beyond a double")
        << MakeDesign(std::nullopt, inf, nan, {{0, 12, 1.01}}) << 0.3 << 0 << false;
    QTest::newRow("core sizes below 0 or no number")
        << MakeDesign(EICore{"", -20, nan, inf, -30}, 8, 3, {{0, 12, 1.01}}) << 0.3 << 2
        << false;
}

// Whatever the entries, every figure the window shows is a number and none is
// below 0, and the wire carries the current it was chosen for.
void TstWindingSheet::extremes()
{
    QFETCH(Design, design);
    QFETCH(double, I1);
    QFETCH(int, count);
    QFETCH(bool, fits);

    const WindingSheet sheet = BuildWindingSheet(design, I1);

    QCOMPARE(sheet.count, count);
    QCOMPARE(sheet.fits, fits);
    // A core of one's own is shown as it was entered; a guessed one is the sheet's.
    if (sheet.estimated)
        for (const auto& [name, size] : SizesOf(sheet.core))
            QVERIFY2(Shown(size), Value(QByteArray("core ") + name, size));
    for (const auto& [name, figure] : SheetFigures)
        QVERIFY2(Shown(sheet.*figure), Value(name, sheet.*figure));
    // The picture draws the bobbin and clearances from what the sheet used.
    const WindingSettings& used = sheet.settings;
    for (const auto& [value, range] : {std::pair{used.bobbin, BobbinRange},
                                       {used.clearance, ClearanceRange},
                                       {used.insulation, InsulationRange},
                                       {used.lay, LayRange},
                                       {used.temperature, TemperatureRange}})
        QVERIFY2(value >= range.min && value <= range.max, Value("setting", value));

    for (int i = 0; i < sheet.count; ++i) {
        const SheetWinding& w = sheet.windings[i];
        const QByteArray which = "winding " + QByteArray::number(i) + " ";
        for (const auto& [name, figure] : WindingFigures)
            QVERIFY2(Shown(w.*figure), Value(which + name, w.*figure));
        QVERIFY2(w.strands >= 1, which + QByteArray::number(w.strands));
        QVERIFY2(w.copper >= w.I / 2.5 * (1 - 1e-9),
                 Mismatch(which + "copper", w.copper, w.I / 2.5));
        if (w.fitsHeight)
            QVERIFY2(w.layers * w.turnsPerLayer >= w.turns,
                     Mismatch(which + "room in the layers", w.layers * w.turnsPerLayer, w.turns));
    }
}

QTEST_APPLESS_MAIN(TstWindingSheet)
#include "tst_windingsheet.moc"

void TstWindingSheet::smallestWire_data()
{
    QTest::addColumn<double>("current");  // of the one secondary, A at 2.5 A/mm²
    QTest::addColumn<double>("smallest"); // the settings' least bare diameter, mm
    QTest::addColumn<double>("bare");
    QTest::addColumn<bool>("thickened");

    // 10 mA needs 2·√(0.004/π) = 0.0714 mm: 0.075 of the table.
    QTest::newRow("10 mA: 0.100 mm, not the 0.075 it needs") << 0.01 << 0.10 << 0.100 << true;
    QTest::newRow("10 mA, nothing below 0.05 mm: 0.075") << 0.01 << 0.05 << 0.075 << false;
    // 0.1 A needs 0.2257 mm: 0.236.
    QTest::newRow("0.1 A: the 0.236 mm it needs") << 0.1 << 0.10 << 0.236 << false;
    QTest::newRow("0.1 A, nothing below 0.3 mm") << 0.1 << 0.30 << 0.300 << true;
    // A least between the size it needs and the one below changes nothing.
    QTest::newRow("0.1 A, nothing below 0.23 mm: 0.236 of its own")
        << 0.1 << 0.23 << 0.236 << false;
}

// No winding of a wire thinner than the settings allow: it takes the
// thinnest size at least as thick and says it is thicker than its current
// needs; the copper is then worked from that wire.
void TstWindingSheet::smallestWire()
{
    QFETCH(double, current);
    QFETCH(double, smallest);
    QFETCH(double, bare);
    QFETCH(bool, thickened);

    Design design = MakeDesign(Sh20x40, 8, 3, {{0, 12, current}});
    design.winding.minWire = smallest;
    const WindingSheet sheet = BuildWindingSheet(design, 0.3);
    const SheetWinding& winding = sheet.windings[1];
    QCOMPARE(winding.secondary, 0);
    QCOMPARE(winding.bare, bare);
    QCOMPARE(winding.thickened, thickened);
    QCOMPARE(winding.strands, 1);
    QVERIFY2(Near(winding.copper, 3.14159265 * bare * bare / 4),
             Mismatch("copper", winding.copper, 3.14159265 * bare * bare / 4));
    // The primary's 0.3 A needs its own 0.4 mm, whatever the least.
    QVERIFY(!sheet.windings[0].thickened);
}
