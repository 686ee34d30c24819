// The plate catalogue, the lightest core for a load, and the texts the core
// picker writes into the main window's Sc and So fields.

#include "corecatalogue.h"
#include "coregeometry.h"

#include <QTest>
#include <cmath>

class TstCoreCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void catalogue();
    void plateCore();
    void suggestion_data();
    void suggestion();
    void tieTakesTheSmallerPlate();
    void stackUpToTwiceTheLeg_data();
    void stackUpToTwiceTheLeg();
    void estimatedGeometry_data();
    void estimatedGeometry();
    void entryText_data();
    void entryText();
};

// What every row of the catalogue must satisfy: a scrapless Ш plate named by
// its centre leg, its EI name three legs wide, the rows from the smallest leg
// up, each found by its name.
void TstCoreCatalogue::catalogue()
{
    const std::span<const Plate> plates = Plates();
    QVERIFY(!plates.empty());
    double before = 0;
    for (const Plate& plate : plates) {
        const QString name = QString::fromUtf8(plate.name);
        QCOMPARE(name, QStringLiteral("Ш%1").arg(plate.a));
        QCOMPARE(QString::fromUtf8(plate.eiName), QStringLiteral("EI%1").arg(plate.width()));
        QVERIFY2(plate.a > before, qPrintable(name));
        QCOMPARE(FindPlate(plate.name), &plate);
        before = plate.a;
    }
    // The series a hobbyist meets, EI30 to EI192.
    QCOMPARE(QString::fromUtf8(plates.front().eiName), QStringLiteral("EI30"));
    QCOMPARE(QString::fromUtf8(plates.back().eiName), QStringLiteral("EI192"));
    QVERIFY(!FindPlate("Ш21"));
}

void TstCoreCatalogue::plateCore()
{
    // Ш20 stacked 40 mm: Sc = 20·40/100 = 8 cm², So = 10·30/100 = 3 cm².
    const EICore core = PlateCore(*FindPlate("Ш20"), 40);
    QCOMPARE(core, (EICore{"Ш20", 20, 40, 10, 30}));
    QCOMPARE(CoreSc(core), 8.0);
    QCOMPARE(CoreSo(core), 3.0);
    QVERIFY(!FindPlate("Ш21"));
    QVERIFY(!FindPlate(""));
    // Fourteen plates, from Ш10 to Ш64, smallest first.
    QCOMPARE(Plates().size(), std::size_t(14));
    for (std::size_t i = 1; i < Plates().size(); ++i)
        QVERIFY(Plates()[i - 1].a < Plates()[i].a);
}

void TstCoreCatalogue::suggestion_data()
{
    QTest::addColumn<double>("need");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("plate");
    QTest::addColumn<int>("b");

    // With c = a/2 and h = 1.5a, a·c·h = 0.75·a³ and a stack reaches the need
    // from b = ⌈need·10⁴ / 0.75a³⌉ on; the core's volume is 7.5·a²·b.
    //
    // 0.5 cm⁴: Ш10 needs ⌈5000/750⌉ = 7, so b = a = 10, volume 7500; every
    // larger plate at b = a weighs more.
    QTest::newRow("small load: smallest plate at b = a")
        << 0.5 << int(SuggestionOutcome::Found) << "Ш10" << 10;
    // 3 cm⁴: Ш10 needs 40 > 20; Ш12 reaches with ⌈30000/1296⌉ = 24 (volume
    // 25920), but Ш14 with ⌈30000/2058⌉ = 15 is lighter (22050); Ш16 at
    // b = 16 weighs 30720.
    QTest::newRow("larger plate lighter than the first that reaches")
        << 3.0 << int(SuggestionOutcome::Found) << "Ш14" << 15;
    // 24.56 cm⁴: Ш20 needs ⌈245600/6000⌉ = 41 > 40; Ш22 reaches with
    // ⌈245600/7986⌉ = 31 (112530), Ш25 at b = 25 weighs 117187.5. Ш22×31
    // offers 22·31·11·33/10⁴ = 24.7566; ×30 would give only 23.958.
    QTest::newRow("one winding of 12 V 2 A") << 24.56 << int(SuggestionOutcome::Found) << "Ш22" << 31;
    // 50 cm⁴: Ш25 reaches with ⌈500000/11718.75⌉ = 43 (201562.5), Ш28 with
    // ⌈500000/16464⌉ = 31 (182280), Ш32 at b = 32 weighs 245760.
    QTest::newRow("50 cm4") << 50.0 << int(SuggestionOutcome::Found) << "Ш28" << 31;
    // 500 cm⁴: Ш40 needs ⌈5e6/48000⌉ = 105 > 80; Ш50 reaches with
    // ⌈5e6/93750⌉ = 54 (1012500), Ш64 at b = 64 weighs 1966080.
    QTest::newRow("500 cm4") << 500.0 << int(SuggestionOutcome::Found) << "Ш50" << 54;
    // 5000 cm⁴: even Ш64 would need ⌈5e7/196608⌉ = 255 > 128.
    QTest::newRow("beyond the catalogue") << 5000.0 << int(SuggestionOutcome::NoPlateFits) << "" << 0;
    // Exactly what Ш20×40 offers (20·40·10·30/10⁴ = 24, b = 2a, volume
    // 120000); Ш22 needs ⌈240000/7986⌉ = 31 and weighs only 112530.
    QTest::newRow("Ш20 at b = 2a loses to Ш22") << 24.0 << int(SuggestionOutcome::Found) << "Ш22" << 31;
    QTest::newRow("no load yet") << 0.0 << int(SuggestionOutcome::NothingNeeded) << "" << 0;
    QTest::newRow("negative load") << -102.35 << int(SuggestionOutcome::NothingNeeded) << "" << 0;
}

void TstCoreCatalogue::suggestion()
{
    QFETCH(double, need);
    QFETCH(int, outcome);
    QFETCH(QString, plate);
    QFETCH(int, b);
    const CoreSuggestion suggestion = SuggestCore(need);
    QCOMPARE(int(suggestion.outcome), outcome);
    QCOMPARE(suggestion.plate ? QString::fromUtf8(suggestion.plate->name) : QString(), plate);
    QCOMPARE(suggestion.b, b);
    if (suggestion.plate)
        QVERIFY(CoreSc(PlateCore(*suggestion.plate, b)) * CoreSo(PlateCore(*suggestion.plate, b)) >=
                need);
}

void TstCoreCatalogue::tieTakesTheSmallerPlate()
{
    // Ш64×125 and a plate of a = 80 at b = 80 weigh the same:
    // 7.5·64²·125 = 7.5·80²·80 = 3 840 000. For 2450 cm⁴ both are the
    // smallest stacks: ⌈2450e4/196608⌉ = 125 and ⌈2450e4/384000⌉ = 64 < 80.
    // The larger plate comes first here, so the order does not decide.
    const Plate plates[] = {{"Ш80", "EI240", 80}, {"Ш64", "EI192", 64}};
    const CoreSuggestion suggestion = SuggestCore(2450, plates);
    QCOMPARE(int(suggestion.outcome), int(SuggestionOutcome::Found));
    QCOMPARE(QString::fromUtf8(suggestion.plate->name), QStringLiteral("Ш64"));
    QCOMPARE(suggestion.b, 125);
}

void TstCoreCatalogue::stackUpToTwiceTheLeg_data()
{
    QTest::addColumn<double>("need");
    QTest::addColumn<int>("b"); // 0: the plate does not reach the need
    // Ш20 alone: a·c·h = 6000, so b = ⌈need·10⁴/6000⌉, at least 20, at most 40.
    QTest::newRow("b = 2a reaches exactly") << 24.0 << 40;
    QTest::newRow("just beyond 2a") << 24.01 << 0;
    QTest::newRow("thin stack raised to b = a") << 1.0 << 20;
    QTest::newRow("just above b = a") << 12.01 << 21;
}

void TstCoreCatalogue::stackUpToTwiceTheLeg()
{
    QFETCH(double, need);
    QFETCH(int, b);
    const Plate plates[] = {*FindPlate("Ш20")};
    const CoreSuggestion suggestion = SuggestCore(need, plates);
    QCOMPARE(suggestion.outcome, b ? SuggestionOutcome::Found : SuggestionOutcome::NoPlateFits);
    QCOMPARE(suggestion.b, b);
}

void TstCoreCatalogue::estimatedGeometry_data()
{
    QTest::addColumn<double>("sc");
    QTest::addColumn<double>("so");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("c");
    // a = b = 10·√Sc, c = 10·√(So/3), h = 3c.
    QTest::newRow("Ш20×20 by its areas") << 4.0 << 3.0 << 20.0 << 10.0;
    QTest::newRow("8 and 6") << 8.0 << 6.0 << 28.284271247461902 << 14.142135623730951;
    QTest::newRow("nothing entered") << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("negative areas give no size") << -4.0 << -3.0 << 0.0 << 0.0;
}

void TstCoreCatalogue::estimatedGeometry()
{
    QFETCH(double, sc);
    QFETCH(double, so);
    QFETCH(double, a);
    QFETCH(double, c);
    const EICore core = EstimatedGeometry(sc, so);
    QVERIFY(core.plate.empty());
    QCOMPARE(core.a, a);
    QCOMPARE(core.b, a);
    QCOMPARE(core.c, c);
    QCOMPARE(core.h, 3 * c);
}

void TstCoreCatalogue::entryText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole number") << 8.0 << "8";
    QTest::newRow("one decimal") << 12.8 << "12.8";
    QTest::newRow("two decimals") << 7.68 << "7.68";
    // Ш25 stacked 30.7 mm: 25·30.7/100 = 7.675, which a user rounds up.
    QTest::newRow("half a hundredth rounds up") << 25 * 30.7 / 100 << "7.68";
    QTest::newRow("third decimal dropped") << 1.234 << "1.23";
    QTest::newRow("smallest that stays above 0") << SmallestCoreEntry << "0.01";
    QTest::newRow("largest core") << 900.0 << "900";
    QTest::newRow("rounds to a whole") << 2.999 << "3";
}

void TstCoreCatalogue::entryText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(CoreEntryText(value)), text);
}

QTEST_APPLESS_MAIN(TstCoreCatalogue)
#include "tst_corecatalogue.moc"
