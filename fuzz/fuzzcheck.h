#pragma once

// Shared by the fuzz targets: turning fuzz bytes into the arguments of the
// number texts, independent reference values, and the checks on what the
// number texts write. A failed check prints why and aborts, which libFuzzer
// reports as a crash and saves the input.

#include <cctype>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace fuzzcheck {

[[noreturn]] inline void Fail(const char* what, std::string_view text = {})
{
    std::fprintf(stderr, "CHECK FAILED: %s [%.*s]\n", what, static_cast<int>(text.size()),
                 text.data());
    std::abort();
}

inline void Require(bool condition, const char* what, std::string_view text = {})
{
    if (!condition)
        Fail(what, text);
}

// Reads the fuzz input front to back.
class Bytes
{
public:
    Bytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    // The two decimal separators the program meets: a Russian and an English locale.
    char Separator() { return (Byte() & 1) ? '.' : ','; }

    std::uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }

    // Eight bytes as the bit pattern of a double, zero-filled when short.
    double Double()
    {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits |= std::uint64_t{Byte()} << (8 * i);
        double x;
        std::memcpy(&x, &bits, sizeof x);
        return x;
    }

    std::string_view Rest()
    {
        const auto* begin = reinterpret_cast<const char*>(m_data) + m_pos;
        const std::size_t count = m_size - m_pos;
        m_pos = m_size;
        return {begin, count};
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

// The nearest finite double to a decimal text: next to the largest double,
// rounding to 15 digits goes beyond it (1.79769313486232e308).
inline double NearestFinite(const char* text)
{
    const double value = std::strtod(text, nullptr);
    return std::isinf(value) ? std::copysign(DBL_MAX, value) : value;
}

// x rounded to 15 significant digits the way the C library does it (ties to
// even on the exact binary value), read back as the nearest finite double.
inline double Round15(double x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.14e", x);
    return NearestFinite(text);
}

// x rounded to 15 significant digits with ties away from zero. It differs from
// Round15 only where the exact value of x lies halfway, and either is right.
inline double Round15HalfAway(double x)
{
    static char exact[1200];
    std::snprintf(exact, sizeof exact, "%.1100e", std::fabs(x)); // every digit of a double
    std::string digits = std::string(1, exact[0]) + std::string(exact + 2, 14);
    int exponent = std::atoi(std::strchr(exact, 'e') + 1);
    if (exact[16] >= '5') {
        int i = 14;
        for (; i >= 0 && digits[i] == '9'; --i)
            digits[i] = '0';
        if (i < 0) {
            digits = "1" + digits.substr(0, 14);
            ++exponent;
        } else {
            ++digits[i];
        }
    }
    const std::string text = std::string(std::signbit(x) ? "-" : "") + digits.substr(0, 1) + "." +
                             digits.substr(1) + "e" + std::to_string(exponent);
    return NearestFinite(text.c_str());
}

// An independent reading of an entry text: blanks, tabs and line feeds
// skipped anywhere, one leading sign, digits with at most one full stop, up to
// the first other character. No value when that character is one an exponent
// or a radix prefix could start with (the program may read those or not), or
// when the number lies beyond the normal range of a double.
inline std::optional<double> ReferenceParse(std::string_view text)
{
    std::string plain;
    bool point = false;
    bool digits = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n')
            continue;
        if ((c == '+' || c == '-') && plain.empty()) {
            plain += c;
        } else if (c == '.' && !point) {
            point = true;
            plain += c;
        } else if (c >= '0' && c <= '9') {
            digits = true;
            plain += c;
        } else {
            if (c == 'e' || c == 'E' || c == 'x' || c == 'X' || c == 'b' || c == 'B' || c == 'o' ||
                c == 'O')
                return std::nullopt;
            break;
        }
    }
    if (!digits)
        return 0.0;
    errno = 0;
    const double value = std::strtod(plain.c_str(), nullptr);
    if (errno != 0)
        return std::nullopt;
    return value;
}

// What a display text may never hold: "inf", "nan", blanks, grouping
// separators (the other of comma and full stop, no-break spaces, apostrophes)
// or any character beyond digits, one separator, a leading minus sign and an
// exponent part.
inline void CheckDisplayText(std::string_view text, char separator, const char* who)
{
    std::string lower;
    for (const char c : text)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    Require(lower.find("inf") == std::string::npos, who, text);
    Require(lower.find("nan") == std::string::npos, who, text);
    Require(text.find(' ') == std::string_view::npos, who, text);
    Require(text.find(separator == ',' ? '.' : ',') == std::string_view::npos, who, text);

    std::size_t i = 0;
    if (i < text.size() && text[i] == '-')
        ++i;
    std::size_t digits = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        ++digits;
    Require(digits > 0, who, text);
    if (i < text.size() && text[i] == separator) {
        ++i;
        std::size_t fraction = 0;
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
            ++fraction;
        Require(fraction > 0, who, text);
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            ++i;
        std::size_t exponentDigits = 0;
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
            ++exponentDigits;
        Require(exponentDigits > 0, who, text);
    }
    Require(i == text.size(), who, text);
}

// A text of exactly "-?digits<separator>dd".
inline void CheckTwoDecimals(std::string_view text, char separator, const char* who)
{
    CheckDisplayText(text, separator, who);
    Require(text.size() >= 4 && text[text.size() - 3] == separator, who, text);
    Require(text.find_first_of("eE") == std::string_view::npos, who, text);
}

} // namespace fuzzcheck
