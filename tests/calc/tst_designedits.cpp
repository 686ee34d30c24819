// The rules a change of the design follows: a winding of no volts feeds no
// rectifier, the rows a rectifier takes, and the steel that follows the core.

#include "coregeometry.h"
#include "designedits.h"
#include "rectifierrows.h"
#include "steelgrades.h"

#include <QTest>

namespace {

const Rectifier Bridge{RectifierCircuit::Bridge, 13.8, 3, 4700, 0.8};
const Rectifier CentreTap{RectifierCircuit::CentreTap, 25, 2, 4700, 0.8};
const Rectifier Split{RectifierCircuit::Split, 25, 1, 4700, 0.8};

Design WithCentreTapOnRow(int row)
{
    Design design;
    design.secondaries[row] = design.secondaries[row + 1] = {20, 2.5};
    design.rectifiers[row] = CentreTap;
    return design;
}

} // namespace

Q_DECLARE_METATYPE(Rectifier)
Q_DECLARE_METATYPE(Core)
Q_DECLARE_METATYPE(Design)

class TstDesignEdits : public QObject
{
    Q_OBJECT

private slots:
    void noVoltsNoRectifier_data();
    void noVoltsNoRectifier();
    void rectifierTakesItsRows_data();
    void rectifierTakesItsRows();
    void steelFollowsTheCore_data();
    void steelFollowsTheCore();
};

void TstDesignEdits::noVoltsNoRectifier_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("volts");
    QTest::addColumn<bool>("kept");
    QTest::newRow("its own row at 0 V") << 3 << 0.0 << false;
    QTest::newRow("the second half at 0 V") << 4 << 0.0 << false;
    QTest::newRow("another voltage") << 3 << 21.5 << true;
    QTest::newRow("a row apart") << 5 << 0.0 << true;
}

void TstDesignEdits::noVoltsNoRectifier()
{
    QFETCH(int, row);
    QFETCH(double, volts);
    QFETCH(bool, kept);
    const Design named = WithSecondaryName(WithCentreTapOnRow(3), row, "Анод");
    const Design after = WithSecondaryVoltage(named, row, volts);
    QCOMPARE(after.secondaries[row].U, volts);
    QCOMPARE(after.rectifiers[3].has_value(), kept);
    // A winding of no volts is none, and keeps no name.
    QCOMPARE(after.secondaries[row].name, std::string(volts == 0 ? "" : "Анод"));
    // A current of 0 takes nothing away.
    QVERIFY(WithSecondaryCurrent(WithCentreTapOnRow(3), 3, 0).rectifiers[3]);
}

void TstDesignEdits::rectifierTakesItsRows_data()
{
    QTest::addColumn<Rectifier>("rectifier");
    QTest::addColumn<int>("rows");
    QTest::newRow("bridge") << Bridge << 1;
    QTest::newRow("centre tap") << CentreTap << 2;
    QTest::newRow("split") << Split << 2;
}

void TstDesignEdits::rectifierTakesItsRows()
{
    QFETCH(Rectifier, rectifier);
    QFETCH(int, rows);
    // The row below holds a bridge of its own, which a two-row circuit takes over.
    Design before;
    before.rectifiers[2] = Bridge;
    before.secondaries[2] = {9, 1};
    before.secondaries[1].name = "Анод";
    const Design after = WithRectifier(before, 1, rectifier, 17.5, 2.05);
    // The rows keep the names the user gave them.
    QCOMPARE(after.secondaries[1], (SecondaryWinding{17.5, 2.05, "Анод"}));
    for (int row = 2; row < 1 + rows; ++row)
        QCOMPARE(after.secondaries[row], (SecondaryWinding{17.5, 2.05}));
    QCOMPARE(after.rectifiers[1], std::optional<Rectifier>(rectifier));
    QCOMPARE(after.rectifiers[2].has_value(), rows == 1);
    QCOMPARE(after.secondaries[2], rows == 1 ? (SecondaryWinding{9, 1}) : (SecondaryWinding{17.5, 2.05}));
    QVERIFY(!WithoutRectifierOf(after, 1).rectifiers[1]);
}

void TstDesignEdits::steelFollowsTheCore_data()
{
    QTest::addColumn<Design>("before"); // its core and steel
    QTest::addColumn<Core>("chosen");
    QTest::addColumn<QString>("expected");

    const Core plates = EICore{"Ш20", 20, 40, 10, 50};
    const Core uCore = UCore{16, 32, 16, 40};
    const Core ring = RingCore{80, 40, 30};
    const auto on = [](std::optional<Core> core, const char* steel) {
        Design design;
        design.core = core;
        design.winding.steel = steel;
        design.winding.steelLoss = 6.5; // one's own, or left from the steel before
        return design;
    };
    QTest::newRow("new design onto a U core") << on(std::nullopt, "M400-50A") << uCore << "M-6";
    QTest::newRow("new design onto plates") << on(std::nullopt, "M400-50A") << plates << "M400-50A";
    QTest::newRow("toroid back to plates") << on(ring, "M-6") << plates << "M400-50A";
    QTest::newRow("a chosen steel stays") << on(plates, "M530-50A") << uCore << "M530-50A";
    QTest::newRow("one's own steel stays") << on(ring, "") << plates << "";
    // A tape-wound ШЛ core of one's own sizes is of grain-oriented strip.
    const Core tapeWound = EICore{"", 20, 20, 20, 50, true};
    QTest::newRow("new design onto a ШЛ core")
        << on(std::nullopt, "M400-50A") << tapeWound << "M-6";
    // Stamped catalogue plates are never of grain-oriented strip.
    QTest::newRow("M-6 chosen, then a catalogue plate")
        << on(tapeWound, "H105-30") << plates << "M400-50A";
    const Core ownPlates = EICore{"", 20, 40, 10, 30};
    QTest::newRow("M-6 kept on plates of one's own")
        << on(uCore, "H105-30") << ownPlates << "H105-30";
}

void TstDesignEdits::steelFollowsTheCore()
{
    QFETCH(Design, before);
    QFETCH(Core, chosen);
    QFETCH(QString, expected);
    const Design after = WithCore(before, chosen);
    QVERIFY(after.core == chosen);
    QCOMPARE(QString::fromStdString(after.winding.steel), expected);
    if (after.winding.steel != before.winding.steel)
        QCOMPARE(after.winding.steelLoss, FindSteelGrade(after.winding.steel)->loss);
    else
        QCOMPARE(after.winding.steelLoss, 6.5);
    // Sc and So as the fields show them, to two decimals.
    QVERIFY(after.Sc && after.So);
    QVERIFY(std::abs(*after.Sc - CoreSc(chosen)) <= 0.005);
    QVERIFY(std::abs(*after.So - CoreSo(chosen)) <= 0.005);
}

QTEST_APPLESS_MAIN(TstDesignEdits)
#include "tst_designedits.moc"
