#pragma once

// The number texts of the program. Entry texts (what the user types into the
// fields or answers in the entry dialog) always use the full stop as decimal
// point; display texts (list rows and result labels) use the decimal separator
// of the user's locale, which the caller passes in.

#include <optional>
#include <string>
#include <string_view>

// Reads the number at the start of an entry text; 0 when there is none.
// Blanks, tabs and line feeds are skipped wherever they stand. The result is
// always finite: a number too large for a double gives the largest double of
// its sign, one too small gives 0.
double ParseNumber(std::string_view text);

// The text with its first comma, if any, replaced by a full stop.
std::string CommaToPoint(std::string_view text);

// The display text of a finite double, rounded to 15 significant digits:
// positional from 0,00001 up to below 1E+15, otherwise as 1,5E-07 or 1E+20.
// No blank, plus sign (save the exponent's) or grouping; -0 gives "0".
// Throws CalcError for infinity or NaN.
std::string NumberToText(double x, char decimalSeparator);

// Reads a display text back; no value when the text holds no number. Only the
// given separator is a decimal separator. Like ParseNumber, a number beyond
// the range of a double gives the largest double of its sign, or 0.
[[nodiscard]] std::optional<double> TextToNumber(std::string_view text, char decimalSeparator);

// The number of a display text with exactly two decimals, rounded to the
// nearest hundredth of the double (an exact tie goes to the even digit); a
// value that rounds to zero has no minus sign. Throws CalcError when the text
// is not a display text.
std::string FormatFixed(std::string_view text, char decimalSeparator);

// How every computed result is shown: FormatFixed(NumberToText(x)), that is x
// rounded to 15 significant digits and then to hundredths, without the
// intermediate text in all but the rare values close to half a hundredth.
std::string ShownFixed(double x, char decimalSeparator);

// x with exactly `decimals` decimals (none: a whole number), rounded to the
// nearest; no grouping, no minus sign on a value that rounds to zero. For the
// figures of the winding sheet. Throws CalcError for infinity or NaN.
std::string FixedText(double x, int decimals, char decimalSeparator);

// x with `digits` significant digits, or its whole digits where it has more
// (0,0113 and 12,3 and 1234 at three), without exponent. For the report's
// cross-sections and small currents. Throws CalcError for infinity or NaN.
std::string SignificantText(double x, int digits, char decimalSeparator);

// Plain decimal digits, no locale.
std::string IntegerToText(long long n);
