#include "ui/planning/task_button_clicks.h"

#include <gtest/gtest.h>

#include "base/fixed_text.h"
#include "tests/ui/planning/field_bar_fixture.h"
#include "ui/main/hint_bar.h"

namespace kv::test {
namespace {

class TaskButtons : public FieldBarTest {};

TEST_F(TaskButtons, InsertPassesTheSuccessorsToTheNewTask) {
    // The column right of "first" is emptied, as the row commands do.
    MakeCurrent(1);
    Main().Command3(1).SetEnabled(true);
    Main().Command3(1).click();
    EXPECT_EQ(calls.front(), "InsertColumn 2");
    EXPECT_EQ(CurrentTaskRecord(4).Col, 1);
    ASSERT_EQ(Shared().TaskCount, 4);
    EXPECT_EQ(Shared().CurrentTask, 4);
    const TaskRecord added = CurrentTaskRecord(4);
    EXPECT_EQ(added.Row, 0);
    EXPECT_EQ(TrimBlanks(added.Description), "New Task");
    EXPECT_EQ(CurrentLinks(4).words[1], 1);
    EXPECT_EQ(CurrentLinks(2).words[1], 4) << "second now follows the new task";
    EXPECT_GT(AllTask(1, 2).Start, AllTask(1, 4).Start);
}

TEST_F(TaskButtons, InsertWithoutATaskDoesNothing) {
    Shared().CurrentTask = 0;
    Main().Command3(1).SetEnabled(true);
    Main().Command3(1).click();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Shared().TaskCount, 3);
}

TEST_F(TaskButtons, AddOrRemoveFollowsTheCaptionAndTheNewFocusRule) {
    Main().Command3(0).SetEnabled(true);
    Main().Command3(0).SetCaption("+-T");
    Main().Command3(0).click();
    EXPECT_TRUE(calls.empty());
    Main().Command3(0).SetCaption("+T");
    Main().Text4.SetText(" New ");
    Main().Command3(0).click();
    EXPECT_EQ(calls, std::vector<std::string>{"AddTaskAtCell"});
    EXPECT_TRUE(Main().Text4.HasFocus());
    EXPECT_EQ(Main().Text4.SelStart(), 0);
    EXPECT_EQ(Main().Text4.SelLength(), 3);
    Main().Command3(0).SetCaption("-T");
    Main().Text4.SetText("Dig");
    Main().Command3(0).click();
    EXPECT_EQ(calls.back(), "DeleteTaskAtCell");
    EXPECT_TRUE(Main().Picture3.HasFocus());
}

TEST_F(TaskButtons, TheTooltipRestartsForAnotherButtonAndSitsAtTheStripsEdge) {
    Main().m1_ShowHintBar.SetChecked(false);
    Main().Command3(0).mouseMove(0, 0, 1, 1);
    EXPECT_EQ(Shared().TooltipAnchor, 0);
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
    const double right = Main().Text1.Left() + Main().Text1.Width();
    EXPECT_LE(right, Main().Picture8.Width());
}

TEST_F(TaskButtons, HintsGoToTheBarAndTheImportantHintNeedsATask) {
    Main().m1_ShowHintBar.SetChecked(true);
    StatusBar& bar = Main().StatusBar1;
    Main().Command4(1).mouseMove(0, 0, 1, 1);
    EXPECT_EQ(bar.PanelText(1), "Use Links to Create or Remove dependencies between tasks");
    Main().Command3(1).mouseMove(0, 0, 1, 1);
    EXPECT_EQ(bar.PanelText(1), "Insert Task After Selected Task");
    EXPECT_FALSE(Main().Timer2.Enabled()) << "no tooltip while the hint bar is on";
    Main().Command4(0).mouseMove(0, 0, 1, 1);
    EXPECT_EQ(bar.PanelText(1), "Insert Task After Selected Task") << "Notes keeps the text";
    Shared().CurrentTask = 0;
    Main().Label34.mouseMove(0, 0, 1, 1);
    EXPECT_EQ(bar.PanelText(1), "");
}

}  // namespace
}  // namespace kv::test
