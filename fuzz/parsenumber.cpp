// ParseNumber over any bytes: always a finite number, the same number as an
// independent reading, and blind to blanks and to everything after a comma.

#include "fuzzcheck.h"
#include "numbertext.h"

using namespace fuzzcheck;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = ParseNumber(text);
    Require(std::isfinite(value), "ParseNumber: not finite", text);

    if (const auto expected = ReferenceParse(text))
        Require(value == *expected, "ParseNumber: not the number written", text);

    const auto comma = text.find(',');
    if (comma != std::string_view::npos)
        Require(ParseNumber(text.substr(0, comma)) == value,
                "ParseNumber: the text after a comma changed the number", text);

    std::string squeezed;
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '\n')
            squeezed += c;
    Require(ParseNumber(squeezed) == value, "ParseNumber: blanks changed the number", text);
    return 0;
}
