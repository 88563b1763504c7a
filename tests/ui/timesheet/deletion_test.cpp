/*
 * Deletes the current task through the time-line and checks the questions asked, the project left
 * behind and the redraw. Each test makes a task current and queues the answer to the expected
 * message box before it calls Delete(). A refused or cancelled deletion must leave Snapshot()
 * equal to the one taken before it. An accepted one renumbers the tasks that follow, so later
 * steps use the new numbers.
 */
#include "tests/support/current_task_for_test.h"
#include "ui/timesheet/timesheet_deletion.h"

#include <gtest/gtest.h>

#include <optional>

#include "base/fixed_text.h"
#include "model/planning/label_rows.h"
#include "platform/message_box.h"
#include "timesheet_fixture.h"

namespace kv::test {
namespace {

// Alpha and Beta share the row "Plan"; Gamma, a successor of Beta, is alone in "Build".
class DeletionTest : public TimeSheetTest {
  protected:
    DeletionTest() {
        TaskPlan gamma = Task("Gamma", 1);
        // Task numbers start at 1, so 2 is Beta.
        gamma.predecessors[0] = 2;
        TaskPlan delta = Task("Delta", 2);
        MakeProject("sheet", {{"One",
                               {Task("Alpha", 0), Task("Beta", 0, 1), gamma, delta},
                               {"Plan", "Build", "Test"}}});
        NormalizeCellPositions();
        Shared().Options.DisplaySummaryInformation = -1;
        Shared().Options.TaskNumberingStyle = 2;
        Shared().Rows = RowMode::Tasks;
        F_MAIN1().Show();
        F_MAIN1().SetEnabled(true);
        Show("TimeSheet-Month", Date(2024, 3, 4));
        ShowTimeSheetPanel();
        // Cleared last, so that a later -1 can come only from the deletion.
        Shared().ProjectChanged = 0;
    }

    // The messages the deletion of the current task showed; `outcome` what it came to.
    std::vector<ShownMessage> Delete() {
        // The list of shown messages grows through the whole test; only those past this count
        // belong to this call.
        const size_t before = Boxes().Shown().size();
        outcome = DeleteTaskFromTimeSheet();
        return {Boxes().Shown().begin() + static_cast<std::ptrdiff_t>(before),
                Boxes().Shown().end()};
    }
    // Stays empty when there was no task to delete.
    std::optional<ScheduleOutcome> outcome;
    std::string Description(int16_t task) {
        return TrimBlanks(work_.current.tasks.Read(task).Description);
    }
};

TEST_F(DeletionTest, TheFirstTaskAndNoTaskAreRefusedWithTheirMessages) {
    MakeTaskCurrentForTest(Shared(), 1);
    const std::string files = Snapshot();
    Grid().Cls();
    Boxes().QueueAnswer(answer::kOk);
    EXPECT_EQ(Delete(), std::vector<ShownMessage>({{"Cannot Delete First Task", 0, "Error"}}));
    // The refusal of the first task returns before any redraw, so the cleared grid is still empty.
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(Snapshot(), files);
    MakeTaskCurrentForTest(Shared(), 0);
    Boxes().QueueAnswer(answer::kOk);
    EXPECT_EQ(Delete(), std::vector<ShownMessage>({{"No Task At This Location", 0, "Error"}}));
    EXPECT_EQ(outcome, std::nullopt);
    // No task: the time-line is drawn again all the same.
    EXPECT_FALSE(Drawn().empty());
    EXPECT_EQ(Shared().TaskCount, 4);
    EXPECT_EQ(Shared().ProjectChanged, 0);
}

TEST_F(DeletionTest, APredecessorGoesOnlyOnOkAndTakesItsLinksAlong) {
    MakeTaskCurrentForTest(Shared(), 2);
    const std::string files = Snapshot();
    Boxes().QueueAnswer(answer::kCancel);
    EXPECT_EQ(
        Delete(),
        std::vector<ShownMessage>(
            {{"Task is Predecessor to Other Tasks.\rContinue with Deletion?", 1, "Warning"}}));
    EXPECT_EQ(Snapshot(), files);

    // Beta shares its row: no label question.
    Boxes().QueueAnswer(answer::kOk);
    // The cancel left Beta current, so it need not be chosen again.
    EXPECT_EQ(Delete().size(), 1u);
    EXPECT_EQ(outcome, ScheduleOutcome::Computed);
    EXPECT_EQ(Shared().TaskCount, 3);
    // Gamma moves up from number 3 to 2, and its link to the deleted Beta becomes 0.
    EXPECT_EQ(Description(2), "Gamma");
    EXPECT_EQ(work_.current.predecessors.Read(2).Slots()[0], 0);
    EXPECT_EQ(Shared().ProjectChanged, -1);
    // The redraw selects the cursor row's entry, the label row "Plan".
    EXPECT_EQ(Shared().CurrentTask, 0);
}

// Cancel keeps both task and label, No deletes the task but keeps its label, and Yes blanks the
// label as well.
TEST_F(DeletionTest, ATaskAloneInItsRowAsksAboutItsLabel) {
    MakeTaskCurrentForTest(Shared(), 4);
    const std::string files = Snapshot();
    Boxes().QueueAnswer(answer::kCancel);
    EXPECT_EQ(Delete(), std::vector<ShownMessage>({{"Remove Label Info?", 3, ""}}));
    EXPECT_EQ(Snapshot(), files);

    Boxes().QueueAnswer(answer::kNo);
    MakeTaskCurrentForTest(Shared(), 4);
    Delete();
    EXPECT_EQ(Shared().TaskCount, 3);
    EXPECT_EQ(TrimBlanks(ReadLabelRecord(3).label), "Test");

    Boxes().QueueAnswer(answer::kYes);
    // With Delta gone, Gamma is the last task and alone in "Build", whose label is record 2.
    MakeTaskCurrentForTest(Shared(), 3);
    Delete();
    EXPECT_EQ(Shared().TaskCount, 2);
    const LabelRecord blank = ReadLabelRecord(2);
    EXPECT_EQ(blank.level, 0);
    EXPECT_EQ(blank.d1, 0);
    // Compared untrimmed: the record stays in its place, with its label filled to the full 60
    // characters.
    EXPECT_EQ(blank.label, std::string(60, ' '));
}

}  // namespace
}  // namespace kv::test
