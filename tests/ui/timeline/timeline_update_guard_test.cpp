/*
 * Checks the flag and depth shared by nested timeline updates, through direct calls first and then
 * through a scope object. The flag is -1 from the first entry until the matching last leave, when
 * both return to 0.
 */
#include "ui/timeline/timeline_update_guard.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/ui_timeline_run.h"
#include "ui/timeline/timeline_state.h"

namespace kv::test {
namespace {

class TimelineUpdateGuardTest : public ::testing::Test {
  protected:
    static std::pair<int16_t, int32_t> Guard() {
        return {Timeline().TimelineUpdateFlag, Timeline().TimelineUpdateDepth};
    }

    UiTimelineRun run;
};

TEST_F(TimelineUpdateGuardTest, NestedEntriesKeepTheGuardUntilTheLastLeave) {
    BeginTimelineUpdate();
    BeginTimelineUpdate();
    EndTimelineUpdate();
    EXPECT_EQ(Guard(), std::make_pair(int16_t{-1}, 1));
    EndTimelineUpdate();
    EXPECT_EQ(Guard(), std::make_pair(int16_t{0}, 0));
}

TEST_F(TimelineUpdateGuardTest, AnExtraLeaveLeavesTheDepthAtZero) {
    // The unmatched leave comes first: a depth that fell to -1 here would make the next entry read
    // 0, not 1.
    EndTimelineUpdate();
    EXPECT_EQ(Guard(), std::make_pair(int16_t{0}, 0));
    BeginTimelineUpdate();
    EXPECT_EQ(Guard(), std::make_pair(int16_t{-1}, 1));
    EndTimelineUpdate();
    EXPECT_EQ(Guard(), std::make_pair(int16_t{0}, 0));
}

TEST_F(TimelineUpdateGuardTest, AScopeEndsTheUpdateOnEveryExitUnlessHandedOver) {
    // Unwinding from the throw must end the update.
    EXPECT_THROW(
        {
            const TimelineUpdateScope update;
            EXPECT_EQ(Guard(), std::make_pair(int16_t{-1}, 1));
            throw std::runtime_error("stopped");
        },
        std::runtime_error);
    EXPECT_EQ(Guard(), std::make_pair(int16_t{0}, 0));
    {
        TimelineUpdateScope update;
        // After the hand-over the scope's end leaves the update open, so the test ends it itself.
        update.HandOver();
    }
    EXPECT_EQ(Guard(), std::make_pair(int16_t{-1}, 1));
    EndTimelineUpdate();
    EXPECT_EQ(Guard(), std::make_pair(int16_t{0}, 0));
}

}  // namespace
}  // namespace kv::test
