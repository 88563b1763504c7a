/*
 * Clicks and hovers over the task buttons of the field bar and checks the tasks, links, focus and
 * hint texts that result. Command3(1) inserts a task after the current one, while Command3(0)
 * adds, removes or goes to the description depending on its caption. Hovering writes to the hint
 * bar when that is switched on and to a tooltip otherwise. The fixture supplies three tasks,
 * "first" and "second" in row 0 and "third" in row 1, and a test picks the current one before it
 * clicks.
 */
#include "ui/planning/task_button_clicks.h"

#include <gtest/gtest.h>

#include "base/fixed_text.h"
#include "model/planning/grid_cells.h"
#include "tests/support/current_task_for_test.h"
#include "tests/ui/planning/field_bar_fixture.h"
#include "ui/planning/hint_bar.h"

namespace kv::test {
namespace {

class TaskButtons : public FieldBarTest {
  protected:
    // As a selected task leaves them: the window starts with them disabled.
    void EnableTaskButtons() {
        for (int index : {0, 1}) {
            Main().Command3(index).SetEnabled(true);
        }
    }
};

// The link from first to second becomes first, new task, second. Making room moves second from
// column 1 to 2, while third, in the other row, stays in column 0.
TEST_F(TaskButtons, InsertPassesTheSuccessorsToTheNewTask) {
    MakeCurrent(1);
    Main().Command3(1).SetEnabled(true);
    Main().Command3(1).click();
    // The column right of "first" was opened first, and the new task took it.
    EXPECT_EQ(CurrentTaskRecord(2).Col, 2);
    EXPECT_EQ(CurrentTaskRecord(3).Col, 0);
    EXPECT_EQ(CurrentTaskRecord(4).Col, 1);
    ASSERT_EQ(Shared().TaskCount, 4);
    EXPECT_EQ(Shared().CurrentTask, 4);
    const TaskRecord added = CurrentTaskRecord(4);
    EXPECT_EQ(added.Row, 0);
    EXPECT_EQ(TrimBlanks(added.Description), "New Task");
    EXPECT_EQ(CurrentLinks(4).words[1], 1);
    EXPECT_EQ(CurrentLinks(2).words[1], 4) << "second now follows the new task";
    // The new order has reached the start values too: second starts after the task put before it.
    EXPECT_GT(AllTask(1, 2).Start, AllTask(1, 4).Start);
}

TEST_F(TaskButtons, InsertWithoutATaskDoesNothing) {
    MakeTaskCurrentForTest(Shared(), 0);
    // Enabled by hand so that the click gets as far as the handler, which has to stop on current
    // task 0 by itself.
    Main().Command3(1).SetEnabled(true);
    Main().Command3(1).click();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Shared().TaskCount, 3);
    EXPECT_EQ(CurrentTaskRecord(2).Col, 1) << "no column was opened";
}

TEST_F(TaskButtons, AddOrRemoveFollowsTheCaptionAndTheNewFocusRule) {
    // The empty cell right of "third".
    Shared().SelectedRow = 1;
    Shared().SelectedColumn = 1;
    MakeTaskCurrentForTest(Shared(), 0);
    Main().Command3(0).SetEnabled(true);
    // With this caption the click adds nothing and goes to the description. The text is trimmed
    // from " New " to "New" and selected whole, hence start 0 and length 3.
    Main().Command3(0).SetCaption("+-T");
    Main().Text4.SetText(" New ");
    Main().Command3(0).click();
    EXPECT_EQ(Shared().TaskCount, 3);
    EXPECT_TRUE(Main().Text4.HasFocus());
    EXPECT_EQ(Main().Text4.SelStart(), 0);
    EXPECT_EQ(Main().Text4.SelLength(), 3);
    // A task added here is described "New Task", so the board takes the focus.
    Main().Command3(0).SetCaption("+T");
    Main().Command3(0).click();
    ASSERT_EQ(Shared().TaskCount, 4);
    EXPECT_EQ(CurrentTaskRecord(4).Row, 1);
    EXPECT_EQ(CurrentTaskRecord(4).Col, 1);
    EXPECT_EQ(TrimBlanks(Main().Text4.Text()), "New Task");
    EXPECT_TRUE(Main().Picture3.HasFocus());
    EXPECT_EQ(Main().Command3(0).Caption(), "-T");
    // Takes the focus off the board first, so that the last check proves the removal gave it back.
    Main().Text4.SetFocus();
    Main().Command3(0).click();
    EXPECT_EQ(Shared().TaskCount, 3);
    EXPECT_EQ(FindTaskAtCell(1, 1), 0);
    EXPECT_TRUE(Main().Picture3.HasFocus());
}

TEST_F(TaskButtons, TheTooltipRestartsForAnotherButtonAndSitsAtTheStripsEdge) {
    EnableTaskButtons();
    Main().m1_ShowHintBar.SetChecked(false);
    Main().Command3(0).mouseMove(0, 0, 1, 1);
    EXPECT_EQ(Shared().TooltipAnchor, 0);
    // A count that a restart would wipe: hovering over the same button keeps the 7, and moving to
    // the other one sets it to 0.
    Shared().TooltipTicks = 7;
    Main().Command3(0).mouseMove(0, 0, 1, 1);
    EXPECT_EQ(Shared().TooltipTicks, 7) << "same button after the fifth tick";
    Main().Command3(1).mouseMove(0, 0, 1, 1);
    EXPECT_EQ(Shared().TooltipAnchor, 1);
    EXPECT_EQ(Shared().TooltipTicks, 0);
    EXPECT_EQ(Main().Text1.Text(), "Insert Task After Selected Task");
    Main().Label32.mouseMove(0, 0, 1, 1);
    EXPECT_EQ(Shared().TooltipAnchor, 0);
    EXPECT_EQ(Main().Text1.Text(), "Set Percent Complete for Task = 0-100");
    // The tooltip's right edge must stay within the strip, or a long text would be cut off there.
    const double right = Main().Text1.Left() + Main().Text1.Width();
    EXPECT_LE(right, Main().Picture8.Width());
}

TEST_F(TaskButtons, HintsGoToTheBarAndTheImportantHintNeedsATask) {
    EnableTaskButtons();
    Main().m1_ShowHintBar.SetChecked(true);
    StatusBar& bar = Main().StatusBar1;
    Main().Command4(1).mouseMove(0, 0, 1, 1);
    EXPECT_EQ(bar.PanelText(1), "Use Links to Create or Remove dependencies between tasks");
    Main().Command3(1).mouseMove(0, 0, 1, 1);
    EXPECT_EQ(bar.PanelText(1), "Insert Task After Selected Task");
    EXPECT_FALSE(Main().Timer2.Enabled()) << "no tooltip while the hint bar is on";
    // This button writes no hint of its own, so the text of the button before it stays.
    Main().Command4(0).mouseMove(0, 0, 1, 1);
    EXPECT_EQ(bar.PanelText(1), "Insert Task After Selected Task") << "Notes keeps the text";
    // Without a current task the hint for Label34 is empty, and it replaces the old text instead
    // of leaving it.
    MakeTaskCurrentForTest(Shared(), 0);
    Main().Label34.mouseMove(0, 0, 1, 1);
    EXPECT_EQ(bar.PanelText(1), "");
}

}  // namespace
}  // namespace kv::test
