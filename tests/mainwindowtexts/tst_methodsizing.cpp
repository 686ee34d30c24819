// The method's figures of a design as numbers, shown as the main window
// shows them: the worked example of the method, and where a sizing stops.

#include "methodsizing.h"
#include "recalcwindings.h"

#include <QTest>

Q_DECLARE_METATYPE(Design)

namespace {

using Texts = QStringList; // I1, W1, row 0's W2, Q2, D2, Q1, D1; "-" where not reached

QString Shown(const std::optional<std::string>& text)
{
    return text ? QString::fromStdString(*text) : QStringLiteral("-");
}

Texts ShownTexts(const WindingFigures& figures, int row)
{
    const WindingTexts texts = WindingTextsOf(figures, ',');
    return {Shown(texts.I1),
            Shown(texts.W1),
            Shown(texts.rows[row].W2),
            Shown(texts.rows[row].Q2),
            Shown(texts.rows[row].D2),
            Shown(texts.Q1),
            Shown(texts.D1)};
}

Design OneWinding(std::optional<double> sc, double U, double I)
{
    Design design;
    design.Sc = sc;
    design.So = 12;
    design.secondaries[0] = {U, I};
    return design;
}

} // namespace

class TstMethodSizing : public QObject
{
    Q_OBJECT

private slots:
    void figures_data();
    void figures();
    void stopsAtTheFailingRow();
    void shownHundredths_data();
    void shownHundredths();
};

void TstMethodSizing::figures_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<int>("row");
    QTest::addColumn<Texts>("shown");
    QTest::addColumn<bool>("complete");

    // 220 V, Sc 10, 12 V 1.01 A: Pr 13.938, I1 0.0633545, W1 704, W2 42,
    // Q2 0.404 shown 0.40, D2 from 0.40 is 0.7136 (0.72 from 0.404),
    // Q1 0.0253418 shown 0.03, D1 from the unrounded Q1 0.1796 (0.20 from 0.03).
    QTest::newRow("worked example")
        << OneWinding(10, 12, 1.01) << 0
        << Texts{"0,06", "704,00", "42,00", "0,40", "0,71", "0,03", "0,18"} << true;
    QTest::newRow("an empty row") << OneWinding(10, 12, 1.01) << 1
                                  << Texts{"0,06", "704,00", "0,00", "0,00", "0,00", "0,03", "0,18"}
                                  << true;
    // No Sc: the primary's turns ask for it, and the rows are not reached.
    QTest::newRow("no Sc") << OneWinding(std::nullopt, 12, 1.01) << 0
                           << Texts{"0,06", "Sc=?", "-", "-", "-", "0,03", "0,18"} << true;
    // A negative Sc sizes negative turns; nothing fails.
    QTest::newRow("negative Sc") << OneWinding(-10, 12, 1.01) << 0
                                 << Texts{"0,06", "-704,00", "-42,00", "0,40",
                                          "0,71", "0,03",    "0,18"}
                                 << true;
    // A negative current: its cross-section is shown, its root is not taken.
    QTest::newRow("negative current")
        << OneWinding(10, 12, -1) << 0 << Texts{"-0,06", "704,00", "42,00", "-0,40", "-", "-", "-"}
        << false;
    // At 60 Hz and 1.25 T: k = 50/60 × 1.5/1.25 = 1; at 2 A/mm² the wire is
    // 1.01/2 = 0.505 (the double a little above it), shown 0.51, and
    // 2√(0.51/π) = 0.806; Q1 0.0317, D1 0.2008.
    Design sixty = OneWinding(10, 12, 1.01);
    sixty.conditions = {60, 1.25, 2.0, 10};
    QTest::newRow("other conditions")
        << sixty << 0 << Texts{"0,06", "704,00", "42,00", "0,51", "0,81", "0,03", "0,20"} << true;
}

void TstMethodSizing::figures()
{
    QFETCH(Design, design);
    QFETCH(int, row);
    QFETCH(Texts, shown);
    QFETCH(bool, complete);

    const MethodFigures figures = MethodFiguresOf(design);
    QVERIFY(figures.power);
    QCOMPARE(ShownTexts(figures.windings, row), shown);
    QCOMPARE(figures.windings.complete, complete);
}

// The rows before the failing one are complete, the failing one has what
// came before its root, the rows after it and the primary's wire nothing.
void TstMethodSizing::stopsAtTheFailingRow()
{
    Design design = OneWinding(10, 12, 1.01);
    design.secondaries[1] = {6.3, 0.3};
    design.secondaries[2] = {24, -1};
    design.secondaries[3] = {5, 2};
    const WindingFigures figures = MethodFiguresOf(design).windings;
    QVERIFY(!figures.complete);
    for (const int before : {0, 1})
        QVERIFY(figures.rows[before].D2);
    QCOMPARE(figures.rows[2].W2.value_or(0), 24 * 35 / 10.0);
    QCOMPARE(figures.rows[2].Q2.value_or(0), -1 / 2.5);
    QVERIFY(!figures.rows[2].D2);
    QVERIFY(!figures.rows[3].W2);
    QVERIFY(!figures.Q1);
    QVERIFY(!figures.D1);
}

void TstMethodSizing::shownHundredths_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("shown");
    QTest::newRow("down") << 0.404 << 0.40;
    QTest::newRow("up") << 0.7172 << 0.72;
    // To 15 significant digits first: 0.7150000000000001 is written 0.715,
    // whose double lies below the half: 0.71, where the value itself gives 0.72.
    QTest::newRow("15 digits first") << 0.7150000000000001 << 0.71;
    QTest::newRow("negative") << -0.404 << -0.40;
    QTest::newRow("rounds to zero") << -0.001 << 0.0;
}

void TstMethodSizing::shownHundredths()
{
    QFETCH(double, value);
    QFETCH(double, shown);
    QCOMPARE(ShownHundredths(value), shown);
}

QTEST_APPLESS_MAIN(TstMethodSizing)
#include "tst_methodsizing.moc"
