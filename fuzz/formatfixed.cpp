// FormatFixed: what it writes always has exactly two decimals, is clean, and
// reads back with TextToNumber as the number rounded to the nearest
// hundredth; it reads exactly the texts TextToNumber reads.
// Input: one byte choosing the separator, one byte choosing the source
// (even: NumberToText of the next eight bytes as a double, as the program
// does; odd: the rest of the input as the text).

#include "calcerror.h"
#include "fuzzcheck.h"
#include "numbertext.h"

#include <cfloat>

using namespace fuzzcheck;

namespace {

void CheckFixed(std::string_view source, double value, char separator)
{
    std::string fixed;
    try {
        fixed = FormatFixed(source, separator);
    } catch (const CalcError&) {
        Fail("FormatFixed: refused a text TextToNumber reads", source);
    }
    CheckTwoDecimals(fixed, separator, "FormatFixed: not digits and two decimals");

    const auto back = TextToNumber(fixed, separator);
    Require(back.has_value(), "FormatFixed: TextToNumber cannot read it", fixed);
    // Nearest hundredth, give or take the rounding of both doubles.
    const double slack =
        4 * std::fmax(std::nextafter(std::fabs(*back), DBL_MAX) - std::fabs(*back),
                      std::nextafter(std::fabs(value), DBL_MAX) - std::fabs(value));
    Require(std::fabs(*back - value) <= 0.005 * (1 + 1e-9) + slack,
            "FormatFixed: not the nearest hundredth", source);
    if (value <= -0.005 * (1 + 1e-9))
        Require(fixed.front() == '-', "FormatFixed: lost the minus sign", source);
    if (!std::signbit(value))
        Require(fixed.front() != '-', "FormatFixed: minus sign on a positive number", source);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes bytes(data, size);
    const char separator = bytes.Separator();
    if (bytes.Byte() & 1) {
        const std::string_view text = bytes.Rest();
        const auto value = TextToNumber(text, separator);
        if (value && std::isfinite(*value)) {
            CheckFixed(text, *value, separator);
        } else {
            bool refused = false;
            try {
                (void)FormatFixed(text, separator);
            } catch (const CalcError&) {
                refused = true;
            }
            Require(refused, "FormatFixed: wrote a text for what TextToNumber rejects", text);
        }
        return 0;
    }

    const double x = bytes.Double();
    if (!std::isfinite(x))
        return 0;
    const std::string shown = NumberToText(x, separator);
    const auto value = TextToNumber(shown, separator);
    Require(value.has_value(), "NumberToText: TextToNumber cannot read it", shown);
    CheckFixed(shown, *value, separator);
    return 0;
}
