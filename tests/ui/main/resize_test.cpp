/*
 * Resizes the main form and checks when its view is laid out again, when the minimum size is
 * enforced and when a resize is ignored. Results are read from shared state (DisplaySizeLevel,
 * WindowsMaximized, ViewKey) and from three traces: the board watch, the hint text and the
 * recorded calls. Each trace is reset just before the resize under test, so earlier moves do not
 * count. Sizes are in twips, with a minimum of 9600 x 7200.
 */
#include <gtest/gtest.h>

#include "app/busy.h"
#include "app/view_keys.h"
#include "tests/support/ui_main_run.h"
#include "tests/ui/planning/main_window_test.h"

namespace kv::test {
namespace {

// A relayout redraws the planning board and empties the hint bar, so each test leaves a hint
// there first.
class ResizeTest : public MainWindowTest<UiMainRun> {
  protected:
    ResizeTest() {
        State().StartupComplete = -1;
        Main().SetEnabled(true);
        Main().Show();
        // Drops the calls recorded while the form was being shown.
        calls.clear();
    }
    void LeaveHint() { Main().StatusBar1.SetPanelText(1, "stale"); }
};

// Heights 9000 and 9500 share level 2, so the second move only raises the width from 9000 to 9600.
TEST_F(ResizeTest, WithinABandOnlyTheMinimumSizeIsHeld) {
    Main().Move(0, 0, 10000, 9000);
    ASSERT_EQ(State().DisplaySizeLevel, 2);
    LeaveHint();
    BoardRedrawWatch board;
    Main().Move(0, 0, 9000, 9500);
    EXPECT_EQ(Main().Width(), 9600);
    EXPECT_EQ(Main().Height(), 9500);
    EXPECT_FALSE(board.Redrawn());
    EXPECT_EQ(HintBarText(), "stale");
}

// Going from height 9000 to 7000 changes level 2 to 1. That resize lays out the view but leaves
// 9000 x 7000 below the minimum; the following one, within level 1, raises both sides.
TEST_F(ResizeTest, CrossingIntoANewBandRelaysOutWithoutTheMinimum) {
    Main().Move(0, 0, 10000, 9000);
    LeaveHint();
    BoardRedrawWatch board;
    Main().Move(0, 0, 9000, 7000);
    EXPECT_EQ(State().DisplaySizeLevel, 1);
    EXPECT_EQ(Main().Height(), 7000);
    EXPECT_EQ(Main().Width(), 9000);
    EXPECT_TRUE(board.Redrawn());
    EXPECT_EQ(HintBarText(), "");
    // The board selects its cell again, which leaves an unchanged project unchanged.
    EXPECT_EQ(State().ProjectChanged, 0);
    // The next resize in the same band holds the minimum.
    Main().SetWidth(9100);
    EXPECT_EQ(Main().Height(), 7200);
    EXPECT_EQ(Main().Width(), 9600);
}

TEST_F(ResizeTest, MaximizedLevelComesFromTheScreenAndEveryResizeRelaysOut) {
    BoardRedrawWatch board;
    Main().SetWindowState(WindowState::Maximized);  // 768 pixels: 11520 twips
    EXPECT_EQ(State().DisplaySizeLevel, 3);
    EXPECT_EQ(State().WindowsMaximized, -1);
    EXPECT_TRUE(board.Redrawn());
    board.Restart();
    Main().SetWidth(12000);  // the level stays, the view is laid out again
    EXPECT_TRUE(board.Redrawn());
    Main().SetWindowState(WindowState::Normal);
    EXPECT_EQ(State().WindowsMaximized, 0);
}

TEST_F(ResizeTest, ALargeScreenMaximizedIsLevelFour) {
    // Replaced before maximizing, because the level is worked out from the screen height.
    program.Windows().screen = FixedScreen(1280, 1024);
    Main().SetWindowState(WindowState::Maximized);
    EXPECT_EQ(State().DisplaySizeLevel, 4);
}

TEST_F(ResizeTest, MinimizedWindowsAreIgnoredAndRestoringRecomputes) {
    Main().Move(0, 0, 10000, 9000);
    calls.clear();
    LeaveHint();
    BoardRedrawWatch board;
    // A value that does not fit a normal window, planted to show that minimizing leaves it alone
    // and restoring writes 0.
    State().WindowsMaximized = -1;
    Main().SetWindowState(WindowState::Minimized);
    EXPECT_EQ(State().WindowsMaximized, -1);
    EXPECT_EQ(State().DisplaySizeLevel, 2);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(board.Redrawn());
    EXPECT_EQ(HintBarText(), "stale");
    Main().SetWindowState(WindowState::Normal);
    EXPECT_EQ(State().WindowsMaximized, 0);
}

TEST_F(ResizeTest, BeforeStartUpEndsOnlyTheMaximizedStateIsKept) {
    State().StartupComplete = 0;
    LeaveHint();
    BoardRedrawWatch board;
    Main().SetWindowState(WindowState::Maximized);
    EXPECT_EQ(State().WindowsMaximized, -1);
    EXPECT_EQ(State().DisplaySizeLevel, 1);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(board.Redrawn());
    EXPECT_EQ(HintBarText(), "stale");
}

// Stricter than the state before start-up ends: here not even WindowsMaximized is updated.
TEST_F(ResizeTest, ResizeWhileBusyChangesNothing) {
    SetBusy();
    Main().SetWindowState(WindowState::Maximized);
    EXPECT_EQ(State().WindowsMaximized, 0);
    EXPECT_EQ(State().DisplaySizeLevel, 1);
}

// The heights 9000, 7300 and 9000 cross a band each time, so every move causes a relayout, and the
// view key decides what is redrawn. For "summary" nothing is redrawn, yet the hint bar is still
// emptied.
TEST_F(ResizeTest, EachViewIsShownAgainByItsKey) {
    State().ViewKey = ViewKeys::Pert;
    BoardRedrawWatch board;
    Main().Move(0, 0, 10000, 9000);
    EXPECT_TRUE(Called("RedrawPertChart"));
    EXPECT_FALSE(board.Redrawn());
    EXPECT_EQ(State().ViewKey, ViewKeys::Pert);
    calls.clear();
    LeaveHint();
    State().ViewKey = ViewKeys::TimeSheetWeek;
    Main().Move(0, 0, 10000, 7300);
    EXPECT_EQ(calls, (std::vector<std::string>{"ShowTimeSheetPanel"}));
    EXPECT_FALSE(board.Redrawn());
    EXPECT_EQ(HintBarText(), "");
    calls.clear();
    LeaveHint();
    State().ViewKey = "summary";
    Main().Move(0, 0, 10000, 9000);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(board.Redrawn());
    EXPECT_EQ(HintBarText(), "");
}

}  // namespace
}  // namespace kv::test
