// What the windings a user connects give when the mains strays: every
// secondary under full load and off load, every rectifier's DC, and the
// windings' temperature, at U1·(1 − t), U1 and U1·(1 + t).

#include "buildwindingsheet.h"
#include "designresults.h"
#include "workedfigures.h"

#include <QTest>
#include <cmath>

namespace {

// tests/data/threewindings.vitkoved: 12 V × 1.01 A, 6.3 V × 2 A and 24 V ×
// 0.5 A on Ш20×40 at 220 V ±10 %. Worked by the rules of the load
// (tst_sheetload): I1 = 42.228/220 = 0.19194545 A, 880 primary turns,
// R1 = 31.0724722 Ω; the 12 V winding 53 turns of R = 0.33861794 Ω.
Design ThreeWindings()
{
    Design design = TwelveVolts();
    design.secondaries[1] = {6.3, 2};
    design.secondaries[2] = {24, 0.5};
    return design;
}

bool Close(double got, double want)
{
    return std::abs(got - want) <= 1e-6 * std::max(1.0, std::abs(want));
}

} // namespace

class TstMainsDeviation : public QObject
{
    Q_OBJECT

private slots:
    void windingAtTheMainsEnds_data();
    void windingAtTheMainsEnds();
    void temperatureAtTheMainsEnds();
    void rectifierAtTheMainsEnds();
    void regulatorAtHighMains();
    void nothingForAnEmptySheet();
};

void TstMainsDeviation::windingAtTheMainsEnds_data()
{
    QTest::addColumn<int>("at"); // MainsCase
    QTest::addColumn<double>("underLoad");
    QTest::addColumn<double>("offLoad");
    QTest::addColumn<bool>("marked");
    // UL = (U1·m − I1·R1)·53/880 − 1.01·0.33861794, U0 = U1·m·53/880; marked
    // beyond 5 % of 12 V at U1 (12.55 is 4.6 % above), 10 % at the ends.
    QTest::newRow("198 V") << int(MainsCase::Low) << 11.223787188083135 << 11.925 << false;
    QTest::newRow("220 V") << int(MainsCase::Nominal) << 12.548787188083136 << 13.25 << false;
    QTest::newRow("242 V: 15.6 % high")
        << int(MainsCase::High) << 13.873787188083135 << 14.575 << true;
}

void TstMainsDeviation::windingAtTheMainsEnds()
{
    QFETCH(int, at);
    QFETCH(double, underLoad);
    QFETCH(double, offLoad);
    QFETCH(bool, marked);
    const std::optional<MainsDeviation> deviation = ComputeDesign(ThreeWindings()).deviation;
    QVERIFY(deviation);
    QCOMPARE(int(deviation->rows.size()), 3);
    const DeviationRow& row = deviation->rows[0];
    QCOMPARE(row.row, 0);
    QVERIFY(!row.rectifier);
    QCOMPARE(row.asked, 12.0);
    const DeviationFigure& figure = row.at[at];
    QVERIFY2(Close(figure.underLoad, underLoad),
             qPrintable(QString::number(figure.underLoad, 'g', 17)));
    QVERIFY(Close(figure.offLoad, offLoad));
    QCOMPARE(figure.marked, marked);
    QCOMPARE(deviation->mains[at], 220 * (1 + 0.1 * (at - 1)));
}

// The secondaries' copper at their rated currents as at U1; the primary's at
// √((I1 + Ife)² + Iµ²) with the idle current at each mains (worked apart from
// calc/: Iµ 38.827, 71.580, 252.162 mA; Ife 11.140, 12.378, 13.616 mA), so
// 1.32839, 1.45642 and 3.28875 W in its 31.0724722 Ω; the iron at p·(B·m/1.5)².
void TstMainsDeviation::temperatureAtTheMainsEnds()
{
    const Design design = ThreeWindings();
    const DesignResults results = ComputeDesign(design);
    const WindingSheet& sheet = results.sheet;
    const double primaryAtU1 = 1.4564247155518821;
    const double secondaries = sheet.loss - primaryAtU1;
    const double transfer = sheet.settings.cooling * sheet.coolingSurface;
    const double primary[] = {1.3283905437715227, primaryAtU1, 3.288746549321806};
    const double factors[] = {0.9, 1, 1.1};
    for (int k = 0; k < MainsCases; ++k) {
        const double iron = 2.7232068483846579 * factors[k] * factors[k];
        const double expected = 25 + (secondaries + primary[k] + iron) / transfer;
        QVERIFY2(Close(results.deviation->temperature[k], expected),
                 qPrintable(QString::number(results.deviation->temperature[k])));
    }
    QCOMPARE(results.deviation->temperature[int(MainsCase::Nominal)], sheet.windingTemperature);
}

// A rectifier shows its DC on its own row: at U1 the sheet's own figures; at
// the ends the winding's off-load voltage scaled with the mains, so off load
// m·√2·U0 less the diodes' light-current drop 0.6·2·Vf.
void TstMainsDeviation::rectifierAtTheMainsEnds()
{
    Design design = ThreeWindings();
    design.rectifiers[1] = Rectifier{RectifierCircuit::Bridge, 5, 2, 10000, 0.8};
    const DesignResults results = ComputeDesign(design);
    const std::optional<MainsDeviation>& deviation = results.deviation;
    QVERIFY(deviation);
    const DeviationRow& row = deviation->rows[1];
    QCOMPARE(row.row, 1);
    QVERIFY(row.rectifier);
    QCOMPARE(row.asked, 5.0);
    const RectifierResult& atU1 = *results.rectifiers.front().result;
    QCOMPARE(row.at[1].underLoad, atU1.udc);
    QCOMPARE(row.at[1].offLoad, atU1.dcOffLoad);
    QVERIFY(row.at[0].underLoad < row.at[1].underLoad && row.at[1].underLoad < row.at[2].underLoad);
    const double U0 = results.sheet.windings[2].offLoad; // the winding of row 1
    for (int k = 0; k < MainsCases; ++k)
        QVERIFY(Close(row.at[k].offLoad, (0.9 + 0.1 * k) * std::sqrt(2.0) * U0 - 0.6 * 2 * 0.8));
    // Asked for 5 V on a 6.3 V winding: far above it at every mains.
    for (const DeviationFigure& figure : row.at)
        QVERIFY(figure.marked && !figure.valley);

    // Held at its valley for a regulator: marked only where the valley
    // falls below the voltage asked for.
    design.rectifiers[1]->target = RectifierTarget::Valley;
    design.rectifiers[1]->udc = ComputeDesign(design).deviation->rows[1].at[1].valley.value();
    const DeviationRow held = ComputeDesign(design).deviation->rows[1];
    QVERIFY(held.at[0].marked && !held.at[1].marked && !held.at[2].marked);
    QVERIFY(held.at[0].valley && *held.at[0].valley < held.asked);
}

// The guide's regulated 13.8 V supply: 16.8 V held at the valley at 207 V;
// at 253 V under full load the capacitor holds 22.79 V on the mean, and a
// 13.8 V regulator turns (22.79 − 13.8)·3 A, about 27 W, to heat.
void TstMainsDeviation::regulatorAtHighMains()
{
    Design design;
    design.U1 = 230;
    design.core = EICore{"Ш36", 36, 38, 18, 54};
    design.Sc = 13.68;
    design.So = 9.72;
    design.conditions.induction = 1.15;
    design.winding.insulation = 0.5;
    design.secondaries[0] = {15.89, 6.11};
    design.rectifiers[0] = Rectifier{RectifierCircuit::Bridge, 16.8, 3, 10000, 1,
                                     RectifierTarget::Valley, 13.8};
    const DesignResults results = ComputeDesign(design);
    QCOMPARE(int(results.rectifiers.size()), 1);
    const std::optional<double> loss = results.rectifiers.front().regulatorLoss;
    QVERIFY(loss);
    const double high = results.deviation->rows[0].at[int(MainsCase::High)].underLoad;
    QVERIFY(Close(*loss, (high - 13.8) * 3));
    QVERIFY2(*loss > 26 && *loss < 28, qPrintable(QString::number(*loss)));
    // Without an output given, nothing is said.
    design.rectifiers[0]->regulatorOutput = 0;
    QVERIFY(!ComputeDesign(design).rectifiers.front().regulatorLoss);
}

void TstMainsDeviation::nothingForAnEmptySheet()
{
    QVERIFY(!ComputeDesign(Design{}).deviation);
}

QTEST_APPLESS_MAIN(TstMainsDeviation)
#include "tst_mainsdeviation.moc"
