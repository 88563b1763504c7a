#include "app/option_state.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// The first hold turns the layout on when the settings are loaded; a hold inside another turns
// it on as it ends.
TEST(TimelineLayoutHoldTest, TheLayoutIsOnWheneverAHoldEnds) {
    OptionState options;
    ASSERT_EQ(options.TimelineLayoutEnabled, 0);
    {
        const TimelineLayoutHold outer(options);
        {
            const TimelineLayoutHold inner(options);
            EXPECT_EQ(options.TimelineLayoutEnabled, 0);
        }
        EXPECT_EQ(options.TimelineLayoutEnabled, -1);
    }
    EXPECT_EQ(options.TimelineLayoutEnabled, -1);
}

}  // namespace
}  // namespace kv
