// NumberToText over every finite double: a clean display text that
// TextToNumber reads back as the value rounded to 15 significant digits.
// Input: one byte choosing the separator, then the double's eight bytes.

#include "fuzzcheck.h"
#include "numbertext.h"

using namespace fuzzcheck;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes bytes(data, size);
    const char separator = bytes.Separator();
    const double x = bytes.Double();
    if (!std::isfinite(x))
        return 0;

    const std::string text = NumberToText(x, separator);
    CheckDisplayText(text, separator, "NumberToText: not a clean display text");

    const auto back = TextToNumber(text, separator);
    Require(back.has_value(), "NumberToText: TextToNumber cannot read it", text);
    const double rounded = Round15(x);
    Require(*back == rounded || *back == Round15HalfAway(x),
            "NumberToText: does not read back as x rounded to 15 digits", text);
    Require((text.front() == '-') == (rounded < 0), "NumberToText: wrong sign", text);

    const bool positional = text.find_first_of("eE") == std::string::npos;
    if (positional && text.find(separator) != std::string::npos)
        Require(text.back() != '0', "NumberToText: trailing zero in the fraction", text);
    return 0;
}
