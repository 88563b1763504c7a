/*
 * Checks the busy flag that keeps one command from starting while another runs. SetBusy raises it
 * for five seconds of the fake clock, IsBusy asks and also tidies up once the flag has run out,
 * and ClearBusy drops it at once. RunningOperation, BusyScope and BusyPause hold or lift the busy
 * state for the length of a scope, so the order in which they are destroyed matters.
 */
#include "app/busy.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "base/day_number.h"
#include "forms/f_main1.h"
#include "platform/keys.h"
#include "tests/app/app_test.h"

namespace kv {
namespace {

class BusyTest : public test::AppTest {
  protected:
    // 10:00:58.
    BusyTest() { clock.Set(clock.Today() + TimeFraction(10, 0, 58)); }

    FakeClock& clock = program.Clock();
};

TEST_F(BusyTest, FlagHoldsForFiveSecondsAcrossTheMinute) {
    SetBusy();
    EXPECT_TRUE(IsBusy());
    clock.AdvanceSeconds(4);  // 10:01:02
    EXPECT_TRUE(IsBusy());
    // 4 s and 999 ms after SetBusy the flag still holds; the next millisecond makes it exactly
    // five seconds, and it has expired.
    clock.Advance(999);
    EXPECT_TRUE(IsBusy());
    clock.Advance(1);
    EXPECT_FALSE(IsBusy());
    EXPECT_EQ(State().BusyFlag, 0);
}

// By the seconds of the minute alone, 58 to 00 would pass for two seconds and the flag would still
// seem fresh.
TEST_F(BusyTest, FlagSetAMinuteAgoHasExpired) {
    SetBusy();
    clock.AdvanceSeconds(62);  // 10:02:00, two seconds past the minute it was set in
    EXPECT_FALSE(IsBusy());
}

TEST_F(BusyTest, ARunningOperationHoldsPastTheExpiryAndTheClear) {
    {
        RunningOperation running;
        SetBusy();
        clock.AdvanceSeconds(60);
        EXPECT_TRUE(IsBusy());
        ClearBusy();
        EXPECT_TRUE(IsBusy());
    }
    // ClearBusy had already dropped the flag, so only the running operation kept the answer at
    // busy.
    EXPECT_FALSE(IsBusy());
}

TEST_F(BusyTest, ClearedOrNeverSetFlagIsNotBusy) {
    EXPECT_FALSE(IsBusy());
    SetBusy();
    ClearBusy();
    EXPECT_FALSE(IsBusy());
    SetBusy();
    EXPECT_TRUE(IsBusy());
}

TEST_F(BusyTest, AnsweringNotBusyPutsTheArrowBackOnTheMainWindow) {
    F_MAIN1().SetMousePointer(MousePointer::Hourglass);
    SetBusy();
    EXPECT_TRUE(IsBusy());
    EXPECT_EQ(F_MAIN1().MousePointer(), MousePointer::Hourglass);
    clock.AdvanceSeconds(5);
    EXPECT_FALSE(IsBusy());
    EXPECT_EQ(F_MAIN1().MousePointer(), MousePointer::Arrow);
    // No flag is set this time: the arrow returns on any answer of not busy, not only at the
    // moment of expiry.
    F_MAIN1().SetMousePointer(MousePointer::Hourglass);
    EXPECT_FALSE(IsBusy());
    EXPECT_EQ(F_MAIN1().MousePointer(), MousePointer::Arrow);
}

TEST_F(BusyTest, ClearingDoesNotLoadAnUnloadedMainWindow) {
    ClearBusy();
    // Instance hands over the window without loading it, so the check does not spoil what it
    // measures.
    EXPECT_FALSE(Forms().Instance<F_MAIN1Form>().IsLoaded());
}

TEST_F(BusyTest, ACommandRunsUnderTheFlagOnlyWhenNothingElseRuns) {
    bool busyInside = false;
    RunUnlessBusy([&] { busyInside = IsBusy(); });
    EXPECT_TRUE(busyInside);
    EXPECT_FALSE(IsBusy());

    SetBusy();
    bool ran = false;
    RunUnlessBusy([&] { ran = true; });
    EXPECT_FALSE(ran);
    // The refused command leaves the flag of the one before it standing.
    EXPECT_TRUE(IsBusy());
}

// An exception stopped at the window boundary must not leave every later command refused.
TEST_F(BusyTest, ACommandThatThrowsStillClearsTheFlag) {
    EXPECT_THROW(RunUnlessBusy([] { throw std::runtime_error("failed"); }), std::runtime_error);
    EXPECT_FALSE(IsBusy());
    EXPECT_EQ(State().BusyFlag, 0);
}

// A save inside a command must find the program idle; the command holds the flag again after.
TEST_F(BusyTest, APauseClearsTheFlagOnlyUntilItEnds) {
    const BusyScope busy;
    EXPECT_THROW(
        {
            const BusyPause idle;
            EXPECT_FALSE(IsBusy());
            throw std::runtime_error("failed");
        },
        std::runtime_error);
    // The throw destroys the pause while the outer scope still lives, so the flag is back by the
    // time the exception has been caught.
    EXPECT_TRUE(IsBusy());
}

}  // namespace
}  // namespace kv
