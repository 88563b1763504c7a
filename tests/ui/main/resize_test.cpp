#include <gtest/gtest.h>

#include "app/busy.h"
#include "tests/ui/main/main_window_test.h"

namespace kv::test {
namespace {

class ResizeTest : public MainWindowTest {
  protected:
    ResizeTest() {
        State().StartupComplete = -1;
        Main().SetEnabled(true);
        Main().Show();
        calls.clear();
    }

    int Layouts() const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), "RedrawPlanningGrid"));
    }
};

TEST_F(ResizeTest, WithinABandOnlyTheMinimumSizeIsHeld) {
    Main().Move(0, 0, 10000, 9000);
    ASSERT_EQ(State().DisplaySizeLevel, 2);
    calls.clear();
    Main().Move(0, 0, 9000, 9500);
    EXPECT_EQ(Main().Width(), 9600);
    EXPECT_EQ(Main().Height(), 9500);
    EXPECT_EQ(Layouts(), 0);
    EXPECT_FALSE(Called("SetHintBar '' ''"));
}

TEST_F(ResizeTest, CrossingIntoANewBandRelaysOutWithoutTheMinimum) {
    Main().Move(0, 0, 10000, 9000);
    calls.clear();
    Main().Move(0, 0, 9000, 7000);
    EXPECT_EQ(State().DisplaySizeLevel, 1);
    EXPECT_EQ(Main().Height(), 7000);
    EXPECT_EQ(Main().Width(), 9000);
    EXPECT_EQ(Layouts(), 1);
    EXPECT_EQ(calls.back(), "SetHintBar '' ''");
    // The next resize in the same band holds the minimum.
    Main().SetWidth(9100);
    EXPECT_EQ(Main().Height(), 7200);
    EXPECT_EQ(Main().Width(), 9600);
}

TEST_F(ResizeTest, MaximizedLevelComesFromTheScreenAndEveryResizeRelaysOut) {
    Main().SetWindowState(WindowState::Maximized);  // 768 pixels: 11520 twips
    EXPECT_EQ(State().DisplaySizeLevel, 3);
    EXPECT_EQ(State().WindowsMaximized, -1);
    EXPECT_EQ(Layouts(), 1);
    Main().SetWidth(12000);  // the level stays, the view is laid out again
    EXPECT_EQ(Layouts(), 2);
    Main().SetWindowState(WindowState::Normal);
    EXPECT_EQ(State().WindowsMaximized, 0);
}

TEST_F(ResizeTest, ALargeScreenMaximizedIsLevelFour) {
    program.Windows().screen = FixedScreen(1280, 1024);
    Main().SetWindowState(WindowState::Maximized);
    EXPECT_EQ(State().DisplaySizeLevel, 4);
}

TEST_F(ResizeTest, MinimizedWindowsAreIgnoredAndRestoringRecomputes) {
    Main().Move(0, 0, 10000, 9000);
    calls.clear();
    State().WindowsMaximized = -1;
    Main().SetWindowState(WindowState::Minimized);
    EXPECT_EQ(State().WindowsMaximized, -1);
    EXPECT_EQ(State().DisplaySizeLevel, 2);
    EXPECT_TRUE(calls.empty());
    Main().SetWindowState(WindowState::Normal);
    EXPECT_EQ(State().WindowsMaximized, 0);
}

TEST_F(ResizeTest, BeforeStartUpEndsOnlyTheMaximizedStateIsKept) {
    State().StartupComplete = 0;
    Main().SetWindowState(WindowState::Maximized);
    EXPECT_EQ(State().WindowsMaximized, -1);
    EXPECT_EQ(State().DisplaySizeLevel, 1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ResizeTest, ResizeWhileBusyChangesNothing) {
    SetBusy();
    Main().SetWindowState(WindowState::Maximized);
    EXPECT_EQ(State().WindowsMaximized, 0);
    EXPECT_EQ(State().DisplaySizeLevel, 1);
}

TEST_F(ResizeTest, EachViewIsShownAgainByItsKey) {
    State().ViewKey = "pert";
    Main().Move(0, 0, 10000, 9000);
    EXPECT_TRUE(Called("RedrawPertChart"));
    EXPECT_EQ(State().ViewKey, "pert");
    calls.clear();
    State().ViewKey = "TimeSheet-Week";
    Main().Move(0, 0, 10000, 7300);
    EXPECT_EQ(calls, (std::vector<std::string>{"ShowTimeSheetPanel", "SetHintBar '' ''"}));
    calls.clear();
    State().ViewKey = "summary";
    Main().Move(0, 0, 10000, 9000);
    EXPECT_EQ(calls, (std::vector<std::string>{"SetHintBar '' ''"}));
}

}  // namespace
}  // namespace kv::test
