/*
 * Checks the two functions that turn a height into a size level, one for the screen and one for
 * the window; the levels do not rise in order but run 1, 2, 5, 3, 6, 7, 4.
 */
#include "ui/main/size_levels.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

struct LevelCase {
    double height;
    int16_t level;
};

// Each band at its edges; a height on a limit takes the smaller band.
TEST(SizeLevels, MaximizedWindowTakesTheBandOfTheScreenHeight) {
    const LevelCase cases[] = {{0, 1},     {8800, 1},  {8801, 2},  {10100, 2},
                               {10101, 5}, {11100, 5}, {11101, 3}, {11520, 3},
                               {12500, 3}, {12501, 6}, {13750, 6}, {13751, 7},
                               {15000, 7}, {15001, 4}, {15360, 4}, {40000, 4}};
    for (const LevelCase& row : cases) {
        EXPECT_EQ(SizeLevelOfScreenHeight(row.height), row.level) << row.height;
    }
}

// Every limit lies 300 below the one for the screen height, for example 8500 against 8800, so the
// two tables have to be changed together.
TEST(SizeLevels, NormalWindowTakesTheBandOfItsOwnHeight) {
    const LevelCase cases[] = {{7200, 1},  {8500, 1},  {8501, 2},  {9800, 2},  {9801, 5},
                               {10800, 5}, {10801, 3}, {12200, 3}, {12201, 6}, {13450, 6},
                               {13451, 7}, {14700, 7}, {14701, 4}, {20000, 4}};
    for (const LevelCase& row : cases) {
        EXPECT_EQ(SizeLevelOfWindowHeight(row.height), row.level) << row.height;
    }
}

}  // namespace
}  // namespace kv
