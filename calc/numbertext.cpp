#include "numbertext.h"

#include "calcerror.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <system_error>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A decimal number taken apart: its digits around the point and its power of
// ten. Enough to hand std::from_chars a text it reads in the "C" form, and to
// tell an overflow from an underflow when it cannot.
struct DecimalText
{
    bool negative = false;
    std::string integerDigits;
    std::string fractionDigits;
    long long exponent = 0; // saturates far beyond the range of a double

    bool HasDigits() const { return !integerDigits.empty() || !fractionDigits.empty(); }

    // Above 1 in magnitude when true, below 1 when false; only asked when
    // std::from_chars reports the value out of range, which needs a power of
    // ten beyond 300 either way.
    bool AboveOne() const
    {
        const auto firstInteger = integerDigits.find_first_not_of('0');
        if (firstInteger != std::string::npos)
            return exponent + static_cast<long long>(integerDigits.size() - firstInteger) > 0;
        const auto firstFraction = fractionDigits.find_first_not_of('0');
        return exponent - static_cast<long long>(firstFraction) > 0;
    }

    double ToDouble() const
    {
        std::string text = integerDigits.empty() ? std::string("0") : integerDigits;
        if (!fractionDigits.empty())
            text += '.' + fractionDigits;
        if (exponent != 0)
            text += 'e' + std::to_string(exponent);

        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        (void)end;
        if (error == std::errc::result_out_of_range) {
            // Only zero digits never get here, so the power of ten decides.
            value = AboveOne() ? DBL_MAX : 0.0;
        } else if (error != std::errc()) {
            value = 0;
        }
        return negative ? -value : value;
    }
};

void AddToExponent(long long& exponent, int digit)
{
    // Powers of ten beyond this are out of range whatever the digits are.
    constexpr long long Saturated = 1'000'000'000'000LL;
    if (exponent < Saturated)
        exponent = exponent * 10 + digit;
}

// Reads an exponent part "E", optional sign, digits from position i onward.
// Returns false when there is none.
bool ReadExponent(std::string_view text, std::size_t& i, long long& exponent)
{
    if (i >= text.size() || (text[i] != 'E' && text[i] != 'e'))
        return false;
    ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= text.size() || !IsDigit(text[i]))
        return false;
    long long value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i)
        AddToExponent(value, text[i] - '0');
    exponent = negative ? -value : value;
    return true;
}

std::string_view Digits(const char* begin, const char* end)
{
    return std::string_view(begin, static_cast<std::size_t>(end - begin));
}

} // namespace

double ParseNumber(std::string_view text)
{
    DecimalText number;
    bool signSeen = false;
    bool pointSeen = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n')
            continue;
        if ((c == '+' || c == '-') && !signSeen && !pointSeen && !number.HasDigits()) {
            signSeen = true;
            number.negative = c == '-';
        } else if (c == '.' && !pointSeen) {
            pointSeen = true;
        } else if (IsDigit(c)) {
            (pointSeen ? number.fractionDigits : number.integerDigits) += c;
        } else {
            break;
        }
    }
    if (!number.HasDigits())
        return 0;
    return number.ToDouble();
}

std::string CommaToPoint(std::string_view text)
{
    std::string result(text);
    const auto comma = result.find(',');
    if (comma != std::string::npos)
        result[comma] = '.';
    return result;
}

std::string NumberToText(double x, char decimalSeparator)
{
    if (!std::isfinite(x))
        throw CalcError("no display text for a value beyond the range of a double");

    // d.dddddddddddddde±NN: the value rounded to 15 significant digits.
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                       std::chars_format::scientific, 14);
    const std::string_view scientific = Digits(buffer.data(), written.ptr);

    const bool negative = scientific.front() == '-';
    const auto mantissaBegin = negative ? 1u : 0u;
    const auto exponentMark = scientific.find('e');
    std::string digits;
    for (auto i = mantissaBegin; i < exponentMark; ++i)
        if (scientific[i] != '.')
            digits += scientific[i];
    int exponent = 0;
    const auto exponentText = scientific.substr(exponentMark + 1);
    const bool exponentNegative = exponentText.front() == '-';
    std::from_chars(exponentText.data() + 1, exponentText.data() + exponentText.size(), exponent);
    if (exponentNegative)
        exponent = -exponent;

    const auto lastNonZero = digits.find_last_not_of('0');
    if (lastNonZero == std::string::npos)
        return "0"; // zero, and negative zero with it, has no sign
    digits.erase(lastNonZero + 1);

    std::string text = negative ? "-" : "";
    constexpr int LowestPositional = -5;
    constexpr int HighestPositional = 14;
    if (exponent >= LowestPositional && exponent <= HighestPositional) {
        if (exponent < 0) {
            text += '0';
            text += decimalSeparator;
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
        } else {
            const auto integerCount = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= integerCount) {
                text += digits;
                text.append(integerCount - digits.size(), '0');
            } else {
                text += digits.substr(0, integerCount);
                text += decimalSeparator;
                text += digits.substr(integerCount);
            }
        }
        return text;
    }

    // Exponent form, as 1,5E-07 or 1E+20.
    text += digits.front();
    if (digits.size() > 1) {
        text += decimalSeparator;
        text += digits.substr(1);
    }
    text += 'E';
    text += exponentText;
    return text;
}

std::optional<double> TextToNumber(std::string_view text, char decimalSeparator)
{
    if (text.empty() || text.front() == ' ' || text.back() == ' ') {
        const auto first = text.find_first_not_of(' ');
        if (first == std::string_view::npos)
            return std::nullopt;
        text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    }

    std::size_t i = 0;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t integerBegin = i;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    const std::size_t integerEnd = i;
    std::size_t fractionBegin = i;
    if (i < text.size() && text[i] == decimalSeparator) {
        fractionBegin = ++i;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
    }
    const std::size_t fractionEnd = i;
    if (integerBegin == integerEnd && fractionBegin == fractionEnd)
        return std::nullopt;
    long long exponent = 0;
    if (i < text.size() && !ReadExponent(text, i, exponent))
        return std::nullopt;
    if (i != text.size())
        return std::nullopt;

    // The text is valid: std::from_chars reads it once the separator is a
    // full stop. Every display text the program writes takes this way.
    const std::string_view body = text.substr(integerBegin);
    std::array<char, 64> buffer; // only the copied part is read
    if (body.size() <= buffer.size()) {
        std::copy(body.begin(), body.end(), buffer.begin());
        if (integerEnd < text.size() && text[integerEnd] == decimalSeparator)
            buffer[integerEnd - integerBegin] = '.';
        double value = 0;
        const auto [end, error] =
            std::from_chars(buffer.data(), buffer.data() + body.size(), value);
        if (error == std::errc() && end == buffer.data() + body.size())
            return negative ? -value : value;
    }

    // Long texts, and numbers beyond the range of a double.
    DecimalText number;
    number.negative = negative;
    number.integerDigits = text.substr(integerBegin, integerEnd - integerBegin);
    number.fractionDigits = text.substr(fractionBegin, fractionEnd - fractionBegin);
    number.exponent = exponent;
    return number.ToDouble();
}

std::string FormatFixed(std::string_view text, char decimalSeparator)
{
    const auto value = TextToNumber(text, decimalSeparator);
    if (!value)
        throw CalcError("not a display text: " + std::string(text));

    // The largest double has 309 integer digits.
    std::array<char, 400> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), *value,
                                       std::chars_format::fixed, 2);
    std::string result(buffer.data(), written.ptr);
    if (result.front() == '-' && result.find_first_not_of("-0.") == std::string::npos)
        result.erase(0, 1); // a value that rounds to zero shows no minus sign
    result[result.size() - 3] = decimalSeparator;
    return result;
}

std::string ShownFixed(double x, char decimalSeparator)
{
    // Rounding to 15 significant digits and reading the text back move x by
    // less than 5.3e-15 of itself. Unless x lies that close to half a
    // hundredth, rounding x itself to hundredths gives the same digits.
    const double scaled = std::fabs(x) * 100;
    if (scaled < 1e15) { // false for NaN too
        const double whole = std::floor(scaled);
        const double fraction = scaled - whole;
        if (std::fabs(fraction - 0.5) > 1e-14 * scaled) {
            const auto hundredths =
                static_cast<unsigned long long>(whole) + (fraction > 0.5 ? 1u : 0u);
            std::array<char, 24> buffer; // only the written part is read
            char* end = buffer.data();
            if (x < 0 && hundredths != 0)
                *end++ = '-'; // a value that rounds to zero shows no minus sign
            end = std::to_chars(end, buffer.data() + buffer.size(), hundredths / 100).ptr;
            *end++ = decimalSeparator;
            *end++ = static_cast<char>('0' + hundredths % 100 / 10);
            *end++ = static_cast<char>('0' + hundredths % 10);
            return std::string(buffer.data(), end);
        }
    }
    return FormatFixed(NumberToText(x, decimalSeparator), decimalSeparator);
}

std::string FixedText(double x, int decimals, char decimalSeparator)
{
    if (!std::isfinite(x))
        throw CalcError("no text for a value beyond the range of a double");
    std::array<char, 400> buffer{}; // the largest double has 309 integer digits
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                       std::chars_format::fixed, decimals);
    std::string result(buffer.data(), written.ptr);
    if (result.front() == '-' && result.find_first_not_of("-0.") == std::string::npos)
        result.erase(0, 1);
    if (decimals > 0)
        result[result.size() - static_cast<std::size_t>(decimals) - 1] = decimalSeparator;
    return result;
}

std::string SignificantText(double x, int digits, char decimalSeparator)
{
    if (!std::isfinite(x))
        throw CalcError("no text for a value beyond the range of a double");
    if (x == 0)
        return "0";
    const int magnitude = static_cast<int>(std::floor(std::log10(std::abs(x))));
    int decimals = std::max(0, digits - 1 - magnitude);
    // 0,09996 rounds up to 0,100: one digit more in front, one less behind.
    if (decimals > 0) {
        const std::string rounded = FixedText(std::abs(x), decimals, '.');
        double value = 0;
        std::from_chars(rounded.data(), rounded.data() + rounded.size(), value);
        if (value >= std::pow(10.0, magnitude + 1))
            --decimals;
    }
    return FixedText(x, decimals, decimalSeparator);
}

std::string IntegerToText(long long n)
{
    std::array<char, 24> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), n);
    return std::string(buffer.data(), written.ptr);
}
