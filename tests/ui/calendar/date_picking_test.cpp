/*
 * Checks what a date picked in the calendar does to the task records, the main window's boxes and
 * the opener. Open stores the field's tag and shows the picker on Friday 15 March 2024, Click
 * selects a cell and Select confirms it. The tag decides the effect: a start from the main window
 * reschedules, an end only changes its own task, and the summary's tags work through the summary's
 * rows. A refused date leaves the picker open, while an accepted one closes it. The project has
 * two one-day tasks, the second following the first.
 */
#include "ui/calendar/date_picking.h"

#include "model/calendar/calendar_model.h"
#include "model/calendar/working_days.h"
#include "tests/support/current_task_for_test.h"
#include "tests/ui/calendar/picker_test.h"
#include "ui/calendar/calendar_dialog.h"

namespace kv::test {
namespace {

constexpr const char* kNotAWorkDay =
    "Selected Date is not a scheduled work day\n\rPlease select another date.";

class DatePicking : public PickerTest {
  protected:
    F_CalendarForm& Form() { return F_Calendar(); }
    CalendarWindowState& Window() { return Calendar().Window; }
    // The opener's part, then the picker on the task's start, its opener recorded.
    void Open(const char* tag) {
        OpenFrom(tag);
        // The date must be set before the picker is shown, because the picker opens with it
        // selected.
        Window().PickerDate = friday;
        ShowCalendarPicker(0, RecordingOpener());
    }
    // A click into the centre of the grid cell holding the date.
    void Click(double date) {
        for (int week = 1; week <= 6; ++week) {
            for (int weekday = 1; weekday <= 7; ++weekday) {
                if (Window().MonthGrid[week][weekday] == date) {
                    // Grid row 1 holds the headings, so week 1 is drawn in row 2. Friday in week 3
                    // is clicked at x 6 * 100 - 50 = 550 and y 4 * 100 - 50 = 350.
                    ASSERT_TRUE(Form().Picture2.mouseDown(1, 0, weekday * 100.0 - 50,
                                                          (week + 1) * 100.0 - 50));
                    return;
                }
            }
        }
        FAIL() << "no cell holds " << date;
    }
    void Select() { ASSERT_TRUE(Form().Command2(2).click()); }
    const double saturday = friday + 1;
    const double monday = friday + 3;
};

TEST_F(DatePicking, ASaturdayStartIsRefusedThenMondayMovesAndReschedules) {
    // A copy is taken before the pick, so that the whole record can be compared after the refusal.
    const TaskRecord first = AllTask(1, 1);
    Open("F_Main1startdate");
    Click(saturday);
    Boxes().QueueAnswer(answer::kOk);
    Select();
    EXPECT_EQ(Boxes().Shown().back(), (ShownMessage{kNotAWorkDay, 0, "Warning"}));
    EXPECT_TRUE(Form().Visible());
    EXPECT_FALSE(Main().Enabled());
    EXPECT_EQ(AllTask(1, 1), first);
    // The box already shows the refused date although the record still holds Friday.
    EXPECT_EQ(Main().Text6.Text(), "3/16/2024");
    // The refused pick is where the picker and the next new task start.
    EXPECT_EQ(Window().PickerDate, saturday);
    EXPECT_EQ(Shared().ReferenceDate, monday);

    Click(monday);
    Select();
    EXPECT_FALSE(Form().Visible());
    EXPECT_TRUE(Main().Enabled());
    EXPECT_EQ(AllTask(1, 1).Start, monday);
    // The task is stored twice, in the list of all tasks and in the current subproject's own list,
    // and both must agree.
    EXPECT_EQ(work_.current.tasks.Read(1).Start, monday);
    // The first task fills Monday, so its successor starts on Tuesday.
    EXPECT_EQ(AllTask(1, 2).Start, monday + 1);
    EXPECT_EQ(Main().Text6.Text(), "3/18/2024");
}

TEST_F(DatePicking, NothingHappensWithoutASelectedDate) {
    Open("F_Main1startdate");
    // The picker opens with Friday selected, so this click clears the selection instead of making
    // one.
    Click(friday);  // a second click deselects the handed date
    Select();
    ASSERT_TRUE(Form().Command1(0).click());                // no matter what the window shows
    ASSERT_TRUE(Form().Picture2.mouseDown(1, 0, 150, 50));  // a weekday heading
    Select();
    EXPECT_TRUE(Form().Visible());
    EXPECT_TRUE(Boxes().Shown().empty());
    EXPECT_EQ(Window().PickerDate, friday);
}

TEST_F(DatePicking, AnEndBeforeTheStartIsRefusedAndThePickerStaysOpen) {
    const TaskRecord first = AllTask(1, 1);
    Open("F_Main1enddate");
    // Thursday lies one day before the task's start on Friday.
    Click(friday - 1);
    Boxes().QueueAnswer(answer::kOk);
    Select();
    EXPECT_EQ(Boxes().Shown().back(),
              (ShownMessage{"Error - Cannot Set End before Start", 0, "Error"}));
    EXPECT_TRUE(Form().Visible());
    EXPECT_EQ(AllTask(1, 1), first);
}

TEST_F(DatePicking, AnAcceptedEndStoresEndAndDurationWithoutRescheduling) {
    const TaskRecord successor = AllTask(1, 2);
    Open("F_Main1enddate");
    Click(monday + 1);
    Select();
    EXPECT_FALSE(Form().Visible());
    EXPECT_TRUE(Main().Enabled());
    for (const TaskRecord& task : {AllTask(1, 1), work_.current.tasks.Read(1)}) {
        EXPECT_EQ(task.End, monday + 1);
        // Friday, Monday and Tuesday are the three working days; the weekend between them does not
        // count.
        EXPECT_EQ(task.Duration, 3);
        EXPECT_EQ(task.DurationUnits, 0);
    }
    // The successor keeps its old dates even though the first task now ends later.
    EXPECT_EQ(AllTask(1, 2), successor);
    EXPECT_EQ(Main().Text7.Text(), "3/19/2024");
    // The caret stands behind the nine characters of 3/19/2024.
    EXPECT_EQ(Main().Text7.SelStart(), 9);
}

// The end setter moves a day without work onto the next working day; that end is kept.
TEST_F(DatePicking, AnEndOnADayWithoutWorkStaysOnTheNextWorkingDay) {
    Open("F_Main1enddate");
    Click(saturday);
    Boxes().QueueAnswer(answer::kOk);
    Select();
    EXPECT_EQ(Boxes().Shown().back().title, "Info");
    EXPECT_FALSE(Form().Visible());
    EXPECT_EQ(AllTask(1, 1).End, monday);
    // Saturday is moved to Monday, so the duration counts Friday and Monday. Unlike a start on
    // such a day, the end is accepted after the note and the picker closes.
    EXPECT_EQ(AllTask(1, 1).Duration, 2);
}

TEST_F(DatePicking, TheSummaryStartShiftsTheSubprojectsFreeStartsByWorkingDays) {
    // The shift is measured from this date to the picked one. From Friday to Wednesday it is
    // Monday, Tuesday and Wednesday, so three working days.
    Shared().ShiftReferenceDate = friday;
    Open("F_SummaryStartDate");
    Click(friday + 5);  // Wednesday, three working days on
    Select();
    EXPECT_EQ(AllTask(1, 1).Start, friday + 5);
    EXPECT_EQ(AllTask(1, 2).Start, friday + 6);
    EXPECT_EQ(work_.current.tasks.Read(1).Start, friday + 5);
    EXPECT_FALSE(Form().Visible());
    EXPECT_EQ(calls, (std::vector<std::string>{"takeBack start", "closed"}));
}

TEST_F(DatePicking, TheSummaryTimeLineStartRecomputesTheOneTask) {
    Shared().ViewKey = ViewKeys::TimeSheetWeek;
    const TaskRecord successor = AllTask(1, 2);
    Open("F_SummaryTimeLineStartDate");
    Click(monday);
    Select();
    EXPECT_EQ(AllTask(1, 1).Start, monday);
    EXPECT_EQ(AllTask(1, 1).End, monday);
    // Only the picked task is recomputed: its successor does not move, although the first task now
    // ends on Monday.
    EXPECT_EQ(AllTask(1, 2), successor);
    // The rows of the time-line are the subprojects again, rolled up with the change.
    EXPECT_EQ(Shared().CurrentSubproject, Shared().SubprojectCount + 1);
    // The opener's takeBack is absent from the list, because the time-line's rows belong to the
    // main window.
    EXPECT_EQ(calls, (std::vector<std::string>{"ComputeTimeSheetResourceUsage", "RefreshTimeSheet",
                                               "closed"}));
    EXPECT_EQ(Shared().CallingFormName, "F_Summary");
    EXPECT_EQ(Shared().ProjectChanged, -1);
}

TEST_F(DatePicking, TheSummaryEndTakesTheSummarysBoxesForTheRest) {
    // The boxes give the start date, the start time and the end time, while the end date comes
    // from the pick.
    F_Summary().Text6.SetText("3/15/2024");
    F_Summary().Text9.SetText("08:00 AM");
    F_Summary().Text10.SetText("12:00 PM");
    Open("F_SummaryEndDate");
    Click(monday);
    Select();
    EXPECT_EQ(AllTask(1, 1).End, monday);
    // End units within a task are counted from 0 over the working quarters of the day: 8:00 AM to
    // 12:00 PM is 16 quarters, so the last one is 15.
    EXPECT_EQ(AllTask(1, 1).EndUnit, 15);
    EXPECT_FALSE(Form().Visible());
    EXPECT_EQ(calls, (std::vector<std::string>{"takeBack end", "closed"}));
}

TEST_F(DatePicking, AnOpenerThatTakesItsWindowBackKeepsTheMainWindowDisabled) {
    // With true, the opener claims its own window back, and the main window must then stay as
    // OpenFrom left it, disabled.
    openerTakesBack = true;
    Shared().ViewKey = ViewKeys::TimeSheetWeek;
    F_Timeline2().Show();
    F_Timeline2().Text1.SetVisible(true);
    Open("F_Main1startdate");
    Click(monday);
    Select();
    // The task's details, shown again, write the row's dates and lay the timeline window out.
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "takeBack start", "SetTimelineTaskCell 3 3/18/2024",
                         "SetTimelineTaskCell 4 08:00 AM", "SetTimelineTaskCell 6 05:00 PM",
                         "SetTimelineTaskCell 5 3/18/2024", "ArrangeTimelineWindow", "closed"}));
    EXPECT_FALSE(F_Timeline2().Text1.Visible());
    EXPECT_TRUE(F_Timeline2().Visible());
    EXPECT_FALSE(Main().Enabled());
}

// A run that fails (here on a dependency cycle) leaves the records as they were.
TEST_F(DatePicking, AFailedRescheduleLeavesTheTaskAsItWas) {
    TaskPlan first = Task("first");
    // Each task names the other as its predecessor, so no order of the two can be scheduled.
    first.predecessors = {2, 0, 0, 0, 0};
    TaskPlan second = Task("second");
    second.predecessors = {1, 0, 0, 0, 0};
    MakeProject("cycle", {{"one", {first, second}, {}}});
    // The project was built anew after SetUp, so the current task has to be chosen again.
    MakeTaskCurrentForTest(Shared(), 1);
    const TaskRecord before = AllTask(1, 1);
    Open("F_Main1startdate");
    Click(monday);
    // The step is called directly instead of through the button, because a click does not hand
    // back the outcome.
    EXPECT_EQ(ApplyPickedDate(), ScheduleOutcome::RecordsRestored);
    EXPECT_EQ(AllTask(1, 1), before);
    EXPECT_EQ(work_.current.tasks.Read(1), before);
}

}  // namespace
}  // namespace kv::test
