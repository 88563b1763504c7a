/*
 * Checks how typed start and end dates and times become stored task fields or are refused with a
 * message. The project has a first task on Friday 3/15/2024 and a second one that depends on it. A
 * test types into the boxes of the shown main window, queues an answer for the expected message,
 * then calls a setter directly or a commit handler with Enter. A successful start setter or end
 * commit also reschedules, which shows in the second task's start.
 */
#include "ui/planning/task_date_setters.h"

#include <gtest/gtest.h>

#include "app/busy.h"
#include "app/view_keys.h"
#include "base/day_number.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/calendar_state.h"
#include "platform/keys.h"
#include "tests/support/current_task_for_test.h"
#include "tests/support/custom_days.h"
#include "tests/support/ui_planning_run.h"
#include "tests/ui/planning/task_edits_test.h"

namespace kv::test {
namespace {

class TaskDateSettersTest : public TaskEditsTest<UiPlanningRun> {
  protected:
    void SetUp() override {
        TaskPlan second = Task("second");
        second.predecessors = {1, 0, 0, 0, 0};
        MakeProject("dates", {{"one", {Task("first"), second}, {}}});
        Shared().ViewKey = ViewKeys::Entry;
        MakeTaskCurrentForTest(Shared(), 1);
        // The panel fills the date boxes of a shown window only.
        Main().Show();
        ShowTaskDetailsNow();
    }
    void ShowTaskDetailsNow() { Upward().ShowTaskDetails(Shared().CurrentTask); }
    void TypeEnd(const std::string& date, const std::string& time) {
        Main().Text7.SetText(date);
        Main().Text8.SetText(time);
    }
    // The refusal SetTaskEndDate gave, its message answered.
    EndDateError EndRefusal() {
        Boxes().QueueAnswer(answer::kOk);
        return SetTaskEndDate();
    }
    // The weekend comes right after this day: friday + 3 is Monday 3/18 and friday + 4 is Tuesday
    // 3/19.
    const double friday = DayNumberFromDate(2024, 3, 15);
};

TEST_F(TaskDateSettersTest, TheYearWindowOfTypedDates) {
    // The last two digits decide the century in these rows, whatever was typed: below 80 gives
    // 20yy, from 80 on 19yy. So 1945 becomes 2045 and 2085 becomes 1985, while 1980 and 2060 stay
    // as they are.
    const std::pair<const char*, int> rows[] = {
        {"3/16/1945", 2045}, {"3/16/1979", 2079}, {"3/16/1980", 1980},
        {"3/16/2050", 2050}, {"3/16/2060", 2060}, {"3/16/2085", 1985},
    };
    for (const auto& [text, year] : rows) {
        const std::optional<double> date = ReadTypedDate(text);
        ASSERT_TRUE(date) << text;
        EXPECT_EQ(*date, DayNumberFromDate(year, 3, 16)) << text;
    }
    EXPECT_FALSE(ReadTypedDate("no date"));
}

TEST_F(TaskDateSettersTest, AWeekendStartMovesToMondayWithANote) {
    Main().Text6.SetText("3/16/2024");
    Main().Text3.SetText("08:00 AM");
    Boxes().QueueAnswer(answer::kOk);
    SetTaskStartDate();
    EXPECT_EQ(Boxes().Shown().back(),
              (ShownMessage{"3/16/2024 is not a scheduled working day. \n\r"
                            "The date has been moved to next scheduled working day =3/18/2024",
                            0, "Info"}));
    // Saturday moves to Monday, which the first task fills, so the second starts on Tuesday.
    EXPECT_EQ(AllTask(1, 1).Start, friday + 3);
    EXPECT_EQ(AllTask(1, 2).Start, friday + 4);  // rescheduled after its predecessor
    EXPECT_EQ(Main().Text6.Text(), "3/18/2024");
}

TEST_F(TaskDateSettersTest, StartRefusals) {
    const TaskRecord before = AllTask(1, 1);
    Main().Text6.SetText("not a date");
    Boxes().QueueAnswer(answer::kOk);
    SetTaskStartDate();
    EXPECT_EQ(Boxes().Shown().back(), (ShownMessage{"Not a valid date entry.", 0, "Error"}));
    EXPECT_EQ(Main().Text6.Text(), "3/15/2024");

    // This time the date is good and the time is not. The date must not be stored on its own, so
    // both the all-subproject and the current record are compared with the earlier one.
    Main().Text6.SetText("3/19/2024");
    Main().Text3.SetText("half past");
    Boxes().QueueAnswer(answer::kOk);
    SetTaskStartDate();
    EXPECT_EQ(Boxes().Shown().back().prompt,
              "Invalid Entry. The selected time is\n\routside the specified working hours for "
              "this day.");
    EXPECT_EQ(AllTask(1, 1), before);
    EXPECT_EQ(work_.current.tasks.Read(1), before);
}

TEST_F(TaskDateSettersTest, AStartTimeAfterACustomDaysWorkIsRefusedBeforeAnyWrite) {
    const double monday = friday + 3;
    // Monday's work runs from 09:00 to 11:00. Units here are quarter hours from midnight: 36
    // starts at 09:00, and 43, the last one, ends at 11:00 (44 * 15 = 660 minutes).
    InsertOneShiftDay(monday, "09:00 AM", 36, "11:00 AM", 43);
    const TaskRecord first = AllTask(1, 1);
    const TaskRecord second = AllTask(1, 2);
    Main().Text6.SetText("3/18/2024");
    Main().Text3.SetText("01:00 PM");
    Boxes().QueueAnswer(answer::kOk);
    CommitStartTimeEdit(Key::Return);
    EXPECT_EQ(Boxes().Shown().back(),
              (ShownMessage{"Invalid Entry. The selected time is\n\routside the specified working "
                            "hours for this day.",
                            0, "Error"}));
    EXPECT_EQ(AllTask(1, 1), first);
    EXPECT_EQ(AllTask(1, 2), second);
    EXPECT_EQ(work_.current.tasks.Read(1), first);
    EXPECT_EQ(Main().Text6.Text(), "3/15/2024");
    EXPECT_EQ(Main().Text3.Text(), "08:00 AM");
    // A refusal has to release the busy flag as well, or guarded handlers would go on ignoring the
    // user.
    EXPECT_FALSE(IsBusy());
}

TEST_F(TaskDateSettersTest, StartCommitsRefuseATaskWithPredecessors) {
    MakeTaskCurrentForTest(Shared(), 2);
    ShowTaskDetailsNow();
    const TaskRecord before = AllTask(1, 2);
    Main().Text6.SetText("3/20/2024");
    for (void (*commit)(int16_t) : {CommitStartDateEdit, CommitStartTimeEdit}) {
        Boxes().QueueAnswer(answer::kOk);
        commit(Key::Return);
        EXPECT_EQ(Boxes().Shown().back(),
                  (ShownMessage{"Cannot Set Start Date or Time\r\nof a Task Having Predecessors.",
                                0, ""}));
        EXPECT_EQ(AllTask(1, 2), before);
        EXPECT_FALSE(IsBusy());
    }
    // Both tasks were planned on Friday and nothing has rescheduled the second yet, so its stored
    // start is still 3/15.
    EXPECT_EQ(Main().Text6.Text(), "3/15/2024");
}

TEST_F(TaskDateSettersTest, EndRefusals) {
    const TaskRecord before = AllTask(1, 1);
    TypeEnd("someday", "05:00 PM");
    // An empty return does not mean success here: an unreadable date is reported by its message
    // alone, while the refusals below return their text.
    EXPECT_EQ(EndRefusal(), "");
    EXPECT_EQ(Boxes().Shown().back(), (ShownMessage{"Not a valid date entry.", 0, "Error"}));

    TypeEnd("3/20/2024", "teatime");
    EXPECT_EQ(EndRefusal(), "Invalid Entry.\n\rCheck Format and Spelling.");

    TypeEnd("3/14/2024", "05:00 PM");
    EXPECT_EQ(EndRefusal(), "Error - Cannot Set End before Start");

    Main().Text3.SetText("10:00 AM");
    TaskRecord later = before;
    // Unit 8 of the working day is 10:00 AM, eight quarter hours after 08:00, in step with the
    // start time box. An end at 09:00 is then too early, although its date equals the start date.
    later.StartUnit = 8;
    work_.current.tasks.Write(1, later);
    TypeEnd("3/15/2024", "09:00 AM");
    EXPECT_EQ(EndRefusal(), "Error - Cannot Set End before Start");
    EXPECT_EQ(AllTask(1, 1), later);
}

TEST_F(TaskDateSettersTest, AnEndGivesItsDuration) {
    TypeEnd("3/19/2024", "05:00 PM");
    EXPECT_EQ(SetTaskEndDate(), "");
    // Friday, Monday and Tuesday count; the weekend between them does not.
    EXPECT_EQ(AllTask(1, 1).Duration, 3);
    EXPECT_EQ(AllTask(1, 1).End, friday + 4);
    EXPECT_EQ(Main().Text5.Text(), " 3");

    Main().Text3.SetText("08:00 AM");
    TypeEnd("3/15/2024", "08:00 AM");
    EXPECT_EQ(SetTaskEndDate(), "");
    // An end equal to the start is accepted and leaves neither whole days nor units.
    EXPECT_EQ(AllTask(1, 1).Duration + AllTask(1, 1).DurationUnits, 0);
}

TEST_F(TaskDateSettersTest, TheEndCommitReschedulesWithTheDerivedDuration) {
    TypeEnd("3/19/2024", "05:00 PM");
    CommitEndEdit(Key::Return, "d");
    EXPECT_EQ(AllTask(1, 1).Duration, 3);
    // The first task now ends on Tuesday 3/19, so its successor moves to Wednesday.
    EXPECT_EQ(AllTask(1, 2).Start, friday + 5);
    EXPECT_EQ(Shared().ProjectChanged, -1);
    EXPECT_FALSE(IsBusy());
}

}  // namespace
}  // namespace kv::test
