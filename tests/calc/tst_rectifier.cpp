// Rectifiers with their reservoir capacitor, simulated in their periodic
// steady state: the worked figures, the state reached from either side,
// unequal halves of a centre tap, light and heavy loads and one that does
// not deliver; on a winding sheet, what the winding feeds them with; and the
// winding's voltage and current worked out for the DC voltage wanted.

#include "buildwindingsheet.h"
#include "coregeometry.h"
#include "corecatalogue.h"
#include "methodsizing.h"
#include "numbertext.h"
#include "rectifierrows.h"
#include "sheetrectifier.h"
#include "workedfigures.h"

#include <QTest>
#include <cmath>

namespace {

RectifierInput Input(RectifierCircuit circuit, double idc, double capacitance, double U0 = 13.25,
                     double Rs = 0.5, double frequency = 50)
{
    RectifierInput input;
    input.rectifier = {circuit, 0, idc, capacitance, 0.8};
    input.source = {U0, Rs};
    input.secondHalf = {U0, Rs};
    input.frequency = frequency;
    return input;
}

// Every figure of a result, by name.
QList<std::pair<QByteArray, double>> Figures(const RectifierResult& r)
{
    return {{"Udc", r.udc},
            {"Umin", r.minimum},
            {"ripple", r.ripple},
            {"Irms", r.rms},
            {"second Irms", r.secondRms},
            {"Ipk", r.peak},
            {"Udc0", r.dcOffLoad},
            {"Udc0+", r.highMains},
            {"Umin-", r.lowMainsMinimum},
            {"Ic", r.rippleCurrent},
            {"rating", r.rating.value_or(0)}};
}

// The reference figures come from a second implementation of the same
// model, tests/generator/workedfigures.cpp, which finds the steady state by
// halving: `cmake --build build --target worked_figures`, then
// `build/tests/generator/worked_figures`. The program's
// search stops within 10⁻⁹ of A.
bool Close(double actual, double expected)
{
    return std::abs(actual - expected) <= 1e-7 * std::max(1.0, std::abs(expected));
}

// A Ш32×40 core with the usual settings, 220 V.
Design OnSh32x40()
{
    Design design;
    const EICore core = PlateCore(*FindPlate("Ш32"), 40);
    design.core = core;
    design.Sc = CoreSc(core);
    design.So = CoreSo(core);
    return design;
}

} // namespace

Q_DECLARE_METATYPE(RectifierInput)
Q_DECLARE_METATYPE(RectifierResult)
Q_DECLARE_METATYPE(Rectifier)
Q_DECLARE_METATYPE(Design)

class TstRectifier : public QObject
{
    Q_OBJECT

private slots:
    void estimatedFill_data();
    void estimatedFill();
    void worked_data();
    void worked();
    void reference_data();
    void reference();
    void capacitorRating_data();
    void capacitorRating();
    void diodes_data();
    void diodes();
    void steadyFromEitherSide_data();
    void steadyFromEitherSide();
    void fedByTheSheet();
    void splitFedByBothHalves();
    void fill_data();
    void fill();
    void fillBeyondReach();
    void fillPastTheTurn_data();
    void fillPastTheTurn();
    void fillNamesTheMost();
    void fillFromTheRowsVoltage_data();
    void fillFromTheRowsVoltage();
    void fillWithoutACore_data();
    void fillWithoutACore();
    void woundForItsRectifier_data();
    void woundForItsRectifier();
};

void TstRectifier::worked_data()
{
    QTest::addColumn<RectifierInput>("input");
    // Udc, Umin, ripple, Irms, Ipk, Udc0, Udc0+, Umin−, Ic, rating
    QTest::addColumn<QStringList>("quoted");
    QTest::addColumn<bool>("delivers");

    // U0 13.25 V, Rs 0.5 Ω, C 4700 µF, Vf 0.8 V, 50 Hz, mains ±10 %, to the
    // digits given. With no load a diode drops Vf0 = 0.6·Vf: Udc0 = A − n·Vf0,
    // Udc0+ = 1.1·A − n·Vf0; Umin− is the least with U0·0.9; Ic = √(Irms² −
    // Idc²), of both halves for a centre tap; the rating the next of 6.3 … 450 V.
    QTest::newRow("bridge, 1 A")
        << Input(RectifierCircuit::Bridge, 1, 4700)
        << QStringList{"14.708", "13.960", "1.475", "1.925", "4.648",
                       "17.778", "19.652", "12.178", "1.645", "25.000"}
        << true;
    QTest::newRow("centre tap, 1 A")
        << Input(RectifierCircuit::CentreTap, 1, 4700)
        << QStringList{"15.508", "", "", "1.361", "", "18.258", "20.132", "12.978", "1.645",
                       "25.000"}
        << true;
    QTest::newRow("half wave, 0.5 A")
        << Input(RectifierCircuit::HalfWave, 0.5, 4700)
        << QStringList{"15.471", "", "1.791", "1.361", "", "18.258", "20.132", "12.780", "1.266",
                       "25.000"}
        << true;
    // Both halves in series, 26.5 V and 1.0 Ω, each rail 4700 µF and 1 A: a
    // rail has the centre tap's voltage at 1 A, but each half carries the
    // bridge's 1.925 A, not the centre tap's 1.361 A.
    QTest::newRow("split ±U, 1 A a rail")
        << Input(RectifierCircuit::Split, 1, 4700, 26.5, 1.0)
        << QStringList{"15.508", "14.760", "1.475", "1.925", "4.648",
                       "18.258", "20.132", "",       "1.645", "25.000"}
        << true;
    QTest::newRow("bridge, 3 A on 100 µF")
        << Input(RectifierCircuit::Bridge, 3, 100)
        << QStringList{"", "0.000", "", "", "", "", "", "0.000", "", ""} << false;
    {
        // Mains held exactly: the ends are U1 itself.
        RectifierInput held = Input(RectifierCircuit::Bridge, 1, 4700);
        held.tolerance = 0;
        QTest::newRow("bridge, mains held exactly")
            << held
            << QStringList{"14.708", "13.960", "", "", "", "17.778", "17.778", "13.960", "", "25.000"}
            << true;
    }
}

void TstRectifier::worked()
{
    QFETCH(RectifierInput, input);
    QFETCH(QStringList, quoted);
    QFETCH(bool, delivers);

    const RectifierResult result = SimulateRectifier(input);
    const double figures[] = {result.udc,       result.minimum,         result.ripple,
                              result.rms,       result.peak,            result.dcOffLoad,
                              result.highMains, result.lowMainsMinimum, result.rippleCurrent,
                              result.rating.value_or(0)};
    QStringList got;
    for (int i = 0; i < quoted.size(); ++i)
        got << (quoted[i].isEmpty() ? QString()
                                    : QString::fromStdString(FixedText(figures[i], 3, '.')));
    QCOMPARE(got, quoted);
    QCOMPARE(result.delivers, delivers);
    // A centre tap's halves alike draw alike; a split supply's both carry
    // its bridge's current.
    if (input.rectifier.circuit == RectifierCircuit::CentreTap ||
        input.rectifier.circuit == RectifierCircuit::Split)
        QVERIFY2(Close(result.secondRms, result.rms),
                 Mismatch("second half", result.secondRms, result.rms));
}

void TstRectifier::reference_data()
{
    QTest::addColumn<RectifierInput>("input");
    QTest::addColumn<RectifierResult>("expected");

    {
        // The second half 0.8 Ω: it gives less and draws less.
        RectifierInput unequal = Input(RectifierCircuit::CentreTap, 1, 4700);
        unequal.secondHalf.resistance = 0.8;
        QTest::newRow("centre tap, halves of 0.5 and 0.8 Ω")
            << unequal
            << RectifierResult{0,
                               15.16146067597319,
                               14.238161825319773,
                               1.8503557058203786,
                               1.581010689132181,
                               1.0486896848211569,
                               5.234881341397372,
                               18.258329701443511,
                               20.132162671587864,
                               12.472271865139337,
                               1.6122483837052417,
                               25,
                               true};
    }
    // 1 mA: the capacitor stays within 2 mV of the peak less the drops.
    QTest::newRow("light load") << Input(RectifierCircuit::Bridge, 0.001, 4700)
                                << RectifierResult{0,
                                                   17.11477250617209,
                                                   17.11374288961869,
                                                   0.00205957446749494,
                                                   0.006129548000039997,
                                                   0,
                                                   0.04694150256492691,
                                                   17.778329701443511,
                                                   19.652162671587863,
                                                   15.240711870067026,
                                                   0.0060474257981998954,
                                                   25,
                                                   true};
    QTest::newRow("heavy load") << Input(RectifierCircuit::Bridge, 3, 4700)
                                << RectifierResult{0,
                                                   12.041180562796095,
                                                   10.190057783385212,
                                                   3.5940682405999826,
                                                   4.7675664773469,
                                                   0,
                                                   9.536663898821306,
                                                   17.778329701443511,
                                                   19.652162671587863,
                                                   8.5378326367631132,
                                                   3.7053596449975332,
                                                   25,
                                                   true};
    QTest::newRow("60 Hz") << Input(RectifierCircuit::Bridge, 1, 4700, 13.25, 0.5, 60)
                           << RectifierResult{0,
                                              14.734626636662174,
                                              14.111583375183793,
                                              1.231111965262718,
                                              1.9275452603955332,
                                              0,
                                              4.658439070658574,
                                              17.778329701443511,
                                              19.652162671587863,
                                              12.327944424947802,
                                              1.6478564039821075,
                                              25,
                                              true};
}

// The smallest rating of the series at least 1.05 × Udc0+; beyond 500 V two
// equal capacitors in series, each for half.
void TstRectifier::capacitorRating_data()
{
    QTest::addColumn<double>("highMains"); // Udc0+, V
    QTest::addColumn<double>("rating");    // 0: none
    QTest::addColumn<int>("inSeries");
    QTest::newRow("19.65 V: 20.63 needs 25") << 19.652 << 25.0 << 1;
    QTest::newRow("just within 35 V") << 33.33 << 35.0 << 1;
    QTest::newRow("just beyond 35 V") << 33.34 << 50.0 << 1;
    QTest::newRow("240 V: 252 needs 315") << 240.0 << 315.0 << 1;
    QTest::newRow("476 V: 499.8 within 500") << 476.0 << 500.0 << 1;
    QTest::newRow("480 V: two of 315") << 480.0 << 315.0 << 2;
    QTest::newRow("953 V: beyond two of 500") << 953.0 << 0.0 << 2;
}

void TstRectifier::capacitorRating()
{
    QFETCH(double, highMains);
    QFETCH(double, rating);
    QFETCH(int, inSeries);
    const CapacitorChoice choice = CapacitorRatingFor(highMains);
    QCOMPARE(choice.rating.value_or(0), rating);
    QCOMPARE(choice.inSeries, inSeries);
}

// What the diodes stand: a bridge's the winding's peak at the mains' high
// end, √2·13.25·1.1 = 20.61 V, a centre tap's and a half-wave diode's twice
// it; the mean current half the load's in a full-wave circuit, all of it in a
// half-wave one.
void TstRectifier::diodes_data()
{
    QTest::addColumn<RectifierInput>("input");
    QTest::addColumn<double>("reverse");
    QTest::addColumn<double>("average");
    const double peak = std::sqrt(2.0) * 13.25 * 1.1;
    QTest::newRow("bridge") << Input(RectifierCircuit::Bridge, 1, 4700) << peak << 0.5;
    QTest::newRow("centre tap") << Input(RectifierCircuit::CentreTap, 1, 4700) << 2 * peak << 0.5;
    QTest::newRow("half wave") << Input(RectifierCircuit::HalfWave, 0.5, 4700) << 2 * peak << 0.5;
    QTest::newRow("split: both halves") << Input(RectifierCircuit::Split, 1, 4700, 26.5, 1.0)
                                        << std::sqrt(2.0) * 26.5 * 1.1 << 0.5;
}

void TstRectifier::diodes()
{
    QFETCH(RectifierInput, input);
    QFETCH(double, reverse);
    QFETCH(double, average);
    const RectifierResult result = SimulateRectifier(input);
    QVERIFY(Close(result.peakReverse, reverse));
    QCOMPARE(result.diodeAverage, average);
    QVERIFY(result.peak > 0);
}

void TstRectifier::reference()
{
    QFETCH(RectifierInput, input);
    QFETCH(RectifierResult, expected);

    const RectifierResult result = SimulateRectifier(input);
    const auto got = Figures(result);
    const auto want = Figures(expected);
    for (int i = 0; i < got.size(); ++i)
        QVERIFY2(Close(got[i].second, want[i].second),
                 Mismatch(got[i].first, got[i].second, want[i].second));
    QCOMPARE(result.delivers, expected.delivers);
}

void TstRectifier::steadyFromEitherSide_data()
{
    QTest::addColumn<RectifierInput>("input");
    QTest::newRow("bridge, 1 A") << Input(RectifierCircuit::Bridge, 1, 4700);
    // Above the peak a light load discharges the capacitor a few microvolts
    // a period: some five thousand periods.
    QTest::newRow("light load") << Input(RectifierCircuit::Bridge, 0.001, 4700);
    QTest::newRow("half wave") << Input(RectifierCircuit::HalfWave, 0.5, 4700);
    QTest::newRow("not delivering") << Input(RectifierCircuit::Bridge, 3, 100);
    QTest::newRow("split") << Input(RectifierCircuit::Split, 1, 4700, 26.5, 1.0);
}

// Stepping whole periods from an empty capacitor and from one at twice the
// peak ends where the search does.
void TstRectifier::steadyFromEitherSide()
{
    QFETCH(RectifierInput, input);

    const RectifierResult result = SimulateRectifier(input);
    const double A = std::sqrt(2.0) * input.source.acOffLoad;
    for (const double start : {0.0, 2 * A}) {
        double v = start;
        double before = 0;
        int periods = 0;
        do {
            before = v;
            v = VoltageAfterPeriod(input, v);
        } while (std::abs(v - before) > 1e-13 && ++periods < 100000);
        QVERIFY2(periods < 100000, "the periods never settled");
        QVERIFY2(std::abs(v - result.start) <= 1e-8 * std::max(1.0, A),
                 Mismatch("start from " + QByteArray::number(start), result.start, v));
    }
}

// U0 = U1·N2/N1 and Rs = R2 + R1·(N2/N1)² of the sheet's own windings.
void TstRectifier::fedByTheSheet()
{
    Design design = OnSh32x40();
    design.secondaries[0] = {12, 6};
    design.secondaries[1] = {12, 6};
    design.rectifiers[0] = Rectifier{RectifierCircuit::CentreTap, 13.8, 4, 4700, 0.8};
    const WindingSheet sheet = BuildWindingSheet(design, MethodPrimaryCurrent(design));
    const std::optional<RectifierInput> input = RectifierInputOf(sheet, design, 0);
    QVERIFY(input);
    const SheetWinding& primary = sheet.windings[0];
    const SheetWinding& first = sheet.windings[1];
    const SheetWinding& second = sheet.windings[2];
    const double ratio = first.turns / primary.turns;
    QVERIFY2(Near(input->source.acOffLoad, 220 * ratio),
             Mismatch("U0", input->source.acOffLoad, 220 * ratio));
    QVERIFY2(Near(input->source.resistance,
                  first.resistance + primary.resistance * ratio * ratio),
             Mismatch("Rs", input->source.resistance,
                      first.resistance + primary.resistance * ratio * ratio));
    // The second half lies over the first: a longer turn, more resistance.
    QVERIFY(second.resistance > first.resistance);
    QVERIFY(input->secondHalf.resistance > input->source.resistance);
    // No rectifier, or its winding not in use: nothing to feed.
    QVERIFY(!RectifierInputOf(sheet, design, 1));
    design.secondaries[1] = {0, 0};
    QVERIFY(!RectifierInputOf(BuildWindingSheet(design, MethodPrimaryCurrent(design)), design, 0));
}

// Both halves of a split supply in series feed its bridge: U0 = U1·(N2a +
// N2b)/N1 and Rs = R2a + R2b + R1·((N2a + N2b)/N1)², the primary carrying
// the current of both; not two sources each with its own share of R1.
void TstRectifier::splitFedByBothHalves()
{
    Design design = OnSh32x40();
    design.secondaries[0] = {19, 2};
    design.secondaries[1] = {19, 2};
    design.rectifiers[0] = Rectifier{RectifierCircuit::Split, 25, 1, 4700, 0.8};
    const WindingSheet sheet = BuildWindingSheet(design, MethodPrimaryCurrent(design));
    const std::optional<RectifierInput> input = RectifierInputOf(sheet, design, 0);
    QVERIFY(input);
    const SheetWinding& primary = sheet.windings[0];
    const SheetWinding& a = sheet.windings[1];
    const SheetWinding& b = sheet.windings[2];
    const double ratio = (a.turns + b.turns) / primary.turns;
    const double Rs = a.resistance + b.resistance + primary.resistance * ratio * ratio;
    QVERIFY2(Near(input->source.acOffLoad, 220 * ratio),
             Mismatch("U0", input->source.acOffLoad, 220 * ratio));
    QVERIFY2(Near(input->source.resistance, Rs), Mismatch("Rs", input->source.resistance, Rs));
    // The rail's figures are half of that bridge's across C/2.
    RectifierInput bridge = *input;
    bridge.rectifier.circuit = RectifierCircuit::Bridge;
    bridge.rectifier.capacitance = 2350;
    const RectifierResult whole = SimulateRectifier(bridge);
    const RectifierResult rail = SimulateRectifier(*input);
    QVERIFY2(Near(rail.udc, whole.udc / 2), Mismatch("Udc", rail.udc, whole.udc / 2));
    QVERIFY2(Near(rail.highMains, whole.highMains / 2),
             Mismatch("Udc0+", rail.highMains, whole.highMains / 2));
    QVERIFY2(Near(rail.lowMainsMinimum, whole.lowMainsMinimum / 2),
             Mismatch("Umin-", rail.lowMainsMinimum, whole.lowMainsMinimum / 2));
    QCOMPARE(rail.rms, whole.rms);
    QCOMPARE(rail.secondRms, whole.rms);
    QCOMPARE(rail.rating, CapacitorRating(whole.highMains / 2));
}

void TstRectifier::fill_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<Rectifier>("rectifier");

    const Design design = OnSh32x40();
    QTest::newRow("13.8 V at 3 A from a bridge")
        << design << Rectifier{RectifierCircuit::Bridge, 13.8, 3, 4700, 0.8};
    QTest::newRow("25 V at 2 A from a centre tap")
        << design << Rectifier{RectifierCircuit::CentreTap, 25, 2, 4700, 0.8};
    QTest::newRow("±25 V at 1 A a rail, split")
        << design << Rectifier{RectifierCircuit::Split, 25, 1, 4700, 0.8};
    QTest::newRow("12 V at 0.3 A, half wave")
        << design << Rectifier{RectifierCircuit::HalfWave, 12, 0.3, 2200, 0.8};
    {
        // Another winding on the core stays as it is.
        Design busy = design;
        busy.secondaries[3] = {6.3, 2};
        QTest::newRow("beside another winding, Schottky diodes")
            << busy << Rectifier{RectifierCircuit::Bridge, 5, 2, 10000, 0.4};
    }
    {
        Design sixty = design;
        sixty.conditions.frequency = 60;
        QTest::newRow("at 60 Hz") << sixty << Rectifier{RectifierCircuit::Bridge, 13.8, 3, 4700, 0.8};
    }
    // For a regulator: the capacitor's least at the mains' low end, 13.8 V
    // out and 3 V across the regulator.
    const Rectifier regulator{RectifierCircuit::Bridge, 16.8, 3, 4700, 0.8, RectifierTarget::Valley};
    QTest::newRow("a regulator's 16.8 V at low mains") << design << regulator;
    QTest::newRow("a centre tap's least at low mains")
        << design
        << Rectifier{RectifierCircuit::CentreTap, 12, 1, 4700, 0.8, RectifierTarget::Valley};
    {
        Design wide = design;
        wide.conditions.tolerance = 20;
        QTest::newRow("a regulator's 16.8 V at mains −20 %") << wide << regulator;
    }
}

// The smallest U in hundredths of a volt whose sheet reaches the DC voltage,
// and the rms current it draws rounded up to hundredths.
void TstRectifier::fill()
{
    QFETCH(Design, design);
    QFETCH(Rectifier, rectifier);

    const RectifierFill fill = FillForRectifier(design, 0, rectifier);
    QCOMPARE(fill.outcome, FillOutcome::Found);
    QCOMPARE(std::round(fill.U * 100) / 100, fill.U);
    QCOMPARE(std::round(fill.I * 100) / 100, fill.I);

    const auto resultAt = [&](double U, double I) {
        Design trial = design;
        trial.rectifiers[0] = rectifier;
        trial.secondaries[0] = {U, I};
        if (RowsOf(rectifier, 0).count > 1)
            trial.secondaries[1] = {U, I};
        const WindingSheet sheet = BuildWindingSheet(trial, MethodPrimaryCurrent(trial));
        const std::optional<RectifierInput> input = RectifierInputOf(sheet, trial, 0);
        return input ? std::optional(SimulateRectifier(*input)) : std::nullopt;
    };
    const std::optional<RectifierResult> at = resultAt(fill.U, fill.I);
    QVERIFY(at);
    QCOMPARE(*at, fill.result);
    const double held = HeldVoltage(*at, rectifier.target);
    QVERIFY2(held >= rectifier.udc, Mismatch("held", held, rectifier.udc));
    const std::optional<RectifierResult> below = resultAt(fill.U - 0.01, fill.I);
    QVERIFY(below);
    const double heldBelow = HeldVoltage(*below, rectifier.target);
    QVERIFY2(heldBelow < rectifier.udc, Mismatch("held 0.01 V lower", heldBelow, rectifier.udc));
    // The least at low mains lies below the mean at U1.
    if (rectifier.target == RectifierTarget::Valley)
        QVERIFY2(at->udc > at->lowMainsMinimum + 1, Mismatch("Udc", at->udc, at->lowMainsMinimum));
    const double drawn = std::max(at->rms, at->secondRms);
    QVERIFY2(fill.I >= drawn && fill.I - 0.01 < drawn, Mismatch("I", fill.I, drawn));
    // The winding carries more than the DC current: 1.6 to 2.6 times.
    QVERIFY2(fill.I > 1.2 * rectifier.idc, Mismatch("I against Idc", fill.I, rectifier.idc));
}

// A core of 0.05 cm² needs 700 turns a volt: its winding's resistance grows
// with its voltage faster than 3 A can ever leave 20 V on the capacitor.
void TstRectifier::fillBeyondReach()
{
    Design design;
    design.Sc = 0.05;
    design.So = 1;
    const RectifierFill fill =
        FillForRectifier(design, 0, Rectifier{RectifierCircuit::Bridge, 20, 3, 4700, 0.8});
    QCOMPARE(fill.outcome, FillOutcome::Unreachable);
}

// What a rectifier of row 0 gives with its winding (and a centre tap's next
// row) at U and I.
std::optional<RectifierResult> ResultAt(Design design, const Rectifier& rectifier, double U,
                                        double I)
{
    design.rectifiers[0] = rectifier;
    design.secondaries[0] = {U, I};
    if (rectifier.circuit == RectifierCircuit::CentreTap)
        design.secondaries[1] = {U, I};
    const WindingSheet sheet = BuildWindingSheet(design, MethodPrimaryCurrent(design));
    const std::optional<RectifierInput> input = RectifierInputOf(sheet, design, 0);
    return input ? std::optional(SimulateRectifier(*input)) : std::nullopt;
}

Design GuessedCore(double sc, double so)
{
    Design design;
    design.Sc = sc;
    design.So = so;
    return design;
}

void TstRectifier::fillPastTheTurn_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<Rectifier>("rectifier");

    // At the first guess of 0.54 A the DC voltage rises to 10.15 V at 22.52 V
    // and falls again: 9.02 V at 15.18 V, 8.50 V at 30.36 V.
    QTest::newRow("0.8 cm², 9.13 V at 0.3 A")
        << GuessedCore(0.8, 1) << Rectifier{RectifierCircuit::Bridge, 9.13, 0.3, 4700, 0.8};
    QTest::newRow("0.6 cm², 4.06 V at 0.3 A")
        << GuessedCore(0.6, 1) << Rectifier{RectifierCircuit::Bridge, 4.06, 0.3, 4700, 0.8};
    // 28.00 V a half at 2.92 A gives 38.81 V and draws less than 2.92 A.
    Design sh32x48;
    sh32x48.core = PlateCore(*FindPlate("Ш32"), 48);
    sh32x48.Sc = CoreSc(*sh32x48.core);
    sh32x48.So = CoreSo(*sh32x48.core);
    QTest::newRow("centre tap on Ш32×48, 38.8 V at 1.84 A")
        << sh32x48 << Rectifier{RectifierCircuit::CentreTap, 38.8, 1.84, 10000, 1.0};
}

// Where the DC voltage rises and falls again with the winding's voltage, the
// fill finds the smallest voltage that reaches the target, on a wire at least
// as thick as the current it draws.
void TstRectifier::fillPastTheTurn()
{
    QFETCH(Design, design);
    QFETCH(Rectifier, rectifier);

    const RectifierFill fill = FillForRectifier(design, 0, rectifier);
    QCOMPARE(fill.outcome, FillOutcome::Found);
    QCOMPARE(std::round(fill.U * 100) / 100, fill.U);
    QCOMPARE(std::round(fill.I * 100) / 100, fill.I);
    const std::optional<RectifierResult> at = ResultAt(design, rectifier, fill.U, fill.I);
    QVERIFY(at);
    QCOMPARE(*at, fill.result);
    QVERIFY2(at->udc >= rectifier.udc, Mismatch("Udc", at->udc, rectifier.udc));
    const std::optional<RectifierResult> below =
        ResultAt(design, rectifier, fill.U - 0.01, fill.I);
    QVERIFY(below);
    QVERIFY2(below->udc < rectifier.udc, Mismatch("Udc 0.01 V lower", below->udc, rectifier.udc));
    const double drawn = std::max(at->rms, at->secondRms);
    QVERIFY2(fill.I >= drawn, Mismatch("I", fill.I, drawn));
}

void TstRectifier::fillFromTheRowsVoltage_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<Rectifier>("rectifier");

    const Design design = OnSh32x40();
    QTest::newRow("13.8 V at 3 A from a bridge")
        << design << Rectifier{RectifierCircuit::Bridge, 13.8, 3, 4700, 0.8};
    QTest::newRow("±25 V at 1 A a rail, split")
        << design << Rectifier{RectifierCircuit::Split, 25, 1, 4700, 0.8};
    QTest::newRow("a centre tap's least at low mains")
        << design
        << Rectifier{RectifierCircuit::CentreTap, 12, 1, 4700, 0.8, RectifierTarget::Valley};
    QTest::newRow("a regulator's 16.8 V at low mains")
        << design << Rectifier{RectifierCircuit::Bridge, 16.8, 3, 4700, 0.8, RectifierTarget::Valley};
    // The DC voltage rises and falls again with the winding's voltage.
    QTest::newRow("0.8 cm², 9.13 V at 0.3 A, past the turn")
        << GuessedCore(0.8, 1) << Rectifier{RectifierCircuit::Bridge, 9.13, 0.3, 4700, 0.8};
    QTest::newRow("0.6 cm², 4.06 V at 0.3 A, past the turn")
        << GuessedCore(0.6, 1) << Rectifier{RectifierCircuit::Bridge, 4.06, 0.3, 4700, 0.8};
}

// The voltage a row holds already (the old core's, or typed) only tells the
// fill where to look first: from any of them it finds what it finds from none.
void TstRectifier::fillFromTheRowsVoltage()
{
    QFETCH(Design, design);
    QFETCH(Rectifier, rectifier);

    const RectifierFill fresh = FillForRectifier(design, 0, rectifier);
    QCOMPARE(fresh.outcome, FillOutcome::Found);
    const double U = fresh.U;
    for (const double held : {U, U - 0.01, U + 0.01, U - 0.3, U + 0.3, 0.7 * U, 1.3 * U, 4 * U,
                              0.01, 0.5, 1000.0, MaxVoltage}) {
        Design start = design;
        for (int row = 0; row < RowsOf(rectifier, 0).count; ++row)
            start.secondaries[row] = {held, fresh.I};
        const RectifierFill fill = FillForRectifier(start, 0, rectifier);
        const QByteArray from = "from " + QByteArray::number(held);
        QVERIFY2(fill.outcome == fresh.outcome, from);
        QVERIFY2(fill.U == fresh.U, Mismatch(from + ": U", fill.U, fresh.U));
        QVERIFY2(fill.I == fresh.I, Mismatch(from + ": I", fill.I, fresh.I));
        QVERIFY2(fill.result == fresh.result, from);
    }
}

// Out of reach, the fill names the most this core gives: no voltage of the
// winding, at the currents it tried, gives more.
void TstRectifier::fillNamesTheMost()
{
    const Design design = GuessedCore(0.8, 1);
    const Rectifier rectifier{RectifierCircuit::Bridge, 15, 0.3, 4700, 0.8};
    const RectifierFill fill = FillForRectifier(design, 0, rectifier);
    QCOMPARE(fill.outcome, FillOutcome::Unreachable);
    QVERIFY2(fill.most > 5 && fill.most < rectifier.udc, Mismatch("most", fill.most, 0));
    // The first guess of the current is 1.8 × 0.3 A; a scan in steps of 1 %
    // finds nothing above the most named, to within the layers' steps.
    double scanned = 0;
    for (double U = 1; U < 100; U *= 1.01)
        if (const std::optional<RectifierResult> at = ResultAt(design, rectifier, U, 0.54))
            scanned = std::max(scanned, at->udc);
    QVERIFY2(scanned > 5 && scanned <= fill.most * 1.02, Mismatch("scanned", scanned, fill.most));
}

void TstRectifier::fillWithoutACore_data()
{
    QTest::addColumn<Design>("design");

    QTest::newRow("no Sc or So") << Design{};
    QTest::newRow("Sc of 0") << GuessedCore(0, 5);
    QTest::newRow("no So") << GuessedCore(10, 0);
    // A window 1.7 mm high leaves no room inside the bobbin's cheeks.
    QTest::newRow("a window too low for the wire") << GuessedCore(10, 0.01);
}

void TstRectifier::fillWithoutACore()
{
    QFETCH(Design, design);
    const RectifierFill fill =
        FillForRectifier(design, 0, Rectifier{RectifierCircuit::Bridge, 12, 1, 4700, 0.8});
    QCOMPARE(fill.outcome, FillOutcome::NoCore);
}

void TstRectifier::woundForItsRectifier_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<Rectifier>("rectifier");
    QTest::addColumn<bool>("compensate");

    Design sh32x32;
    sh32x32.core = PlateCore(*FindPlate("Ш32"), 32);
    sh32x32.Sc = CoreSc(*sh32x32.core);
    sh32x32.So = CoreSo(*sh32x32.core);
    sh32x32.winding.temperature = 60;
    const Rectifier bridge{RectifierCircuit::Bridge, 13.8, 3, 4700, 0.8};
    const Rectifier centreTap{RectifierCircuit::CentreTap, 25, 2, 4700, 0.8};
    for (const bool compensate : {false, true}) {
        const char* box = compensate ? "ticked" : "unticked";
        QTest::addRow("13.8 V at 3 A from a bridge on Ш32×32, %s", box)
            << sh32x32 << bridge << compensate;
        QTest::addRow("25 V at 2 A from a centre tap on Ш32×40, %s", box)
            << OnSh32x40() << centreTap << compensate;
        QTest::addRow("a regulator's 16.8 V at low mains on Ш32×40, %s", box)
            << OnSh32x40()
            << Rectifier{RectifierCircuit::Bridge, 16.8, 2, 4700, 0.8, RectifierTarget::Valley}
            << compensate;
    }
}

// The rectifier dialog's voltage already allows for the drops of the sheet:
// whether the secondaries are wound for their voltage under load or not, a
// row that feeds a rectifier gets the fewest turns that give its DC voltage.
void TstRectifier::woundForItsRectifier()
{
    QFETCH(Design, design);
    QFETCH(Rectifier, rectifier);
    QFETCH(bool, compensate);

    const RectifierFill fill = FillForRectifier(design, 0, rectifier);
    QCOMPARE(fill.outcome, FillOutcome::Found);
    design.rectifiers[0] = rectifier;
    for (int half = 0; half < RowsOf(rectifier, 0).count; ++half)
        design.secondaries[half] = {fill.U, fill.I};
    design.winding.compensate = compensate;
    const WindingSheet sheet = BuildWindingSheet(design, MethodPrimaryCurrent(design));
    QCOMPARE(sheet.compensated, compensate);
    const std::vector<SheetRectifier> shown = RectifiersOfSheet(sheet, design);
    QCOMPARE(int(shown.size()), 1);
    QVERIFY(shown.front().result);
    const double udc = HeldVoltage(*shown.front().result, rectifier.target);
    QVERIFY2(udc >= rectifier.udc, Mismatch("Udc", udc, rectifier.udc));
    const SheetWinding& wound = sheet.windings[1];
    QCOMPARE(wound.secondary, 0);
    QCOMPARE(wound.forRectifier, compensate);
    for (int half = 0; half < RowsOf(rectifier, 0).count; ++half)
        QCOMPARE(sheet.windings[1 + half].turns, wound.turns);

    // One turn fewer: the winding's voltage that the method gives it.
    Design fewer = design;
    fewer.winding.compensate = false;
    const double sc = *design.Sc;
    const double U = (wound.turns - 1) * sc / SecondaryTurnsPerVolt;
    for (int half = 0; half < RowsOf(rectifier, 0).count; ++half)
        fewer.secondaries[half] = {U, fill.I};
    const WindingSheet fewerSheet = BuildWindingSheet(fewer, MethodPrimaryCurrent(design));
    QCOMPARE(fewerSheet.windings[1].turns, wound.turns - 1);
    const std::optional<RectifierInput> input = RectifierInputOf(fewerSheet, fewer, 0);
    QVERIFY(input);
    const double below = HeldVoltage(SimulateRectifier(*input), rectifier.target);
    QVERIFY2(below < rectifier.udc, Mismatch("Udc a turn fewer", below, rectifier.udc));
}

void TstRectifier::estimatedFill_data()
{
    QTest::addColumn<Rectifier>("rectifier");
    QTest::addColumn<double>("U");
    QTest::addColumn<double>("I");
    // peak = udc + n·Vf + ΔU/2, ΔU = Idc/(p·50·C); U = peak/√2·1.1 up to 0.01 V.
    // Bridge: 13.8 + 1.6 + 1.064 = 16.464 V → 12.806.
    QTest::newRow("bridge") << Rectifier{RectifierCircuit::Bridge, 13.8, 1, 4700, 0.8} << 12.81
                            << 1.8;
    // Half wave, one pulse a period: ΔU = 0.05/(50·220 µF) = 4.545 V → 6.201.
    QTest::newRow("half wave") << Rectifier{RectifierCircuit::HalfWave, 5, 0.05, 220, 0.7}
                               << 6.21 << 0.13;
    // Each half of a centre tap through one diode: 6 + 0.4 + 0.5 → 5.367.
    QTest::newRow("centre tap") << Rectifier{RectifierCircuit::CentreTap, 6, 1, 10000, 0.4}
                                << 5.37 << 1.3;
    // Each half of a split supply feeds its rail through one diode: 15 + 0.8 + 1.064 → 13.117.
    QTest::newRow("split") << Rectifier{RectifierCircuit::Split, 15, 1, 4700, 0.8} << 13.12 << 1.8;
    // A valley at the mains' low end: (16.8 + 1.6 + 3)/0.9 = 23.778 V → 18.495.
    QTest::newRow("valley at low mains")
        << Rectifier{RectifierCircuit::Bridge, 16.8, 3, 10000, 0.8, RectifierTarget::Valley}
        << 18.50 << 5.4;
}

void TstRectifier::estimatedFill()
{
    QFETCH(Rectifier, rectifier);
    QFETCH(double, U);
    QFETCH(double, I);
    const RectifierFill fill = EstimatedFill(rectifier, DesignConditions{});
    QCOMPARE(fill.outcome, FillOutcome::Estimated);
    QCOMPARE(fill.U, U);
    QCOMPARE(fill.I, I);
}

QTEST_APPLESS_MAIN(TstRectifier)
#include "tst_rectifier.moc"
