/*
 * Merges the subprojects of small made-up projects into one and checks what comes out: tasks,
 * rows, links, captions, the limits and the first save afterwards. The tests build a project with
 * Plan and MakeProject, run MergeAllSubprojects and read the result from Shared(), the stored
 * records and the recorded message boxes. Answers to boxes and file dialogs have to be queued
 * before the command that shows them. A refused merge returns no schedule outcome, and the limit
 * cases compare snapshots to show that it changes nothing.
 */
#include "ui/subprojects/merge_subprojects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "app/view_keys.h"
#include "base/fixed_text.h"
#include "files/files_state.h"
#include "files/subproject_merge.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "model/tasks/subproject_slots.h"
#include "tests/ui/subprojects/subproject_operations_fixture.h"
#include "ui/main/file_commands.h"

namespace kv::test {
namespace {

class MergeTest : public SubprojectOperationsTest {};

TEST_F(MergeTest, StacksTasksAndRowsAndRenumbersLinksBothWays) {
    SubprojectPlan first = Plan("First", 3, 2);
    // A link into another subproject is stored as 200 times the subproject number plus the task
    // number, so 403 is 2 * 200 + 3. A link inside the same subproject is the plain task number.
    first.tasks[1].predecessors = {403};  // task 3 of subproject 2
    SubprojectPlan second = Plan("Second", 4, 3);
    second.tasks[1].predecessors = {1, 201};  // task 1 here, task 1 of subproject 1
    MakeProject("Plan", {first, second});

    EXPECT_EQ(MergeAllSubprojects(), ScheduleOutcome::Computed);

    EXPECT_TRUE(Boxes().Shown().empty());
    EXPECT_EQ(Shared().SubprojectCount, 1);
    EXPECT_EQ(Shared().CurrentSubproject, 1);
    EXPECT_EQ(Shared().SubprojectTable[1].NTasks, 7);
    EXPECT_EQ(Shared().SubprojectTable[1].NRows, 5);
    // Second's tasks come after the three of First, so its task 3 becomes task 6, and the link 403
    // turns into a plain 6.
    EXPECT_EQ(AllLinks(1, 2).words[1], 6);
    // Merged task 5 is Second's task 2. Its own-subproject link 1 moves up by three to 4, while
    // 201 points back into First and becomes 1.
    EXPECT_EQ(AllLinks(1, 5).words[1], 4);
    EXPECT_EQ(AllLinks(1, 5).words[2], 1);
    for (int16_t j = 1; j <= 4; ++j) {
        const TaskRecord task = AllTask(1, static_cast<int16_t>(3 + j));
        EXPECT_EQ(TrimBlanks(task.Description), "Second task " + std::to_string(j));
        // Rows count from 0 in a task. Second's rows 0 to 2 move down by the two rows of First, so
        // its tasks land in rows 2, 3, 4 and 2 again.
        EXPECT_EQ(task.Row, (j - 1) % 3 + 2) << j;
    }
    for (int16_t f = 1; f <= 3; ++f) {
        // Row labels are numbered from 1, so the labels of Second follow the two of First as
        // records 3 to 5.
        EXPECT_EQ(TrimBlanks(work_.all.labels.Read(2 + f).label),
                  "Second row " + std::to_string(f));
    }
    EXPECT_EQ(Shared().ProjectName, "merged01");
    EXPECT_EQ(Shared().ProjectFile.Name, "merged01");
    EXPECT_EQ(Shared().ProjectChanged, -1);
    EXPECT_EQ(TrimBlanks(Shared().SubprojectTable[1].Name), "First");
    // The merged project was rescheduled: task 2 now waits for task 6, its former interlock.
    EXPECT_GT(work_.current.tasks.Read(2).Start, work_.current.tasks.Read(6).End);
}

TEST_F(MergeTest, TheWindowsAreCaptionedWithTheMergedProject) {
    MakeProject("Plan", {Plan("First", 2, 1), Plan("Second", 2, 1)});
    // Both windows get the caption of a subproject first, so that the expected text can only come
    // from the merge.
    F_MAIN1().SetCaption("Plan\\Second");
    F_Timeline2().SetCaption("Plan\\Second");

    MergeAllSubprojects();

    EXPECT_EQ(F_MAIN1().Caption(), "merged01");
    EXPECT_EQ(F_Timeline2().Caption(), "merged01");
}

TEST_F(MergeTest, AShownTimelineIsRedrawnWithItsOwnScale) {
    MakeProject("Plan", {Plan("First", 2, 1), Plan("Second", 2, 1)});
    F_Timeline2().Show();
    // Disabling the window and setting another view key give the refresh something visible to
    // undo: it enables the window and takes the key from the checked scale menu.
    F_Timeline2().SetEnabled(false);
    F_MAIN1().m1_TimeSheetDay.SetChecked(true);
    Shared().ViewKey = ViewKeys::Entry;

    MergeAllSubprojects();

    EXPECT_EQ(Shared().ViewKey, ViewKeys::TimeSheetDay);
    EXPECT_TRUE(F_Timeline2().Enabled()) << "the timeline refreshed";
}

TEST_F(MergeTest, InterlocksCountTheTasksOfEarlierSubprojects) {
    SubprojectPlan first = Plan("First", 10, 1);
    // 550 is 2 * 200 + 150 and becomes 10 + 150 = 160 behind First's ten tasks. 400 is the edge of
    // the numbering: it means task 200 of subproject 1, not a task 0 of subproject 2, and so
    // becomes 200.
    first.tasks[0].predecessors = {550, 400};  // task 150 of subproject 2, task 200 of 1
    SubprojectPlan second = Plan("Second", 150, 1);
    second.tasks[0].predecessors = {210};  // task 10 of subproject 1
    MakeProject("Plan", {first, second});

    // Before the reschedule, which drops the link to a task the merged project lacks.
    ASSERT_EQ(MergeSubprojectRecords(), MergeOutcome::Merged);

    EXPECT_EQ(AllLinks(1, 1).words[1], 160);
    EXPECT_EQ(AllLinks(1, 1).words[2], 200);
    // Merged task 11 is Second's first task. Its link 210 is 200 + 10, and tasks of the first
    // subproject keep their numbers, so 10 remains.
    EXPECT_EQ(AllLinks(1, 11).words[1], 10);
}

// One row of the limit table: the sizes of two subprojects and the prompt expected when their sum
// is too large.
struct LimitCase {
    const char* name;
    int firstTasks, secondTasks, firstRows, secondRows;
    const char* refusal;  // nullptr: merged
};

class MergeLimitTest : public MergeTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(MergeLimitTest, TotalsUpToTheLimitsAreMerged) {
    const LimitCase& row = GetParam();
    MakeProject("Plan", {Plan("A", row.firstTasks, row.firstRows),
                         Plan("B", row.secondTasks, row.secondRows)});
    // The snapshot is taken before the merge, so that the last check can show a refusal leaves the
    // project as it was.
    const std::string before = Snapshot();
    if (row.refusal != nullptr) {
        Boxes().QueueAnswer(answer::kOk);
    }
    MergeAllSubprojects();
    if (row.refusal == nullptr) {
        EXPECT_EQ(Shared().SubprojectCount, 1);
        return;
    }
    ASSERT_EQ(Boxes().Shown().size(), 1U);
    EXPECT_EQ(Boxes().Shown()[0].prompt, row.refusal);
    EXPECT_EQ(Boxes().Shown()[0].title, "Warning");
    EXPECT_EQ(Snapshot(), before);
}

// Both totals may reach 200 but not 201. 100 + 101 tasks or 150 + 51 rows are refused, and when
// both totals are 201 the prompt names the tasks.
INSTANTIATE_TEST_SUITE_P(
    Table, MergeLimitTest,
    ::testing::Values(LimitCase{"ExactlyTheLimits", 100, 100, 150, 50, nullptr},
                      LimitCase{"OneTaskTooMany", 100, 101, 1, 1, "Cannot Merge - Too Many Tasks"},
                      LimitCase{"OneRowTooMany", 1, 1, 150, 51, "Cannot Merge - Too Many Rows"},
                      LimitCase{"TasksAreCheckedFirst", 150, 51, 150, 51,
                                "Cannot Merge - Too Many Tasks"}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return info.param.name; });

TEST_F(MergeTest, OneSubprojectIsNothingToMerge) {
    MakeProject("Plan", {Plan("Only", 2, 1)});
    Boxes().QueueAnswer(answer::kOk);
    // The empty optional tells the caller that no reschedule took place, as opposed to one with
    // some outcome.
    EXPECT_EQ(MergeAllSubprojects(), std::nullopt);
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"Nothing to Merge - Only Have One SubProject"}));
    EXPECT_EQ(Shared().ProjectName, "Plan");
}

TEST_F(MergeTest, StartedInAnotherSubprojectCountsItsUnstoredEdits) {
    MakeProject("Plan", {Plan("A", 100, 1), Plan("B", 100, 1)});
    Shared().CurrentSubproject = 2;
    // The current work files must hold subproject 2 before the edit below, because that is where
    // its tasks are changed until they are stored.
    LoadSubproject(2);
    // A task added to subproject 2 and not stored yet.
    TaskRecord extra = work_.current.tasks.Read(100);
    // Columns count from 0, so the 101st task takes column 100, one past the copied task's 99. The
    // stored totals of 100 + 100 would still fit; only counting this task gives 201 and the
    // refusal.
    extra.Col = 100;
    work_.current.tasks.Write(101, extra);
    Shared().TaskCount = 101;
    Boxes().QueueAnswer(answer::kOk);

    MergeAllSubprojects();

    EXPECT_EQ(Prompts(), (std::vector<std::string>{"Cannot Merge - Too Many Tasks"}));
}

TEST_F(MergeTest, FirstSaveAfterwardsAsksForTheFileSoAnExistingOneIsKept) {
    MakeProject("Plan", {Plan("A", 2, 1), Plan("B", 2, 1)});
    const std::filesystem::path existing = Folder() / "merged01.prm";
    // The file bears the name the merge gives the project, so a save that did not ask would
    // overwrite it.
    std::ofstream(existing) << "someone else's project";
    MergeAllSubprojects();

    // Cancelling the dialog must end the save without writing, which the unchanged first line of
    // the file shows.
    Dialogs().QueueCancel();
    SaveProject();

    ASSERT_EQ(Dialogs().Requests().size(), 1U);
    EXPECT_EQ(Dialogs().Requests()[0].kind, FileDialogKind::Save);
    std::ifstream kept(existing);
    std::string content;
    std::getline(kept, content);
    EXPECT_EQ(content, "someone else's project");

    // Once the user chose a file, saving writes it without asking again.
    Dialogs().QueueChoice(InFolder("Chosen.prm"));
    SaveProject();
    SaveProject();
    // The count includes the cancelled request. The first of these two saves adds one more and the
    // second adds none.
    EXPECT_EQ(Dialogs().Requests().size(), 2U);
    EXPECT_EQ(Files().ProjectFileUnconfirmed, 0);
}

}  // namespace
}  // namespace kv::test
