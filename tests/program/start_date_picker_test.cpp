// The date picker opened from the planning window's start date box: a day without work is
// refused, and Cancel then leaves the task and its start box as they were, also after the box
// loses the focus.

#include <gtest/gtest.h>

#include <string>

#include "base/day_number.h"
#include "forms/f_calendar.h"
#include "model/calendar/calendar_state.h"
#include "model/tasks/subproject_slots.h"
#include "tests/program/planning_edit_test.h"
#include "ui/dialogs/task_date_text.h"

namespace kv::test {
namespace {

class StartDatePicker : public PlanningEditTest {
  protected:
    StartDatePicker() {
        TaskPlan first = Task("First");
        first.start = friday;
        Open({first}, {"Row"});
        // The first task's cell.
        Press(Main().Picture3, 0.5, 0.5);
    }

    // A press of the left button and its release; the Click when the control is still there to
    // take it.
    static void Press(Control& control, double x = 1, double y = 1) {
        ASSERT_TRUE(control.mouseDown(MouseButton::Left, 0, x, y));
        if (control.mouseUp(MouseButton::Left, 0, x, y)) {
            control.clickAfterPress();
        }
    }

    static F_CalendarForm& Picker() { return F_Calendar(); }
    // A click into the middle of the month grid's cell that holds the date.
    static void ClickDay(double date) {
        const MonthGridDates& grid = Calendar().Window.MonthGrid;
        for (int week = 1; week <= 6; ++week) {
            for (int weekday = 1; weekday <= 7; ++weekday) {
                if (grid[week][weekday] == date) {
                    Press(Picker().Picture2, weekday * 100.0 - 50, (week + 1) * 100.0 - 50);
                    return;
                }
            }
        }
        FAIL() << "no cell holds " << date;
    }
    // Where the first task lies, in both sets of work files. Leaving the start box schedules
    // the project, which may mark the task critical and give it its progress point.
    std::string Dates() {
        std::string dates;
        for (const TaskRecord& task :
             {work_.current.tasks.Read(1), work_.all.tasks.Read(SlotRecordNumber(1, 1))}) {
            dates += std::to_string(task.Start) + " " + std::to_string(task.StartUnit) + " - " +
                     std::to_string(task.End) + " " + std::to_string(task.EndUnit) + ", " +
                     std::to_string(task.Duration) + "d" + std::to_string(task.DurationUnits) +
                     "; ";
        }
        return dates;
    }

    // Friday 9 January 2009.
    const double friday = DayNumberFromDate(2009, 1, 9);
};

TEST_F(StartDatePicker, CancelAfterARefusedDayLeavesTheTaskAndItsStartBoxAsTheyWere) {
    ASSERT_EQ(Shared().CurrentTask, 1);
    ASSERT_TRUE(Main().m1_DatePicker.Checked());
    const std::string dates = Dates();
    const std::string startText = ShortDateText(friday);
    ASSERT_EQ(Main().Text6.Text(), startText);

    Press(Main().Text6);
    ASSERT_TRUE(Picker().Visible());
    ClickDay(friday + 1);
    Boxes().QueueAnswer(answer::kOk);
    ASSERT_TRUE(Picker().Command2(2).click());
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], (ShownMessage{"Selected Date is not a scheduled work day\n\rPlease "
                                        "select another date.",
                                        0, "Warning"}));
    ASSERT_TRUE(Picker().Visible());
    ASSERT_TRUE(Picker().Command2(1).click());

    EXPECT_FALSE(Picker().Visible());
    EXPECT_TRUE(Main().Enabled());
    EXPECT_EQ(Main().Text6.Text(), startText);
    // The start box loses the focus to the description box.
    Press(Main().Text4);
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Dates(), dates);
    EXPECT_EQ(Main().Text6.Text(), startText);
}

}  // namespace
}  // namespace kv::test
