/*
 * Checks the conversions between doubles and decimal text: lenient reading of typed input, strict
 * reading with a given separator, and writing with 15 significant digits, two decimals, a given
 * count of digits, or as an integer. Most tests are table-driven: a function fills named rows and
 * its partner runs once for each row, fetching the columns by name. Two tests go further and set
 * the conversions against one another on thousands of pseudo-random values, so the display text,
 * its two-decimal form and the strict reader have to agree. The random generators have fixed seeds
 * and no state is shared between tests.
 */
#include "calcerror.h"
#include "numbertext.h"

#include <QRegularExpression>
#include <QTest>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <iomanip>
#include <locale>
#include <random>
#include <sstream>

namespace {

QByteArray Describe(double x)
{
    // Seventeen significant digits tell any two doubles apart, so a failure one step away from the
    // expected value still shows: 27.599999999999998 would print as 27.6 with fewer.
    return QByteArray::number(x, 'g', 17);
}

// Exact comparison: QCOMPARE on doubles is fuzzy, and the sign of zero matters.
void CompareExactly(double actual, double expected)
{
    // -0.0 == 0.0 is true, hence the separate look at the sign bit. A NaN on either side fails,
    // since it equals nothing.
    const bool same = actual == expected && std::signbit(actual) == std::signbit(expected);
    // QVERIFY2 returns from this helper only, not from the test that called it, so callers make
    // this check their last statement.
    QVERIFY2(same, "got " + Describe(actual) + ", expected " + Describe(expected));
}

// The count must not be negative: the cast would turn it into an enormous length.
std::string Digits(int count, char digit)
{
    return std::string(static_cast<std::size_t>(count), digit);
}

// An independent way to round to 15 significant digits: the C++ streams in
// the classic locale, which also give the largest double of its sign when the
// rounded value is beyond the range.
double RoundedTo15Digits(double x)
{
    std::ostringstream out;
    // Both streams are tied to the classic locale, so a global locale with a decimal comma cannot
    // change what is written or how it is read back.
    out.imbue(std::locale::classic());
    // Scientific form puts one digit before the point, so precision 14 gives 15 significant
    // digits: 1/3 becomes 3.33333333333333e-01.
    out << std::scientific << std::setprecision(14) << x;
    std::istringstream in(out.str());
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    // The stream's state is deliberately left out of the result: for DBL_MAX the text
    // 1.79769313486232e+308 lies above the range, which sets the fail bit but still stores the
    // largest double.
    return value;
}

} // namespace

// Qt Test finds tests through the private slots and pairs a table with its test by the suffix
// _data, so renaming one of a pair without the other leaves the test with no rows to fetch.
class TstNumberText : public QObject
{
    Q_OBJECT

private slots:
    void parseNumber_data();
    void parseNumber();
    void commaToPoint_data();
    void commaToPoint();
    void numberToText_data();
    void numberToText();
    void numberToTextRejectsNonFinite_data();
    void numberToTextRejectsNonFinite();
    void textToNumber_data();
    void textToNumber();
    void textToNumberRejects_data();
    void textToNumberRejects();
    void formatFixed_data();
    void formatFixed();
    void formatFixedRejects_data();
    void formatFixedRejects();
    void shownFixed_data();
    void shownFixed();
    void shownFixedMatchesTheTwoSteps_data();
    void shownFixedMatchesTheTwoSteps();
    void shownFixedRejectsNonFinite();
    void significantText_data();
    void significantText();
    void integerToText_data();
    void integerToText();
    void roundTrip_data();
    void roundTrip();
};

// ParseNumber never refuses a text. It skips blanks wherever they stand, reads as far as the
// characters still form a number, and gives 0 when no digit was read.
void TstNumberText::parseNumber_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("whole number") << QByteArray("220") << 220.0;
    QTest::newRow("full stop is the point") << QByteArray("12.6") << 12.6;
    // Only the full stop counts as the decimal point here, so the comma cuts 12,6 down to 12.
    // CommaToPoint has to run first where a comma is meant as the point.
    QTest::newRow("comma ends the number") << QByteArray("12,6") << 12.0;
    QTest::newRow("point first") << QByteArray(".5") << 0.5;
    QTest::newRow("point last") << QByteArray("5.") << 5.0;
    QTest::newRow("second point ends") << QByteArray("1.2.3") << 1.2;
    QTest::newRow("minus") << QByteArray("-5") << -5.0;
    QTest::newRow("blank after minus") << QByteArray("- 5") << -5.0;
    QTest::newRow("plus") << QByteArray("+5") << 5.0;
    QTest::newRow("blank inside") << QByteArray("1 000") << 1000.0;
    QTest::newRow("blanks everywhere") << QByteArray("2 45 7") << 2457.0;
    QTest::newRow("tab and line feed") << QByteArray("\t1\n2.\t5\n") << 12.5;
    QTest::newRow("blanks before") << QByteArray("   7") << 7.0;
    QTest::newRow("letter ends") << QByteArray("12V") << 12.0;
    QTest::newRow("empty") << QByteArray("") << 0.0;
    QTest::newRow("Sc") << QByteArray("Sc") << 0.0;
    QTest::newRow("So") << QByteArray("So") << 0.0;
    QTest::newRow("lone point") << QByteArray(".") << 0.0;
    QTest::newRow("lone minus") << QByteArray("-") << 0.0;
    QTest::newRow("lone plus") << QByteArray("+") << 0.0;
    QTest::newRow("second sign ends") << QByteArray("5-3") << 5.0;
    // The second sign ends the reading before any digit has been seen, so the result is 0, not 5
    // or -5.
    QTest::newRow("two signs") << QByteArray("--5") << 0.0;
    QTest::newRow("sign after point") << QByteArray(".-5") << 0.0;
    // The letter e ends the number like any other letter. TextToNumber, by contrast, does read
    // exponents.
    QTest::newRow("exponent not read") << QByteArray("1e5") << 1.0;
    QTest::newRow("hex not read") << QByteArray("0x10") << 0.0;
    QTest::newRow("leading zeros") << QByteArray("007.50") << 7.5;
    QTest::newRow("minus point") << QByteArray("-.25") << -0.25;
    // These two bytes lie above 0x7F and are negative where char is signed. They must end the
    // number just as an ASCII letter does.
    QTest::newRow("cyrillic letter ends") << QByteArray("3\xd0\x92") << 3.0;
    // Beyond the range the result is held at the largest finite double of its sign instead of
    // becoming infinite.
    QTest::newRow("400 digits") << QByteArray::fromStdString(Digits(400, '9')) << DBL_MAX;
    QTest::newRow("-400 digits") << QByteArray::fromStdString("-" + Digits(400, '9')) << -DBL_MAX;
    QTest::newRow("400 digits, point")
        << QByteArray::fromStdString("1" + Digits(399, '0') + ".5") << DBL_MAX;
    // The value is 1E-400, below the smallest denormal, so it becomes 0.
    QTest::newRow("400 decimals") << QByteArray::fromStdString("0." + Digits(399, '0') + "1")
                                  << 0.0;
    // Seventeen digits and 292 zeros make 1.7976931348623157E+308, which is still within the
    // range: a long text alone must not lose accuracy.
    QTest::newRow("largest double")
        << QByteArray::fromStdString("17976931348623157" + Digits(292, '0')) << DBL_MAX;
    // The first nonzero digit is the 324th decimal, so the value is about 4.94E-324 and must
    // survive as the smallest denormal, not drop to 0.
    QTest::newRow("smallest denormal")
        << QByteArray::fromStdString("0." + Digits(323, '0') + "494065645841246544") << 5e-324;
}

void TstNumberText::parseNumber()
{
    QFETCH(QByteArray, text);
    QFETCH(double, expected);
    const double actual = ParseNumber(text.toStdString());
    QVERIFY(std::isfinite(actual));
    // A plain comparison takes both zeros as equal, so the row with the lone minus does not fix
    // the sign of its zero.
    QVERIFY2(actual == expected, "got " + Describe(actual) + ", expected " + Describe(expected));
}

void TstNumberText::commaToPoint_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("converted");
    QTest::addColumn<double>("parsed");

    QTest::newRow("one comma") << QByteArray("12,6") << QByteArray("12.6") << 12.6;
    // Only the first comma is turned into a point. The one left in 1.5,3 then ends the number for
    // ParseNumber, which gives 1.5.
    QTest::newRow("second comma stays") << QByteArray("1,5,3") << QByteArray("1.5,3") << 1.5;
    QTest::newRow("leading zero") << QByteArray("0,25") << QByteArray("0.25") << 0.25;
    QTest::newRow("no comma") << QByteArray("220") << QByteArray("220") << 220.0;
    // The first comma is replaced even after a full stop. The result 1.5.3 has two points, and the
    // second ends the reading.
    QTest::newRow("point and comma") << QByteArray("1.5,3") << QByteArray("1.5.3") << 1.5;
    QTest::newRow("empty") << QByteArray("") << QByteArray("") << 0.0;
}

void TstNumberText::commaToPoint()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, converted);
    QFETCH(double, parsed);
    const std::string actual = CommaToPoint(text.toStdString());
    QCOMPARE(QByteArray::fromStdString(actual), converted);
    // Reading the converted text as well shows that the two steps work together, in the order in
    // which typed input needs them.
    CompareExactly(ParseNumber(actual), parsed);
}

void TstNumberText::numberToText_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QByteArray>("expected");

    struct Row
    {
        const char* tag;
        double x;
        const char* text; // with a comma; the full stop rows swap it
    };
    // The value is rounded to 15 digits first and trailing zeros are dropped: DBL_MIN rounds to
    // 2.22507385850720E-308 and loses its last zero. The form is chosen after rounding, so
    // 999999999999999.9 becomes 1E+15 although it is below that limit. In these rows 1E-05 is
    // still written out and 1E-06 is not, and exponents have at least two digits.
    const Row rows[] = {
        {"zero", 0.0, "0"},
        {"negative zero", -0.0, "0"},
        {"whole", 1150.0, "1150"},
        {"trailing integer zeros", 100.0, "100"},
        {"one decimal", 1023.5, "1023,5"},
        {"half", 0.5, "0,5"},
        {"third", 1.0 / 3.0, "0,333333333333333"},
        {"two thirds rounds up", 2.0 / 3.0, "0,666666666666667"},
        {"0.1 + 0.2", 0.1 + 0.2, "0,3"},
        {"product 27.6", 27.599999999999998, "27,6"},
        {"product -115", -114.99999999999999, "-115"},
        {"negative fraction", -0.25, "-0,25"},
        {"lowest positional", 0.000012345, "0,000012345"},
        {"1E-05 positional", 1e-5, "0,00001"},
        {"below positional", 1.5e-7, "1,5E-07"},
        {"1E-06", 1e-6, "1E-06"},
        {"15 nines", 999999999999999.0, "999999999999999"},
        {"rounds to 1E+15", 999999999999999.9, "1E+15"},
        {"1E+14 positional", 1e14, "100000000000000"},
        {"1E+15", 1e15, "1E+15"},
        {"1E+20", 1e20, "1E+20"},
        {"mantissa above 1E+15", 1.25e16, "1,25E+16"},
        {"tiny negative", -2.5e-300, "-2,5E-300"},
        {"largest double", DBL_MAX, "1,79769313486232E+308"},
        {"smallest normal", DBL_MIN, "2,2250738585072E-308"},
        {"smallest denormal", 5e-324, "4,94065645841247E-324"},
    };
    // Each row is tested under both separators. Swapping the character is enough because the
    // expected texts hold no comma except the decimal one.
    for (const Row& row : rows) {
        QByteArray comma(row.text);
        QByteArray stop = comma;
        stop.replace(',', '.');
        QTest::addRow("%s ,", row.tag) << row.x << ',' << comma;
        QTest::addRow("%s .", row.tag) << row.x << '.' << stop;
    }
}

void TstNumberText::numberToText()
{
    QFETCH(double, x);
    QFETCH(char, separator);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray::fromStdString(NumberToText(x, separator)), expected);
}

void TstNumberText::numberToTextRejectsNonFinite_data()
{
    QTest::addColumn<double>("x");
    QTest::newRow("inf") << HUGE_VAL;
    QTest::newRow("-inf") << -HUGE_VAL;
    QTest::newRow("nan") << std::nan("");
}

void TstNumberText::numberToTextRejectsNonFinite()
{
    QFETCH(double, x);
    // A value without decimal digits is refused with an exception, so no text such as inf can
    // reach the display.
    QVERIFY_THROWS_EXCEPTION(CalcError, NumberToText(x, ','));
}

// TextToNumber must consume the whole text, with spaces allowed at the ends only. Digits on one
// side of the separator are enough, and values out of range are held at ±DBL_MAX or become 0.
void TstNumberText::textToNumber_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<char>("separator");
    QTest::addColumn<double>("expected");

    QTest::newRow("zero ,") << QByteArray("0") << ',' << 0.0;
    QTest::newRow("zero .") << QByteArray("0") << '.' << 0.0;
    QTest::newRow("decimal ,") << QByteArray("27,6") << ',' << 27.6;
    QTest::newRow("decimal .") << QByteArray("27.6") << '.' << 27.6;
    QTest::newRow("negative ,") << QByteArray("-115") << ',' << -115.0;
    QTest::newRow("negative .") << QByteArray("-115") << '.' << -115.0;
    QTest::newRow("two zero decimals ,") << QByteArray("1150,00") << ',' << 1150.0;
    QTest::newRow("two zero decimals .") << QByteArray("1150.00") << '.' << 1150.0;
    QTest::newRow("blanks both ends ,") << QByteArray("  12,5 ") << ',' << 12.5;
    QTest::newRow("blanks both ends .") << QByteArray(" 12.5  ") << '.' << 12.5;
    QTest::newRow("plus ,") << QByteArray("+3,25") << ',' << 3.25;
    // The sign of a negative zero is kept, and CompareExactly would fail if it were lost.
    QTest::newRow("negative zero .") << QByteArray("-0.00") << '.' << -0.0;
    QTest::newRow("separator first ,") << QByteArray(",5") << ',' << 0.5;
    QTest::newRow("separator last .") << QByteArray("5.") << '.' << 5.0;
    QTest::newRow("small exponent ,") << QByteArray("1,5E-07") << ',' << 1.5e-7;
    QTest::newRow("small exponent .") << QByteArray("1.5E-07") << '.' << 1.5e-7;
    QTest::newRow("large exponent ,") << QByteArray("1E+20") << ',' << 1e20;
    QTest::newRow("unsigned exponent .") << QByteArray("1e20") << '.' << 1e20;
    QTest::newRow("lower-case e ,") << QByteArray("-2,5e-3") << ',' << -0.0025;
    // Rounding DBL_MAX to 15 digits lifts it just above the range. Without the limit, the
    // program's own text for it would not read back as a finite number.
    QTest::newRow("largest double ,") << QByteArray("1,79769313486232E+308") << ',' << DBL_MAX;
    QTest::newRow("beyond the range .") << QByteArray("1E+400") << '.' << DBL_MAX;
    QTest::newRow("beyond, negative ,") << QByteArray("-1E+400") << ',' << -DBL_MAX;
    // This exponent has 20 digits and does not fit in a 64-bit integer, so it must not wrap round
    // to a small or negative one.
    QTest::newRow("huge exponent .") << QByteArray("1E99999999999999999999") << '.' << DBL_MAX;
    QTest::newRow("below the range ,") << QByteArray("1E-400") << ',' << 0.0;
    QTest::newRow("400 digits ,") << QByteArray::fromStdString(Digits(400, '9')) << ',' << DBL_MAX;
    // The mantissa alone is beyond the range, but the value is about 1E+400 · 1E-800 = 1E-400. The
    // limit may therefore be applied only after the exponent, or the result would be huge instead
    // of 0.
    QTest::newRow("400 digits, tiny exponent .")
        << QByteArray::fromStdString(Digits(400, '9') + "E-800") << '.' << 0.0;
    QTest::newRow("denormal ,") << QByteArray("4,94065645841247E-324") << ',' << 5e-324;
    QTest::newRow("70 decimals ,")
        << QByteArray::fromStdString("0," + Digits(70, '3')) << ',' << 1.0 / 3.0;
}

void TstNumberText::textToNumber()
{
    QFETCH(QByteArray, text);
    QFETCH(char, separator);
    QFETCH(double, expected);
    const std::optional<double> actual = TextToNumber(text.toStdString(), separator);
    QVERIFY(actual.has_value());
    CompareExactly(*actual, expected);
}

// Several of these texts are read by ParseNumber, such as 12V as 12 and 1 000 as 1000. Here
// anything left over makes the whole text invalid, and the result is an empty optional, not 0.
void TstNumberText::textToNumberRejects_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<char>("separator");

    QTest::newRow("empty ,") << QByteArray("") << ',';
    QTest::newRow("empty .") << QByteArray("") << '.';
    QTest::newRow("blanks only") << QByteArray("   ") << ',';
    QTest::newRow("full stop under comma") << QByteArray("12.6") << ',';
    QTest::newRow("comma under full stop") << QByteArray("12,6") << '.';
    QTest::newRow("two separators ,") << QByteArray("1,2,3") << ',';
    QTest::newRow("two separators .") << QByteArray("1.2.3") << '.';
    QTest::newRow("blank inside") << QByteArray("1 000") << ',';
    // Grouping is refused: a comma has no meaning when the full stop is the separator.
    QTest::newRow("grouping") << QByteArray("1,000.5") << '.';
    QTest::newRow("two signs") << QByteArray("--5") << ',';
    QTest::newRow("plus minus") << QByteArray("+-5") << '.';
    QTest::newRow("lone sign") << QByteArray("-") << ',';
    QTest::newRow("lone separator") << QByteArray(",") << ',';
    QTest::newRow("unit") << QByteArray("12V") << '.';
    QTest::newRow("Sc") << QByteArray("Sc") << ',';
    QTest::newRow("no mantissa") << QByteArray("E5") << ',';
    QTest::newRow("no exponent digits") << QByteArray("1E") << '.';
    QTest::newRow("exponent sign only") << QByteArray("1E+") << ',';
    QTest::newRow("decimal exponent") << QByteArray("1E2,5") << ',';
    QTest::newRow("blank before exponent") << QByteArray("1,5 E3") << ',';
    QTest::newRow("hex") << QByteArray("0x10") << '.';
    // A tab is not trimmed like a space, although ParseNumber skips it.
    QTest::newRow("tab") << QByteArray("\t5") << ',';
    // The C library's strtod accepts inf and nan, so the strict reader has to keep them out.
    QTest::newRow("inf") << QByteArray("inf") << '.';
    QTest::newRow("nan") << QByteArray("nan") << ',';
}

void TstNumberText::textToNumberRejects()
{
    QFETCH(QByteArray, text);
    QFETCH(char, separator);
    const std::optional<double> actual = TextToNumber(text.toStdString(), separator);
    // The message may be built even when the check passes, so value_or gives it a number when the
    // optional is empty, as it should be.
    QVERIFY2(!actual.has_value(), "read as " + Describe(actual.value_or(0)));
}

void TstNumberText::formatFixed_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QByteArray>("expected");

    struct Row
    {
        const char* tag;
        const char* text; // both with a comma; the full stop rows swap it
        const char* fixed;
    };
    // Rounding goes by the double, not by the decimal text. 0.125 and 0.375 are exact in binary,
    // so they are true ties and go to the even digit: 0,12 and 0,38. The double for 2.675 lies
    // slightly below it and gives 2,67, while the one for 0.005 lies slightly above and gives
    // 0,01. A result of zero loses its minus.
    const Row rows[] = {
        {"zero", "0", "0,00"},
        {"one decimal", "27,6", "27,60"},
        {"rounds down", "24,564", "24,56"},
        {"whole", "1150", "1150,00"},
        {"negative", "-102,35", "-102,35"},
        {"no grouping", "3500000000", "3500000000,00"},
        {"carries into the integer", "0,999", "1,00"},
        {"many decimals", "12,40482", "12,40"},
        {"rounds up", "0,066", "0,07"},
        {"exact halfway to even below", "0,125", "0,12"},
        {"exact halfway to even above", "0,375", "0,38"},
        {"just below halfway in binary", "2,675", "2,67"},
        {"just above halfway in binary", "-0,005", "-0,01"},
        {"negative rounds to zero", "-0,001", "0,00"},
        {"negative zero", "-0", "0,00"},
        {"small exponent", "1,5E-07", "0,00"},
        {"large exponent", "1E+20", "100000000000000000000,00"},
        {"blanks", " 7 ", "7,00"},
    };
    for (const Row& row : rows) {
        QByteArray text(row.text);
        QByteArray fixed(row.fixed);
        QTest::addRow("%s ,", row.tag) << text << ',' << fixed;
        // replace changes the array in place, so this row must come after the comma row, which has
        // already taken its copies.
        QTest::addRow("%s .", row.tag) << text.replace(',', '.') << '.' << fixed.replace(',', '.');
    }
}

void TstNumberText::formatFixed()
{
    QFETCH(QByteArray, text);
    QFETCH(char, separator);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray::fromStdString(FormatFixed(text.toStdString(), separator)), expected);
}

void TstNumberText::formatFixedRejects_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<char>("separator");

    QTest::newRow("empty") << QByteArray("") << ',';
    QTest::newRow("full stop under comma") << QByteArray("12.6") << ',';
    QTest::newRow("comma under full stop") << QByteArray("12,6") << '.';
    QTest::newRow("caption") << QByteArray("Sc=?") << '.';
}

void TstNumberText::formatFixedRejects()
{
    QFETCH(QByteArray, text);
    QFETCH(char, separator);
    // The same kinds of text that give TextToNumber an empty optional raise CalcError here.
    QVERIFY_THROWS_EXCEPTION(CalcError, FormatFixed(text.toStdString(), separator));
}

void TstNumberText::shownFixed_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QByteArray>("expected");

    struct Row
    {
        const char* tag;
        double x;
        const char* fixed; // with a comma; the full stop rows swap it
    };
    // The result must be that of two roundings, first to 15 digits and then to hundredths. For the
    // double just below 0.005 a single rounding would give 0,00 where two give 0,01; for the one
    // just above 2.675 it would give 2,68 instead of 2,67.
    const Row rows[] = {
        {"zero", 0.0, "0,00"},
        {"design power of 24 W", 24 * 1.15, "27,60"},
        {"core requirement", 24.564, "24,56"},
        {"primary current", 13.938 / 220, "0,06"},
        {"primary turns", 704.0, "704,00"},
        {"negative power", -100 * 1.15, "-115,00"},
        {"negative rounds to zero", -0.001, "0,00"},
        {"negative zero", -0.0, "0,00"},
        {"carries into the integer", 0.999, "1,00"},
        {"exact halfway to even below", 0.125, "0,12"},
        {"exact halfway to even above", 0.375, "0,38"},
        {"2.675 is below halfway in binary", 2.675, "2,67"},
        // 15 digits make it 0.005, whose double lies above halfway.
        {"15 digits lift it to halfway", std::nextafter(0.005, 0.0), "0,01"},
        // 15 digits make it 2.675, whose double lies below halfway.
        {"15 digits bring it below halfway", std::nextafter(2.675, 3.0), "2,67"},
        {"no grouping", 3500000000.0, "3500000000,00"},
        {"beyond 15 digits", 1e20, "100000000000000000000,00"},
        {"tiny", 1.5e-7, "0,00"},
    };
    for (const Row& row : rows) {
        QByteArray fixed(row.fixed);
        QTest::addRow("%s ,", row.tag) << row.x << ',' << fixed;
        QTest::addRow("%s .", row.tag) << row.x << '.' << fixed.replace(',', '.');
    }
}

void TstNumberText::shownFixed()
{
    QFETCH(double, x);
    QFETCH(char, separator);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray::fromStdString(ShownFixed(x, separator)), expected);
}

void TstNumberText::shownFixedMatchesTheTwoSteps_data()
{
    // The bounds go through a logarithm in the test, so both must be above zero.
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");

    QTest::newRow("below one") << 1e-4 << 1.0;
    QTest::newRow("wire and currents") << 1.0 << 100.0;
    QTest::newRow("turns and powers") << 100.0 << 1e5;
    QTest::newRow("large") << 1e5 << 1e13;
    // This range passes 1E+15, where NumberToText changes to an exponent that FormatFixed then has
    // to write out in full.
    QTest::newRow("beyond the short way") << 1e13 << 1e17;
}

// Random values of each range, and values a few steps of a double away from
// half a hundredth, where rounding twice and rounding once part.
void TstNumberText::shownFixedMatchesTheTwoSteps()
{
    QFETCH(double, low);
    QFETCH(double, high);
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> exponent(std::log10(low), std::log10(high));
    for (int i = 0; i < 20000; ++i) {
        // Drawing the exponent evenly gives each decade an equal share. Drawing x itself evenly
        // would put nearly all values in the top decade of a range.
        double x = std::pow(10.0, exponent(random));
        // Every second value is moved to a tie between two hundredths: 1.234 gives round(123.4) ·
        // 2 + 1 = 247, and 247/200 = 1.235.
        if (i % 2)
            x = (std::round(x * 200 / 2) * 2 + 1) / 200; // about an odd multiple of 0.005
        // The remainder 0 to 8 becomes -4 to 4 steps, so values fall on both sides of the tie and
        // also on it.
        const int steps = static_cast<int>(random() % 9) - 4;
        for (int step = 0; step < std::abs(steps); ++step)
            x = std::nextafter(x, steps > 0 ? HUGE_VAL : -HUGE_VAL);
        if (i % 3 == 0)
            x = -x;
        const std::string twoSteps = FormatFixed(NumberToText(x, ','), ',');
        // Compared by hand so that the message is built only on a mismatch. QFAIL leaves the test
        // at the first one.
        if (ShownFixed(x, ',') != twoSteps)
            QFAIL(qPrintable(QStringLiteral("%1: %2, not %3")
                                 .arg(QString::fromLatin1(Describe(x)),
                                      QString::fromStdString(ShownFixed(x, ',')),
                                      QString::fromStdString(twoSteps))));
    }
}

void TstNumberText::shownFixedRejectsNonFinite()
{
    QVERIFY_THROWS_EXCEPTION(CalcError, ShownFixed(HUGE_VAL, ','));
    QVERIFY_THROWS_EXCEPTION(CalcError, ShownFixed(std::nan(""), '.'));
}

void TstNumberText::integerToText_data()
{
    // The type put into a row must match its column exactly, hence the LL suffix on the literals.
    QTest::addColumn<long long>("n");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("one") << 1LL << QByteArray("1");
    QTest::newRow("primary voltage") << 220LL << QByteArray("220");
    QTest::newRow("zero") << 0LL << QByteArray("0");
    QTest::newRow("negative") << -42LL << QByteArray("-42");
    QTest::newRow("no grouping") << 1234567LL << QByteArray("1234567");
    // The magnitude of the lowest value is one more than LLONG_MAX, so a conversion that negates
    // it as a long long would overflow.
    QTest::newRow("lowest") << LLONG_MIN << QByteArray("-9223372036854775808");
}

void TstNumberText::integerToText()
{
    QFETCH(long long, n);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray::fromStdString(IntegerToText(n)), expected);
}

void TstNumberText::significantText_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("thin wire's cross-section") << 0.011309733552923255 << QByteArray("0,0113");
    QTest::newRow("a tenth") << 0.1 << QByteArray("0,100");
    // The decimals must be counted after rounding. 0.09996 needs four decimals for three digits,
    // but rounds to 0.1000, which has four significant digits; the right text is 0,100. In the
    // same way 9.996 gives 10,0 and not 10,00.
    QTest::newRow("rounds up to the next digit") << 0.09996 << QByteArray("0,100");
    QTest::newRow("rounds up to ten") << 9.996 << QByteArray("10,0");
    QTest::newRow("one and more") << 1.7634 << QByteArray("1,76");
    QTest::newRow("tens") << 12.34 << QByteArray("12,3");
    // Digits before the separator are not replaced by zeros: the result is 1235, not 1230, even
    // with three digits asked for.
    QTest::newRow("whole digits kept") << 1234.6 << QByteArray("1235");
    QTest::newRow("milliamperes") << 81.66 << QByteArray("81,7");
    QTest::newRow("negative") << -0.0456 << QByteArray("-0,0456");
    // Zero has no leading digit to count from, so it is written bare, without decimals.
    QTest::newRow("zero") << 0.0 << QByteArray("0");
}

void TstNumberText::significantText()
{
    QFETCH(double, x);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray::fromStdString(SignificantText(x, 3, ',')), expected);
}

void TstNumberText::roundTrip_data()
{
    QTest::addColumn<char>("separator");
    QTest::newRow("comma") << ',';
    QTest::newRow("full stop") << '.';
}

// Every display text reads back as the value rounded to 15 significant
// digits, and its two-decimal form reads back too.
void TstNumberText::roundTrip()
{
    QFETCH(char, separator);
    const char other = separator == ',' ? '.' : ',';

    // These values sit at the edges: both zeros, ties of the two-decimal form, either side of
    // 1E-05 and 1E+15 where the form of the text changes, the ends of the range, and denormals.
    std::vector<double> values = {0.0,     -0.0,     1.0,     -1.0,     0.005,  -0.005,
                                  1e-5,    0.99e-5,  1e15,    0.99e15,  1e-300, -1e300,
                                  DBL_MAX, -DBL_MAX, DBL_MIN, -DBL_MIN, 5e-324, -5e-324,
                                  1e-310,  123.456,  1e22,    4.35,     -2.675, 1e308};
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> ordinary(-2000.0, 2000.0);
    for (int i = 0; i < 20000; ++i) {
        // Any bit pattern covers every magnitude, denormals included.
        const std::uint64_t bits = random();
        double x = 0;
        // Copying the bytes gives the bits a new meaning as a double without breaking the aliasing
        // rules, as a pointer cast would.
        std::memcpy(&x, &bits, sizeof x);
        // Patterns with all exponent bits set are infinities or NaN, for which NumberToText
        // throws.
        if (std::isfinite(x))
            values.push_back(x);
        // Random bit patterns seldom fall near everyday magnitudes, so one ordinary value is added
        // in each pass to exercise the form without an exponent.
        values.push_back(ordinary(random));
    }

    // The separator is escaped because a bare full stop in the pattern would match any character.
    // At least one digit must stand before it.
    const QRegularExpression twoDecimals(
        QStringLiteral("^-?[0-9]+%1[0-9]{2}$").arg(QRegularExpression::escape(QChar(separator))));
    for (const double x : values) {
        const std::string text = NumberToText(x, separator);
        const QByteArray context = Describe(x) + " as " + QByteArray::fromStdString(text);
        QVERIFY2(text.find_first_of(std::string(" \t") + other) == std::string::npos, context);
        const auto plus = text.find('+');
        // A plus may stand only directly after the E. The test for plus > 0 comes first so that
        // the index cannot fall before the text.
        QVERIFY2(plus == std::string::npos || (plus > 0 && text[plus - 1] == 'E'), context);

        const std::optional<double> back = TextToNumber(text, separator);
        QVERIFY2(back.has_value(), context);
        const double rounded = RoundedTo15Digits(x);
        // Plain equality is intended: -0.0 is written as 0 and reads back as +0.0, while the
        // streams keep its minus.
        QVERIFY2(*back == rounded,
                 context + " read back as " + Describe(*back) + ", expected " + Describe(rounded));

        const std::string fixed = FormatFixed(text, separator);
        const QByteArray fixedContext = context + " fixed as " + QByteArray::fromStdString(fixed);
        QVERIFY2(twoDecimals.match(QString::fromStdString(fixed)).hasMatch(), fixedContext);
        const std::optional<double> fixedBack = TextToNumber(fixed, separator);
        QVERIFY2(fixedBack.has_value(), fixedContext);
        // Two decimals may move the value by half a hundredth. The factor 1E-09 leaves room for
        // ties that are inexact in binary, and the relative term for large values, whose
        // neighbouring doubles lie further apart: at 1E+15 it adds 1.
        const double slack = 0.005 * (1 + 1e-9) + std::abs(*back) * 1e-15;
        QVERIFY2(std::abs(*fixedBack - *back) <= slack, fixedContext);
        // The comparison with 0 also holds for -0.0, so a text such as -0,00 is caught by its
        // first character.
        QVERIFY2(*fixedBack != 0 || fixed.front() != '-', fixedContext);
    }
}

// No application object is created, as these tests need none. The class is declared in a source
// file, so its moc output has to be included after it for the meta-object to be compiled.
QTEST_APPLESS_MAIN(TstNumberText)
#include "tst_numbertext.moc"
