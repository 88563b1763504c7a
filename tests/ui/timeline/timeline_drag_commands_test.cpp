/*
 * Covers what a drag on the chart can do: create a task from the dragged span, or link one task to
 * another. Creation reads its span from the shared timeline state, so the four drag fields are set
 * before CreateTaskFromDrag. Linking puts the source into a free predecessor slot of the target
 * and reschedules the project, or restores the record if the link would close a loop. Both refuse
 * with a message when a limit is reached, 200 tasks in a subproject or five predecessors for a
 * task.
 */
#include "ui/timeline/timeline_drag_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/day_number.h"
#include "forms/f_main1.h"
#include "model/calendar/duration_text.h"
#include "platform/message_box.h"
#include "tests/support/current_task_for_test.h"
#include "tests/ui/timeline/timeline_structure_fixture.h"

namespace kv::test {
namespace {

// Builds a task at position 0 of the given outline row with its five predecessor slots as given,
// where 0 is an empty slot.
TaskPlan After(std::string description, int16_t row, std::array<int16_t, 5> predecessors) {
    TaskPlan task = Task(std::move(description), row, 0);
    task.predecessors = predecessors;
    return task;
}

class DragCommandsTest : public TimelineStructureTest {
  protected:
    DragCommandsTest() {
        Open({{"Phase", {Task("Dig"), Task("Pour", 1, 0)}, {"Ground", "Walls"}}});
    }

    // Takes the place of the mouse: it writes the span straight into the shared state, as a day
    // and a unit for each end.
    static void Drag(double start, int16_t startUnit, double end, int16_t endUnit) {
        TimelineState& timeline = Timeline();
        timeline.DragStartDate = start;
        timeline.DragStartUnit = startUnit;
        timeline.DragEndDate = end;
        timeline.DragEndUnit = endUnit;
    }

    // Pour waits for Dig only once the project is scheduled.
    bool Rescheduled() { return TaskRecordNamed("Pour").Start > Today(); }
};

TEST_F(DragCommandsTest, ACreatedTaskTakesTheDraggedStartAndEnd) {
    // The main window's choices are set before the drag, because the new task's Critical and Asap
    // values are checked further down.
    F_MAIN1().m1_CP_Normal.SetChecked(false);
    F_MAIN1().m1_CP_AllCritical.SetChecked(true);
    F_MAIN1().Combo1.SetListIndex(1);
    Shared().ProjectChanged = 0;
    Drag(kMonday, 4, kSaturday, 8);
    CreateTaskFromDrag();
    const TaskRecord task = TaskRecordNamed("New Task");
    EXPECT_EQ(task.Start, kMonday);
    EXPECT_EQ(task.StartUnit, 4);
    // A non-working end moves to the next working day, its unit kept.
    EXPECT_EQ(task.End, kSaturday + 2);
    EXPECT_EQ(task.EndUnit, 8);
    int16_t units = 0;
    int16_t days = 0;
    // The expected duration runs to the moved end, not to the dragged one. From Monday, unit 4, to
    // the next Monday, unit 8, it comes to 5 days.
    ComputeWorkDurationText(Calendar(), kMonday, 4, kSaturday + 2, 8, 0, -1, units, days);
    EXPECT_EQ(task.Duration, days);
    EXPECT_EQ(task.DurationUnits, units);
    EXPECT_EQ(days, 5);
    EXPECT_EQ(task.Critical, -1);
    EXPECT_EQ(task.Asap, 0);
    EXPECT_EQ(Shared().ProjectChanged, -1);
    EXPECT_FALSE(Rescheduled());
    EXPECT_EQ(Rows(), "Ground | -Dig 0.0 | Walls | -Pour 1.0 | -New Task 1.1");
    // The cursor ends on the new task: Ground, Dig, Walls and Pour fill the four rows before it.
    EXPECT_EQ(Grid().Row(), 5);
    EXPECT_EQ(Grid().Col(), 1);
}

TEST_F(DragCommandsTest, ACreatedTaskGoesAfterTheLastRow) {
    // The last row decides the place. After a task at 3.2 comes 3.3, while a last outline row
    // without tasks, Roof, gives 2.0, as outline rows count from 0 in these texts.
    const struct {
        const char* name;
        std::vector<SubprojectPlan> project;
        const char* rows;
    } cases[] = {
        {"AfterTheLastTask",
         {{"P", {Task("Dig"), Task("Pour", 3, 2)}, {"Ground", "Walls"}}},
         "Ground | -Dig 0.0 | Walls | -Pour 3.2 | -New Task 3.3"},
        {"UnderTheLastOutlineRow",
         {{"P", {Task("Dig")}, {"Ground", "Walls", "Roof"}}},
         "Ground | -Dig 0.0 | Walls | Roof | -New Task 2.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.project);
        Drag(kMonday, 0, kMonday, 31);
        CreateTaskFromDrag();
        EXPECT_EQ(Rows(), c.rows);
    }
}

TEST_F(DragCommandsTest, WithoutRowsTheTaskGoesToTheFirstCell) {
    // With the table emptied there is no last row to go after, so the new task is put in row 0,
    // where Dig already is.
    Timeline().TimelineRowCount = 0;
    Drag(kMonday, 0, kMonday, 31);
    CreateTaskFromDrag();
    const TaskRecord task = TaskRecordNamed("New Task");
    // The cell normalisation moves it off Dig's cell.
    EXPECT_EQ(task.Row, 0);
    EXPECT_EQ(Shared().TaskCount, 3);
}

TEST_F(DragCommandsTest, AFullSubprojectOnlyShowsTheNoticeAndSelectsTheLastRow) {
    std::vector<TaskPlan> tasks;
    for (int16_t i = 0; i < 200; ++i) {
        tasks.push_back(Task("T" + std::to_string(i), i, 0));
    }
    // Without outline names each grid row is a task, so row 200 and task 200 are the same place in
    // the checks below.
    Open({{"Full", tasks, {}}});
    Boxes().QueueAnswer(answer::kOk);
    CreateTaskFromDrag();
    EXPECT_EQ(
        Messages(),
        (std::vector<std::string>{"Notice: Cannot Add More Tasks.\r\n 200 is Max Supported."}));
    EXPECT_EQ(Shared().TaskCount, 200);
    EXPECT_EQ(Shared().CurrentTask, 200);
    EXPECT_EQ(Grid().Row(), 200);
}

class LinkByDragTest : public DragCommandsTest {
  protected:
    // Tasks 1 to 7: A, B, C, D, E, F and G, one a row; G follows A and C.
    LinkByDragTest() {
        // G's second slot is left empty between two used ones, so that filling the lowest gap can
        // be told from adding at the end.
        Open({{"P",
               {Task("A"), Task("B", 1, 0), Task("C", 2, 0), Task("D", 3, 0), Task("E", 4, 0),
                Task("F", 5, 0), After("G", 6, {1, 0, 3, 0, 0})},
               {}}});
        Shared().ProjectChanged = 0;
    }

    // G waits for A and C only once the project is scheduled.
    bool Rescheduled() { return work_.current.tasks.Read(7).Start > Today(); }
};

TEST_F(LinkByDragTest, TheSourceGoesIntoTheLowestFreeSlotAndTheProjectIsRescheduled) {
    // The drag began on B's row.
    Grid().SetRow(2);
    MakeTaskCurrentForTest(Shared(), 2);
    // G holds 1, 0, 3, 0, 0, so task 2 goes into the second slot and not behind the 3.
    EXPECT_EQ(AddPredecessorByDrag(2, 7), ScheduleOutcome::Computed);
    EXPECT_EQ(Predecessors(7), (std::vector<int16_t>{1, 2, 3, 0, 0}));
    EXPECT_EQ(Shared().ProjectChanged, -1);
    EXPECT_TRUE(Rescheduled());
    // The source stays the current task, although the record changed is the target's.
    EXPECT_EQ(Shared().CurrentTask, 2);
    // The all-subproject files hold it, and G now starts after B.
    EXPECT_EQ(work_.all.predecessors.Read(7).Slots()[1], 2);
    EXPECT_GT(work_.current.tasks.Read(7).Start, work_.current.tasks.Read(2).Start);
}

TEST_F(LinkByDragTest, TheSameLinkTwiceTakesTwoSlots) {
    AddPredecessorByDrag(2, 7);
    // A link already present is not looked for: slots 1 to 3 are taken by now, so the second 2
    // goes into the fourth.
    AddPredecessorByDrag(2, 7);
    EXPECT_EQ(Predecessors(7), (std::vector<int16_t>{1, 2, 3, 2, 0}));
}

TEST_F(LinkByDragTest, ASixthLinkIsRefused) {
    // These three links fill G's second, fourth and fifth slots, so the next one finds none free.
    AddPredecessorByDrag(2, 7);
    AddPredecessorByDrag(4, 7);
    AddPredecessorByDrag(5, 7);
    // The accepted links marked the project changed. The mark is cleared so that the 0 below
    // speaks for the refused link alone.
    Shared().ProjectChanged = 0;
    Boxes().QueueAnswer(answer::kOk);
    AddPredecessorByDrag(6, 7);
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Warning: A Task Cannot Have More Than 5 Predecessors"}));
    EXPECT_EQ(Predecessors(7), (std::vector<int16_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Shared().ProjectChanged, 0);
}

TEST_F(LinkByDragTest, ALoopIsRefusedAndTheRecordRestored) {
    Boxes().QueueAnswer(answer::kOk);
    MakeTaskCurrentForTest(Shared(), 7);
    // G already follows A, so letting A follow G would close a ring. The result is empty because
    // no schedule was computed.
    EXPECT_EQ(AddPredecessorByDrag(7, 1), std::nullopt);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Error: Cannot Add Predecessor\r This Would "
                                                    "Create A\rCircular Dependency Loop"}));
    EXPECT_EQ(Predecessors(1), (std::vector<int16_t>(5, 0)));
    // The file of all subprojects must be free of the link too, since a link that is accepted is
    // stored there as well.
    EXPECT_EQ(work_.all.predecessors.Read(1).Slots()[0], 0);
    EXPECT_EQ(Shared().CurrentTask, 7);
    EXPECT_EQ(Shared().ProjectChanged, 0);
    EXPECT_FALSE(Rescheduled());
}

TEST_F(LinkByDragTest, NoTaskOrTheSameTaskChangesNothing) {
    // A 0 at either end means no task, and 7 with 7 is a task dropped on itself.
    for (const auto& [source, target] : {std::pair{0, 7}, {2, 0}, {7, 7}}) {
        AddPredecessorByDrag(static_cast<int16_t>(source), static_cast<int16_t>(target));
    }
    EXPECT_EQ(Predecessors(7), (std::vector<int16_t>{1, 0, 3, 0, 0}));
    EXPECT_EQ(Shared().ProjectChanged, 0);
}

}  // namespace
}  // namespace kv::test
