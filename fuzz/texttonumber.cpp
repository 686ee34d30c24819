// TextToNumber over any text: every text in the display form (blanks at the
// ends, a sign, digits with at most one separator between them, an exponent
// part) reads as the number written, and nothing reads as a value that is
// not finite.
// Input: one byte choosing the separator, then the text.

#include "fuzzcheck.h"
#include "numbertext.h"

using namespace fuzzcheck;

namespace {

bool Digit(char c)
{
    return c >= '0' && c <= '9';
}

// The text in the "C" form strtod reads, when it is in the display form.
std::optional<std::string> DisplayForm(std::string_view text, char separator)
{
    std::size_t i = 0;
    std::size_t end = text.size();
    while (i < end && text[i] == ' ')
        ++i;
    while (end > i && text[end - 1] == ' ')
        --end;
    std::string plain;
    if (i < end && (text[i] == '+' || text[i] == '-'))
        plain += text[i++];
    bool digits = false;
    bool point = false;
    bool fractionDigits = false;
    for (; i < end; ++i) {
        if (Digit(text[i])) {
            (point ? fractionDigits : digits) = true;
            plain += text[i];
        } else if (text[i] == separator && !point) {
            point = true;
            plain += '.';
        } else {
            break;
        }
    }
    // A separator with no digit on one side is left to the program.
    if (!digits || (point && !fractionDigits))
        return std::nullopt;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-'))
            plain += text[i++];
        bool exponentDigits = false;
        for (; i < end && Digit(text[i]); ++i) {
            exponentDigits = true;
            plain += text[i];
        }
        if (!exponentDigits)
            return std::nullopt;
    }
    if (i != end)
        return std::nullopt;
    return plain;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes bytes(data, size);
    const char separator = bytes.Separator();
    const std::string_view text = bytes.Rest();

    const auto value = TextToNumber(text, separator);
    if (value)
        Require(std::isfinite(*value), "TextToNumber: value not finite", text);

    if (const auto plain = DisplayForm(text, separator)) {
        errno = 0;
        const double expected = std::strtod(plain->c_str(), nullptr);
        if (errno == 0) {
            Require(value.has_value(), "TextToNumber: display form rejected", text);
            Require(*value == expected, "TextToNumber: not the number written", text);
        }
    } else if (text.empty() || text.find_first_of("0123456789") == std::string_view::npos) {
        Require(!value.has_value(), "TextToNumber: a text without digits read as a number", text);
    }
    return 0;
}
