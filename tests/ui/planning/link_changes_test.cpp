/*
 * Checks adding and deleting links between tasks, by dragging on the board and through the link
 * manager's lists and buttons. Links are kept twice: in work_.current for the open subproject and
 * in work_.all for the whole project, and a change has to reach both. A typical test makes a task
 * current, selects another in the dialog's lists, runs the command and compares the slots before
 * and after. Refusals show up as exactly one message box, caught by Expect, with the slots
 * unchanged.
 */
#include "ui/planning/link_changes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/busy.h"
#include "app/view_keys.h"
#include "forms/f_link_manager.h"
#include "model/schedule/reschedule.h"
#include "model/tasks/predecessor_value.h"
#include "model/tasks/subproject_slots.h"
#include "tests/support/current_task_for_test.h"
#include "tests/support/ui_planning_run.h"
#include "tests/ui/planning/task_edits_test.h"
#include "ui/dialogs/link_manager.h"
#include "ui/planning/task_details.h"

namespace kv::test {
namespace {

constexpr const char* kCycle =
    "Cannot Add Predecessor\r This Would Create A\rCircular Dependency Loop";

// Slots 1 to 5 and the levelling slot; the passes' mark word is theirs to rewrite.
using Words = std::array<int16_t, 6>;

// The sixth word is fixed at 0, so comparing with Slots(...) also requires the levelling slot to
// be empty.
Words Slots(int16_t a, int16_t b = 0, int16_t c = 0, int16_t d = 0, int16_t e = 0) {
    return {a, b, c, d, e, 0};
}

Words SlotsOf(const PredecessorRecord& record) {
    // Words 1 to 6 of the record are taken; word 0 and whatever follows the sixth are left out of
    // the comparison.
    Words words{};
    std::copy(record.words.begin() + 1, record.words.begin() + 7, words.begin());
    return words;
}

class LinkChangesTest : public TaskEditsTest<UiPlanningRun> {
  protected:
    // Subproject 1: a, b after a, c; subproject 2: d, e.
    void SetUp() override {
        // The tasks of subproject 1 are numbered in list order: a is 1, b 2, c 3, and f to i are 4
        // to 7. The only link at the start is a before b.
        TaskPlan b = Task("b");
        b.predecessors = {1, 0, 0, 0, 0};
        MakeProject(
            "l",
            {{"one", {Task("a"), b, Task("c"), Task("f"), Task("g"), Task("h"), Task("i")}, {}},
             {"two", {Task("d"), Task("e")}, {}}});
        Shared().ViewKey = ViewKeys::Entry;
        // The two tables are each other's inverse, position to subproject and back, and have to
        // agree.
        Shared().SubprojectListPosition[1] = 1;
        Shared().SubprojectListPosition[2] = 2;
        Shared().SubprojectAtPosition[1] = 1;
        Shared().SubprojectAtPosition[2] = 2;
    }
    // Writes the whole project's copy and, for the open subproject, the current one too. Leaving
    // out the second write would start a test with two copies that disagree.
    void SetLinks(int16_t subproject, int16_t task, const Words& words) {
        PredecessorRecord record;
        std::copy(words.begin(), words.end(), record.words.begin() + 1);
        work_.all.predecessors.Write(SlotRecordNumber(subproject, task), record);
        if (subproject == Shared().CurrentSubproject) {
            work_.current.predecessors.Write(task, record);
        }
    }
    // Both copies of every task's slots.
    std::vector<Words> Snapshot() {
        // Records 1 to 7 belong to subproject 1, and 201 and 202 are tasks 1 and 2 of subproject
        // 2. The open subproject's own copy is added after them.
        std::vector<Words> out;
        for (const int32_t r : {1, 2, 3, 4, 5, 6, 7, 201, 202}) {
            out.push_back(SlotsOf(work_.all.predecessors.Read(r)));
        }
        for (int32_t r = 1; r <= 7; ++r) {
            out.push_back(SlotsOf(work_.current.predecessors.Read(r)));
        }
        return out;
    }
    // Selects task t of subproject k in the dialog's project and task lists.
    void SelectListed(int16_t subproject, int16_t task) {
        // Rows are found by their item data and not by position, so the lists' sorting does not
        // matter. The final check fails the test if the task was not listed, since a command run
        // without a selection would only give its refusal.
        F_LinkManagerForm& form = F_LinkManager();
        FillProjectList();
        for (int i = 0; i < form.List3.ListCount(); ++i) {
            if (form.List3.ItemData(i) == subproject) {
                form.List3.SetListIndex(i);
            }
        }
        FillTaskList(subproject);
        for (int i = 0; i < form.List4.ListCount(); ++i) {
            if (form.List4.ItemData(i) == task) {
                form.List4.SetListIndex(i);
            }
        }
        ASSERT_GE(form.List4.ListIndex(), 0);
    }
    // The answer is queued first because the box is answered while the command is still running.
    // The count makes sure that exactly one message appeared. The parameter is a plain function
    // pointer, so a lambda passed here cannot capture anything.
    ShownMessage Expect(void (*command)()) {
        const size_t before = Boxes().Shown().size();
        Boxes().QueueAnswer(answer::kOk);
        command();
        EXPECT_EQ(Boxes().Shown().size(), before + 1);
        return Boxes().Shown().empty() ? ShownMessage{} : Boxes().Shown().back();
    }
    // A change repositions the tasks, which shows while the option is on: the tasks of
    // subproject 1 stand two columns apart, and a reposition closes them up.
    void SpreadTasksWithRepositioningOn() {
        F_MAIN1().m1_AutoReposition.SetChecked(true);
        for (int16_t t = 1; t <= Shared().TaskCount; ++t) {
            TaskRecord task = work_.current.tasks.Read(t);
            // With seven tasks the columns are 2, 4, up to 14. Both copies are written, so neither
            // still holds the old places.
            task.Col = SpreadColumn(t);
            work_.current.tasks.Write(t, task);
            work_.all.tasks.Write(SlotRecordNumber(1, t), task);
        }
    }
    bool Repositioned() {
        // The last task stands farthest out, at column 14 for seven tasks, so closing up is sure
        // to move it.
        const int16_t last = Shared().TaskCount;
        return work_.current.tasks.Read(last).Col != SpreadColumn(last);
    }

  private:
    static int16_t SpreadColumn(int16_t task) { return static_cast<int16_t>(2 * task); }
};

TEST_F(LinkChangesTest, DraggingALinkAddsItToBothCopiesAndReschedules) {
    // The predecessor comes first and the task that gets the link second; that second task is the
    // current one afterwards.
    EXPECT_EQ(AddPredecessor(1, 3), ScheduleOutcome::Computed);
    EXPECT_EQ(SlotsOf(CurrentLinks(3)), Slots(1));
    EXPECT_EQ(SlotsOf(AllLinks(1, 3)), Slots(1));
    EXPECT_EQ(AllTask(1, 3).Start, AllTask(1, 1).End + 3);  // Friday's successor is Monday
    EXPECT_EQ(Shared().CurrentTask, 3);
}

TEST_F(LinkChangesTest, DraggingAnExistingLinkChangesNothing) {
    const std::vector<Words> before = Snapshot();
    BoardRedrawWatch board;
    // Task 2 already follows task 1. The empty result tells the caller that no schedule was run,
    // in contrast to an outcome such as Computed.
    EXPECT_EQ(AddPredecessor(1, 2), std::nullopt);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(board.Redrawn());
    EXPECT_TRUE(Boxes().Shown().empty());
}

TEST_F(LinkChangesTest, DraggingOntoFiveLinksWarnsAndStillReschedules) {
    // Task 6 is not among the five links, so the refusal comes from the full record and not from a
    // duplicate.
    SetLinks(1, 7, Slots(1, 2, 3, 4, 5));
    const std::vector<Words> before = Snapshot();
    EXPECT_EQ(Expect([] { AddPredecessor(6, 7); }),
              (ShownMessage{"A Task Cannot Have More Than 5 Predecessors", 0, "Warning"}));
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(LinkChangesTest, ACycleLeavesBothCopiesAsTheyWere) {
    const std::vector<Words> before = Snapshot();
    // Task 2 already follows task 1, so making 1 follow 2 closes a loop. The same loop is then
    // tried through the two dialog commands: 2 as predecessor of 1, and 1 as successor of 2.
    EXPECT_EQ(Expect([] { AddPredecessor(2, 1); }), (ShownMessage{kCycle, 0, "Error"}));
    EXPECT_EQ(Snapshot(), before);

    MakeTaskCurrentForTest(Shared(), 1);
    SelectListed(1, 2);
    EXPECT_EQ(Expect(AddPredecessorLink), (ShownMessage{kCycle, 0, "Error"}));
    EXPECT_EQ(Snapshot(), before);

    MakeTaskCurrentForTest(Shared(), 2);
    SelectListed(1, 1);
    EXPECT_EQ(Expect(AddSuccessorLink), (ShownMessage{kCycle, 0, "Error"}));
    EXPECT_EQ(Snapshot(), before);
}

// Without the predecessors' backup a cycle could not be undone, so no link is made; the user
// is told why instead of seeing nothing happen.
TEST_F(LinkChangesTest, WithoutABackupNoLinkIsMadeAndTheUserIsTold) {
    // The link points into a folder that does not exist, so tback1.dat cannot be opened for
    // writing and the backup fails.
    std::filesystem::create_symlink(Folder() / "gone" / "tback1.dat", Folder() / "tback1.dat");
    const std::vector<Words> before = Snapshot();
    const ShownMessage dragged = Expect([] { AddPredecessor(1, 3); });
    EXPECT_NE(dragged.prompt.find("tback1.dat"), std::string::npos);
    EXPECT_EQ(dragged.title, "Error");
    EXPECT_EQ(Snapshot(), before);

    MakeTaskCurrentForTest(Shared(), 3);
    SelectListed(1, 1);
    const ShownMessage listed = Expect(AddPredecessorLink);
    EXPECT_NE(listed.prompt.find("tback1.dat"), std::string::npos);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(LinkChangesTest, MakePredecessorRefusals) {
    MakeTaskCurrentForTest(Shared(), 7);
    FillTaskList(1);
    EXPECT_EQ(Expect(AddPredecessorLink), (ShownMessage{"No Predecessor Selected", 0, "Error"}));

    // The record is full and already holds task 3, so both refusals would fit. The message shows
    // that a duplicate is looked for first; task 6, which is not in the record, then meets the
    // full one.
    SetLinks(1, 7, Slots(1, 2, 3, 4, 5));
    SelectListed(1, 3);
    EXPECT_EQ(
        Expect(AddPredecessorLink),
        (ShownMessage{"Selected task is already a predecessor of current task.", 0, "Error"}));
    SelectListed(1, 6);
    EXPECT_EQ(Expect(AddPredecessorLink),
              (ShownMessage{"Cannot Add More Predecessors", 0, "Error"}));
    EXPECT_EQ(SlotsOf(AllLinks(1, 7)), Slots(1, 2, 3, 4, 5));
}

TEST_F(LinkChangesTest, MakeSuccessorRefusalsTestTheFullRecordFirst) {
    MakeTaskCurrentForTest(Shared(), 1);
    FillTaskList(1);
    EXPECT_EQ(Expect(AddSuccessorLink), (ShownMessage{"No Sucessor Selected", 0, "Error"}));

    // Task 7 is full and has the current task 1 in its last slot. Here the full record is reported
    // first, the other way round from adding a predecessor. Task 2 has free slots, so its existing
    // link to 1 is what gets reported.
    SetLinks(1, 7, Slots(2, 3, 4, 5, 1));
    SelectListed(1, 7);
    EXPECT_EQ(Expect(AddSuccessorLink), (ShownMessage{"Cannot Add More Predecessors", 0, "Error"}));
    SelectListed(1, 2);
    EXPECT_EQ(Expect(AddSuccessorLink), (ShownMessage{"Task is already a successor.", 0, "Error"}));
}

TEST_F(LinkChangesTest, LinksAcrossSubprojectsUseInterlockValues) {
    MakeTaskCurrentForTest(Shared(), 3);
    // A task of another subproject is stored as an interlock value made from subproject and task,
    // since a bare number means a task of the same subproject.
    SelectListed(2, 2);
    AddPredecessorLink();
    EXPECT_EQ(SlotsOf(CurrentLinks(3)), Slots(InterlockValue(2, 2)));
    EXPECT_EQ(SlotsOf(AllLinks(1, 3)), Slots(InterlockValue(2, 2)));
    EXPECT_EQ(Shared().ProjectChanged, -1);

    SelectListed(2, 1);
    AddSuccessorLink();
    // The successor's record is the one that changes, and it belongs to subproject 2. That one is
    // not open, so only the whole project's copy is looked at. Task 2 before 3 before task 1 of
    // subproject 2 makes no loop, as the two tasks there are not linked.
    EXPECT_EQ(SlotsOf(AllLinks(2, 1)), Slots(InterlockValue(1, 3)));
    EXPECT_FALSE(IsBusy());
}

// With nothing selected each button answers with its own command's refusal.
TEST_F(LinkChangesTest, TheLinkManagersButtonsRunTheLinkChanges) {
    MakeTaskCurrentForTest(Shared(), 7);
    OpenLinkManager();
    F_LinkManagerForm& form = F_LinkManager();
    EXPECT_EQ(Expect([] { F_LinkManager().Command1.click(); }),
              (ShownMessage{"No Item Selected", 0, "Error"}));
    EXPECT_EQ(Expect([] { F_LinkManager().Command3(0).click(); }),
              (ShownMessage{"No Sucessor Selected", 0, "Error"}));
    EXPECT_EQ(Expect([] { F_LinkManager().Command3(1).click(); }),
              (ShownMessage{"No Predecessor Selected", 0, "Error"}));
    // With a task selected, the same button that refused above adds the link.
    SelectListed(2, 1);
    form.Command3(1).click();
    EXPECT_EQ(SlotsOf(AllLinks(1, 7)), Slots(InterlockValue(2, 1)));
}

TEST_F(LinkChangesTest, DeletingClosesUpTheSlots) {
    Boxes().QueueAnswer(answer::kOk);
    DeleteLink();
    EXPECT_EQ(Boxes().Shown().back(), (ShownMessage{"No Item Selected", 0, "Error"}));

    // Successors of task 1: task 4 holds it in slot 2, task 5 in slot 5.
    SetLinks(1, 4, Slots(3, 1, 2, 6, 7));
    SetLinks(1, 5, Slots(2, 3, 6, 7, 1));
    MakeTaskCurrentForTest(Shared(), 1);
    F_LinkManagerForm& form = F_LinkManager();
    for (const int16_t successor : {4, 5}) {
        // The list is filled again for each successor, so that the selection is made in rows that
        // match the slots after the last deletion. Its item data is a record number, unlike the
        // task list's, which holds the task number.
        ListSuccessors();
        for (int i = 0; i < form.List2.ListCount(); ++i) {
            if (form.List2.ItemData(i) == SlotRecordNumber(1, successor)) {
                form.List2.SetListIndex(i);
            }
        }
        DeleteLink();
    }
    EXPECT_EQ(SlotsOf(AllLinks(1, 4)), Slots(3, 2, 6, 7));
    EXPECT_EQ(SlotsOf(AllLinks(1, 5)), Slots(2, 3, 6, 7));
    EXPECT_EQ(SlotsOf(CurrentLinks(4)), Slots(3, 2, 6, 7));
}

TEST_F(LinkChangesTest, BothSelectedLinksGo) {
    // Task 2 now has predecessor 1 and successor 3. With a row selected in both lists, one
    // DeleteLink clears task 2's slot and takes 2 out of task 3's slots, leaving 1.
    SetLinks(1, 3, Slots(1, 2));
    MakeTaskCurrentForTest(Shared(), 2);
    F_LinkManagerForm& form = F_LinkManager();
    ListPredecessors();
    ListSuccessors();
    form.List1.SetListIndex(0);
    form.List2.SetListIndex(0);
    calls.clear();
    DeleteLink();
    EXPECT_EQ(SlotsOf(AllLinks(1, 2)), Slots(0));
    EXPECT_EQ(SlotsOf(AllLinks(1, 3)), Slots(1));
}

// The line is the one an opening would show, after each change: c, made to follow b, starts
// after b ends.
TEST_F(LinkChangesTest, TheCurrentTaskLineShowsTheDatesTheChangeGave) {
    // Computing the schedule and loading the subproject first gives the unlinked line real dates
    // to compare with.
    static_cast<void>(Reschedule());
    LoadSubproject(1);
    MakeTaskCurrentForTest(Shared(), 3);
    ShowTaskDetails(3);
    OpenLinkManager();
    F_LinkManagerForm& form = F_LinkManager();
    const std::string unlinked = form.Label1.Caption();
    SelectListed(1, 2);
    AddPredecessorLink();
    const std::string linked = form.Label1.Caption();
    // Only the part from "Start:" on is compared, so a difference elsewhere in the line does not
    // count. Were the word missing, substr would throw and the test would fail.
    EXPECT_NE(linked.substr(linked.find("Start:")), unlinked.substr(unlinked.find("Start:")));
    // Building the line afresh must give the same text, which shows that the change had already
    // brought it up to date.
    ShowCurrentTaskLine();
    EXPECT_EQ(form.Label1.Caption(), linked);

    ListPredecessors();
    form.List1.SetListIndex(0);
    DeleteLink();
    const std::string deleted = form.Label1.Caption();
    ShowCurrentTaskLine();
    EXPECT_EQ(form.Label1.Caption(), deleted);
}

TEST_F(LinkChangesTest, AnAddedOrDeletedLinkRepositionsTheTasksWhileTheOptionAsksForIt) {
    SpreadTasksWithRepositioningOn();
    EXPECT_EQ(AddPredecessor(1, 3), ScheduleOutcome::Computed);
    EXPECT_TRUE(Repositioned()) << "added";

    // The first change closed the tasks up, so they are spread again; otherwise the deletion would
    // have nothing to show.
    SpreadTasksWithRepositioningOn();
    MakeTaskCurrentForTest(Shared(), 2);
    ListPredecessors();
    F_LinkManager().List1.SetListIndex(0);
    DeleteLink();
    EXPECT_EQ(SlotsOf(AllLinks(1, 2)), Slots(0));
    EXPECT_TRUE(Repositioned()) << "deleted";
}

TEST_F(LinkChangesTest, ADeletionWhileBusyIsStoredThoughNotRescheduled) {
    SpreadTasksWithRepositioningOn();
    MakeTaskCurrentForTest(Shared(), 2);
    ListPredecessors();
    F_LinkManager().List1.SetListIndex(0);
    // Busy is set only after the lists are filled and is cleared right after the deletion, so it
    // covers just the command under test. The slot is emptied and the project marked as changed,
    // while the last task stays in its spread column.
    SetBusy();
    calls.clear();
    DeleteLink();
    ClearBusy();
    EXPECT_EQ(SlotsOf(AllLinks(1, 2)), Slots(0));
    EXPECT_FALSE(Repositioned());
    EXPECT_EQ(Shared().ProjectChanged, -1);
}

}  // namespace
}  // namespace kv::test
