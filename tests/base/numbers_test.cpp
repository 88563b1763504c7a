#include "base/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "tests/support/case_name.h"

namespace kv {
namespace {

TEST(IntegerConversion, RoundsHalfToEven) {
    struct Row {
        double in;
        int16_t out;
    };
    const Row rows[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {3.5, 4},   {-0.5, 0}, {-1.5, -2},
                        {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {7, 7}};
    for (const Row& row : rows) {
        ASSERT_TRUE(ToInt16(row.in).has_value()) << row.in;
        EXPECT_EQ(*ToInt16(row.in), row.out) << row.in;
        EXPECT_EQ(*ToInt32(row.in), row.out) << row.in;
    }
}

TEST(IntegerConversion, ReportsSixteenBitOverflow) {
    EXPECT_EQ(ToInt16(32767.4), int16_t{32767});
    EXPECT_FALSE(ToInt16(32767.5).has_value());     // rounds to 32768
    EXPECT_EQ(ToInt16(-32768.5), int16_t{-32768});  // rounds to the even -32768
    EXPECT_FALSE(ToInt16(-32769).has_value());
    EXPECT_FALSE(ToInt16(1e300).has_value());
    EXPECT_FALSE(ToInt16(std::nan("")).has_value());
    EXPECT_EQ(ToInt16Clamped(40000), 32767);
    EXPECT_EQ(ToInt16Clamped(-40000), -32768);
    EXPECT_FALSE(ToInt32(3e9).has_value());
}

TEST(IntegerConversion, IntIsFloorAndFixTruncates) {
    EXPECT_EQ(Int(2.7), 2);
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Int(-2.0), -2);
    EXPECT_EQ(Fix(-2.5), -2);
    EXPECT_EQ(Fix(2.7), 2);
}

struct TextCase {
    double value;
    Precision precision;
    const char* text;
};

class NumberTextTable : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberTextTable, WritesBlankSignedText) {
    const TextCase& c = GetParam();
    EXPECT_EQ(NumberText(c.value, c.precision), c.text);
    std::string trimmed = c.text[0] == ' ' ? std::string(c.text + 1) : std::string(c.text);
    EXPECT_EQ(NumberTextTrimmed(c.value, c.precision), trimmed);
}

constexpr Precision S = Precision::Single;
constexpr Precision D = Precision::Double;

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

}  // namespace
}  // namespace kv
