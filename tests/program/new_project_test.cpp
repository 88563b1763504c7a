// The empty project a fresh start builds, and the New commands' helpers.

#include "ui/main/new_project.h"

#include <gtest/gtest.h>

#include "app/busy.h"
#include "app/shared_state.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "forms/f_notes.h"
#include "forms/f_preds.h"
#include "model/calendar/calendar_state.h"
#include "model/tasks/work_files.h"
#include "tests/program/startup_fixture.h"

namespace kv {
namespace {

using test::StartupTest;

class NewProject : public StartupTest {};

// 15 March 2024 is a Friday, a working day, so a project built on it can begin its task the same
// day; the weekend tests move the clock to the 16th.
const int32_t kFriday = DayNumberFromDate(2024, 3, 15);

TEST_F(NewProject, AFreshStartHoldsTheEmptyProject) {
    Start();
    const SharedState& shared = Shared();
    const WorkFileSet& current = Work().current;

    // The whole record is compared, so every field not set here must still have its default value.
    TaskRecord task;
    task.ID = 1;
    task.Description = FixedText("First Task", 75);
    task.Start = kFriday;
    task.End = kFriday;
    task.EndUnit = 31;
    task.Duration = 1;
    task.Asap = -1;
    EXPECT_EQ(current.tasks.Read(1), task);
    LabelRecord label;
    label.level = 1;
    label.d1 = 1;
    label.label = FixedText("Start Project", 60);
    EXPECT_EQ(current.labels.Read(1), label);
    EXPECT_EQ(current.notes.Read(1).NoteText, FixedText("First Task", 1000));
    EXPECT_EQ(current.predecessors.ReadBytes(1), std::string(16, '\0'));
    EXPECT_TRUE(current.resources.ReadBytes(1) == TaskResourceRecord{}.Encode());
    // The subproject's slot holds the same records.
    EXPECT_EQ(Work().all.tasks.Read(1), task);
    EXPECT_EQ(Work().all.labels.Read(1), label);

    EXPECT_EQ(shared.SubprojectCount, 1);
    // Five entries get a name, "Project 1" to "Project 5", but just the first has a task and a
    // row. Entry 6 must still equal a default entry, which shows where the naming stops.
    for (int16_t entry = 1; entry <= 5; ++entry) {
        const SubprojectEntry& subproject = shared.SubprojectTable[entry];
        EXPECT_EQ(subproject.Name, FixedText("Project " + std::to_string(entry), 20));
        EXPECT_EQ(subproject.NTasks, entry == 1 ? 1 : 0);
        EXPECT_EQ(subproject.NRows, entry == 1 ? 1 : 0);
    }
    EXPECT_EQ(shared.SubprojectTable[6], SubprojectEntry{});
    EXPECT_EQ(shared.TaskCount, 1);
    EXPECT_EQ(shared.LabelRowCount, 1);
    EXPECT_EQ(shared.UsedColumnCount, 1);
    EXPECT_EQ(shared.CurrentTask, 1);
    EXPECT_EQ(shared.SelectedColumn, 0);
    EXPECT_EQ(shared.SelectedRow, 0);
    // Laying the start view out selects the first cell again, which changes nothing.
    EXPECT_EQ(shared.ProjectChanged, 0);
    EXPECT_EQ(shared.ResourceCount, 0);
    EXPECT_EQ(shared.ProjectName, "new_proj");
    EXPECT_EQ(shared.ProjectFile.Name, "new_proj");
    EXPECT_EQ(shared.ProjectFile.Extension, "prm");
    EXPECT_EQ(shared.ProjectStartDate, kFriday);
    EXPECT_EQ(Calendar().WorkUnitTableBase, kFriday);
    EXPECT_EQ(Calendar().WorkUnitTable[1], 32);
    const SummaryRecord& summary = shared.SummaryRecords[1];
    EXPECT_EQ(summary.Title, FixedText("Project 1", 75));
    EXPECT_EQ(TrimBlanks(summary.Comments), "Enter a description of the project here.");
    EXPECT_EQ(summary.FieldLabel4, FixedText("Label4", 50));
    EXPECT_FALSE(IsBusy());
}

TEST_F(NewProject, OnASaturdayTheTaskStartsAndEndsOnMonday) {
    // The clock is set before Start because the project is dated while the program starts. The
    // 16th is a Saturday and 0.4 of a day is 09:36; skipping the weekend gives Monday the 18th for
    // both dates.
    program.Clock().Set(DayNumberFromDate(2024, 3, 16) + 0.4);
    Start();
    const TaskRecord task = Work().current.tasks.Read(1);
    EXPECT_EQ(task.Start, DayNumberFromDate(2024, 3, 18));
    EXPECT_EQ(task.End, DayNumberFromDate(2024, 3, 18));
    EXPECT_EQ(task.Duration, 1);
}

TEST_F(NewProject, AWorkingSaturdayEndsTheTaskOnItsStartDate) {
    Start();
    // Here the program starts first, so that its calendar can be edited before a second project is
    // built by the direct call. Entry 7 of the weekday table is Saturday; with Weekend at 0 the
    // 16th counts as a working day and the task is not moved to the 18th.
    program.Clock().Set(DayNumberFromDate(2024, 3, 16) + 0.4);
    Calendar().WeekdayTable[7].Weekend = 0;
    CreateNewProject();
    const TaskRecord task = Work().current.tasks.Read(1);
    EXPECT_EQ(task.Start, DayNumberFromDate(2024, 3, 16));
    EXPECT_EQ(task.End, DayNumberFromDate(2024, 3, 16));
    EXPECT_EQ(task.EndUnit, 31);
}

TEST_F(NewProject, TheFirstTaskIsCriticalOnlyWhenAllAreMarkedCritical) {
    Start();
    // The new task's Critical value follows these menu checks, so the test unchecks the old choice
    // and checks the new one before each build. -1 stands for true.
    F_MAIN1().m1_CP_Normal.SetChecked(false);
    F_MAIN1().m1_CP_AllCritical.SetChecked(true);
    CreateNewProject();
    EXPECT_EQ(Work().current.tasks.Read(1).Critical, -1);
    F_MAIN1().m1_CP_AllCritical.SetChecked(false);
    F_MAIN1().m1_CP_NonCritical.SetChecked(true);
    CreateNewProject();
    EXPECT_EQ(Work().current.tasks.Read(1).Critical, 0);
}

TEST_F(NewProject, ChangesNothingWhileBusy) {
    Start();
    // Each value differs from what a new project leaves: TaskCount would become 1, ProjectChanged
    // 0 and record 1 the "First Task". Finding them unchanged shows that nothing was built.
    Shared().TaskCount = 7;
    Shared().ProjectChanged = -1;
    Work().current.tasks.Write(1, TaskRecord{});
    SetBusy();
    CreateNewProject();
    EXPECT_EQ(Shared().TaskCount, 7);
    EXPECT_EQ(Shared().ProjectChanged, -1);
    EXPECT_EQ(Work().current.tasks.Read(1), TaskRecord{});
}

TEST_F(NewProject, TheNotesWindowTakesThePlaceOfTheHiddenPredecessorWindow) {
    Start();
    F_PREDS().SetWidth(5000);
    // The predecessor window is shown first, so that finding it hidden at the end proves the
    // placement calls hid it.
    F_PREDS().Show();
    PlacePredecessorWindow();
    PlaceNotesWindow();
    EXPECT_FALSE(F_PREDS().Visible());
    EXPECT_EQ(F_NOTES().Left(), 4385);
    EXPECT_EQ(F_NOTES().Top(), 1875);
}

TEST_F(NewProject, ClearingTheTaskPanelEmptiesNumberAndDescription) {
    Start();
    F_MAIN1().Label9.SetCaption("12");
    F_MAIN1().Text4.SetText("Dig");
    ClearTaskPanelText();
    EXPECT_EQ(F_MAIN1().Label9.Caption(), "");
    EXPECT_EQ(F_MAIN1().Text4.Text(), "");
}

TEST_F(NewProject, TheResourceListOfTheLastRunIsLoaded) {
    // The list must be in the program folder before Start, under the new project's own name,
    // new_proj. An empty file yields no resources.
    WriteProgramFile("new_proj.rsc", "");
    Start();
    EXPECT_EQ(Shared().ResourceCount, 0);
}

}  // namespace
}  // namespace kv
