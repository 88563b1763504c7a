/*
 * Checks that a number is written with a point and two decimals, negative values included.
 */
#include "ui/report_generator/two_decimals.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

TEST(FormatTwoDecimals, HundredthsWithTwoDigitsAfterThePoint) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{0, "0.00"},         {0.05f, "0.05"},       {0.42f, "0.42"},   {0.5f, "0.50"},
                 {1, "1.00"},         {0.125f, "0.12"},      {0.375f, "0.38"},  {12.5f, "12.50"},
                 {327.67f, "327.67"}, {1000.25f, "1000.25"}, {-0.05f, "-0.05"}, {-12.5f, "-12.50"}};
    // Both ties are exact in binary and go to the even digit: 0.125 gives 0.12, 0.375 gives 0.38.
    for (const auto& row : cases) {
        EXPECT_EQ(FormatTwoDecimals(row.value), row.text) << row.value;
    }
}

}  // namespace
}  // namespace kv::test
