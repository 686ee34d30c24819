/*
 * Checks RecalcPower, which turns the voltage and current texts of the secondary table into the
 * load sum, Pr, a warning and two display texts. TableOf() builds the table of a case, and the
 * cases run with a comma and with a full stop as separator, save two whose text and separator
 * disagree on purpose. Qt Test calls a _data function first and then the slot of the same name
 * once per data row: power() compares numbers and texts, failures() expects a CalcError.
 */
#include "calcerror.h"
#include "recalcpower.h"

#include <QTest>
#include <cmath>
#include <initializer_list>

namespace {

// A filled row, counted from 0, so that 9 is the last one. Rows that no Winding names keep the
// default cells of SecondaryTable, which add nothing to the sum.
struct Winding
{
    int row;
    const char* voltage; // display texts written with a comma
    const char* current;
};

// The table the window would hold, in the display texts of one separator.
SecondaryTable TableOf(std::initializer_list<Winding> windings, char separator)
{
    // With a comma as separator the text stays as written; with a full stop "0,5" becomes "0.5".
    const auto localized = [separator](const char* text) {
        std::string result(text);
        for (char& c : result)
            if (c == ',')
                c = separator;
        return result;
    };
    SecondaryTable table;
    for (const Winding& winding : windings) {
        table.at(winding.row, Column::U) = localized(winding.voltage);
        table.at(winding.row, Column::I) = localized(winding.current);
    }
    return table;
}

QByteArray Localized(QByteArray text, char separator)
{
    return text.replace(',', separator);
}

// 17 significant digits tell any two doubles apart, so a failed comparison also shows a difference
// in the last bit.
QByteArray Describe(double x)
{
    return QByteArray::number(x, 'g', 17);
}

} // namespace

// Lets a data column hold a SecondaryTable. The macro specializes a Qt template and so has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(SecondaryTable)

class TstRecalcPower : public QObject
{
    Q_OBJECT

private slots:
    void power_data();
    void power();
    void failures_data();
    void failures();
};

// Pr is 1.15 times the load sum, and the last text shows 0.89 times Pr: 12 V x 2 A gives 24, then
// 27.6, then 24.564, shown as 24,56. The warning goes by the load sum, not by Pr, and needs more
// than 1000: a sum of exactly 1000 gives none, nor does 900 with its Pr of 1035. Rows count with
// their sign, so 1200 - 200 is back at 1000.
void TstRecalcPower::power_data()
{
    QTest::addColumn<SecondaryTable>("table");
    QTest::addColumn<char>("separator");
    QTest::addColumn<double>("loadSum");
    QTest::addColumn<bool>("warning");
    QTest::addColumn<double>("pr");
    QTest::addColumn<QByteArray>("prText");
    QTest::addColumn<QByteArray>("scSoText");

    for (const char separator : {',', '.'}) {
        // Returns a pointer because a plain auto return type would drop the reference and try to
        // copy the QTestData. The separator in the tag keeps the two runs of a case apart.
        const auto row = [separator](const char* tag) {
            return &QTest::addRow("%s %c", tag, separator);
        };
        const auto text = [separator](const char* text) { return Localized(text, separator); };

        *row("all rows 0") << TableOf({}, separator) << separator << 0.0 << false << 0.0
                           << text("0,00") << text("0,00");
        *row("12 V x 2 A") << TableOf({{0, "12", "2"}}, separator) << separator << 24.0 << false
                           << 27.599999999999998 << text("27,60") << text("24,56");
        *row("strict 1000 W boundary")
            << TableOf({{0, "250", "4"}}, separator) << separator << 1000.0 << false << 1150.0
            << text("1150,00") << text("1023,50");
        *row("above 1000 W") << TableOf({{0, "120", "10"}}, separator) << separator << 1200.0
                             << true << 1380.0 << text("1380,00") << text("1228,20");
        *row("Pr above 1000 W, sum below")
            << TableOf({{0, "90", "10"}}, separator) << separator << 900.0 << false << 1035.0
            << text("1035,00") << text("921,15");
        *row("voltage without current") << TableOf({{0, "220", "0"}}, separator) << separator << 0.0
                                        << false << 0.0 << text("0,00") << text("0,00");
        *row("current without voltage") << TableOf({{4, "0", "3"}}, separator) << separator << 0.0
                                        << false << 0.0 << text("0,00") << text("0,00");
        *row("negative voltage") << TableOf({{0, "-10", "10"}}, separator) << separator << -100.0
                                 << false << -114.99999999999999 << text("-115,00")
                                 << text("-102,35");
        *row("decimal texts") << TableOf({{3, "0,5", "4"}}, separator) << separator << 2.0 << false
                              << 2.2999999999999998 << text("2,30") << text("2,05");
        *row("first and last row add up")
            << TableOf({{0, "250", "2"}, {9, "250", "2"}}, separator) << separator << 1000.0
            << false << 1150.0 << text("1150,00") << text("1023,50");
        *row("last row tips over")
            << TableOf({{0, "250", "4"}, {9, "12", "2"}}, separator) << separator << 1024.0 << true
            << 1177.5999999999999 << text("1177,60") << text("1048,06");
        *row("negative row lowers the sum")
            << TableOf({{0, "120", "10"}, {5, "-20", "10"}}, separator) << separator << 1000.0
            << false << 1150.0 << text("1150,00") << text("1023,50");
    }
}

void TstRecalcPower::power()
{
    QFETCH(SecondaryTable, table);
    QFETCH(char, separator);
    QFETCH(double, loadSum);
    QFETCH(bool, warning);
    QFETCH(double, pr);
    QFETCH(QByteArray, prText);
    QFETCH(QByteArray, scSoText);

    const PowerResult result = RecalcPower(table, separator);
    // Compared with == because QCOMPARE lets doubles differ slightly. The expected values
    // therefore carry their last digits, as in 27.599999999999998 for 24 x 1.15.
    QVERIFY2(result.LoadSum == loadSum, Describe(result.LoadSum));
    QCOMPARE(result.WarningDue, warning);
    QVERIFY2(result.Pr == pr, Describe(result.Pr));
    QCOMPARE(QByteArray::fromStdString(result.PrText), prText);
    QCOMPARE(QByteArray::fromStdString(result.ScSoText), scSoText);
}

// The overflows arise at different steps: 1E+200 squared in the product, 1E+308 twice in the sum,
// and 1.6E+308 only once it is multiplied by 1.15, as a double ends near 1.797E+308. Infinities of
// opposite sign add up to nan, which has to fail too.
void TstRecalcPower::failures_data()
{
    QTest::addColumn<SecondaryTable>("table");
    QTest::addColumn<char>("separator");

    for (const char separator : {',', '.'}) {
        const auto row = [separator](const char* tag) {
            return &QTest::addRow("%s %c", tag, separator);
        };
        *row("product overflows") << TableOf({{2, "1E+200", "1E+200"}}, separator) << separator;
        *row("Pr overflows") << TableOf({{0, "1E+308", "1,6"}}, separator) << separator;
        *row("sum overflows") << TableOf({{0, "1E+308", "1"}, {1, "1E+308", "1"}}, separator)
                              << separator;
        *row("overflows cancel to nan")
            << TableOf({{0, "1E+300", "1E+10"}, {1, "-1E+300", "1E+10"}}, separator) << separator;
        *row("empty current") << TableOf({{6, "12", ""}}, separator) << separator;
        *row("voltage not a number") << TableOf({{9, "abc", "1"}}, separator) << separator;
    }
    // These two stand outside the loop because text and separator must differ. TableOf() gets a
    // comma in both, which leaves the texts untouched; the last column is what RecalcPower reads
    // them with.
    QTest::newRow("full stop under comma") << TableOf({{1, "12", "1.5"}}, ',') << ',';
    QTest::newRow("comma under full stop") << TableOf({{1, "12", "1,5"}}, ',') << '.';
}

void TstRecalcPower::failures()
{
    QFETCH(SecondaryTable, table);
    QFETCH(char, separator);
    QVERIFY_THROWS_EXCEPTION(CalcError, RecalcPower(table, separator));
}

// Creates no application object. The moc file is included below because the Q_OBJECT class is
// defined in this source file.
QTEST_APPLESS_MAIN(TstRecalcPower)
#include "tst_recalcpower.moc"
