/*
 * Checks a maximum of two signed 16-bit numbers and a helper that accepts an argument without
 * changing it.
 */
#include "app/value_helpers.h"

#include <gtest/gtest.h>

#include <string>

namespace kv {
namespace {

TEST(MaxInt, IsTheLargerOfTwoSixteenBitNumbers) {
    struct Case {
        int16_t a, b, larger;
    };
    // The values -32768 and 32767 lie 65535 apart, so a maximum found by a 16-bit subtraction
    // would overflow and fail here.
    const Case cases[] = {
        {3, 7, 7},
        {7, 3, 7},
        {-5, -2, -2},
        {0, -1, 0},
        {4, 4, 4},
        {-32768, 32767, 32767},
        {32767, -32768, 32767},
        {-32768, -32768, -32768},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MaxInt(c.a, c.b), c.larger) << c.a << ", " << c.b;
    }
}

TEST(IgnoreArgument, TakesAValueOfAnyTypeAndLeavesItAsItWas) {
    int16_t number = 12;
    std::string text = "kept";
    IgnoreArgument(number);
    IgnoreArgument(text);
    IgnoreArgument(2.5);
    EXPECT_EQ(number, 12);
    EXPECT_EQ(text, "kept");
}

}  // namespace
}  // namespace kv
