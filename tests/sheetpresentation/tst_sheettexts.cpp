// The lines of the winding sheet that tell the flux in the core and the idle
// current, and the rows of its table of rectifiers, as the sheet window and
// the report show them.

#include "buildwindingsheet.h"
#include "designverdicts.h"
#include "rectifiertexts.h"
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
Q_DECLARE_METATYPE(SheetRectifier)

class TstSheetTexts : public QObject
{
    Q_OBJECT

private slots:
    void turnsAgree_data();
    void turnsAgree();
    void idleLines_data();
    void idleLines();
    void kneeJudgesTheCore_data();
    void kneeJudgesTheCore();
    void copperLossLine_data();
    void copperLossLine();
    void fillLine_data();
    void fillLine();
    void bifilarHalvesInOneBand();
    void rectifierRows_data();
    void rectifierRows();
};

void TstSheetTexts::idleLines_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<double>("I1");
    QTest::addColumn<QString>("induction");
    QTest::addColumn<QString>("idle");
    QTest::addColumn<bool>("good");

    // The worked example: I0 = 72.64 mA, 115 % of I1 = 63.35 mA, P0 = 3.1885 W;
    // at 242 V I0+ = 252.53 mA, 3.48 times I0: past the knee, whatever the load.
    const Design twelve = OnSh20x40({{12, 1.01}});
    const QString saturates =
        " — рост в 3,5 раза — при 242 В сердечник уходит в насыщение: уменьшите индукцию";
    QTest::newRow("large against a small load")
        << twelve << PrimaryCurrent(twelve) << "Индукция в сердечнике 1,48 Тл"
        << "Ток холостого хода 72,6 мА (115 % тока первичной под нагрузкой), при 242 В — 252,5 мА "
           "(399 %); потери холостого хода 3,19 Вт" +
               saturates
        << false;
    // Three windings draw I1 = 191.95 mA: I0 is 38 % of it, I0+ 132 %.
    // R1 = 31.0724722 Ω (tst_sheetload): P0 = 2.7232068 + 0.0726424²·31.0724722 = 2.887 W.
    const Design three = OnSh20x40({{12, 1.01}, {6.3, 2}, {24, 0.5}});
    QTest::newRow("a third of the current under load")
        << three << PrimaryCurrent(three) << "Индукция в сердечнике 1,48 Тл"
        << "Ток холостого хода 72,6 мА (38 % тока первичной под нагрузкой), при 242 В — 252,5 мА "
           "(132 %); потери холостого хода 2,89 Вт" +
               saturates
        << false;
    // The same core under 360 mA and under 600 mA: the idle current's share
    // falls, the core is the same and as far past its knee. The thicker
    // primaries have R1 of about 16 and 12.5 Ω.
    QTest::newRow("a heavier load")
        << twelve << 0.36 << "Индукция в сердечнике 1,48 Тл"
        << "Ток холостого хода 72,6 мА (20 % тока первичной под нагрузкой), при 242 В — 252,5 мА "
           "(70 %); потери холостого хода 2,81 Вт" +
               saturates
        << false;
    QTest::newRow("a heavier load still")
        << twelve << 0.6 << "Индукция в сердечнике 1,48 Тл"
        << "Ток холостого хода 72,6 мА (12 % тока первичной под нагрузкой), при 242 В — 252,5 мА "
           "(42 %); потери холостого хода 2,79 Вт" +
               saturates
        << false;
    {
        // Mains held exactly: no figure at a high end, which is U1 itself,
        // and no knee to be past; that I0 exceeds I1 is information.
        Design steady = twelve;
        steady.conditions.tolerance = 0;
        QTest::newRow("no tolerance")
            << steady << PrimaryCurrent(steady) << "Индукция в сердечнике 1,48 Тл"
            << "Ток холостого хода 72,6 мА (115 % тока первичной под нагрузкой); потери холостого "
               "хода 3,19 Вт"
            << true;
    }
    {
        // At 1.9 T the core runs at 1.877 T, high on the curve but within it;
        // at 242 V the flux, 2.065 T, lies beyond its last node, 2.025 T.
        Design hard = twelve;
        hard.conditions.induction = 1.9;
        QTest::newRow("beyond the curve at high mains")
            << hard << 0.36 << "Индукция в сердечнике 1,88 Тл"
            << "Ток холостого хода 1362,8 мА (379 % тока первичной под нагрузкой); потери "
               "холостого хода 28,28 Вт — при 242 В сердечник уходит в насыщение: уменьшите "
               "индукцию"
            << false;
    }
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

// The core is judged by its knee: red when 10 % more voltage more than
// doubles the idle current, at any load; the share of I1 is information.
void TstSheetTexts::kneeJudgesTheCore_data()
{
    QTest::addColumn<double>("induction");
    QTest::addColumn<double>("I1");
    QTest::addColumn<double>("ratio"); // I0+ / I0, tests/generator/workedfigures.cpp
    QTest::addColumn<bool>("good");
    // Ш20×40 at 1.5 T: 252.529 / 72.642 mA; at 1.3 T: 43.323 / 32.197 mA.
    const double past = 0.25252927008188841 / 0.072642438319323654;
    const double below = 0.043323106942339283 / 0.032196919063105608;
    for (const double I1 : {0.0634, 0.36, 0.6}) {
        QTest::addRow("1.5 T at %g A", I1) << 1.5 << I1 << past << false;
        QTest::addRow("1.3 T at %g A", I1) << 1.3 << I1 << below << true;
    }
}

void TstSheetTexts::kneeJudgesTheCore()
{
    QFETCH(double, induction);
    QFETCH(double, I1);
    QFETCH(double, ratio);
    QFETCH(bool, good);
    Design design = OnSh20x40({{12, 1.01}});
    design.conditions.induction = induction;
    const WindingSheet sheet = BuildWindingSheet(design, I1);
    const std::optional<double> knee = KneeRatioOf(sheet.idle);
    QVERIFY(knee);
    QVERIFY2(std::abs(*knee - ratio) < 1e-6 * ratio, qPrintable(QString::number(*knee)));
    const SheetSummary summary = SummaryOf(sheet, ',');
    QCOMPARE(summary.idleGood, good);
    QCOMPARE(summary.idle.contains(QStringLiteral("уходит в насыщение")), !good);
    QVERIFY(summary.idle.contains(QStringLiteral("тока первичной под нагрузкой")));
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

void TstSheetTexts::copperLossLine_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<double>("I1");
    QTest::addColumn<QString>("loss");

    // The worked example's primary carries 104.21 mA with the idle current,
    // 64 % more than its 63.35 mA: P_cu = 0.9574 + 0.3019 W.
    const Design twelve = OnSh20x40({{12, 1.01}});
    QTest::newRow("worked") << twelve << PrimaryCurrent(twelve)
                            << "Потери в меди 1,26 Вт; первичная с током холостого хода несет "
                               "104,2 мА, а не 63,4 мА";
    // Under 600 mA: √((600 + 12.38)² + 71.58²) = 616.55 mA, 2.8 % more: not told;
    // R1 is 12.5 Ω.
    QTest::newRow("within 5 %") << twelve << 0.6 << "Потери в меди 5,04 Вт";
    {
        Design own = twelve;
        own.winding.steel.clear();
        QTest::newRow("steel of one's own")
            << own << PrimaryCurrent(own) << "Потери в меди 0,66 Вт";
    }
}

void TstSheetTexts::copperLossLine()
{
    QFETCH(Design, design);
    QFETCH(double, I1);
    QFETCH(QString, loss);

    QCOMPARE(SummaryOf(BuildWindingSheet(design, I1), ',').loss, loss);
}

void TstSheetTexts::fillLine_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<QString>("fill");

    QTest::newRow("every wire as its current needs")
        << OnSh20x40({{12, 1.01}}) << "Заполнение окна медью с изоляцией 21,7 %";
    // 10 mA needs 0.075 mm, 5 mA 0.053 mm: both of 0.10 mm.
    QTest::newRow("two windings thicker than they need")
        << OnSh20x40({{12, 1.01}, {24, 0.01}, {5, 0.005}})
        << "Заполнение окна медью с изоляцией 23,3 %; тоньше 0,10 мм провод не берется: "
           "Вторичная 2, Вторичная 3 — проводом 0,10 мм, толще, чем нужно по току";
}

// A winding of the settings' least wire, thicker than its current needs,
// is named under the fill its copper takes.
void TstSheetTexts::fillLine()
{
    QFETCH(Design, design);
    QFETCH(QString, fill);

    QCOMPARE(SummaryOf(BuildWindingSheet(design, PrimaryCurrent(design)), ',').fill, fill);
}

// The picture draws bifilar halves in one band and names both there; halves
// one over the other have a band each.
void TstSheetTexts::bifilarHalvesInOneBand()
{
    Design design = OnSh20x40({{12, 1.01}});
    design.winding.primary.form = PrimaryForm::Halves;
    const WindingSheet bifilar = BuildWindingSheet(design, PrimaryCurrent(design));
    QCOMPARE(BandName(bifilar, 0), QStringLiteral("Первичная 1 и 2"));
    QCOMPARE(BandName(bifilar, 2), QStringLiteral("Вторичная 1"));
    design.winding.primary.laying = HalvesLaying::Stacked;
    const WindingSheet stacked = BuildWindingSheet(design, PrimaryCurrent(design));
    QCOMPARE((QStringList{BandName(stacked, 0), BandName(stacked, 1)}),
             (QStringList{"Первичная 1", "Первичная 2"}));
}

namespace {

// The worked bridge of 13.25 V behind 0.5 Ω, 1 A on 4700 µF, on a winding
// sized for `current`.
SheetRectifier WorkedBridge(double current)
{
    SheetRectifier shown;
    shown.row = 2;
    shown.rectifier = Rectifier{RectifierCircuit::Bridge, 14.5, 1, 4700, 0.8};
    // {start, Udc, Umin, ripple, Irms, second Irms, Ipk, Udc0, Udc0+, Umin−, Ic,
    //  rating, delivers}
    shown.result = RectifierResult{
        0, 14.708, 13.96, 1.475, 1.925, 0, 4.648, 17.778, 19.652, 12.178, 1.645, 25, true};
    shown.current = current;
    return shown;
}

} // namespace

void TstSheetTexts::rectifierRows_data()
{
    QTest::addColumn<SheetRectifier>("rectifier");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("red"); // the columns in red
    QTest::addColumn<QString>("fault");

    const QStringList worked{"Вторичная 3", "Мост",  "4700",  "1",  "14,71", "13,96", "12,18",
                             "1,48",        "17,78", "19,65", "25", "1,65",  "1,93",  "4,65"};
    const int current = int(RectifierColumn::WindingCurrent);
    QTest::newRow("the wire for the current it carries")
        << WorkedBridge(1.93) << worked << QList<int>{} << QString();
    // What the fill writes: the rms current rounded up, which may come out a
    // rounding's width below it.
    QTest::newRow("the wire for its rms current rounded")
        << WorkedBridge(1.925 - 1e-12) << worked << QList<int>{} << QString();
    QTest::newRow("the wire for the DC current")
        << WorkedBridge(1) << worked << QList<int>{current}
        << QString("провод рассчитан на меньший ток");
    {
        SheetRectifier dead = WorkedBridge(1.93);
        dead.rectifier.capacitance = 100;
        dead.rectifier.idc = 3;
        dead.result = RectifierResult{0, 5.5, 0, 17.1, 1.8, 0, 9, 17.778, 19.652, 0, 0, 25, false};
        QTest::newRow("a rectifier that does not deliver")
            << dead
            << QStringList{"Вторичная 3", "Мост",  "100", "3",    "5,50", "0,00", "0,00",
                           "17,10",       "17,78", "19,65", "25", "0,00", "1,80", "9,00"}
            << QList<int>{int(RectifierColumn::Udc), int(RectifierColumn::Minimum),
                          int(RectifierColumn::LowMains)}
            << QString("выпрямитель не дает напряжения: конденсатор разряжается до нуля");
    }
    {
        // At U1 it keeps above 0; at the mains' low end it empties.
        SheetRectifier weak = WorkedBridge(1.93);
        weak.result->lowMainsMinimum = 0;
        QStringList texts = worked;
        texts[int(RectifierColumn::LowMains)] = "0,00";
        QTest::newRow("a rectifier that empties at low mains")
            << weak << texts << QList<int>{int(RectifierColumn::LowMains)}
            << QString("при пониженной сети конденсатор разряжается до нуля");
    }
    {
        // Off load at high mains beyond the largest rating sold.
        SheetRectifier high = WorkedBridge(1.93);
        high.result->highMains = 470;
        high.result->rating.reset();
        QStringList texts = worked;
        texts[int(RectifierColumn::HighMains)] = "470,00";
        texts[int(RectifierColumn::Rating)] = "более 2 × 500";
        QTest::newRow("beyond every rating") << high << texts << QList<int>{} << QString();
        // Two of 315 V in series for 600 V: each takes 315 of the 630.
        high.result->highMains = 600;
        high.result->rating = 315;
        high.result->capacitorsInSeries = 2;
        texts[int(RectifierColumn::HighMains)] = "600,00";
        texts[int(RectifierColumn::Rating)] = "2 × 315";
        QTest::newRow("two in series") << high << texts << QList<int>{} << QString();
    }
    {
        // Each half of its own row; the second sized for less than it draws.
        SheetRectifier tap = WorkedBridge(1.4);
        tap.rectifier.circuit = RectifierCircuit::CentreTap;
        tap.result->rms = 1.36;
        tap.result->secondRms = 1.45;
        tap.secondCurrent = 1.4;
        QTest::newRow("a centre tap's second half")
            << tap
            << QStringList{"Вторичные 3 и 4", "Со средней точкой (две полуобмотки)",
                           "4700",  "1",  "14,71", "13,96", "12,18", "1,48", "17,78", "19,65",
                           "25",    "1,65", "1,45", "4,65"}
            << QList<int>{current} << QString("провод рассчитан на меньший ток");
    }
    {
        SheetRectifier unknown = WorkedBridge(1);
        unknown.result.reset();
        QTest::newRow("a winding not in use")
            << unknown
            << QStringList{"Вторичная 3", "Мост", "4700", "1", "—", "—", "—",
                           "—",           "—",    "—",    "—", "—", "—", "—"}
            << QList<int>{} << QString();
    }
}

// Every column of a rectifier's row, what of it is red and why.
void TstSheetTexts::rectifierRows()
{
    QFETCH(SheetRectifier, rectifier);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, red);
    QFETCH(QString, fault);

    QCOMPARE(RectifierRowTexts(rectifier, ','), texts);
    QList<int> shownRed;
    for (int column = 0; column < RectifierColumnCount; ++column)
        if (RectifierCellIsBad(rectifier, RectifierColumn(column)))
            shownRed << column;
    QCOMPARE(shownRed, red);
    QCOMPARE(RectifierFault(rectifier), fault);
}

void TstSheetTexts::turnsAgree_data()
{
    QTest::addColumn<double>("turns");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1.0 << "1 виток";
    QTest::newRow("2") << 2.0 << "2 витка";
    QTest::newRow("4") << 4.0 << "4 витка";
    QTest::newRow("5") << 5.0 << "5 витков";
    QTest::newRow("11") << 11.0 << "11 витков";
    QTest::newRow("12") << 12.0 << "12 витков";
    QTest::newRow("21") << 21.0 << "21 виток";
    QTest::newRow("82") << 82.0 << "82 витка";
    QTest::newRow("114") << 114.0 << "114 витков";
    QTest::newRow("1001") << 1001.0 << "1001 виток";
    QTest::newRow("1048") << 1048.0 << "1048 витков";
}

// Russian agrees the noun with the count: 1 виток, 2–4 витка, 5–20 витков.
void TstSheetTexts::turnsAgree()
{
    QFETCH(double, turns);
    QFETCH(QString, text);
    QCOMPARE(TurnsCount(turns, ','), text);
}

QTEST_APPLESS_MAIN(TstSheetTexts)
#include "tst_sheettexts.moc"
