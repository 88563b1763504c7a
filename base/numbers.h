#pragma once
// The number rules every part of the program shares.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

// Rounds half to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double RoundHalfEven(double value);

// Integer conversions: round half to even; empty when the result does not fit (an overflow).
std::optional<int16_t> ToInt16(double value);
std::optional<int32_t> ToInt32(double value);
// The same conversion, clamped to the type's range instead of failing.
int16_t ToInt16Clamped(double value);
int32_t ToInt32Clamped(double value);

// The greatest whole number not above the value (-2.5 -> -3).
double Int(double value);
// The whole part towards zero (-2.5 -> -2).
double Fix(double value);

enum class Precision { Single, Double };

// Number text without the leading blank: no leading zero (".5", "-.25"), no trailing zeros,
// at most 7 (single) or 15 (double) significant digits, exponent form ("1E+15", "1.5E-07")
// for numbers too large or too small to show plainly.
std::string NumberTextTrimmed(double value, Precision precision = Precision::Single);
// The same with a leading blank in place of the plus sign (" 12", "-3", " .5").
std::string NumberText(double value, Precision precision = Precision::Single);
// Both texts written at out, which has room for kNumberTextRoom characters; they return the
// end of the text. For writers of many numbers: no temporary, no locale.
inline constexpr size_t kNumberTextRoom = 32;
char* WriteNumberTextTrimmed(char* out, double value, Precision precision = Precision::Single);
char* WriteNumberText(char* out, double value, Precision precision = Precision::Single);
// A whole number with a leading blank when not negative (" 12", " 0", "-3").
std::string IntegerText(int64_t value);

// The number at the start of a text: blanks, tabs and line feeds are skipped anywhere,
// then an optional sign, digits, a decimal point and an exponent (E or D) are taken;
// reading stops at the first other character. "2.5 days" -> 2.5, "abc" -> 0, " -7x" -> -7.
double LeadingNumber(std::string_view text);

// A text that is one decimal number as a whole, blanks around it allowed: an optional sign,
// digits with an optional decimal point, an optional exponent (E). Nothing for any other text,
// and for a number beyond the double range. The decimal point is "." whatever the locale.
std::optional<double> NumberFromText(std::string_view text);

// The number that up to four digits write; nothing for a text that is empty or holds anything
// else.
std::optional<int> ReadDigits(std::string_view digits);

}  // namespace kv
