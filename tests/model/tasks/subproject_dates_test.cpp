#include "model/tasks/subproject_dates.h"

#include <gtest/gtest.h>

#include "base/day_number.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/calendar_state.h"
#include "tests/support/custom_days.h"
#include "tests/support/open_project.h"
#include "tests/support/tasks_run.h"

namespace kv::test {
namespace {

class SubprojectDatesTest : public OpenProjectTest<TasksRun> {
  protected:
    const double friday = DayNumberFromDate(2024, 3, 15);
    const double saturday = friday + 1;

    // Tasks with these starts and ends (end unit 31, the standard day's last quarter).
    void MakeTasks(std::initializer_list<std::pair<double, double>> spans) {
        SubprojectPlan plan{"Dates", {}, {"Row"}};
        for (const auto& [start, end] : spans) {
            TaskPlan task = Task("task", 0, static_cast<int16_t>(plan.tasks.size()));
            task.start = start;
            task.days = static_cast<int16_t>(end - start + 1);
            plan.tasks.push_back(task);
        }
        MakeProject("Dates", {plan});
    }
    void SetTask(int16_t task, double start, int16_t startUnit, double end, int16_t endUnit) {
        TaskRecord record = work_.current.tasks.Read(task);
        record.Start = start;
        record.StartUnit = startUnit;
        record.End = end;
        record.EndUnit = endUnit;
        work_.current.tasks.Write(task, record);
    }
    // Saturday works one shift from midnight to midnight.
    void SaturdayRunsToMidnight() { InsertOneShiftDay(saturday, "12:00 AM", 0, "12:00 AM", 95); }
};

TEST_F(SubprojectDatesTest, EarliestStartAndLatestEndOverTheSubprojectsTasks) {
    MakeTasks({{friday + 3, friday + 4}, {friday, friday}, {friday + 6, friday + 10}});
    EXPECT_EQ(GetEarliestTaskStart(), friday);
    EXPECT_EQ(GetLatestTaskEnd(), friday + 10);
}

TEST_F(SubprojectDatesTest, OnlyTheTableCountOfTasksIsRead) {
    MakeTasks({{friday + 3, friday + 3}, {friday, friday + 20}});
    Shared().SubprojectTable[1].NTasks = 1;
    EXPECT_EQ(GetEarliestTaskStart(), friday + 3);
    EXPECT_EQ(GetLatestTaskEnd(), friday + 3);
}

TEST_F(SubprojectDatesTest, AnEndAtMidnightCountsAsTheNextDayUnlessTheTaskIsAPoint) {
    MakeTasks({{friday, friday}, {friday, friday}});
    SaturdayRunsToMidnight();
    SetTask(2, saturday, 0, saturday, 95);
    EXPECT_EQ(GetLatestTaskEnd(), saturday + 1);
    SetTask(2, saturday, 95, saturday, 95);
    EXPECT_EQ(GetLatestTaskEnd(), saturday);
}

}  // namespace
}  // namespace kv::test
