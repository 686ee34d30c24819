// The lines of the winding sheet that tell the flux in the core and the idle
// current, as the sheet window and the report show them.

#include "sheettexts.h"
#include "workedfigures.h"

#include <QTest>

namespace {

// Ш20×40 at 220 V, steel M400-50A, with the given secondaries.
Design OnSh20x40(std::initializer_list<SecondaryWinding> secondaries)
{
    Design design;
    design.core = EICore{"Ш20", 20, 40, 10, 30};
    design.Sc = 8;
    design.So = 3;
    int row = 0;
    for (const SecondaryWinding& winding : secondaries)
        design.secondaries[row++] = winding;
    return design;
}

} // namespace

Q_DECLARE_METATYPE(Design)

class TstSheetTexts : public QObject
{
    Q_OBJECT

private slots:
    void idleLines_data();
    void idleLines();
};

void TstSheetTexts::idleLines_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<double>("I1");
    QTest::addColumn<QString>("induction");
    QTest::addColumn<QString>("idle");
    QTest::addColumn<bool>("good");

    // The worked example: I0 = 72.64 mA, 115 % of I1 = 63.35 mA, P0 = 3.1885 W;
    // above half of I1 it is too large.
    const Design twelve = OnSh20x40({{12, 1.01}});
    QTest::newRow("large against a small load")
        << twelve << PrimaryCurrent(twelve) << "Индукция в сердечнике 1,48 Тл"
        << "Ток холостого хода 72,6 мА (115 % тока первичной под нагрузкой), потери холостого "
           "хода 3,19 Вт — велик: уменьшите индукцию (Расчет → Условия расчета)"
        << false;
    // Three windings draw I1 = 191.95 mA: I0 is 38 % of it. R1 = 31.0724722 Ω
    // (tst_sheetload): P0 = 2.7232068 + 0.0726424²·31.0724722 = 2.887 W.
    const Design three = OnSh20x40({{12, 1.01}, {6.3, 2}, {24, 0.5}});
    QTest::newRow("a third of the current under load")
        << three << PrimaryCurrent(three) << "Индукция в сердечнике 1,48 Тл"
        << "Ток холостого хода 72,6 мА (38 % тока первичной под нагрузкой), потери холостого "
           "хода 2,89 Вт"
        << true;
    {
        Design own = three;
        own.winding.steel.clear();
        own.winding.steelLoss = 1.2;
        QTest::newRow("steel of one's own")
            << own << PrimaryCurrent(own) << "Индукция в сердечнике 1,48 Тл"
            << "Ток холостого хода: для своей стали нет кривой намагничивания" << true;
    }
    {
        // 1.9 T stacked at 0.80: B = 2.228 T, beyond the curve.
        Design hard = three;
        hard.conditions.induction = 1.9;
        hard.winding.stacking = 0.8;
        QTest::newRow("saturated") << hard << PrimaryCurrent(hard)
                                   << "Индукция в сердечнике 2,23 Тл"
                                   << "Сердечник в насыщении: уменьшите индукцию" << false;
    }
}

void TstSheetTexts::idleLines()
{
    QFETCH(Design, design);
    QFETCH(double, I1);
    QFETCH(QString, induction);
    QFETCH(QString, idle);
    QFETCH(bool, good);

    const SheetSummary summary = SummaryOf(BuildWindingSheet(design, I1), ',');
    QCOMPARE(summary.induction, induction);
    QCOMPARE(summary.idle, idle);
    QCOMPARE(summary.idleGood, good);
}

QTEST_APPLESS_MAIN(TstSheetTexts)
#include "tst_sheettexts.moc"
