/*
 * Checks what ShowTaskDetails puts into the field bar of the main window, the notes buttons of two
 * windows and the notes dialog. The fixture opens a project of one subproject with four tasks; a
 * test changes a record or the shared state, calls ShowTaskDetails with a task number and reads
 * the controls back. Number 0, or one beyond the subproject, clears the panel. When the notes
 * dialog is open, showing another task first stores the dialog's text into the task named by
 * NotesTask, so that number and the dialog's text have to stay in step.
 */
#include "ui/planning/task_details.h"

#include <gtest/gtest.h>

#include "forms/f_notes.h"
#include "forms/f_timeline2.h"
#include "forms/note_pictures.h"
#include "model/calendar/calendar_state.h"
#include "tests/support/current_task_for_test.h"
#include "tests/support/open_project.h"
#include "tests/support/ui_planning_run.h"
#include "ui/dialogs/notes_dialog.h"

namespace kv::test {
namespace {

class TaskDetails : public PanelTest<UiPlanningRun> {
  protected:
    TaskDetails() {
        // The blanks around the description and the note, and the line break inside the note, are
        // there to show what the panel trims and what it drops.
        TaskPlan pour = Task("  Pour concrete  ");
        pour.start = Wednesday();
        pour.days = 2;
        pour.note = "  Check the forms\r\nfirst  ";
        TaskPlan cure = Task("Let it cure");
        cure.start = Wednesday();
        MakeProject("site", {{"Site", {pour, cure, Task("Strip"), Task("Clean up")}, {"Works"}}});
    }
    F_MAIN1Form& Main() { return F_MAIN1(); }

    // Turns the notes buttons of both windows off with the other picture than the task's,
    // so what NotesButtons() reads afterwards was set by showing the task.
    void ScrambleNotesButtons(bool taskHasNote) {
        Main().Picture10(7).SetEnabled(false);
        Main().Picture10(7).SetVisible(false);
        Main().Picture10(7).SetPicture(NotePicture(!taskHasNote));
        F_Timeline2().PB1(5).SetEnabled(false);
        F_Timeline2().PB1(5).SetPicture(NotePicture(!taskHasNote));
    }
    // "on" or "off" and the page each window's notes button shows, main window first.
    std::vector<std::string> NotesButtons() {
        auto page = [](const Picture& picture) {
            return picture == NotePicture(true)    ? "written"
                   : picture == NotePicture(false) ? "blank"
                                                   : "other";
        };
        // The main window's button counts as on only when it is both enabled and visible, because
        // the scrambling takes away both. The timeline button loses just its enabled state.
        const PictureBox& main = Main().Picture10(7);
        const CommandButton& timeline = F_Timeline2().PB1(5);
        return {main.Enabled() && main.Visible() ? "on" : "off", page(main.GetPicture()),
                timeline.Enabled() ? "on" : "off", page(timeline.GetPicture())};
    }
    using Texts = std::vector<std::string>;
};

TEST_F(TaskDetails, FillsTheFieldBarFromTheTask) {
    ScrambleNotesButtons(true);
    ShowTaskDetails(1);
    EXPECT_EQ(Main().Label9.Caption(), "1");
    EXPECT_EQ(Main().Text4.Text(), "Pour concrete");
    EXPECT_EQ(Main().Text5.Text(), " 2");
    EXPECT_EQ(Main().Text6.Text(), "1/7/2009");
    EXPECT_EQ(Main().Text3.Text(), "08:00 AM");
    // Two working days from Wednesday 1/7 end on Thursday 1/8.
    EXPECT_EQ(Main().Text7.Text(), "1/8/2009");
    EXPECT_EQ(Main().Text8.Text(), "05:00 PM");
    EXPECT_EQ(Main().Label7.Caption(), "Start:");
    // The label drops the line break without putting a blank in its place, hence "formsfirst". The
    // notes dialog keeps the break.
    EXPECT_EQ(Main().Label13.Caption(), "Check the formsfirst");
    EXPECT_EQ(Main().Label15.Caption(), "1");
    EXPECT_EQ(Main().Combo2.Text(), "25");
    EXPECT_EQ(Main().Combo2.ListCount(), 5);
    EXPECT_EQ(Main().Combo2.List(0), "100");
    EXPECT_TRUE(Main().Combo2.Enabled());
    EXPECT_TRUE(Main().Text6.Enabled());
    EXPECT_EQ(NotesButtons(), (Texts{"on", "written", "on", "written"}));
}

TEST_F(TaskDetails, ALinkedTaskStartIsNotTyped) {
    SetPredecessors(1, 2, {1, 0, 0, 0, 0});
    MakeTaskCurrentForTest(Shared(), 2);
    ShowTaskDetails(2);
    // The predecessors decide when a linked task starts, so both start boxes are locked while the
    // end date can still be typed.
    EXPECT_FALSE(Main().Text6.Enabled());
    EXPECT_FALSE(Main().Text3.Enabled());
    EXPECT_TRUE(Main().Text7.Enabled());
}

TEST_F(TaskDetails, AnAlapTaskShowsLateStart) {
    EditTask(1, [](TaskRecord& task) { task.Asap = 0; });
    ShowTaskDetails(1);
    EXPECT_EQ(Main().Label7.Caption(), "LateStart:");
}

TEST_F(TaskDetails, ATaskWithoutNoteGivesTheNoNotePicture) {
    MakeTaskCurrentForTest(Shared(), 2);
    ScrambleNotesButtons(false);
    ShowTaskDetails(2);
    EXPECT_EQ(Main().Label13.Caption(), "");
    // A missing note changes the picture and not the state: the buttons stay on.
    EXPECT_EQ(NotesButtons(), (Texts{"on", "blank", "on", "blank"}));
}

// A shift from midnight and one to midnight: unit 0 starts at 12:00 AM and unit 91 ends then.
struct MidnightCase {
    const char* name;
    int16_t endUnit;
    int16_t days;
    // Days after Wednesday 1/7/2009, so 2 means Friday 1/9.
    double endOffset;
    const char* time;
    const char* date;
};

class MidnightEnd : public TaskDetails, public ::testing::WithParamInterface<MidnightCase> {};

TEST_P(MidnightEnd, ShowsTheEndDateByDuration) {
    // These two entries stretch the working day from midnight to midnight. Clock units then run
    // from 0 to 95 while a task's units end at 91, because the four quarter hours of the break
    // between the shifts are not counted in a task.
    Calendar().StandardDayTimes[0].Unit = 0;
    Calendar().StandardDayTimes[4].Unit = 95;
    const MidnightCase& row = GetParam();
    EditTask(1, [&row](TaskRecord& task) {
        task.End = Wednesday() + row.endOffset;
        task.EndUnit = row.endUnit;
        task.Duration = row.days;
        task.DurationUnits = 0;
    });
    ShowTaskDetails(1);
    EXPECT_EQ(Main().Text8.Text(), row.time);
    EXPECT_EQ(Main().Text7.Text(), row.date);
}

// Unit 91 ends at midnight after Friday, which already belongs to the next day, so the date shown
// is the next working day, Monday 1/12. With no duration the end is the start of unit 0, midnight
// at the beginning of Friday, and the date stays. Unit 90 ends a quarter of an hour earlier, at
// 11:45 PM, still on Friday.
INSTANTIATE_TEST_SUITE_P(
    TaskDetails, MidnightEnd,
    ::testing::Values(MidnightCase{"WithDurationOnFridayMovesToMonday", 91, 3, 2, "12:00 AM",
                                   "1/12/2009"},
                      MidnightCase{"ZeroDurationKeepsItsDate", 0, 0, 2, "12:00 AM", "1/9/2009"},
                      MidnightCase{"AnotherTimeKeepsItsDate", 90, 3, 2, "11:45 PM", "1/9/2009"}),
    [](const auto& info) { return std::string(info.param.name); });

struct PredecessorCase {
    const char* name;
    std::array<int16_t, 5> slots;
    const char* shown;
};

class PredecessorList : public TaskDetails,
                        public ::testing::WithParamInterface<PredecessorCase> {};

TEST_P(PredecessorList, ListsNumbersAndInterlocks) {
    SetPredecessors(1, 4, GetParam().slots);
    MakeTaskCurrentForTest(Shared(), 4);
    ShowTaskDetails(4);
    EXPECT_EQ(Main().Label12.Caption(), GetParam().shown);
}

// Empty slots are skipped wherever they stand, and 203 is shown as [L] in the place of its slot.
// In the last case -5 and 150 name no task of this four-task project and leave no trace, not even
// a separator.
INSTANTIATE_TEST_SUITE_P(
    TaskDetails, PredecessorList,
    ::testing::Values(PredecessorCase{"InterlockBetween", {2, 203, 3, 0, 0}, "2, [L],3"},
                      PredecessorCase{"InterlockLast", {2, 0, 3, 203, 0}, "2, 3, [L]"},
                      PredecessorCase{"None", {0, 0, 0, 0, 0}, ""},
                      PredecessorCase{"NoTaskOfTheProject", {-5, 2, 150, 0, 0}, "2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TaskDetails, InTheSummaryOutlineADetailedSubprojectShowsADisabledPercentBox) {
    Shared().SubprojectTable[1].NTasks = 4;
    // The project has one subproject, so 2 is the number after the last and stands for the summary
    // outline. There task 1 represents subproject 1, whose four tasks make its percent something
    // to read and not to choose: the list stays empty.
    Shared().CurrentSubproject = 2;
    ShowTaskDetails(1);
    EXPECT_EQ(Main().Combo2.Text(), "25");
    EXPECT_EQ(Main().Combo2.ListCount(), 0);
    EXPECT_FALSE(Main().Combo2.Enabled());
}

TEST_F(TaskDetails, NotesDialogCaptionCutsALongDescription) {
    EditTask(1, [](TaskRecord& task) {
        task.Description = FixedText("Pour the concrete of the north wall footing", 75);
    });
    F_NOTES().Show();
    ShowTaskDetails(1);
    // 30 of the description's 43 characters are kept before the dots.
    EXPECT_EQ(F_NOTES().Caption(), "Task: Pour the concrete of the north...");
    EXPECT_EQ(F_NOTES().Text1.Text(), "Check the forms\r\nfirst");
    // The caret goes behind the trimmed note: 15 characters, 2 for the line break and 5 for
    // "first" make 22.
    EXPECT_EQ(F_NOTES().Text1.SelStart(), 22);
    EXPECT_EQ(Shared().NotesTask, 1);
}

TEST_F(TaskDetails, ClearingEmptiesAndDisablesThePanel) {
    F_NOTES().Show();
    ShowTaskDetails(1);
    // Task 1 was shown first so that there is something to clear; on an untouched panel the checks
    // below could pass without any work being done.
    ShowTaskDetails(0);
    for (Label* label :
         {&Main().Label9, &Main().Label12, &Main().Label13, &Main().Label15, &Main().Label16}) {
        EXPECT_EQ(label->Caption(), "") << label->Name();
        EXPECT_FALSE(label->Enabled()) << label->Name();
    }
    for (TextBox* box : {&Main().Text3, &Main().Text4, &Main().Text5, &Main().Text6, &Main().Text7,
                         &Main().Text8}) {
        EXPECT_EQ(box->Text(), "") << box->Name();
        EXPECT_FALSE(box->Enabled()) << box->Name();
    }
    EXPECT_EQ(Main().Label7.Caption(), "Start:");
    // Clearing still fills the percent list; it is the empty text and the disabled state that mark
    // the box as unused.
    EXPECT_EQ(Main().Combo2.ListCount(), 5);
    EXPECT_EQ(Main().Combo2.Text(), "");
    EXPECT_FALSE(Main().Combo2.Enabled());
    EXPECT_EQ(F_NOTES().Caption(), "Task: (None Selected)");
    EXPECT_FALSE(F_NOTES().Enabled());
    EXPECT_EQ(Shared().NotesTask, 0);
}

TEST_F(TaskDetails, ATaskBeyondTheSubprojectClearsThePanel) {
    ShowTaskDetails(1);
    // The subproject has four tasks, so 5 is treated like 0 instead of reading a record past the
    // last task.
    ShowTaskDetails(5);
    EXPECT_EQ(Main().Label9.Caption(), "");
    EXPECT_FALSE(Main().Text4.Enabled());
}

TEST_F(TaskDetails, NothingHappensWhileThePanelIsHeld) {
    ShowTaskDetails(1);
    // Zero holds the panel. Both calls below must return before touching a control, the one that
    // would clear it included.
    Shared().TaskDetailsEnabled = 0;
    MakeTaskCurrentForTest(Shared(), 2);
    ShowTaskDetails(2);
    ShowTaskDetails(0);
    EXPECT_EQ(Main().Text4.Text(), "Pour concrete");
}

TEST_F(TaskDetails, MovingTheSelectionStoresTheOpenNoteOfThePreviousTask) {
    MakeTaskCurrentForTest(Shared(), 3);
    OpenTaskNotes();
    F_NOTES().Text1.SetText("Strip after three days");
    MakeTaskCurrentForTest(Shared(), 2);
    // The typed text has to be stored under task 3 before the dialog is filled for task 2,
    // otherwise the fill would overwrite it. NotesTask moves on to 2 after that.
    ShowTaskDetails(2);
    EXPECT_EQ(TrimBlanks(StoredNote(3)), "Strip after three days");
    EXPECT_EQ(F_NOTES().Text1.Text(), "");
    EXPECT_EQ(Shared().NotesTask, 2);
}

TEST_F(TaskDetails, WithTheNotesDialogHiddenNothingIsStored) {
    MakeTaskCurrentForTest(Shared(), 3);
    OpenTaskNotes();
    F_NOTES().Text1.SetText("Strip after three days");
    // Hiding the dialog ends its claim on a task: the text left in it is not stored, and NotesTask
    // goes back to 0.
    F_NOTES().Hide();
    MakeTaskCurrentForTest(Shared(), 2);
    ShowTaskDetails(2);
    EXPECT_EQ(TrimBlanks(StoredNote(3)), "");
    EXPECT_EQ(Shared().NotesTask, 0);
}

}  // namespace
}  // namespace kv::test
