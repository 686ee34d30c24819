// The way out when no catalogue core keeps the windings cool: the core and
// the flux density together, the lightest core that fits, stays within its
// temperature and draws at high mains an idle current of at most half the
// primary's; against every core at every flux density tried one by one.

#include "buildwindingsheet.h"
#include "corefit.h"
#include "designedits.h"
#include "designsearch.h"
#include "designverdicts.h"
#include "numbertext.h"
#include "windingsheet.h"
#include "workedfigures.h"

#include <QTest>
#include <random>

namespace {

Design WithWindings(std::initializer_list<SecondaryWinding> windings)
{
    Design design;
    int row = 0;
    for (const SecondaryWinding& winding : windings)
        design.secondaries[row++] = winding;
    return design;
}

double NeedAt(const Design& design, double induction)
{
    DesignConditions conditions = design.conditions;
    conditions.induction = induction;
    return CoreProductFor(LoadSum(design) * 1.15, conditions);
}

bool Qualifies(const WindingSheet& sheet)
{
    const IdleVerdict idle = IdleVerdictOf(sheet);
    return sheet.fits && sheet.withinTemperature &&
           (idle == IdleVerdict::Sound || idle == IdleVerdict::Unknown);
}

// Every plate, every stack, every flux density from 1.70 T down: the
// lightest that qualifies at its highest B; where none does, at the lowest
// B at which any fits, the coolest, lightest of equals.
DesignSuggestion EveryPair(const Design& design, double I1)
{
    struct Pair
    {
        const Plate* plate;
        int b;
        double induction;
        WindingSheet sheet;
    };
    std::optional<Pair> best;
    std::map<int, Pair> coolestAt; // by B in hundredths
    for (const Plate& plate : Plates())
        for (int b = int(plate.a); b <= 2 * plate.a; ++b)
            for (int hundredths = 170; hundredths >= 100; hundredths -= 5) {
                const double B = hundredths / 100.0;
                Design trial = design;
                trial.core = PlateCore(plate, b);
                trial.Sc = plate.a * b / 100;
                trial.So = plate.c() * plate.h() / 100;
                trial.conditions.induction = B;
                if (*trial.Sc * *trial.So < NeedAt(design, B))
                    continue;
                const WindingSheet sheet = BuildWindingSheet(trial, I1);
                if (sheet.fits) {
                    auto found = coolestAt.find(hundredths);
                    if (found == coolestAt.end() ||
                        sheet.windingTemperature < found->second.sheet.windingTemperature ||
                        (sheet.windingTemperature == found->second.sheet.windingTemperature &&
                         IsLighter(plate, b, *found->second.plate, found->second.b)))
                        coolestAt.insert_or_assign(hundredths, Pair{&plate, b, B, sheet});
                }
                if (!Qualifies(sheet))
                    continue;
                const bool lighter = !best || IsLighter(plate, b, *best->plate, best->b) ||
                                     (best->plate == &plate && best->b == b && B > best->induction);
                if (lighter)
                    best = Pair{&plate, b, B, sheet};
            }
    DesignSuggestion expected;
    const auto describe = [&](const Pair& pair, DesignOutcome outcome) {
        expected.outcome = outcome;
        expected.core = {pair.plate, pair.b};
        expected.induction = pair.induction;
        expected.temperature = pair.sheet.windingTemperature;
    };
    if (best) {
        describe(*best, DesignOutcome::Found);
    } else if (!coolestAt.empty()) {
        const Pair& coolest = coolestAt.begin()->second; // the lowest B
        describe(coolest, !coolest.sheet.withinTemperature ? DesignOutcome::NoneStaysCool
                                                           : DesignOutcome::PastTheKnee);
    } else {
        expected.outcome = DesignOutcome::NoneFits;
    }
    return expected;
}

QString Named(const DesignSuggestion& s)
{
    return s.core.plate ? QStringLiteral("%1×%2 at %3 T")
                              .arg(QString::fromUtf8(s.core.plate->name))
                              .arg(s.core.b)
                              .arg(s.induction)
                        : QStringLiteral("none");
}

} // namespace

Q_DECLARE_METATYPE(Design)
Q_DECLARE_METATYPE(DesignOutcome)

class TstDesignSearch : public QObject
{
    Q_OBJECT

private slots:
    void suggestion_data();
    void suggestion();
    void plateSteelFollowsTheCore_data();
    void plateSteelFollowsTheCore();
    void everyPairTriedAlike();
};

void TstDesignSearch::suggestion_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<DesignOutcome>("outcome");
    QTest::addColumn<QString>("found"); // plate×stack at B
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<bool>("coolFails"); // the search by the winding at 1.5 T finds none

    // 100 W of two 25 V × 2 A windings run above 50 °C on every core at
    // 1.5 T; at 1.30 T Ш36×36 keeps them at 49.1 °C.
    const Design hundredWatts = WithWindings({{25, 2}, {25, 2}});
    QTest::newRow("100 W too hot at 1.5 T")
        << hundredWatts << DesignOutcome::Found << "Ш36×36 at 1.3 T" << "49.1" << true;
    Design mains230 = WithWindings({{18, 4}});
    mains230.U1 = 230;
    QTest::newRow("18 V × 4 A from 230 V")
        << mains230 << DesignOutcome::Found << "Ш32×34 at 1.35 T" << "49.4" << true;
    // The guide's bench supply: the search by the winding keeps Ш20×21 at
    // 1.5 T, past the knee at 242 V; Ш20×23 at 1.35 T is below it (its idle
    // current grows 1.63 times there; at 1.40 T 2.17 times).
    QTest::newRow("the guide's 12 V 1 A")
        << WithWindings({{12, 1}}) << DesignOutcome::Found << "Ш20×23 at 1.35 T" << "41.4" << false;
    // The guide's 13.8 V 3 A supply: its winding of 11.42 V × 5.86 A.
    QTest::newRow("the guide's 13.8 V 3 A")
        << WithWindings({{11.42, 5.86}}) << DesignOutcome::Found << "Ш32×32 at 1.35 T" << "49.9"
        << true;
    QTest::newRow("nothing entered")
        << Design{} << DesignOutcome::NothingNeeded << "none" << "" << false;
    // 200 V × 20 A need more than Ш64×128 offers at any B.
    QTest::newRow("beyond the catalogue")
        << WithWindings({{200, 20}}) << DesignOutcome::NoneFits << "none" << "" << false;
    {
        // 1 °C above the air: the coolest core at 1.00 T still warms 15.8 °C.
        Design cold = WithWindings({{25, 2}});
        cold.winding.temperature = 26;
        QTest::newRow("no core keeps within 26 °C")
            << cold << DesignOutcome::NoneStaysCool << "Ш40×40 at 1 T" << "40.8" << true;
    }
    // 10 mW: the core is judged by its knee, not by the load, so even a
    // load below any core's idle current has one; its windings of the
    // smallest wire, 0.10 mm, take the room of a Ш14.
    QTest::newRow("a load below any core's idle current")
        << WithWindings({{1, 0.01}}) << DesignOutcome::Found << "Ш14×14 at 1.35 T" << "31.2"
        << false;
}

void TstDesignSearch::suggestion()
{
    QFETCH(Design, design);
    QFETCH(DesignOutcome, outcome);
    QFETCH(QString, found);
    QFETCH(QString, temperature);
    QFETCH(bool, coolFails);

    const double I1 = PrimaryCurrent(design);
    const DesignSuggestion suggested = SuggestCoreAndInduction(design, I1);
    QCOMPARE(suggested.outcome, outcome);
    QCOMPARE(Named(suggested), found);
    if (!temperature.isEmpty())
        QCOMPARE(QString::fromStdString(FixedText(suggested.temperature, 1, '.')), temperature);
    const CoreSuggestion cool = SuggestFittingCore(design, I1, NeedAt(design, 1.5));
    QCOMPARE(cool.outcome == SuggestionOutcome::NoneStaysCool, coolFails);
    if (outcome != DesignOutcome::Found)
        return;
    // What it tells is the sheet's at that core and B.
    Design chosen = design;
    chosen.core = PlateCore(*suggested.core.plate, suggested.core.b);
    chosen.Sc = CoreSc(*chosen.core);
    chosen.So = CoreSo(*chosen.core);
    chosen.conditions.induction = suggested.induction;
    const WindingSheet sheet = BuildWindingSheet(chosen, I1);
    QVERIFY(suggested.idle && suggested.highMainsIdle);
    QCOMPARE(*suggested.idle, sheet.idle.total);
    QCOMPARE(*suggested.highMainsIdle, sheet.idle.high.total);
    QVERIFY(*suggested.highMainsIdle <= 2 * *suggested.idle);
    QCOMPARE(suggested.idleShare.value_or(0), sheet.idle.total / I1);
    QCOMPARE(suggested.highMains, design.U1 * 1.1);
}

// Against every plate, stack and flux density tried one by one, for designs
// drawn at random: compensated or not, either enamel, other temperatures,
// tolerances and steels.
// The catalogue's plates are stamped, so of non-oriented steel: a toroid's
// grain-oriented M-6 is not carried onto them, and the answer names the
// steel it took; a non-oriented grade, or a steel of one's own, stays.
void TstDesignSearch::plateSteelFollowsTheCore_data()
{
    QTest::addColumn<QString>("steel");
    QTest::addColumn<QString>("searched");
    QTest::newRow("grain-oriented M-6") << "M-6" << "M400-50A";
    QTest::newRow("grain-oriented H105-30") << "H105-30" << "M400-50A";
    QTest::newRow("a non-oriented grade") << "M530-50A" << "M530-50A";
    QTest::newRow("one's own") << "" << "";
}

void TstDesignSearch::plateSteelFollowsTheCore()
{
    QFETCH(QString, steel);
    QFETCH(QString, searched);
    Design design = WithWindings({{25, 2}, {25, 2}});
    design.winding.steel = steel.toStdString();
    design.winding.steelLoss = steel.isEmpty() ? 2.5 : FindSteelGrade(steel.toStdString())->loss;
    const double I1 = PrimaryCurrent(design);
    Design asSearched = design;
    asSearched.winding.steel = searched.toStdString();
    if (const SteelGrade* grade = FindSteelGrade(asSearched.winding.steel))
        asSearched.winding.steelLoss = grade->loss;

    const DesignSuggestion got = SuggestCoreAndInduction(design, I1);
    const DesignSuggestion plates = SuggestCoreAndInduction(asSearched, I1);
    QCOMPARE(QString::fromStdString(got.steel), searched);
    QCOMPARE(Named(got), Named(plates));
    QCOMPARE(got.temperature, plates.temperature);
    const CoreSuggestion fit = SuggestFittingCore(design, I1, NeedAt(design, 1.5));
    QCOMPARE(QString::fromStdString(fit.steel), searched);
}

void TstDesignSearch::everyPairTriedAlike()
{
    std::mt19937 random(20261225);
    std::uniform_real_distribution<double> volts(1, 300);
    std::uniform_real_distribution<double> amperes(0.01, 3);
    std::uniform_int_distribution<int> windings(1, 4);
    const double temperatures[] = {50, 60, 40};
    const double tolerances[] = {10, 0, 20};
    const char* const steels[] = {"M400-50A", "M800-50A", "M-6", ""};
    QMap<DesignOutcome, int> seen;
    for (int trial = 0; trial < 60; ++trial) {
        Design design;
        for (int row = windings(random) - 1; row >= 0; --row)
            design.secondaries[row] = {std::round(volts(random)),
                                       std::round(amperes(random) * 100) / 100};
        design.winding.compensate = trial % 3 == 0;
        design.winding.grade = trial % 2 ? EnamelGrade::Grade1 : EnamelGrade::Grade2;
        design.winding.temperature = temperatures[trial % 3];
        design.conditions.tolerance = tolerances[trial % 3];
        design.winding.steel = steels[trial % 4];
        if (const SteelGrade* grade = FindSteelGrade(design.winding.steel))
            design.winding.steelLoss = grade->loss;
        const double I1 = PrimaryCurrent(design);

        const DesignSuggestion got = SuggestCoreAndInduction(design, I1);
        // Stamped plates: a grain-oriented strip is searched as plate steel.
        const DesignSuggestion want = EveryPair(WithPlateSteel(design), I1);
        const QByteArray which = "trial " + QByteArray::number(trial) + ": " +
                                 Named(got).toUtf8() + " against " + Named(want).toUtf8();
        QVERIFY2(got.outcome == want.outcome, which);
        QVERIFY2(got.core == want.core && got.induction == want.induction, which);
        QVERIFY2(got.temperature == want.temperature, which);
        if (got.core.plate)
            QVERIFY2(got.steel == WithPlateSteel(design).winding.steel, which);
        ++seen[got.outcome];
    }
    // The draws hold the answers that matter.
    QVERIFY2(seen[DesignOutcome::Found] >= 5 && seen[DesignOutcome::NoneStaysCool] >= 5,
             qPrintable(QStringLiteral("%1 found, %2 too hot")
                            .arg(seen[DesignOutcome::Found])
                            .arg(seen[DesignOutcome::NoneStaysCool])));
}

QTEST_APPLESS_MAIN(TstDesignSearch)
#include "tst_designsearch.moc"
