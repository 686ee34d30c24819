// The cores a search tries when the chosen core is not of stamped plates:
// the series of each kind, and the cool search against every core of the
// series tried one by one.

#include "coregeometry.h"
#include "kindcatalogue.h"

#include <QTest>
#include <algorithm>

Q_DECLARE_METATYPE(Core)

class TstKindCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void tapeSeries();
    void ringsKeepTheirProportions();
    void lightestAgainstEveryCore_data();
    void lightestAgainstEveryCore();
};

// The ШЛ cores of the unified ТА transformers are in it, as the series makes them.
void TstKindCatalogue::tapeSeries()
{
    const std::vector<Core> cores = CoresOfKind(EICore{"", 20, 20, 20, 50, true});
    for (const auto& [a, b] : {std::pair{20.0, 20.0}, {16.0, 32.0}, {20.0, 25.0}})
        QVERIFY2(std::count(cores.begin(), cores.end(), Core(EICore{"", a, b, a, 2.5 * a, true})) == 1,
                 qPrintable(QStringLiteral("ШЛ%1×%2").arg(a).arg(b)));
    for (const Core& core : cores) {
        const EICore& ei = std::get<EICore>(core);
        QVERIFY(ei.b >= ei.a && ei.b <= 2 * ei.a);
    }
    QVERIFY(CoresOfKind(EICore{"Ш20", 20, 40, 10, 30}).empty());
    QVERIFY(!SearchedByKind(EICore{"Ш20", 20, 40, 10, 30}));
    QVERIFY(SearchedByKind(RingCore{90, 50, 40}));
}

void TstKindCatalogue::ringsKeepTheirProportions()
{
    const std::vector<Core> cores = CoresOfKind(RingCore{90, 50, 40});
    // 40 to 200 mm in 5 mm steps.
    QCOMPARE(cores.size(), std::size_t(33));
    for (const Core& core : cores) {
        const RingCore& ring = std::get<RingCore>(core);
        QCOMPARE(std::fmod(ring.inner, 5.0), 0.0);
        QCOMPARE(std::fmod(ring.height, 5.0), 0.0);
        QVERIFY(std::abs(ring.inner - ring.outer * 50 / 90) <= 2.5);
        QVERIFY(std::abs(ring.height - ring.outer * 40 / 90) <= 2.5);
    }
    // Lightest first.
    for (std::size_t i = 1; i < cores.size(); ++i)
        QVERIFY(SteelVolume(cores[i - 1], 1) <= SteelVolume(cores[i], 1));
}

void TstKindCatalogue::lightestAgainstEveryCore_data()
{
    QTest::addColumn<Core>("chosen");
    QTest::addColumn<double>("need");
    QTest::newRow("toroid, 50 W") << Core(RingCore{90, 50, 40}) << 45.0;
    QTest::newRow("toroid, 300 W") << Core(RingCore{90, 50, 40}) << 270.0;
    QTest::newRow("U core, 100 W") << Core(UCore{25, 50, 32, 80}) << 90.0;
    QTest::newRow("ШЛ, 60 W") << Core(EICore{"", 20, 20, 20, 50, true}) << 54.0;
}

// The answer reaches the need, and of all the series' cores that do, none
// has less steel.
void TstKindCatalogue::lightestAgainstEveryCore()
{
    QFETCH(Core, chosen);
    QFETCH(double, need);
    const KindSuggestion found = LightestOfKind(need, chosen);
    QVERIFY(found.core);
    QCOMPARE(found.core->index(), chosen.index());
    QVERIFY(CoreSc(*found.core) * CoreSo(*found.core) >= need);
    for (const Core& core : CoresOfKind(chosen))
        if (CoreSc(core) * CoreSo(core) >= need)
            QVERIFY(SteelVolume(core, 1) >= SteelVolume(*found.core, 1));
    // Beyond the series' largest: none.
    QVERIFY(!LightestOfKind(1e9, chosen).core);
}

QTEST_MAIN(TstKindCatalogue)
#include "tst_kindcatalogue.moc"
