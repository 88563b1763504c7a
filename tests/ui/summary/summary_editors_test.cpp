// The summary window's editors of the selected subproject: the field names' editing mode, the
// values and comments, the schedule boxes' keys and mouse, the percent box and the Important
// mark.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/busy.h"
#include "base/fixed_text.h"
#include "forms/f_calendar.h"
#include "forms/f_hours.h"
#include "forms/f_main1.h"
#include "model/calendar/calendar_state.h"
#include "model/tasks/subproject_slots.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "tests/ui/summary/summary_fixture.h"
#include "ui/dialogs/task_date_text.h"
#include "ui/summary/summary_refresh.h"
#include "ui/summary/summary_views.h"

namespace kv::test {
namespace {

class SummaryEditorsTest : public SummaryTest {
  protected:
    // Subproject 1 of one task, subproject 2 of two, selected.
    void ShowWith(const std::vector<int>& taskCounts, int16_t selected) {
        MakeSubprojects(taskCounts);
        ShowSummaryView();
        // A failed ASSERT here returns from ShowWith only; the calling test still runs on, so its
        // later failures may just follow from this one.
        ASSERT_TRUE(List().clickCell(selected, 1));
        // Cleared last, after the project is built and the row clicked, so that a later -1 can
        // only come from the edit under test.
        Shared().ProjectChanged = 0;
    }
    // Gives an empty string when no box was shown, so a missing notice fails the comparison
    // instead of calling back() on an empty list.
    std::string LastPrompt() {
        return Boxes().Shown().empty() ? "" : Boxes().Shown().back().prompt;
    }
    // The percentage is kept in the resources record with the task's number, not in the task
    // record that the other tests compare.
    int16_t PercentOfTaskOne() { return work_.current.resources.Read(1).PercentComplete; }
};

TEST_F(SummaryEditorsTest, ClickingANameEditsAllFourUntilEnterWhichGoesToThatRowsValue) {
    ShowWith({1, 1}, 1);
    F_SummaryForm& form = Window();
    ASSERT_TRUE(form.Label9(1).mouseUp(MouseButton::Left, 0, 1, 1));
    // The shared and form flags are numbers, -1 for set and 0 for clear, so the tests compare with
    // these exact values rather than with true.
    EXPECT_EQ(form.EditingFieldNames, -1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(form.Text4(i).Visible());
        EXPECT_EQ(form.Text4(i).Text(), form.Label9(i).Caption());
    }
    EXPECT_TRUE(form.Text4(1).HasFocus());
    // A second click while editing changes nothing.
    ASSERT_TRUE(form.Label9(0).mouseUp(MouseButton::Left, 0, 1, 1));
    EXPECT_TRUE(form.Text4(1).HasFocus());

    form.Text4(1).SetText("Owner");
    ASSERT_TRUE(form.Text4(1).typeKey(Key::Return));
    EXPECT_EQ(form.EditingFieldNames, 0);
    EXPECT_FALSE(form.Text4(1).Visible());
    EXPECT_EQ(form.Label9(1).Caption(), "Owner");
    // Controls count from 0 and record fields from 1, so Label9(1) is stored as FieldLabel2. The
    // names are kept in record 1 for the whole project.
    EXPECT_EQ(TrimBlanks(Shared().SummaryRecords[1].FieldLabel2), "Owner");
    EXPECT_TRUE(form.Text3(1).HasFocus());
    EXPECT_EQ(Shared().ProjectChanged, -1);
}

TEST_F(SummaryEditorsTest, AClearedNameIsAColonForEverySubprojectAfterLeavingByTheValueBox) {
    ShowWith({1, 1}, 1);
    F_SummaryForm& form = Window();
    ASSERT_TRUE(form.Label9(2).mouseUp(MouseButton::Left, 0, 1, 1));
    form.Text4(2).SetText("");
    // Pressing the mouse in a value box must end the name editing just as Enter does, and store
    // the emptied name on the way.
    ASSERT_TRUE(form.Text3(0).mouseDown(MouseButton::Left, 0, 1, 1));
    EXPECT_EQ(form.EditingFieldNames, 0);
    EXPECT_EQ(form.Label9(2).Caption(), ":");
    // Moving to subproject 2 shows that the colon was not merely left on screen for the subproject
    // where the name was cleared.
    ASSERT_TRUE(List().clickCell(2, 1));
    EXPECT_EQ(form.Label9(2).Caption(), ":");
}

TEST_F(SummaryEditorsTest, EnterInAValueGoesToTheNextTheFourthWrappingToTheFirst) {
    ShowWith({1, 1}, 1);
    F_SummaryForm& form = Window();
    // Index 3 is the fourth and last value box, stored as FieldValue4; Enter there has no next box
    // and goes round to index 0.
    form.Text3(3).SetFocus();
    form.Text3(3).SetText("last value");
    ASSERT_TRUE(form.Text3(3).typeKey(Key::Return));
    EXPECT_TRUE(form.Text3(0).HasFocus());
    EXPECT_EQ(TrimBlanks(Shared().SummaryRecords[1].FieldValue4), "last value");
    EXPECT_EQ(Shared().ProjectChanged, -1);
}

TEST_F(SummaryEditorsTest, TypedCommentsMarkTheProjectChangedAndAKeyChangingNothingDoesNot) {
    ShowWith({1, 1}, 1);
    F_SummaryForm& form = Window();
    // Shift goes through the key handling without altering the text, so the flag has to stay 0
    // until the letter typed below.
    ASSERT_TRUE(form.Text2.typeKey(Key::Shift));
    EXPECT_EQ(Shared().ProjectChanged, 0);
    form.Text2.SetFocus();
    ASSERT_TRUE(form.Text2.typeText("x"));
    EXPECT_EQ(Shared().ProjectChanged, -1);
    // Searching for the letter leaves open where the caret stood and how far the fixed-width
    // comment is padded.
    EXPECT_NE(Shared().SummaryRecords[1].Comments.find('x'), std::string::npos);
}

// Prompts are compared character for character, so the wording and the \n\r order here must stay
// identical to what the window shows.
constexpr const char* kDetailedNotice =
    "This Project has a detailed schedule.\n\rThe End Date shown here is based on the tasks "
    "\n\rin the detail schedule.\n\r\n\rPlease make all edits in the detailled schedule.";

TEST_F(SummaryEditorsTest, EveryKeyInATypedScheduleBoxOfADetailedScheduleShowsTheNotice) {
    ShowWith({1, 2}, 2);
    F_SummaryForm& form = Window();
    const TaskRecord before = work_.current.tasks.Read(1);
    for (TextBox* box : {&form.Text7, &form.Text8, &form.Text9, &form.Text10}) {
        // An ordinary letter stands for typing and Return for committing; both have to be stopped
        // by the notice, and each raises a box of its own that needs a queued answer.
        for (int key : {int{'A'}, int{Key::Return}}) {
            Boxes().QueueAnswer(answer::kOk);
            ASSERT_TRUE(box->typeKey(key)) << box->Name();
            EXPECT_EQ(LastPrompt(), kDetailedNotice) << box->Name();
            EXPECT_EQ(Boxes().Shown().back().title, "Notice");
        }
    }
    // Never the rolled-up dates copied into task 1.
    EXPECT_EQ(work_.current.tasks.Read(1), before);
}

TEST_F(SummaryEditorsTest, EnterInTheDurationOfAOneTaskSubprojectReschedulesIt) {
    ShowWith({1, 1}, 1);
    F_SummaryForm& form = Window();
    // The typed key is there to raise the pending flag. SetText then fixes the content at exactly
    // "3", wherever the key put its character, and Return takes it over and clears the flag.
    ASSERT_TRUE(form.Text7.typeKey('3'));
    EXPECT_EQ(Shared().DurationEditPending, -1);
    form.Text7.SetText("3");
    ASSERT_TRUE(form.Text7.typeKey(Key::Return));
    const TaskRecord task = work_.current.tasks.Read(1);
    EXPECT_EQ(task.Duration, 3);
    EXPECT_EQ(Shared().DurationEditPending, 0);
    EXPECT_EQ(Shared().ProjectChanged, -1);
    // The stored duration is the number 3, while the box is rewritten with two decimals.
    EXPECT_EQ(TrimBlanks(form.Text7.Text()), "3.00");
}

TEST_F(SummaryEditorsTest, ARefusedStartTimeIsRestoredInTheTaskAndTheFieldBar) {
    ShowWith({1, 1}, 1);
    F_SummaryForm& form = Window();
    const TaskRecord before = work_.current.tasks.Read(1);
    const std::string startTime = form.Text9.Text();
    // Text that is no time of day must leave the whole task record as it was, and both places that
    // show the time, this box and Text3 of F_MAIN1, must return to the earlier text.
    form.Text9.SetText("half past");
    Boxes().QueueAnswer(answer::kOk);
    ASSERT_TRUE(form.Text9.typeKey(Key::Return));
    EXPECT_EQ(work_.current.tasks.Read(1), before);
    EXPECT_EQ(F_MAIN1().Text3.Text(), startTime);
    EXPECT_EQ(form.Text9.Text(), startTime);
}

TEST_F(SummaryEditorsTest, MouseNoticesOfADetailedSchedule) {
    ShowWith({1, 2}, 2);
    F_SummaryForm& form = Window();
    // Unlike keys, which give one notice in all four boxes, a mouse press gives a text that
    // depends on the box; only Text8 shares the keyboard's.
    const struct {
        TextBox* box;
        const char* notice;
    } rows[] = {
        {&form.Text8, kDetailedNotice},
        {&form.Text9,
         "This Project has a detailed schedule.\n\r\n\rPlease make all edits in the detailled "
         "schedule."},
        {&form.Text10,
         "This Project has a detailed schedule.\n\rThe End Time shown here is based on the "
         "tasks \n\rin the detail schedule.\n\r\n\rPlease make all edits in the detailled "
         "schedule."},
        {&form.Text7,
         "This project has a detailed schedule.\n\r\n\rUse the detail schedule to make changes."},
    };
    for (const auto& row : rows) {
        Boxes().QueueAnswer(answer::kOk);
        ASSERT_TRUE(row.box->mouseDown(MouseButton::Left, 0, 1, 1));
        EXPECT_EQ(LastPrompt(), row.notice) << row.box->Name();
    }
}

TEST_F(SummaryEditorsTest, TheStartDatePickerOpensByOptionWithItsTagWhateverTheTaskCount) {
    ShowWith({1, 2}, 2);
    F_SummaryForm& form = Window();
    // The case with the option off comes first because it leaves the window enabled for the second
    // press. Even then the press marks the project changed, though no picker opens.
    F_MAIN1().m1_DatePicker.SetChecked(false);
    ASSERT_TRUE(form.Text6.mouseDown(MouseButton::Left, 0, 1, 1));
    EXPECT_EQ(Shared().ProjectChanged, -1);
    EXPECT_TRUE(form.Enabled());
    F_MAIN1().m1_DatePicker.SetChecked(true);
    ASSERT_TRUE(form.Text6.mouseDown(MouseButton::Left, 0, 1, 1));
    EXPECT_FALSE(form.Enabled());
    EXPECT_EQ(Shared().CallingFormName, "F_SummaryStartDate");
    // The picker starts from the start of task 1, even though the selected subproject has two
    // tasks.
    EXPECT_EQ(Calendar().Window.PickerDate, work_.current.tasks.Read(1).Start);
    EXPECT_TRUE(F_Calendar().Visible());
}

// The pickers give the window back: as it was after a cancel, refreshed with the picked value
// after a pick, the caret in the picked date's box.
TEST_F(SummaryEditorsTest, ThePickersGiveTheWindowBackShowingThePickedValue) {
    ShowWith({1, 2}, 1);
    F_MAIN1().m1_DatePicker.SetChecked(true);
    F_SummaryForm& form = Window();
    ASSERT_TRUE(form.Text8.mouseDown(MouseButton::Left, 0, 1, 1));
    // Command2(1) leaves the calendar without a pick, and Command2(2) further down takes the
    // picked date.
    ASSERT_TRUE(F_Calendar().Command2(1).click());
    EXPECT_TRUE(form.Enabled() && form.Visible());

    ASSERT_TRUE(form.Text8.mouseDown(MouseButton::Left, 0, 1, 1));
    const MonthGridDates& grid = Calendar().Window.MonthGrid;
    const double end = work_.current.tasks.Read(1).End;
    double picked = 0;
    // Looks for the first Monday to Friday date after the task's end, so that the pick is a real
    // change. Both loops test picked against 0, so just one cell is clicked.
    for (int week = 1; week <= 6 && picked == 0; ++week) {
        for (int weekday = 2; weekday <= 6; ++weekday) {  // Monday to Friday
            if (grid[week][weekday] > end && picked == 0) {
                picked = grid[week][weekday];
                // Aims at the middle of a cell in a grid of 100 by 100 units whose first 100 units
                // lie above week 1: week 1, weekday 2 is clicked at x 150, y 150.
                ASSERT_TRUE(F_Calendar().Picture2.mouseDown(1, 0, weekday * 100.0 - 50,
                                                            (week + 1) * 100.0 - 50));
            }
        }
    }
    // Still 0 when the shown grid holds no weekday after the end; the steps below would then have
    // no date to compare with.
    ASSERT_NE(picked, 0);
    ASSERT_TRUE(F_Calendar().Command2(2).click());
    EXPECT_FALSE(F_Calendar().Visible());
    EXPECT_TRUE(form.Enabled());
    EXPECT_EQ(form.Text8.Text(), ShortDateText(picked));
    EXPECT_TRUE(form.Text8.HasFocus());

    ASSERT_TRUE(form.Text10.mouseDown(MouseButton::Left, 0, 1, 1));
    F_HoursForm& hours = F_Hours();
    // List indexes count from 0, so index 3 stands for 04; with 0 and 1 in the other two lists the
    // result is "04:00 PM".
    hours.Combo1.SetListIndex(3);
    hours.Combo2.SetListIndex(0);
    hours.Combo3.SetListIndex(1);
    ASSERT_TRUE(hours.Command1(0).click());
    EXPECT_FALSE(hours.Visible());
    EXPECT_TRUE(form.Enabled());
    EXPECT_EQ(form.Text10.Text(), "04:00 PM");
}

TEST_F(SummaryEditorsTest, TheEndTimePickerOfAOneTaskSubprojectTakesItsTagAndEndUnit) {
    // Subproject 1 has one task, so the press opens the hours window instead of the detailed
    // schedule notice.
    ShowWith({1, 2}, 1);
    F_MAIN1().m1_DatePicker.SetChecked(true);
    ASSERT_TRUE(Window().Text10.mouseDown(MouseButton::Left, 0, 1, 1));
    EXPECT_EQ(Shared().CallingFormName, "F_Summaryendhours");
    EXPECT_EQ(Calendar().Window.PickerTimeUnit, work_.current.tasks.Read(1).EndUnit);
    EXPECT_TRUE(F_Hours().Visible());
    EXPECT_FALSE(Window().Enabled());
}

TEST_F(SummaryEditorsTest, TheStartDateOfATaskWithPredecessorsIsNotPicked) {
    MakeSubprojects({2});
    TaskPlan first = Task("first");
    TaskPlan second = Task("second", 0, 1);
    second.predecessors[0] = 1;
    // The task with the predecessor is listed ahead of the plain one, which makes it the
    // subproject's first task, the one the Start Date box works on.
    MakeProject("Summary", {{"P1", {second, first}, {"Row"}}});
    ShowSummaryView();
    Boxes().QueueAnswer(answer::kOk);
    ASSERT_TRUE(Window().Text6.mouseDown(MouseButton::Left, 0, 1, 1));
    EXPECT_EQ(LastPrompt(),
              "This Project has one or more predecessors.\n\r\n\rThe Start Date cannot be "
              "manually entered here.\n\rThis project has predecessors in other projects.\n\r\n\r"
              "The Start Date is calculated from the\n\rEnd Dates of the predecessors.");
}

struct PercentCase {
    const char* typed;
    int16_t stored;
};

TEST_F(SummaryEditorsTest, ATypedPercentIsReadAsANumberAndTextThatIsNoneChangesNothing) {
    ShowWith({1, 1}, 1);
    // The rows run in order on one task: "abc" expects the 62 left by "62.5", whereas an empty box
    // counts as 0. Values are held within 0 to 100, and halves go to the even neighbour, 62.5 to
    // 62 but 1.5 to 2.
    const PercentCase cases[] = {{"5", 5},     {"150", 100}, {"-5", 0},  {"", 0},
                                 {"62.5", 62}, {"abc", 62},  {"1.5", 2}, {"  40 ", 40}};
    ComboBox& box = Window().Combo1;
    for (const PercentCase& row : cases) {
        box.SetText(row.typed);
        ASSERT_TRUE(box.typeKey(Key::Return));
        EXPECT_EQ(PercentOfTaskOne(), row.stored) << '"' << row.typed << '"';
    }
    EXPECT_EQ(Shared().ProjectChanged, -1);
}

TEST_F(SummaryEditorsTest, APercentIsRefusedWhileAChangeRuns) {
    ShowWith({1, 1}, 1);
    ComboBox& box = Window().Combo1;
    // While busy, neither an item picked from the list nor a typed 75 may reach the task or mark
    // the project, so the 25 it had stays. After ClearBusy the same box accepts a pick.
    SetBusy();
    ASSERT_TRUE(box.selectItem(2));
    box.SetText("75");
    ASSERT_TRUE(box.typeKey(Key::Return));
    ClearBusy();
    EXPECT_EQ(PercentOfTaskOne(), 25);
    EXPECT_EQ(Shared().ProjectChanged, 0);
    ASSERT_TRUE(box.selectItem(1));
    EXPECT_EQ(PercentOfTaskOne(), 75);
    EXPECT_EQ(Shared().ProjectChanged, -1);
}

TEST_F(SummaryEditorsTest, TheImportantMarkTogglesTaskOneAndTheRecordAndIsStored) {
    ShowWith({1, 2}, 2);
    F_SummaryForm& form = Window();
    const int16_t first = work_.current.tasks.Read(1).Important;
    ASSERT_TRUE(form.Label3.click());
    // The mark flips bitwise, 0 to -1 and back. The cast is needed because ~ widens an int16_t to
    // int.
    const int16_t toggled = static_cast<int16_t>(~first);
    EXPECT_EQ(work_.current.tasks.Read(1).Important, toggled);
    EXPECT_EQ(Shared().SummaryRecords[2].Important, toggled);
    // The toggle must also reach the store of all subprojects, where task 1 of subproject 2 is
    // found by its slot number, and not just the working copy.
    EXPECT_EQ(work_.all.tasks.Read(SlotRecordNumber(2, 1)).Important, toggled);
    EXPECT_EQ(Shared().ProjectChanged, -1);
    ASSERT_TRUE(form.Label3.click());
    EXPECT_EQ(work_.current.tasks.Read(1).Important, first);
}

TEST_F(SummaryEditorsTest, AKeyInThePercentCaptionMovesOnToTheBox) {
    ShowWith({1, 1}, 1);
    // The caption sits in a text box, so a key can reach it; the text must survive and the focus
    // pass to the percent box.
    ASSERT_TRUE(Window().Text11.typeKey('A'));
    EXPECT_EQ(Window().Text11.Text(), "% Complete");
    EXPECT_TRUE(Window().Combo1.HasFocus());
}

}  // namespace
}  // namespace kv::test
