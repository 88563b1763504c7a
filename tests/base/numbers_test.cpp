/*
 * Checks the conversions between numbers and text, and the rounding of doubles to integers. Number
 * text is tested twice: against a table of fixed rows, and against a slower model built on printf,
 * over thousands of values in both precisions. The model and the value generator are plain
 * functions that only the comparison test uses. The reading tests set a lenient reader, which
 * takes what it can from the start of a text, beside strict ones that refuse the whole text.
 */
#include "base/numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/support/case_name.h"

namespace kv {
namespace {

// A half goes to the even neighbour, so 0.5 gives 0 and both 1.5 and 2.5 give 2. Values just off
// the half, such as 2.5001, go to the nearer side.
TEST(IntegerConversion, RoundsHalfToEven) {
    struct Row {
        double in;
        int16_t out;
    };
    const Row rows[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {3.5, 4},   {-0.5, 0}, {-1.5, -2},
                        {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {7, 7}};
    for (const Row& row : rows) {
        // The assertion stops the test before an empty result is dereferenced in the next lines.
        ASSERT_TRUE(ToInt16(row.in).has_value()) << row.in;
        EXPECT_EQ(*ToInt16(row.in), row.out) << row.in;
        EXPECT_EQ(*ToInt32(row.in), row.out) << row.in;
    }
}

// The range is judged after rounding: 32767.4 still fits because it rounds to 32767. Out of range
// and NaN give no value, while the clamped form gives the nearest limit.
TEST(IntegerConversion, ReportsSixteenBitOverflow) {
    EXPECT_EQ(ToInt16(32767.4), int16_t{32767});
    EXPECT_FALSE(ToInt16(32767.5).has_value());     // rounds to 32768
    EXPECT_EQ(ToInt16(-32768.5), int16_t{-32768});  // rounds to the even -32768
    EXPECT_FALSE(ToInt16(-32769).has_value());
    EXPECT_FALSE(ToInt16(1e300).has_value());
    EXPECT_FALSE(ToInt16(std::nan("")).has_value());
    EXPECT_EQ(ToInt16Clamped(40000), 32767);
    EXPECT_EQ(ToInt16Clamped(-40000), -32768);
    // The 32-bit limit is 2147483647, so 3e9 is past it.
    EXPECT_FALSE(ToInt32(3e9).has_value());
}

// The two differ only for negative fractions: Int goes down, -2.5 to -3, and Fix goes towards
// zero, -2.5 to -2.
TEST(IntegerConversion, IntIsFloorAndFixTruncates) {
    EXPECT_EQ(Int(2.7), 2);
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Int(-2.0), -2);
    EXPECT_EQ(Fix(-2.5), -2);
    EXPECT_EQ(Fix(2.7), 2);
}

// The expected text includes the blank that stands in the place of a plus sign.
struct TextCase {
    double value;
    Precision precision;
    const char* text;
};

class NumberTextTable : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberTextTable, WritesBlankSignedText) {
    const TextCase& c = GetParam();
    EXPECT_EQ(NumberText(c.value, c.precision), c.text);
    // The trimmed form differs by that one leading blank, so it is derived from the same row and
    // needs no column of its own.
    std::string trimmed = c.text[0] == ' ' ? std::string(c.text + 1) : std::string(c.text);
    EXPECT_EQ(NumberTextTrimmed(c.value, c.precision), trimmed);
}

constexpr Precision S = Precision::Single;
constexpr Precision D = Precision::Double;

// Rows sit on both sides of each change of form. Single shows 7 digits and Double 15, so 1234567
// stays plain and 12345678 becomes 1.234568E+07. On the small side .0001 is the last plain power
// of ten. 9999999.6 has no exact float and becomes 10000000 when narrowed, hence 1E+07.
INSTANTIATE_TEST_SUITE_P(
    Numbers, NumberTextTable,
    ::testing::Values(TextCase{0.5, S, " .5"}, TextCase{12, S, " 12"}, TextCase{-3, S, "-3"},
                      TextCase{0, S, " 0"}, TextCase{-0.25, S, "-.25"}, TextCase{2.5, S, " 2.5"},
                      TextCase{1.0 / 3, S, " .3333333"}, TextCase{1234567, S, " 1234567"},
                      TextCase{12345678, S, " 1.234568E+07"}, TextCase{0.1, S, " .1"},
                      TextCase{123.456, S, " 123.456"}, TextCase{0.0001, S, " .0001"},
                      TextCase{0.00001, S, " 1E-05"}, TextCase{-1.5e-7, S, "-1.5E-07"},
                      TextCase{1.0 / 3, D, " .333333333333333"},
                      TextCase{123456789012345, D, " 123456789012345"}, TextCase{1e15, D, " 1E+15"},
                      TextCase{0.1 + 0.2, D, " .3"}, TextCase{9999999.6, S, " 1E+07"},
                      TextCase{9999999, S, " 9999999"}, TextCase{-9999999, S, "-9999999"},
                      TextCase{1e7, S, " 1E+07"}, TextCase{16777217, S, " 1.677722E+07"},
                      TextCase{-123456789012345, D, "-123456789012345"},
                      TextCase{45366, D, " 45366"}, TextCase{-1e15, D, "-1E+15"}),
    [](const ::testing::TestParamInfo<TextCase>& row) {
        return test::CaseName(row.index, row.param.text);
    });

// Removes trailing zeros of a mantissa "d.ddd" and a bare trailing point.
std::string PrintedTrimFraction(std::string digits) {
    // Without a point the zeros are part of a whole number: 1234569.5 in Single prints as 1234570,
    // and cutting its zero would change the value.
    if (digits.find('.') == std::string::npos) {
        return digits;
    }
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
    }
    if (!digits.empty() && digits.back() == '.') {
        digits.pop_back();
    }
    return digits;
}

// The number text as printf makes it in the "C" locale: the form the files have always had.
std::string PrintedNumberText(double value, Precision precision) {
    if (std::isnan(value)) {
        return "NaN";
    }
    // Tested before the narrowing to float, so that a value infinite from the start gives "Inf",
    // while one that only overflows Single, such as -3.5e38, gives "-inf" below.
    if (std::isinf(value)) {
        return value < 0 ? "-Inf" : "Inf";
    }
    const int digits = precision == Precision::Single ? 7 : 15;
    if (precision == Precision::Single) {
        // The digits must be those of the nearest float: 16777217 becomes 16777216 here, and so
        // 1.677722E+07.
        value = static_cast<double>(static_cast<float>(value));
    }
    // Past the Single range printf writes "inf", which holds no exponent to read.
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    // Also true for -0.0, which therefore loses its sign, and for values too small for a float,
    // such as 1e-320 in Single.
    if (value == 0) {
        return "0";
    }
    // Whole numbers below the limit are written digit by digit. The limit also keeps the cast to
    // int64_t in range.
    if (std::fabs(value) < (precision == Precision::Single ? 1e7 : 1e15) &&
        value == std::trunc(value)) {
        return std::to_string(static_cast<int64_t>(value));
    }
    char buf[64];
    // One digit stands before the point, so digits - 1 decimals give 7 or 15 significant ones.
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, value);
    std::string text = buf;
    size_t ePos = text.find('e');
    // The exponent is read from the printed text and so counts the rounding: a value just below
    // 1e-4 that rounds up to 1.000000e-04 gets the plain form.
    int exponent = std::atoi(text.c_str() + ePos + 1);
    std::string mantissa = text.substr(0, ePos);

    std::string result;
    if (exponent >= digits || exponent < -4) {
        result = PrintedTrimFraction(mantissa);
        char expBuf[16];
        std::snprintf(expBuf, sizeof expBuf, "E%c%02d", exponent < 0 ? '-' : '+',
                      std::abs(exponent));
        result += expBuf;
    } else {
        // Keeps the number of significant digits the same: 123.456 in Single has exponent 2, so 4
        // decimals give 123.4560, trimmed to 123.456.
        int decimals = digits - 1 - exponent;
        std::snprintf(buf, sizeof buf, "%.*f", decimals,
                      std::stod(mantissa + "e" + std::to_string(exponent)));
        result = PrintedTrimFraction(buf);
        // The zero before the point is dropped, also behind a minus sign: 0.5 becomes .5 and -0.25
        // becomes -.25.
        if (result.rfind("0.", 0) == 0) {
            result.erase(0, 1);
        } else if (result.rfind("-0.", 0) == 0) {
            result.erase(1, 1);
        }
        if (result == "-0") {
            result = "0";
        }
    }
    return result;
}

// Values of every kind a file holds: whole and fractional, of every size and sign, halves
// that round to even, the edges of the plain form, zeros, and raw bit patterns.
std::vector<double> NumbersOfEveryKind() {
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1e7,
                                  -1e7,
                                  9999999.5,
                                  1e15,
                                  -1e15,
                                  1e-4,
                                  0.99995e-4,
                                  1234567.5,
                                  1e-320,
                                  5e-324,
                                  3.4e38,
                                  -3.5e38,
                                  1e308,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity()};
    // The fixed seed makes a failing value come up again on the next run.
    std::mt19937_64 random(66);
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> power(-30, 30);
    std::uniform_int_distribution<int> widePower(-320, 308);
    std::uniform_int_distribution<int64_t> whole(-20'000'000'000'000'000, 20'000'000'000'000'000);
    std::uniform_int_distribution<int> cents(-1'000'000, 1'000'000);
    for (int i = 0; i < 1500; ++i) {
        const double sign = i % 2 == 0 ? 1 : -1;
        values.push_back(sign * mantissa(random) * std::pow(10.0, power(random)));
        // The wide powers reach past both ends of the double range, so some of these are subnormal
        // and some may overflow to infinity.
        values.push_back(sign * mantissa(random) * std::pow(10.0, widePower(random)));
        // The shift spreads the sizes: whole numbers of up to 2e16 shrink to about 35 at a shift
        // of 49, so short and long ones both occur.
        values.push_back(static_cast<double>(whole(random) >> (i % 50)));
        values.push_back(cents(random) / 100.0);
        values.push_back(static_cast<double>(whole(random) >> (i % 50)) + 0.5);
        // Any 64 bits form some double, so this also yields NaN and subnormal values; the next
        // does the same with 32 bits of a float.
        values.push_back(std::bit_cast<double>(random()));
        values.push_back(
            static_cast<double>(std::bit_cast<float>(static_cast<uint32_t>(random()))));
    }
    return values;
}

TEST(NumberText, AgreesWithPrintfOnNumbersOfEveryKind) {
    for (double value : NumbersOfEveryKind()) {
        for (Precision precision : {Precision::Single, Precision::Double}) {
            const std::string expected = PrintedNumberText(value, precision);
            ASSERT_EQ(NumberTextTrimmed(value, precision), expected)
                << value << (precision == Precision::Single ? " single" : " double");
            // The blank depends on the text and not on the value: -0.0 is written "0" and gets
            // one, as do NaN and Inf.
            ASSERT_EQ(NumberText(value, precision), expected[0] == '-' ? expected : " " + expected)
                << value;
        }
    }
}

TEST(IntegerText, HasALeadingBlankUnlessNegative) {
    EXPECT_EQ(IntegerText(12), " 12");
    EXPECT_EQ(IntegerText(0), " 0");
    EXPECT_EQ(IntegerText(-3), "-3");
}

TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
    struct Row {
        const char* text;
        double value;
    };
    // Blanks are skipped even between digits, so "1 2 3" is 123, and d marks an exponent as e
    // does. Reading stops at the first character that does not fit, such as the second point of
    // 12.5.6. A text without a number, or one too large for a double, gives 0.
    const Row rows[] = {{"2.5 days", 2.5}, {"abc", 0},     {" -7x", -7}, {"", 0},     {".5", 0.5},
                        {"1 2 3", 123},    {"1e3x", 1000}, {"2E", 2},    {"-", 0},    {"+4", 4},
                        {"12.5.6", 12.5},  {"3d2", 300},   {"\t8\n", 8}, {"1e999", 0}};
    for (const Row& row : rows) {
        EXPECT_DOUBLE_EQ(LeadingNumber(row.text), row.value) << '"' << row.text << '"';
    }
}

TEST(NumberFromText, TakesOnlyATextThatIsOneNumber) {
    struct Row {
        const char* text;
        std::optional<double> value;
    };
    // Blanks are allowed around the number but not inside it. What the lenient reader turns into a
    // part or into 0, such as "12x", "1e" or "1e999", gives no value here, so a caller can tell it
    // from a real 0.
    const Row rows[] = {{"7200", 7200},        {"  -12.5 ", -12.5},    {"+4", 4},
                        {".5", 0.5},           {"1e3", 1000},          {"1E-2", 0.01},
                        {"", std::nullopt},    {"   ", std::nullopt},  {"12x", std::nullopt},
                        {"1 2", std::nullopt}, {"+-5", std::nullopt},  {"--5", std::nullopt},
                        {"inf", std::nullopt}, {"0x10", std::nullopt}, {"1e999", std::nullopt},
                        {"1,5", std::nullopt}, {"-", std::nullopt},    {"1e", std::nullopt}};
    for (const Row& row : rows) {
        EXPECT_EQ(NumberFromText(row.text), row.value) << '"' << row.text << '"';
    }
}

TEST(ReadDigits, TakesUpToFourDigitsAndNothingElse) {
    struct Row {
        const char* text;
        std::optional<int> value;
    };
    // A leading zero is just a digit, so "07" is 7. Signs, blanks and points are refused, as is a
    // fifth digit.
    const Row rows[] = {{"0", 0},
                        {"07", 7},
                        {"2024", 2024},
                        {"9999", 9999},
                        {"", std::nullopt},
                        {"12345", std::nullopt},
                        {" 12", std::nullopt},
                        {"1a", std::nullopt},
                        {"-1", std::nullopt},
                        {"+1", std::nullopt},
                        {"1.5", std::nullopt}};
    for (const Row& row : rows) {
        EXPECT_EQ(ReadDigits(row.text), row.value) << '"' << row.text << '"';
    }
}

}  // namespace
}  // namespace kv
