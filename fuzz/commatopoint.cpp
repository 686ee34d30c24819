// An entry-dialog answer: CommaToPoint changes exactly the first comma, and
// ParseNumber then reads a finite number that ends at any further comma.

#include "fuzzcheck.h"
#include "numbertext.h"

using namespace fuzzcheck;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The view covers raw bytes with no terminating zero, and zero bytes may occur inside it, so
    // the length comes from size alone.
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    const std::string normalised = CommaToPoint(answer);

    // The loop below indexes both texts with the same i, so equal lengths have to be established
    // first.
    Require(normalised.size() == answer.size(), "CommaToPoint: length changed", answer);
    // Without a comma this is npos, which no index equals, so every character must then come back
    // unchanged. For "1,2,3" the loop expects "1.2,3", and the number read below is 1.2.
    const auto first = answer.find(',');
    for (std::size_t i = 0; i < answer.size(); ++i) {
        if (i == first)
            Require(normalised[i] == '.', "CommaToPoint: first comma kept", answer);
        else
            Require(normalised[i] == answer[i], "CommaToPoint: other character changed", answer);
    }

    const double value = ParseNumber(normalised);
    Require(std::isfinite(value), "ParseNumber after CommaToPoint: not finite", answer);
    if (const auto expected = ReferenceParse(normalised))
        Require(value == *expected, "ParseNumber after CommaToPoint: not the number written",
                answer);
    const auto second = normalised.find(',');
    if (second != std::string::npos)
        Require(ParseNumber(std::string_view(normalised).substr(0, second)) == value,
                "ParseNumber after CommaToPoint: read past the second comma", answer);
    return 0;
}
