/*
 * Follows an edit of a start or end from the timeline grid to the date or time picker and back.
 * EditTimelineColumn makes the row's task current, remembers the column the click came from, and
 * opens a picker or none, depending on the picker option, the row mode and the task's links.
 * Closing the picker enables the window again and puts the cursor back on the remembered column.
 * The steps share the calling form name, the update guard and the saved column, so the tests reset
 * the windows, the name and the guard between cases.
 */
#include "ui/timeline/timeline_date_edits.h"

#include <gtest/gtest.h>

#include <string>

#include "forms/f_calendar.h"
#include "forms/f_hours.h"
#include "forms/f_main1.h"
#include "model/calendar/calendar_state.h"
#include "model/tasks/work_files.h"
#include "tests/support/current_task_for_test.h"
#include "tests/ui/timeline/timeline_grid_fixture.h"
#include "ui/calendar/time_picker.h"
#include "ui/dialogs/task_date_text.h"

namespace kv::test {
namespace {

// Dig, then Pour and Set, which follows Pour.
class TimelineDateEdits : public GridEditTest {
  protected:
    TimelineDateEdits() {
        // This is task 3, and its one link names task 2. The cases below use it as the task whose
        // start is governed by another task.
        TaskPlan set = Task("Set", 2, 0);
        set.predecessors = {2, 0, 0, 0, 0};
        MakeProject("Plan", {{"Phase", {Task("Dig"), Task("Pour", 1, 0), set}, {"A", "B", "C"}}});
        Open();
    }

    // Nothing open, nothing marked, the guard and the window as a fresh click finds them.
    void Reset() {
        Forms().Instance<F_CalendarForm>().Hide();
        Forms().Instance<F_HoursForm>().Hide();
        Window().SetEnabled(true);
        Shared().CallingFormName = "F_Timeline2";
        Shared().ProjectChanged = 0;
        // The end date's edit leaves the guard held while its picker is open. Without this the
        // next case would begin under the guard, where an edit does nothing.
        Timeline().TimelineUpdateFlag = 0;
        Timeline().TimelineUpdateDepth = 0;
    }
    static bool DatePickerShown() { return Forms().Instance<F_CalendarForm>().Visible(); }
    static bool TimePickerShown() { return Forms().Instance<F_HoursForm>().Visible(); }
};

TEST_F(TimelineDateEdits, EachEditOpensItsPickerOnlyWhenItsConditionsHold) {
    struct Case {
        int col;
        int16_t task;
        bool pickerOption;
        const char* tag;  // nullptr: no picker opens
        bool guardKept;
    };
    // Columns 3 and 4 hold the start date and time, 5 and 6 the end date and time. Task 3 follows
    // another task, so its start opens no picker but its end does. With the picker option off, no
    // column opens one. Only the end date's edit returns with the guard still held.
    const Case cases[] = {
        {3, 1, true, "F_Main1startdate", false},
        {3, 3, true, nullptr, false},
        {4, 1, true, "F_Main1starthours", false},
        {4, 3, true, nullptr, false},
        {5, 3, true, "f_Main1enddate", true},
        {6, 3, true, "F_Main1endhours", false},
        {3, 1, false, nullptr, false},
        {4, 1, false, nullptr, false},
        {5, 1, false, nullptr, false},
        {6, 1, false, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.col) + " " + std::to_string(c.task) + " " +
                     std::to_string(c.pickerOption));
        Reset();
        F_MAIN1().m1_DatePicker.SetChecked(c.pickerOption);
        // The click comes from column 1, so 1 is what the edit must remember while it moves the
        // cursor to the edited column.
        Select(RowOfTask(c.task), 1);
        EditTimelineColumn(static_cast<int16_t>(c.col));
        EXPECT_EQ(Shared().CurrentTask, c.task);
        EXPECT_EQ(Grid().Col(), c.col);
        EXPECT_EQ(Timeline().SavedTimelineColumn, 1);
        // The project is marked changed, with -1 for true, even in the cases where no picker
        // opens.
        EXPECT_EQ(Shared().ProjectChanged, -1);
        EXPECT_FALSE(Editor().Visible());
        const bool date = c.tag != nullptr && (c.col == 3 || c.col == 5);
        const bool time = c.tag != nullptr && !date;
        EXPECT_EQ(DatePickerShown(), date);
        EXPECT_EQ(TimePickerShown(), time);
        // The window is disabled exactly when a picker has opened, so the grid takes no input
        // behind it.
        EXPECT_EQ(Window().Enabled(), c.tag == nullptr);
        if (c.tag != nullptr) {
            // The edit overwrites the calling form name with its own tag, which is why Reset has
            // to put F_Timeline2 back.
            EXPECT_EQ(Shared().CallingFormName, c.tag);
        }
        EXPECT_EQ(Timeline().TimelineUpdateFlag, c.guardKept ? -1 : 0);
        if (date) {
            // The date picker starts from the stored record: the start for column 3, the end for
            // column 5.
            const TaskRecord task = work_.current.tasks.Read(c.task);
            EXPECT_EQ(Calendar().Window.PickerDate, c.col == 3 ? task.Start : task.End);
        }
    }
}

// The time picker the grid opens reads the row's time and, as it closes, gives the grid back
// enabled and on the column the click came from.
TEST_F(TimelineDateEdits, TheTimePickerReadsTheRowAndGivesTheGridBack) {
    Reset();
    F_MAIN1().m1_DatePicker.SetChecked(true);
    const int row = RowOfTask(3);
    Select(row, 1);
    EditTimelineColumn(6);
    ASSERT_TRUE(TimePickerShown());
    // The expected text is rebuilt from the cell: stoi drops a leading zero of the hour, the next
    // three characters are the colon and the minutes, and the last two follow the space. A cell of
    // "05:00 PM" would give " 5:00PM".
    const std::string cell = Grid().TextMatrix(row, 6);
    EXPECT_EQ(PickedTimeText(), " " + std::to_string(std::stoi(cell.substr(0, 2))) +
                                    cell.substr(2, 3) + cell.substr(6, 2));
    ApplyPickedTime(1);
    EXPECT_FALSE(TimePickerShown());
    EXPECT_TRUE(Window().Enabled());
    EXPECT_FALSE(F_MAIN1().Visible());
    EXPECT_EQ(Grid().Col(), 1);
    // Zero means that no column is saved, so a later restore has nothing to put back.
    EXPECT_EQ(Timeline().SavedTimelineColumn, 0);
}

// The guard the end date's edit hands over is left as the date picker closes, and the grid is
// back on the column the click came from.
TEST_F(TimelineDateEdits, TheDatePickerLeavesTheHandedOverGuardAndGivesTheColumnBack) {
    Reset();
    F_MAIN1().m1_DatePicker.SetChecked(true);
    Select(RowOfTask(3), 1);
    EditTimelineColumn(5);
    ASSERT_TRUE(DatePickerShown());
    EXPECT_EQ(Timeline().TimelineUpdateFlag, -1);
    // No day was clicked before this button, so the release of the guard cannot depend on a picked
    // date.
    ASSERT_TRUE(Forms().Instance<F_CalendarForm>().Command2(1).click());
    EXPECT_FALSE(DatePickerShown());
    EXPECT_EQ(Timeline().TimelineUpdateFlag, 0);
    EXPECT_EQ(Grid().Col(), 1);
    EXPECT_EQ(Timeline().SavedTimelineColumn, 0);
    EXPECT_TRUE(Window().Enabled());
    EXPECT_FALSE(F_MAIN1().Visible());
}

// A picked start is stored and shown in the grid, which is taken back on the column the click
// came from, the main window left hidden.
TEST_F(TimelineDateEdits, APickedStartIsShownInTheGridItsWindowTakenBack) {
    Reset();
    F_MAIN1().m1_DatePicker.SetChecked(true);
    const int row = RowOfTask(1);
    Select(row, 1);
    EditTimelineColumn(3);
    ASSERT_TRUE(DatePickerShown());
    const MonthGridDates& grid = Calendar().Window.MonthGrid;
    const double start = work_.current.tasks.Read(1).Start;
    double picked = 0;
    // Looks for the first weekday later than the present start. Both loops end once picked is no
    // longer 0. Weeks count from 1, and so do weekdays, with Sunday as 1.
    for (int week = 1; week <= 6 && picked == 0; ++week) {
        for (int weekday = 2; weekday <= 6 && picked == 0; ++weekday) {  // Monday to Friday
            if (grid[week][weekday] > start) {
                picked = grid[week][weekday];
                // Clicks the centre of the cell. Cells are 100 units each way, with one row's
                // height above the first week: weekday 2 of week 1 is hit at x = 150, y = 150.
                ASSERT_TRUE(Forms().Instance<F_CalendarForm>().Picture2.mouseDown(
                    1, 0, weekday * 100.0 - 50, (week + 1) * 100.0 - 50));
            }
        }
    }
    // If the month shown had no later weekday, nothing was clicked, and the checks below would
    // mean nothing.
    ASSERT_NE(picked, 0);
    ASSERT_TRUE(Forms().Instance<F_CalendarForm>().Command2(2).click());
    EXPECT_FALSE(DatePickerShown());
    EXPECT_EQ(work_.current.tasks.Read(1).Start, picked);
    EXPECT_EQ(Grid().TextMatrix(RowOfTask(1), 3), ShortDateText(picked));
    EXPECT_TRUE(Window().Enabled());
    EXPECT_FALSE(F_MAIN1().Visible());
    EXPECT_EQ(Grid().Col(), 1);
    EXPECT_EQ(Timeline().SavedTimelineColumn, 0);
}

TEST_F(TimelineDateEdits, AClickFillsEmptyTaskFieldsFromTheRowAndMarksImportance) {
    F_MAIN1Form& main = F_MAIN1();
    main.Text5.SetText("");
    const int row = RowOfTask(2);
    Select(row, 1);
    SelectTimelineCell();
    EXPECT_EQ(main.Text6.Text(), Grid().TextMatrix(row, 3));
    EXPECT_EQ(main.Text3.Text(), Grid().TextMatrix(row, 4));
    EXPECT_EQ(main.Text7.Text(), Grid().TextMatrix(row, 5));
    EXPECT_EQ(main.Text8.Text(), Grid().TextMatrix(row, 6));
    EXPECT_EQ(main.Text5.Text(), "1");
    // The label's colour shows the importance: pattern 1 for an ordinary task, pattern 4 once the
    // record's Important is -1.
    EXPECT_EQ(Window().Label2.BackColor(), main.PicturePattern1(1).BackColor());
    // Full boxes stay as they are.
    main.Text5.SetText("typed");
    // The record is changed in the store and the cell selected again, because the colour is worked
    // out at the selection.
    TaskRecord record = work_.current.tasks.Read(2);
    record.Important = -1;
    work_.current.tasks.Write(2, record);
    SelectTimelineCell();
    EXPECT_EQ(main.Text5.Text(), "typed");
    EXPECT_EQ(Window().Label2.BackColor(), main.PicturePattern1(4).BackColor());
}

// The end setter takes the date and the start from the boxes: another task's texts left there
// would become the picked task's end.
TEST_F(TimelineDateEdits, APickerTakesTheFieldsOfItsOwnRow) {
    F_MAIN1Form& main = F_MAIN1();
    F_MAIN1().m1_DatePicker.SetChecked(true);
    for (int col : {3, 4, 5, 6}) {
        SCOPED_TRACE(col);
        Reset();
        // The boxes start full, a state in which a plain click leaves Text5 as typed. Opening a
        // picker must replace the four date and time texts all the same.
        for (TextBox* box : {&main.Text3, &main.Text5, &main.Text6, &main.Text7, &main.Text8}) {
            box->SetText("another task's");
        }
        const int row = RowOfTask(1);
        Select(row, 1);
        EditTimelineColumn(static_cast<int16_t>(col));
        EXPECT_EQ(main.Text6.Text(), Grid().TextMatrix(row, 3));
        EXPECT_EQ(main.Text3.Text(), Grid().TextMatrix(row, 4));
        EXPECT_EQ(main.Text7.Text(), Grid().TextMatrix(row, 5));
        EXPECT_EQ(main.Text8.Text(), Grid().TextMatrix(row, 6));
    }
}

TEST_F(TimelineDateEdits, RowsWithoutATaskOpenNothing) {
    Select(EmptyRow(), 3);
    // Task 2 is made current first, so the 0 checked below can only come from selecting the empty
    // row.
    MakeTaskCurrentForTest(Shared(), 2);
    SelectTimelineCell();
    EXPECT_EQ(Shared().CurrentTask, 0);
    EXPECT_FALSE(DatePickerShown());
    Shared().Options.TaskNumberingStyle = 2;
    ShowOutlineRows(true);
    // An arbitrary colour on the label lets the check below show that selecting an outline row
    // sets it, to the pattern of an ordinary task.
    Window().Label2.SetBackColor(Color{0x123456});
    Select(RowOfLabel(1), 3);
    SelectTimelineCell();
    EXPECT_EQ(Window().Label2.BackColor(), F_MAIN1().PicturePattern1(1).BackColor());
    EXPECT_FALSE(DatePickerShown());
}

// Their rows are resources, whatever task the outline table has at the same place.
TEST_F(TimelineDateEdits, TheResourceModesOpenNoPickerAndKeepTheCurrentTask) {
    for (RowMode mode : {RowMode::Resources, RowMode::ResourcesByTask}) {
        Reset();
        Shared().Rows = mode;
        for (int col : {3, 4, 5, 6}) {
            // The current task is 2 while the row selected is that of task 1, so a selection that
            // took the row's task would show up as 1.
            MakeTaskCurrentForTest(Shared(), 2);
            SelectQuietly(RowOfTask(1), col);
            SelectTimelineCell();
            EXPECT_EQ(Shared().CurrentTask, 2) << testing::PrintToString(mode) << " " << col;
        }
        EXPECT_FALSE(DatePickerShown()) << testing::PrintToString(mode);
        EXPECT_FALSE(TimePickerShown()) << testing::PrintToString(mode);
    }
}

TEST_F(TimelineDateEdits, SummaryRowsTellOfADetailedScheduleOrPickWithTheSummaryTag) {
    Shared().ViewKey = "TimeSheet-Month";
    // Position 2 leads to subproject 4, whose records hold the title and the task count. The
    // notice names the item as 2, not 4, and shows the title without its outer spaces.
    Shared().SubprojectAtPosition[2] = 4;
    Shared().SummaryRecords[4].Title = "  Foundations  ";
    Shared().SubprojectTable[4].NTasks = 3;
    Reset();
    Shared().CallingFormName = "F_Summary";
    Select(RowOfTask(2), 1);
    // The answer must be waiting before the edit, because the notice is shown during the call.
    Boxes().QueueAnswer(1);
    EditTimelineColumn(4);
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].prompt,
              "This Project has a detailed schedule.\n\rThe End Date shown here is based on the "
              "tasks \n\rin the detail schedule for; \n\r\n\rItem # 2 - Foundations\n\r\n\rPlease "
              "make all edits in the detailled schedule.");
    EXPECT_EQ(Boxes().Shown()[0].title, "Notice");
    EXPECT_FALSE(TimePickerShown());
    EXPECT_TRUE(Window().Enabled());

    // Three tasks counted as a detailed schedule and brought the notice. With one task the edit
    // goes on to a picker under the summary tag of its column.
    Shared().SubprojectTable[4].NTasks = 1;
    const struct {
        int col;
        const char* tag;
        bool guardKept;
    } cases[] = {{3, "F_SummaryTimeLineStartDate", false},
                 {4, "F_SummaryTimeLineStartHours", false},
                 {5, "F_SummaryTimeLineEndDate", true},
                 {6, "F_SummaryTimelineEndHours", false}};
    for (const auto& c : cases) {
        Reset();
        // This has to come after Reset, which writes F_Timeline2 into the same field. The name is
        // spelt in another case than above, and the summary tags are used all the same.
        Shared().CallingFormName = "f_summary";
        Select(RowOfTask(2), 1);
        EditTimelineColumn(static_cast<int16_t>(c.col));
        EXPECT_EQ(Shared().CallingFormName, c.tag) << c.col;
        EXPECT_FALSE(Window().Enabled()) << c.col;
        EXPECT_EQ(Timeline().TimelineUpdateFlag, c.guardKept ? -1 : 0) << c.col;
    }
}

TEST_F(TimelineDateEdits, ThePopUpRoadDoesNothingUnderTheGuardAndThePickerEndPutsTheColumnBack) {
    Select(RowOfTask(1), 2);
    // Under the guard the edit leaves both the cursor and the saved column as they were.
    BeginTimelineUpdate();
    EditTimelineColumn(3);
    EndTimelineUpdate();
    EXPECT_EQ(Grid().Col(), 2);
    EXPECT_EQ(Timeline().SavedTimelineColumn, 0);

    F_MAIN1().m1_DatePicker.SetChecked(false);
    // With the option off no picker opens, yet the edit still moves the cursor and saves column 2,
    // which gives the restore something to do.
    EditTimelineColumn(3);
    EXPECT_EQ(Timeline().SavedTimelineColumn, 2);
    RestoreSavedTimelineColumn();
    EXPECT_EQ(Grid().Col(), 2);
    EXPECT_EQ(Timeline().SavedTimelineColumn, 0);
    // The editor came back over the duration cell.
    EXPECT_TRUE(Editor().Visible());
    // A second restore finds 0 saved and must not take it for a column to go to.
    RestoreSavedTimelineColumn();
    EXPECT_EQ(Grid().Col(), 2);
}

}  // namespace
}  // namespace kv::test
