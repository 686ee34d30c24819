// The cores a search tries when the chosen core is not of stamped plates:
// the series of each kind, and the three searches against every core of the
// series, at every flux density, tried one by one.

#include "buildwindingsheet.h"
#include "coregeometry.h"
#include "designedits.h"
#include "designverdicts.h"
#include "kindcatalogue.h"
#include "methodsizing.h"
#include "steelgrades.h"

#include <QTest>
#include <algorithm>
#include <random>

Q_DECLARE_METATYPE(Core)

namespace {

double NeedAt(const Design& design, double induction)
{
    DesignConditions conditions = design.conditions;
    conditions.induction = induction;
    return CoreProductFor(LoadPowerOf(design.secondaries, design.conditions)->Pr, conditions);
}

bool Qualifies(const WindingSheet& sheet)
{
    const IdleVerdict idle = IdleVerdictOf(sheet);
    return sheet.fits && sheet.withinTemperature &&
           (idle == IdleVerdict::Sound || idle == IdleVerdict::Unknown);
}

// One core of the series at one flux density, laid as the user would lay it.
WindingSheet SheetOf(const Design& design, const Core& core, double induction, double I1)
{
    Design trial = WithCore(design, core);
    trial.conditions.induction = induction;
    return BuildWindingSheet(trial, I1);
}

// Every core of the series at the design's B: the lightest that reaches the
// need, fits and stays within T (of equal steel the first of the series).
KindSuggestion EveryCoreFitting(const Design& design, double I1, const Core& chosen)
{
    const double need = NeedAt(design, design.conditions.induction);
    KindSuggestion best;
    for (const Core& core : CoresOfKind(chosen)) {
        if (CoreSc(core) * CoreSo(core) < need)
            continue;
        const WindingSheet sheet = SheetOf(design, core, design.conditions.induction, I1);
        if (sheet.fits && sheet.withinTemperature &&
            (!best.core || SteelVolume(core, 1) < SteelVolume(*best.core, 1)))
            best = {core, design.conditions.induction, sheet.windingTemperature};
    }
    return best;
}

// Every core of the series at every B from 1.70 T down to 1.00 T: the
// lightest that qualifies, at its highest B.
KindSuggestion EveryCoreAndInduction(const Design& design, double I1, const Core& chosen)
{
    KindSuggestion best;
    for (const Core& core : CoresOfKind(chosen))
        for (int hundredths = 170; hundredths >= 100; hundredths -= 5) {
            const double B = hundredths / 100.0;
            if (CoreSc(core) * CoreSo(core) < NeedAt(design, B))
                continue;
            const WindingSheet sheet = SheetOf(design, core, B, I1);
            if (!Qualifies(sheet))
                continue;
            const double volume = SteelVolume(core, 1);
            if (!best.core || volume < SteelVolume(*best.core, 1) ||
                (volume == SteelVolume(*best.core, 1) && B > best.induction))
                best = {core, B, sheet.windingTemperature};
        }
    return best;
}

QString Named(const KindSuggestion& s)
{
    if (!s.core)
        return QStringLiteral("none");
    return QStringLiteral("%1 cm³ (Sc %2) at %3 T")
        .arg(SteelVolume(*s.core, 1))
        .arg(CoreSc(*s.core))
        .arg(s.induction);
}

} // namespace

class TstKindCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void tapeSeries();
    void ringsKeepTheirProportions();
    void lightestAgainstEveryCore_data();
    void lightestAgainstEveryCore();
    void searchesAgainstEveryCore_data();
    void searchesAgainstEveryCore();
};

// The ШЛ cores of the unified ТА transformers are in it, as the series makes them.
void TstKindCatalogue::tapeSeries()
{
    const std::vector<Core> cores = CoresOfKind(EICore{"", 20, 20, 20, 50, true});
    for (const auto& [a, b] : {std::pair{20.0, 20.0}, {16.0, 32.0}, {20.0, 25.0}})
        QVERIFY2(std::count(cores.begin(), cores.end(), Core(EICore{"", a, b, a, 2.5 * a, true})) ==
                     1,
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

void TstKindCatalogue::searchesAgainstEveryCore_data()
{
    QTest::addColumn<Core>("chosen");
    QTest::addColumn<unsigned>("seed");
    QTest::newRow("toroid 90/50–40") << Core(RingCore{90, 50, 40}) << 20270101u;
    QTest::newRow("flat toroid 100/60–25") << Core(RingCore{100, 60, 25}) << 20270102u;
    QTest::newRow("U core ПЛ25×50") << Core(UCore{25, 50, 32, 80}) << 20270103u;
    QTest::newRow("ШЛ20×20") << Core(EICore{"", 20, 20, 20, 50, true}) << 20270104u;
}

// Random windings, conditions and steels: the fit search and the design
// search answer what trying every core (and every B) one by one answers.
void TstKindCatalogue::searchesAgainstEveryCore()
{
    QFETCH(Core, chosen);
    QFETCH(unsigned, seed);
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> volts(3, 300);
    std::uniform_real_distribution<double> amperes(0.02, 4);
    std::uniform_int_distribution<int> windings(1, 3);
    const double temperatures[] = {50, 60, 40};
    const double tolerances[] = {10, 0, 15};
    const char* const steels[] = {"", "M400-50A", "H105-30"};
    int found = 0;
    int none = 0;
    for (int trial = 0; trial < 16; ++trial) {
        Design design;
        for (int row = windings(random) - 1; row >= 0; --row)
            design.secondaries[row] = {std::round(volts(random)),
                                       std::round(amperes(random) * 100) / 100};
        design = WithCore(design, chosen);
        design.winding.temperature = temperatures[trial % 3];
        design.conditions.tolerance = tolerances[trial % 3];
        if (const SteelGrade* grade = FindSteelGrade(steels[trial % 3])) {
            design.winding.steel = steels[trial % 3];
            design.winding.steelLoss = grade->loss;
        }
        const double I1 = MethodPrimaryCurrent(design);
        const QByteArray which = "trial " + QByteArray::number(trial);

        const KindSuggestion fit =
            FittingOfKind(design, I1, NeedAt(design, design.conditions.induction), chosen);
        const KindSuggestion fitWanted = EveryCoreFitting(design, I1, chosen);
        QVERIFY2(fit.core == fitWanted.core,
                 which + ", fit: " + Named(fit).toUtf8() + " against " + Named(fitWanted).toUtf8());

        const KindSuggestion got = DesignOfKind(design, I1, chosen);
        const KindSuggestion want = EveryCoreAndInduction(design, I1, chosen);
        const QByteArray told =
            which + ": " + Named(got).toUtf8() + " against " + Named(want).toUtf8();
        QVERIFY2(got.core == want.core && got.induction == want.induction, told);
        QVERIFY2(got.temperature == want.temperature, told);
        (got.core ? found : none) += 1;
    }
    // The draws hold both answers.
    QVERIFY2(found >= 3 && none >= 1,
             qPrintable(QStringLiteral("%1 found, %2 none").arg(found).arg(none)));
}

QTEST_MAIN(TstKindCatalogue)
#include "tst_kindcatalogue.moc"
