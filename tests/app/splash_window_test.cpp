#include "app/splash_window.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/set_up_globals.h"
#include "base/day_number.h"
#include "forms/f_welcome.h"
#include "tests/app/app_test.h"

namespace kv {
namespace {

class SplashWindowTest : public test::AppTest {
  protected:
    SplashWindowTest() {
        InstallSplashWindow();
        SetUpGlobals();
    }

    FakeClock& clock = program.Clock();
    PendingEvents& events = program.Windows().events;
};

TEST_F(SplashWindowTest, LoadsWithTheProductTextsInTheMiddleOfTheScreen) {
    F_WelcomeForm& splash = F_Welcome();
    EXPECT_EQ(splash.Caption(), "Kestrovan Project Management Software");
    EXPECT_EQ(splash.Label1.Caption(), "Kestrovan");
    EXPECT_EQ(splash.Label2.Caption(), "Project Management Software");
    EXPECT_EQ(splash.Label4.Caption(), "for Linux");
    EXPECT_FALSE(splash.Label5.Caption().empty());
    EXPECT_EQ(splash.Width(), 8325);
    EXPECT_EQ(splash.Height(), 5850);
    // The 1024 x 768 screen is 15360 x 11520 twips; half of 7035 rounds to the even 3518.
    EXPECT_EQ(splash.Left(), 3518);
    EXPECT_EQ(splash.Top(), 2835);
}

TEST_F(SplashWindowTest, ProgressFillsAQuarterAtEachNewSecond) {
    // Events run every 200 ms; loading and the run's first events bring the clock to
    // 09:30:58.400, the second the run starts from.
    clock.Advance(58000);
    clock.SetStepPerEvents(200);
    F_WelcomeForm& splash = F_Welcome();
    splash.Show();
    std::vector<int> widths;
    events.EveryRun([&](int) { widths.push_back(splash.Picture3.Width()); });
    RunSplashProgress();

    // It ends at the fourth change of the second: 09:31:02.
    TimeOfDay end = TimeOfDateValue(clock.Now());
    EXPECT_EQ(end.minute, 31);
    EXPECT_EQ(end.second, 2);
    EXPECT_EQ(splash.Picture3.Width(), 1875);
    ASSERT_FALSE(widths.empty());
    EXPECT_EQ(widths.front(), 0);
    for (size_t i = 1; i < widths.size(); ++i) {
        EXPECT_GE(widths[i], widths[i - 1]);
        EXPECT_TRUE(widths[i] == 0 || widths[i] == 469 || widths[i] == 938 || widths[i] == 1406 ||
                    widths[i] == 1875)
            << widths[i];
    }
}

TEST_F(SplashWindowTest, BetweenPollsItWaitsForTheNextSecondInsteadOfRunningEventsOnAndOn) {
    clock.SetStepPerEvents(1);
    const int before = events.RunCount();
    RunSplashProgress();
    EXPECT_EQ(F_Welcome().Picture3.Width(), 1875);
    // Once a second, and once more for the change that the new width makes.
    EXPECT_LE(events.RunCount() - before, 10);
}

TEST_F(SplashWindowTest, SlowEventsNeverOverfillTheBar) {
    clock.SetStepPerEvents(9000);
    RunSplashProgress();
    EXPECT_EQ(F_Welcome().Picture3.Width(), 1875);
}

}  // namespace
}  // namespace kv
