// Letting pending events run: test hooks, the fake clock's step and the timers.

#include <gtest/gtest.h>

#include "tests/platform/sample_form.h"

namespace kv::test {
namespace {

class PendingEventsTest : public ::testing::Test, public SampleWindow {
  protected:
    PendingEvents& events = services.windows.events;
    FakeClock& clock = services.clock;
};

TEST_F(PendingEventsTest, AHookPressesCancelWhileAnOperationLetsEventsRun) {
    int16_t cancelFlag = 0;
    form.Command1.onClick = [&] { cancelFlag = -1; };
    // The hook stands in for a user who clicks Cancel while a long operation is calling DoEvents.
    events.AtRun(3, [&] { form.Command1.click(); });
    int passes = 0;
    // The limit of 10 ends the loop even if the hook fails to fire. Runs 1 and 2 pass, and the
    // break in run 3 comes before the increment, which leaves passes at 2.
    for (; passes < 10; ++passes) {
        DoEvents();
        if (cancelFlag == -1) {
            break;
        }
    }
    EXPECT_EQ(passes, 2) << "Cancel came during the third run";
    EXPECT_EQ(events.RunCount(), 3);
}

TEST_F(PendingEventsTest, HooksCountFromWhenTheyWereSet) {
    std::vector<int> runs;
    // This run comes before the hooks are set, so AtRun(1) means run 2. RunCount has already been
    // raised when a hook runs, and the AtRun hook comes before the EveryRun one: 2, -2, then -3.
    DoEvents();
    events.AtRun(1, [&] { runs.push_back(events.RunCount()); });
    events.EveryRun([&](int run) { runs.push_back(-run); });
    DoEvents();
    DoEvents();
    EXPECT_EQ(runs, (std::vector<int>{2, -2, -3}));
}

TEST_F(PendingEventsTest, TheClockMovesOnlyWhenToldOrByItsStepPerRun) {
    double start = clock.Now();
    DoEvents();
    EXPECT_EQ(clock.Now(), start);
    // Eight runs of 250 ms make 2000 ms, which moves both the monotonic count and the time of day,
    // here to two seconds past 9:30.
    clock.SetStepPerEvents(250);
    for (int i = 0; i < 8; ++i) {
        DoEvents();
    }
    EXPECT_EQ(clock.MonotonicMs(), 2000);
    EXPECT_EQ(TimeOfDateValue(clock.Now()), (TimeOfDay{9, 30, 2}));
}

TEST_F(PendingEventsTest, AnEnabledTimerFiresWhenDueOnceARunAtMost) {
    int ticks = 0;
    form.Timer1.onTimer = [&] { ++ticks; };
    form.Timer1.SetInterval(200);
    form.Timer1.SetEnabled(true);
    // The clock steps before the timers are looked at: the first run sees 100 ms and stays quiet,
    // the second sees 200 ms and fires.
    clock.SetStepPerEvents(100);
    DoEvents();
    EXPECT_EQ(ticks, 0);
    DoEvents();
    EXPECT_EQ(ticks, 1);
    // With the step of the next run the timer is 1100 ms past its last tick, more than five
    // intervals. Missed ticks are not made up, and the next one is due 200 ms from now, not on the
    // old 200 ms grid.
    clock.Advance(1000);
    DoEvents();
    EXPECT_EQ(ticks, 2) << "a late run fires the timer once";
    EXPECT_EQ(events.NextDueMs(), clock.MonotonicMs() + 200);
}

TEST_F(PendingEventsTest, ATimerIsQuietWhileDisabledOrItsWindowIsUnloaded) {
    int ticks = 0;
    form.Timer1.onTimer = [&] { ++ticks; };
    form.Timer1.SetInterval(100);
    clock.SetStepPerEvents(100);
    DoEvents();
    DoEvents();
    EXPECT_EQ(ticks, 0);
    form.Timer1.SetEnabled(true);
    // The timer is enabled at this point, so the silence that follows comes from the unloaded
    // window. NextDueMs then has no value, as no timer is waiting.
    ASSERT_TRUE(form.Unload());
    DoEvents();
    DoEvents();
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(events.NextDueMs().has_value());
}

TEST_F(PendingEventsTest, SettingTheIntervalStartsTheCountAgain) {
    int ticks = 0;
    form.Timer1.onTimer = [&] { ++ticks; };
    form.Timer1.SetInterval(300);
    form.Timer1.SetEnabled(true);
    clock.Advance(200);
    // Setting the same value restarts the count too. The timer is now due at 200 + 300 = 500 ms,
    // so it is quiet at 400 and fires at 500.
    form.Timer1.SetInterval(300);
    clock.Advance(200);
    DoEvents();
    EXPECT_EQ(ticks, 0);
    clock.Advance(100);
    DoEvents();
    EXPECT_EQ(ticks, 1);
}

TEST_F(PendingEventsTest, ATimerThatLetsEventsRunIsNotReentered) {
    int depth = 0;
    int deepest = 0;
    form.Timer1.onTimer = [&] {
        ++depth;
        deepest = std::max(deepest, depth);
        // The step of 50 ms makes the 10 ms timer overdue again in this nested run. If the handler
        // could be entered twice, deepest would reach 2.
        DoEvents();
        --depth;
    };
    form.Timer1.SetInterval(10);
    form.Timer1.SetEnabled(true);
    clock.SetStepPerEvents(50);
    DoEvents();
    DoEvents();
    EXPECT_EQ(deepest, 1);
}

TEST_F(PendingEventsTest, ATimerHandlerMayStopItself) {
    int ticks = 0;
    form.Timer1.onTimer = [&] {
        if (++ticks == 2) {
            form.Timer1.SetEnabled(false);
        }
    };
    form.Timer1.SetInterval(10);
    form.Timer1.SetEnabled(true);
    // Step and interval are equal, so the timer would be due in each of the five runs. Only the
    // handler's own SetEnabled(false) holds the count at 2.
    clock.SetStepPerEvents(10);
    for (int i = 0; i < 5; ++i) {
        DoEvents();
    }
    EXPECT_EQ(ticks, 2);
}

}  // namespace
}  // namespace kv::test
