/*
 * Runs RecalcWindings on a whole Scene and compares the table, the values and the display
 * afterwards, whether it returned or threw CalcError. The calculation goes in a fixed order: the
 * product of Sc and So with its verdict, I1, W1, then W2, Q2 and D2 row by row, and last Q1 and
 * D1. What was written before a failure stays, and what comes after keeps its earlier content, so
 * the failing cases start from the results of an earlier run. windings_data() builds the pairs of
 * scenes before and after, and windings() checks them.
 */
#include "calcerror.h"
#include "recalcpower.h"
#include "recalcwindings.h"

#include <QTest>
#include <cmath>
#include <initializer_list>

namespace {

// Everything RecalcWindings reads and writes. Display texts are written here
// with a comma; Localized() swaps it for the separator of the run.
struct Scene
{
    // "Sc" and "So" are no numbers and count as 0, which the first case relies on.
    WindingsInput input{"220", "Sc", "So"};
    SecondaryTable table;
    DesignValues values;
    WindingsDisplay display;
};

struct Row
{
    int row;
    const char* voltage;
    const char* current;
};

// The three result cells of a row as shown, in the order in which a run fills them.
struct Results
{
    int row;
    const char* turns;
    const char* crossSection;
    const char* diameter;
};

void SetRows(Scene& scene, std::initializer_list<Row> rows)
{
    for (const Row& row : rows) {
        scene.table.at(row.row, Column::U) = row.voltage;
        scene.table.at(row.row, Column::I) = row.current;
    }
}

void SetResults(Scene& scene, std::initializer_list<Results> rows)
{
    for (const Results& row : rows) {
        scene.table.at(row.row, Column::W2) = row.turns;
        scene.table.at(row.row, Column::Q2) = row.crossSection;
        scene.table.at(row.row, Column::D2) = row.diameter;
    }
}

// Fills the result columns from fromRow to the last row; voltages and currents stay.
void SetAllResults(Scene& scene, int fromRow, const char* text)
{
    for (int row = fromRow; row < SecondaryTable::RowCount; ++row)
        SetResults(scene, {{row, text, text, text}});
}

// Results a run before this one left behind, so that what a run keeps shows.
void SetEarlierRun(Scene& scene)
{
    // Pr and ScSo are left alone, since a run reads them and does not set them. The numbers 5 to 8
    // match their texts, so an untouched field is easy to tell from a computed one.
    SetAllResults(scene, 0, "9,99");
    scene.values.UserScSo = 99;
    scene.values.I1 = 5;
    scene.values.W1 = 6;
    scene.values.Q1 = 7;
    scene.values.D1 = 8;
    scene.display = {"99", CoreVerdict::Weak, "5,00", "6,00", "7,00", "8,00"};
}

// Pr and ScSo as the entry path leaves them for the windings of the table.
void EnterPower(Scene& scene)
{
    // The comma is right for both runs, because a scene is still in its comma form here and is
    // localized only when its data row is added.
    const PowerResult power = RecalcPower(scene.table, ',');
    scene.values.Pr = power.Pr;
    scene.values.ScSo = power.ScSo;
}

std::string Localized(std::string text, char separator)
{
    for (char& c : text)
        if (c == ',')
            c = separator;
    return text;
}

// The input texts stay as they are: the cases write them with a full stop, such as "4.99", and
// expect the same product under both separators.
Scene Localized(Scene scene, char separator)
{
    for (auto& cells : scene.table.cells)
        for (std::string& cell : cells)
            cell = Localized(cell, separator);
    WindingsDisplay& d = scene.display;
    // Pointers, so that the loop changes the texts in the scene and not copies of them.
    for (std::string* text : {&d.UserScSoText, &d.I1Text, &d.W1Text, &d.Q1Text, &d.D1Text})
        *text = Localized(*text, separator);
    return scene;
}

// Allows a relative difference of 1e-13, so an expected 0 has to be met exactly. A failure leaves
// only this helper, and windings() goes on to its next comparison.
void CompareValue(const char* name, const std::optional<double>& actual,
                  const std::optional<double>& expected)
{
    const QByteArray what =
        QByteArray(name) + ": got " + (actual ? QByteArray::number(*actual, 'g', 17) : "nothing") +
        ", expected " + (expected ? QByteArray::number(*expected, 'g', 17) : "nothing");
    // Has to come first: on a mismatch the macro returns, so an empty actual is not dereferenced
    // below.
    QVERIFY2(actual.has_value() == expected.has_value(), what);
    if (expected)
        QVERIFY2(std::abs(*actual - *expected) <= 1e-13 * std::abs(*expected), what);
}

} // namespace

Q_DECLARE_METATYPE(Scene)

class TstRecalcWindings : public QObject
{
    Q_OBJECT

private slots:
    void windings_data();
    void windings();
};

void TstRecalcWindings::windings_data()
{
    QTest::addColumn<Scene>("before");
    QTest::addColumn<Scene>("after");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<char>("separator");

    // Adds a case once per separator. The data rows hold copies, so a caller may change its scenes
    // afterwards and add them again.
    const auto add = [](const char* tag, const Scene& before, const Scene& after, bool fails) {
        for (const char separator : {',', '.'})
            QTest::addRow("%s %c", tag, separator)
                << Localized(before, separator) << Localized(after, separator) << fails
                << separator;
    };

    {
        // Without a usable Sc the turns ask for it, and W1 and the result columns keep what they
        // had. The other figures of the primary are still computed, here as 0. A product of 0
        // fits, as no power has been entered.
        Scene before;
        Scene after = before;
        after.values.UserScSo = 0;
        after.values.I1 = 0;
        after.values.Q1 = 0;
        after.values.D1 = 0;
        after.display = {"0", CoreVerdict::Fits, "0,00", "Sc=?", "0,00", "0,00"};
        add("design time", before, after, false);
    }
    {
        // I1 = 27.6/220 = 0.12545, Q1 = I1/2.5 = 0.05018 and D1 = 2√(Q1/π) = 0.2528. The verdict
        // is weak because the product 0 lies below the 24.564 needed.
        Scene before;
        SetRows(before, {{0, "12", "2"}});
        EnterPower(before);
        Scene after = before;
        after.values.UserScSo = 0;
        after.values.I1 = 0.12545454545454545;
        after.values.Q1 = 0.050181818181818181;
        after.values.D1 = 0.25277158742392278;
        after.display = {"0", CoreVerdict::Weak, "0,13", "Sc=?", "0,05", "0,25"};
        add("design texts after an entry", before, after, false);
    }
    {
        // W1 = 32 x 220/10 = 704 and W2 = 35 x 12/10 = 42. Q2 = 1.01/2.5 = 0.404 is rounded to
        // 0.40 before D2 is taken from it, giving 0.71, while D1 comes from the unrounded Q1. Rows
        // without a winding are filled with zeros.
        Scene before;
        before.input = {"220", "10", "12"};
        SetRows(before, {{0, "12", "1,01"}});
        EnterPower(before);
        Scene after = before;
        after.values.UserScSo = 120;
        after.values.I1 = 0.063354545454545454;
        after.values.W1 = 704;
        after.values.Q1 = 0.025341818181818181;
        after.values.D1 = 0.17962796297194089;
        after.display = {"120", CoreVerdict::Fits, "0,06", "704,00", "0,03", "0,18"};
        SetResults(after, {{0, "42,00", "0,40", "0,71"}});
        SetAllResults(after, 1, "0,00");
        add("worked example", before, after, false);

        // The same run again changes nothing.
        add("second run", after, after, false);
    }
    {
        // The core fits when its product is at least ScSo: 2 x 5 = 10 against 10 is enough.
        Scene before;
        before.input = {"220", "2", "5"};
        before.values.ScSo = 10;
        Scene after = before;
        after.values.UserScSo = 10;
        after.values.I1 = 0;
        after.values.W1 = 3520;
        after.values.Q1 = 0;
        after.values.D1 = 0;
        after.display = {"10", CoreVerdict::Fits, "0,00", "3520,00", "0,00", "0,00"};
        SetAllResults(after, 0, "0,00");
        add("equal products fit", before, after, false);

        // 2 x 4.99 = 9.98 is below 10. The turns stay at 3520 because they depend on Sc and not on
        // So.
        before.input.So = "4.99";
        after.values.UserScSo = 9.98;
        after.display.UserScSoText = "9,98";
        after.display.Verdict = CoreVerdict::Weak;
        add("product just below", before, after, false);
    }
    {
        // EnterPower() runs before row 1 is entered, so Pr stays that of row 0 alone. The run
        // shows "Sc=?" but leaves the number W1 at 704 and the zeros in the new row.
        Scene before;
        before.input = {"220", "0.0", "12"};
        SetRows(before, {{0, "12", "1,01"}});
        EnterPower(before);
        SetResults(before, {{0, "42,00", "0,40", "0,71"}});
        SetAllResults(before, 1, "0,00");
        before.values.W1 = 704;
        before.display.W1Text = "704,00";
        SetRows(before, {{1, "24", "2"}}); // entered since the columns were filled
        Scene after = before;
        after.values.UserScSo = 0;
        after.values.I1 = 0.063354545454545454;
        after.values.Q1 = 0.025341818181818181;
        after.values.D1 = 0.17962796297194089;
        after.display = {"0", CoreVerdict::Weak, "0,06", "Sc=?", "0,03", "0,18"};
        add("Sc of 0 keeps the columns", before, after, false);
    }
    {
        // Row 3 gets its turns and its cross-section, -1/2.5 = -0.40, and then fails at the root
        // for the diameter. Its D2, the rows after it, Q1 and D1 keep the earlier run. The empty
        // row 2 before it is still filled with zeros.
        Scene before;
        before.input = {"220", "10", "12"};
        SetRows(before, {{0, "12", "1,01"}, {1, "24", "2"}, {3, "12", "-1"}, {4, "6", "3"}});
        before.values.Pr = 13.938;
        before.values.ScSo = 12.40482;
        SetEarlierRun(before);
        Scene after = before;
        after.values.UserScSo = 120;
        after.values.I1 = 0.063354545454545454;
        after.values.W1 = 704;
        after.display.UserScSoText = "120";
        after.display.Verdict = CoreVerdict::Fits;
        after.display.I1Text = "0,06";
        after.display.W1Text = "704,00";
        SetResults(after, {{0, "42,00", "0,40", "0,71"},
                           {1, "84,00", "0,80", "1,01"},
                           {2, "0,00", "0,00", "0,00"},
                           {3, "42,00", "-0,40", "9,99"}});
        add("negative current fails at its wire", before, after, true);
    }
    {
        // Only a root of a negative number fails, not negative turns. EnterPower() is not called,
        // so I1, Q1 and D1 are 0 in spite of the load in row 0.
        Scene before;
        before.input = {"220", "-10", "12"};
        SetRows(before, {{0, "12", "1,01"}});
        Scene after = before;
        after.values.UserScSo = -120;
        after.values.I1 = 0;
        after.values.W1 = -704;
        after.values.Q1 = 0;
        after.values.D1 = 0;
        after.display = {"-120", CoreVerdict::Weak, "0,00", "-704,00", "0,00", "0,00"};
        SetResults(after, {{0, "-42,00", "0,40", "0,71"}});
        SetAllResults(after, 1, "0,00"); // -0 turns show without a sign
        add("negative Sc", before, after, false);
    }
    {
        // With U1 at 0 there is nothing to divide Pr by, so I1 stays at 0.5 and Q1 = 0.5/2.5 = 0.2
        // follows from it. The primary's turns do become 0.
        Scene before;
        before.input = {"0", "10", "12"};
        before.values.Pr = 13.938;
        before.values.I1 = 0.5;
        before.display.I1Text = "0,50";
        Scene after = before;
        after.values.UserScSo = 120;
        after.values.W1 = 0;
        after.values.Q1 = 0.2;
        after.values.D1 = 0.50462650469234196;
        after.display = {"120", CoreVerdict::Fits, "0,50", "0,00", "0,20", "0,50"};
        SetAllResults(after, 0, "0,00");
        add("U1 of 0 keeps I1", before, after, false);

        before.input.U1 = "";
        after.input.U1 = "";
        add("U1 empty keeps I1", before, after, false);
    }
    {
        // Pr is -115 and I1 = -115/220 = -0.5227. The rows are complete by then, and Q1 is written
        // before its root fails, so only D1 keeps its earlier 8.
        Scene before;
        before.input = {"220", "10", "12"};
        SetRows(before, {{0, "-10", "10"}});
        EnterPower(before);
        SetEarlierRun(before);
        Scene after = before;
        after.values.UserScSo = 120;
        after.values.I1 = -0.52272727272727268;
        after.values.W1 = 704;
        after.values.Q1 = -0.20909090909090907;
        after.display = {"120", CoreVerdict::Fits, "-0,52", "704,00", "-0,21", "8,00"};
        SetResults(after, {{0, "-35,00", "4,00", "2,26"}});
        SetAllResults(after, 1, "0,00");
        add("negative Pr fails at D1", before, after, true);
    }
    {
        // Each factor is near 1e200 and still a double, but their product is not. It is the first
        // step, so nothing at all changes.
        Scene before;
        const std::string huge(200, '9');
        before.input = {"220", huge, huge};
        SetEarlierRun(before);
        add("core product overflows", before, before, true);
    }
    {
        Scene before;
        // 1e300/1e-9 is beyond the range of a double. The product and its verdict are already
        // written; I1 and what follows are not.
        before.input = {"0.000000001", "10", "12"};
        before.values.Pr = 1e300;
        SetEarlierRun(before);
        Scene after = before;
        after.values.UserScSo = 120;
        after.display.UserScSoText = "120";
        after.display.Verdict = CoreVerdict::Fits;
        add("primary current overflows", before, after, true);
    }
    {
        Scene before;
        // U1 is 1e300, so 32 x 1e300/1e-9 overflows after I1 has become 0. The product's text is
        // not held to two decimals, which is why it reads "1E-09".
        before.input = {"1" + std::string(300, '0'), "0.000000001", "1"};
        SetEarlierRun(before);
        before.values.ScSo = 1;
        Scene after = before;
        after.values.UserScSo = 1e-9;
        after.values.I1 = 0;
        after.display.UserScSoText = "1E-09";
        after.display.Verdict = CoreVerdict::Weak;
        after.display.I1Text = "0,00";
        add("primary turns overflow", before, after, true);
    }
    {
        Scene before;
        // W1 = 32 x 220/0.0001 = 70400000 is still fine, but 35 x 1E+305/0.0001 overflows, so row
        // 0 already keeps its earlier cells.
        before.input = {"220", "0.0001", "1"};
        SetRows(before, {{0, "1E+305", "0"}});
        SetEarlierRun(before);
        before.values.ScSo = 0.0001;
        Scene after = before;
        after.values.UserScSo = 0.0001;
        after.values.I1 = 0;
        after.values.W1 = 70400000;
        after.display.UserScSoText = "0,0001";
        after.display.Verdict = CoreVerdict::Fits;
        after.display.I1Text = "0,00";
        after.display.W1Text = "70400000,00";
        add("secondary turns overflow", before, after, true);
    }
    {
        // Only the separator of the run reads back; the other one is no number.
        for (const char separator : {',', '.'}) {
            // Built without add(), whose Localized() would turn the wrong separator into the right
            // one.
            const char other = separator == ',' ? '.' : ',';
            Scene before;
            before.input = {"220", "10", "12"};
            SetEarlierRun(before);
            // Localized before the odd current is put in, so that this cell keeps the other
            // separator.
            before = Localized(before, separator);
            before.table.at(2, Column::U) = "12";
            before.table.at(2, Column::I) = std::string("1") + other + "5";
            Scene after = before;
            after.values.UserScSo = 120;
            after.values.I1 = 0;
            after.values.W1 = 704;
            after.display = {"120", CoreVerdict::Fits, "0,00", "704,00", "7,00", "8,00"};
            SetResults(after, {{0, "0,00", "0,00", "0,00"}, {1, "0,00", "0,00", "0,00"}});
            // The turns need only the voltage and are written before the current is read: 35 x
            // 12/10 = 42.
            after.table.at(2, Column::W2) = "42,00";
            after = Localized(after, separator);
            // Localized() has just changed the comma of "1,5" in the full stop run, so the text is
            // taken from before again.
            after.table.at(2, Column::I) = before.table.at(2, Column::I);
            QTest::addRow("current with the other separator %c", separator)
                << before << after << true << separator;
        }
    }
}

void TstRecalcWindings::windings()
{
    QFETCH(Scene, before);
    QFETCH(Scene, after);
    QFETCH(bool, fails);
    QFETCH(char, separator);

    // RecalcWindings changes its arguments in place, so it works on a copy.
    Scene scene = before;
    bool failed = false;
    try {
        RecalcWindings(scene.input, scene.table, scene.values, scene.display, separator);
    } catch (const CalcError&) {
        failed = true;
    }
    // The comparisons below also run after an expected failure; they show which results had been
    // written by then.
    QCOMPARE(failed, fails);

    const WindingsDisplay& shown = scene.display;
    const WindingsDisplay& expected = after.display;
    QCOMPARE(shown.UserScSoText, expected.UserScSoText);
    QCOMPARE(shown.Verdict, expected.Verdict);
    QCOMPARE(shown.I1Text, expected.I1Text);
    QCOMPARE(shown.W1Text, expected.W1Text);
    QCOMPARE(shown.Q1Text, expected.Q1Text);
    QCOMPARE(shown.D1Text, expected.D1Text);
    for (int row = 0; row < SecondaryTable::RowCount; ++row) {
        for (int column = 0; column < SecondaryTable::ColumnCount; ++column) {
            const QByteArray where = "row " + QByteArray::number(row) + " column " +
                                     QByteArray::number(column) + ": " +
                                     QByteArray::fromStdString(scene.table.cells[row][column]);
            QVERIFY2(scene.table.cells[row][column] == after.table.cells[row][column], where);
        }
    }
    // The numbers are checked apart from their texts, since two decimals would hide most of a
    // wrong value. Pr and ScSo are compared to show that a run leaves them alone.
    CompareValue("Pr", scene.values.Pr, after.values.Pr);
    CompareValue("ScSo", scene.values.ScSo, after.values.ScSo);
    CompareValue("UserScSo", scene.values.UserScSo, after.values.UserScSo);
    CompareValue("I1", scene.values.I1, after.values.I1);
    CompareValue("W1", scene.values.W1, after.values.W1);
    CompareValue("Q1", scene.values.Q1, after.values.Q1);
    CompareValue("D1", scene.values.D1, after.values.D1);
}

QTEST_APPLESS_MAIN(TstRecalcWindings)
#include "tst_recalcwindings.moc"
