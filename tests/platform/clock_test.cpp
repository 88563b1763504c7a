// The clocks: the fake one reads whole seconds however it was stepped.

#include <gtest/gtest.h>

#include "base/day_number.h"
#include "platform/clock.h"

namespace kv {
namespace {

TEST(FakeClock, ManySmallStepsAddUpToWholeSeconds) {
    FakeClock clock(DateValue(DayNumberFromDate(2024, 3, 15), TimeFraction(23, 59, 58)));
    // 1999 ms after 23:59:58 it is 23:59:59.999, which must read as second 59. Rounding would
    // already show midnight.
    for (int i = 0; i < 1999; ++i) {
        clock.Advance(1);
    }
    EXPECT_EQ(TimeOfDateValue(clock.Now()), (TimeOfDay{23, 59, 59})) << "not rounded up";
    clock.Advance(1);
    // Half a second past midnight still reads as 0:00:00, while the monotonic count has it: 2000 +
    // 500 = 2500 ms.
    clock.AdvanceSeconds(0.5);
    EXPECT_EQ(clock.Today(), DayNumberFromDate(2024, 3, 16));
    EXPECT_EQ(TimeOfDateValue(clock.Now()), (TimeOfDay{0, 0, 0}));
    EXPECT_EQ(clock.MonotonicMs(), 2500);
}

TEST(FakeClock, SettingTheDateLeavesTheMonotonicCount) {
    FakeClock clock(45000.5);
    clock.Advance(3000);
    // A jump of the date must not disturb whoever measures elapsed time.
    clock.Set(46000.25);
    EXPECT_EQ(clock.Now(), 46000.25);
    EXPECT_EQ(clock.MonotonicMs(), 3000);
    clock.Advance(-5);
    EXPECT_EQ(clock.MonotonicMs(), 3000) << "never goes back";
}

TEST(SystemClock, ReadsTodayAndNeverGoesBack) {
    SystemClock clock;
    double now = clock.Now();
    EXPECT_GT(now, DayNumberFromDate(2020, 1, 1));
    EXPECT_EQ(clock.Today(), DayOfDateValue(now));
    int64_t first = clock.MonotonicMs();
    // Equal is allowed, as both reads may fall within the same millisecond.
    EXPECT_GE(clock.MonotonicMs(), first);
}

}  // namespace
}  // namespace kv
