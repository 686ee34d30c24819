// The rectifier rows filled again when the design they were filled for
// changes: which changes call for it, and what a new core makes of a valve
// amplifier's HT winding.

#include "designedits.h"
#include "designresults.h"
#include "rectifierrefill.h"
#include "sheetrectifier.h"

#include <QTest>
#include <functional>

namespace {

// An HT winding for 300 V at 0.1 A through a bridge on 100 µF and a heater,
// on Ш32×40, the HT row filled on it.
Design ValveAmplifier()
{
    Design design;
    design.U1 = 230;
    design.core = EICore{"Ш32", 32, 40, 16, 48};
    design.Sc = 12.8;
    design.So = 7.68;
    design.secondaries[1] = {6.3, 2, "Накал"};
    const Rectifier ht{RectifierCircuit::Bridge, 300, 0.1, 100, 1};
    const RectifierFill fill = FillForRectifier(design, 0, ht);
    Q_ASSERT(fill.outcome == FillOutcome::Found);
    return WithSecondaryName(WithRectifier(design, 0, ht, fill.U, fill.I), 0, "Анод");
}

} // namespace

using Edit = std::function<Design(Design)>;
Q_DECLARE_METATYPE(Edit)

class TstRectifierRefill : public QObject
{
    Q_OBJECT

private slots:
    void due_data();
    void due();
    void newCoreHoldsTheVoltage();
    void outOfReachKeepsTheRow();
};

void TstRectifierRefill::due_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<bool>("due");
    QTest::newRow("another core") << Edit([](Design d) {
        return WithCore(d, EICore{"Ш40", 40, 40, 20, 60});
    }) << true;
    QTest::newRow("another plain row") << Edit([](Design d) {
        d.secondaries[1].I = 3;
        return d;
    }) << true;
    QTest::newRow("the conditions") << Edit([](Design d) {
        d.conditions.induction = 1.2;
        return d;
    }) << true;
    QTest::newRow("a winding setting") << Edit([](Design d) {
        d.winding.insulation = 0.5;
        return d;
    }) << true;
    // What the user types into the row itself stands.
    QTest::newRow("the row's own voltage") << Edit([](Design d) {
        d.secondaries[0].U = 250;
        return d;
    }) << false;
    QTest::newRow("a name") << Edit([](Design d) {
        return WithSecondaryName(d, 1, "Накал ламп");
    }) << false;
    QTest::newRow("no core left") << Edit([](Design d) {
        d.Sc.reset();
        return d;
    }) << false;
    QTest::newRow("no rectifier left") << Edit([](Design d) {
        d = WithoutRectifierOf(d, 0);
        d.secondaries[1].I = 3;
        return d;
    }) << false;
}

void TstRectifierRefill::due()
{
    QFETCH(Edit, edit);
    QFETCH(bool, due);
    const Design before = ValveAmplifier();
    QCOMPARE(RefillDue(before, edit(before)), due);
}

// On a larger core the HT winding needs fewer volts for its 300 V; filled
// again, its rectifier gives 300 V and the row says by how much it moved
// (209.56 → 208.01 V, the capacitor's 302.6 V back to 300.6 V).
void TstRectifierRefill::newCoreHoldsTheVoltage()
{
    const Design before = ValveAmplifier();
    const Design after = WithCore(before, EICore{"Ш40", 40, 40, 20, 60});
    QVERIFY(RefillDue(before, after));
    const Refill refill = RefillRectifierRows(before, after);
    QVERIFY(refill.changesCore);
    QCOMPARE(refill.rows.size(), std::size_t(1));
    const RefilledRow& row = refill.rows[0];
    QCOMPARE(row.row, 0);
    QVERIFY(row.reached);
    QCOMPARE(row.fromU, before.secondaries[0].U);
    QCOMPARE(row.toU, refill.design.secondaries[0].U);
    QVERIFY2(row.toU < row.fromU, qPrintable(QStringLiteral("%1 → %2").arg(row.fromU).arg(row.toU)));
    // Left as it was, the old voltage gives more than 300 V on the new core.
    const auto udc = [](const Design& design) {
        return ComputeDesign(design).rectifiers.at(0).result->udc;
    };
    QVERIFY2(udc(after) > 301, qPrintable(QString::number(udc(after))));
    QVERIFY(udc(refill.design) >= 300);
    // Within a turn of it: a turn is worth about 0.8 V here.
    QVERIFY2(udc(refill.design) < 301, qPrintable(QString::number(udc(refill.design), 'f', 3)));
    // The fill again on the filled design moves nothing.
    QCOMPARE(RefillRectifierRows(refill.design, refill.design).rows.size(), std::size_t(0));
    QCOMPARE(refill.design.secondaries[0].name, std::string("Анод"));
    QCOMPARE(refill.design.secondaries[1], before.secondaries[1]);
}

// A core too small for the HT voltage: the row keeps its values and says so.
void TstRectifierRefill::outOfReachKeepsTheRow()
{
    const Design before = ValveAmplifier();
    const Design after = WithCore(before, EICore{"Ш10", 10, 10, 5, 15});
    const Refill refill = RefillRectifierRows(before, after);
    QCOMPARE(refill.rows.size(), std::size_t(1));
    QVERIFY(!refill.rows[0].reached);
    QCOMPARE(refill.design.secondaries[0], after.secondaries[0]);
}

QTEST_MAIN(TstRectifierRefill)
#include "tst_rectifierrefill.moc"
