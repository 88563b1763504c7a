/*
 * Checks the two ways a button's hint reaches the user: as text in the status bar, or as a small
 * box that a timer shows and hides. SetHintBar writes or toggles the bars, and ArmTooltip chooses
 * between bar and box by the m1_ShowHintBar mark. The box depends on state kept between calls,
 * TooltipAnchor for the button last armed and TooltipTicks for the progress, so the order of mouse
 * moves matters.
 */
#include <string>

#include "forms/f_summary.h"
#include "tests/support/ui_planning_run.h"
#include "tests/ui/planning/main_window_test.h"
#include "ui/planning/hint_bar.h"

namespace kv::test {
namespace {

class HintBarTest : public MainWindowTest<UiPlanningRun> {
  protected:
    StatusBar& MainBar() { return Main().StatusBar1; }
    StatusBar& SummaryBar() { return Forms().Instance<F_SummaryForm>().StatusBar1; }
    // Lets the timer run for this long on the fake clock.
    void Wait(int milliseconds) {
        // Time moves in steps of half the timer's 200 ms interval with DoEvents after each, so
        // ticks are handled as they fall due instead of after one big jump.
        for (int waited = 0; waited < milliseconds; waited += 100) {
            program.Clock().Advance(100);
            DoEvents();
        }
    }
};

TEST_F(HintBarTest, ShowInAnyCaseMakesBothBarsVisibleAndWritesOnlyVisibleWindows) {
    Main().Show();
    SummaryBar().SetVisible(false);
    MainBar().SetVisible(false);
    // The mode is compared without regard to case or outer spaces, and the hint is trimmed as
    // well. The summary window is not shown, so its bar becomes visible but gets no text. Hiding
    // keeps the old text.
    SetHintBar("  Opens a project ", "  SHOW ");
    EXPECT_TRUE(MainBar().Visible() && SummaryBar().Visible());
    EXPECT_EQ(MainBar().PanelText(1), "Opens a project");
    EXPECT_EQ(SummaryBar().PanelText(1), "");
    SetHintBar("x", "Hide");
    EXPECT_FALSE(MainBar().Visible() || SummaryBar().Visible());
    EXPECT_EQ(MainBar().PanelText(1), "Opens a project");
}

TEST_F(HintBarTest, OtherModesWriteToTheVisibleWindowOnlyWhileTheOptionIsOn) {
    Main().m1_ShowHintBar.SetChecked(false);
    SetHintBar("Saves", "");
    EXPECT_EQ(MainBar().PanelText(1), "");
    Main().m1_ShowHintBar.SetChecked(true);
    SetHintBar("Saves", "");
    EXPECT_EQ(MainBar().PanelText(1), "Saves");
    // Once the summary window is shown, the hint goes there and the main window's bar keeps its
    // last text. An unknown mode such as "anything" acts like an empty one.
    Forms().Instance<F_SummaryForm>().Show();
    SetHintBar("Prints", "anything");
    EXPECT_EQ(SummaryBar().PanelText(1), "Prints");
    EXPECT_EQ(MainBar().PanelText(1), "Saves");
}

TEST_F(HintBarTest, WithTheHintBarOnButtonsGiveTheirHintToTheBar) {
    Main().m1_ShowHintBar.SetChecked(true);
    ArmTooltip(Main().Command4(0), 0, "Task Notes");
    EXPECT_EQ(MainBar().PanelText(1), "Task Notes");
    EXPECT_FALSE(Main().Timer2.Enabled());
}

class TooltipTest : public HintBarTest {
  protected:
    // With the hint bar off, ArmTooltip takes the path with the timer and the box.
    TooltipTest() { Main().m1_ShowHintBar.SetChecked(false); }
};

TEST_F(TooltipTest, TheBoxShowsAfter600MsAndHidesAfter1800Ms) {
    ArmTooltip(Main().Command4(1), 1, "Task Links");
    EXPECT_EQ(Main().Timer2.Interval(), 200);
    EXPECT_TRUE(Main().Timer2.Enabled());
    EXPECT_EQ(Main().Text1.Top(), Main().Label15.Top());
    // At 500 ms two ticks have passed, and the third at 600 ms shows the box. The waits then add
    // up to 1700 ms, still shown, and 1800 ms, the ninth tick, which hides it. TooltipTicks then
    // stands at 10.
    Wait(500);
    EXPECT_FALSE(Main().Text1.Visible());
    Wait(100);
    EXPECT_TRUE(Main().Text1.Visible());
    Wait(1100);
    EXPECT_TRUE(Main().Text1.Visible());
    Wait(100);
    EXPECT_FALSE(Main().Text1.Visible());
    EXPECT_FALSE(Main().Timer2.Enabled());
    EXPECT_EQ(State().TooltipTicks, 10);
}

TEST_F(TooltipTest, TheSameButtonDoesNotRestartAShownTooltip) {
    ArmTooltip(Main().Command4(1), 1, "Task Links");
    Wait(1800);
    ArmTooltip(Main().Command4(1), 1, "Task Links");
    // An unchanged count of 10 and a stopped timer show that nothing was started again; after the
    // anchor is reset, the count goes back to 0.
    EXPECT_FALSE(Main().Timer2.Enabled());
    EXPECT_EQ(State().TooltipTicks, 10);
    // Another array's button with the same index counts as the same anchor.
    ArmTooltip(Main().Command3(1), 1, "Insert Task");
    EXPECT_FALSE(Main().Timer2.Enabled());
    // Passing over the strip resets the anchor.
    Main().Picture8.onMouseMove(0, 0, 10, 10);
    ArmTooltip(Main().Command4(1), 1, "Task Links");
    EXPECT_TRUE(Main().Timer2.Enabled());
    EXPECT_EQ(State().TooltipTicks, 0);
}

TEST_F(TooltipTest, AnEmptyHintIsNeverShownAndTheTimerStillStops) {
    ArmTooltip(Main().Command4(2), 2, "");
    Wait(1800);
    EXPECT_FALSE(Main().Text1.Visible());
    EXPECT_FALSE(Main().Timer2.Enabled());
}

TEST_F(TooltipTest, ABoxAtTheRightEdgeIsPulledLeft) {
    CommandButton& button = Main().Command4(2);
    ArmTooltip(button, 2, "Assign costs");
    const int width = Main().Text1.Width();
    EXPECT_GT(width, 200);
    EXPECT_EQ(Main().Text1.Left(), button.Left());
    // The strip is made one unit too narrow for the box at the button's left edge, so the box has
    // to move left by exactly that one unit.
    Main().Picture8.SetWidth(button.Left() + width - 1);
    ArmTooltip(button, 2, "Assign costs");
    EXPECT_EQ(Main().Text1.Left(), Main().Picture8.Width() - width);
}

TEST_F(TooltipTest, MovingOverTheBoxOrTheStripHidesIt) {
    // The option is switched on only to get text into the bar, then off for the box. Moving over
    // the box hides it and resets the anchor to -1; moving over the strip with the option on
    // clears the bar.
    Main().m1_ShowHintBar.SetChecked(true);
    SetHintBar("Open", "");
    Main().m1_ShowHintBar.SetChecked(false);
    Main().Text1.SetVisible(true);
    State().TooltipAnchor = 3;
    Main().Text1.onMouseMove(0, 0, 1, 1);
    EXPECT_FALSE(Main().Text1.Visible());
    EXPECT_EQ(State().TooltipAnchor, -1);
    Main().m1_ShowHintBar.SetChecked(true);
    Main().Picture8.onMouseMove(0, 0, 1, 1);
    EXPECT_EQ(MainBar().PanelText(1), "");
}

TEST_F(TooltipTest, TheWindowsBackgroundHidesTheInfoBox) {
    Main().SetEnabled(true);
    Main().Show();
    Main().Label19.SetVisible(true);
    EXPECT_TRUE(Main().mouseMove(0, 0, 100, 100));
    EXPECT_FALSE(Main().Label19.Visible());
}

}  // namespace
}  // namespace kv::test
