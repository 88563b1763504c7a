/*
 * Checks the dates, hours and percent complete that are derived from a subproject's tasks.
 * MakeTasks builds a one-subproject project, after which SetTask or a direct write gives stored
 * records the exact values a case needs. That order matters, because the records must exist before
 * they can be edited. The number of tasks read comes from the NTasks entry in the shared
 * subproject table, which some tests change without touching the records.
 */
#include "model/tasks/subproject_dates.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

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
            // Both end days count, so a span from friday + 6 to friday + 10 is 5 days.
            task.days = static_cast<int16_t>(end - start + 1);
            plan.tasks.push_back(task);
        }
        MakeProject("Dates", {plan});
    }
    // Overwrites just the start and end of an existing record. Duration and the other fields keep
    // their values, so a test that needs a zero duration must write it separately.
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
    // Task 2 stays in the file and would change both answers, with an earlier start and a later
    // end, if it were read.
    Shared().SubprojectTable[1].NTasks = 1;
    EXPECT_EQ(GetEarliestTaskStart(), friday + 3);
    EXPECT_EQ(GetLatestTaskEnd(), friday + 3);
}

TEST_F(SubprojectDatesTest, AnEndAtMidnightCountsAsTheNextDayUnlessTheTaskIsAPoint) {
    MakeTasks({{friday, friday}, {friday, friday}});
    SaturdayRunsToMidnight();
    // Unit 95 is the last quarter of a day that runs to midnight, so the end is reported as the
    // following day.
    SetTask(2, saturday, 0, saturday, 95);
    EXPECT_EQ(GetLatestTaskEnd(), saturday + 1);
    // Start and end now coincide, which makes the task a point, and its date stays on Saturday
    // despite unit 95.
    SetTask(2, saturday, 95, saturday, 95);
    EXPECT_EQ(GetLatestTaskEnd(), saturday);
}

TEST_F(SubprojectDatesTest, EqualStartDatesGoToTheSmallerStartUnit) {
    MakeTasks({{friday, friday}, {friday, friday}, {friday, friday}});
    SetTask(1, friday, 8, friday, 31);
    SetTask(2, friday, 4, friday, 31);
    SetTask(3, friday, 4, friday, 31);
    EXPECT_EQ(GetEarliestStartHour(), 4);
    // An earlier date beats a smaller unit: the day before with unit 20 wins over friday with unit
    // 4.
    SetTask(3, friday - 1, 20, friday, 31);
    EXPECT_EQ(GetEarliestStartHour(), 20);
}

TEST_F(SubprojectDatesTest, LatestEndUnitComparesStoredEndsAndMarksAZeroDurationWinner) {
    MakeTasks({{friday, friday + 3}, {friday + 3, friday + 3}});
    SetTask(1, friday, 0, friday + 3, 12);
    SetTask(2, friday + 3, 20, friday + 3, 20);
    // SetTask leaves the duration alone, so both of its parts are cleared here to make task 2 the
    // zero-duration winner.
    TaskRecord point = work_.current.tasks.Read(2);
    point.Duration = 0;
    point.DurationUnits = 0;
    work_.current.tasks.Write(2, point);
    int16_t zeroDuration = 0;
    EXPECT_EQ(GetLatestEndHour(zeroDuration), 20);
    EXPECT_EQ(zeroDuration, -1);
    // Task 1 now ends later on the same day, 30 against 20, and has a duration, so the flag must
    // go back from -1 to 0.
    SetTask(1, friday, 0, friday + 3, 30);
    EXPECT_EQ(GetLatestEndHour(zeroDuration), 30);
    EXPECT_EQ(zeroDuration, 0);
}

TEST_F(SubprojectDatesTest, AllMilestonesOnlyWhenEveryTaskStartsWhereItEnds) {
    MakeTasks({{friday, friday}, {friday, friday}});
    SetTask(1, friday, 5, friday, 5);
    SetTask(2, friday, 7, friday, 7);
    EXPECT_EQ(AllTasksAreMilestones(), -1);
    SetTask(2, friday, 7, friday, 8);
    EXPECT_EQ(AllTasksAreMilestones(), 0);
    // With no tasks there is none to contradict the claim, so the answer is -1, meaning true.
    Shared().SubprojectTable[1].NTasks = 0;
    EXPECT_EQ(AllTasksAreMilestones(), -1);
}

// Durations in whole standard days of 32 quarters and the tasks' percents.
struct PercentCase {
    const char* name;
    // Each pair is one task: its length in days, which acts as the weight, then its percent
    // complete.
    std::vector<std::pair<int16_t, int16_t>> daysAndPercents;
    int16_t expected;
};

class SubprojectPercentTest : public SubprojectDatesTest,
                              public ::testing::WithParamInterface<PercentCase> {};

// The result is the sum of duration times percent divided by the total duration. A tie goes to the
// even neighbour: 1 day at 25 and 9 at 0 give 25 / 10 = 2.5, hence 2, while 7 days at 25 and 43 at
// 0 give 175 / 50 = 3.5, hence 4. A total duration of zero gives 0.
TEST_P(SubprojectPercentTest, IsWeightedByDurationAndRoundedHalfToEven) {
    const PercentCase& row = GetParam();
    SubprojectPlan plan{"Percent", {}, {"Row"}};
    for (const auto& [days, percent] : row.daysAndPercents) {
        TaskPlan task = Task("task", 0, static_cast<int16_t>(plan.tasks.size()));
        task.days = days;
        plan.tasks.push_back(task);
    }
    MakeProject("Percent", {plan});
    for (size_t i = 0; i < row.daysAndPercents.size(); ++i) {
        const auto task = static_cast<int16_t>(i + 1);
        // Percent complete is kept in the task's resource record, not its task record, so it is
        // set here once the project exists.
        TaskResourceRecord resources = work_.current.resources.Read(task);
        resources.PercentComplete = row.daysAndPercents[i].second;
        work_.current.resources.Write(task, resources);
    }
    EXPECT_EQ(ComputeSubprojectPercentComplete(1), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SubprojectPercentTest,
    ::testing::Values(PercentCase{"TwoDaysDoneOfEight", {{2, 100}, {6, 0}}, 25},
                      PercentCase{"EqualPercents", {{1, 50}, {3, 50}}, 50},
                      PercentCase{"HalfRoundsDownToEven", {{1, 25}, {9, 0}}, 2},
                      PercentCase{"HalfRoundsUpToEven", {{7, 25}, {43, 0}}, 4},
                      PercentCase{"ZeroDurationsWeighNothing", {{0, 100}, {0, 100}}, 0}),
    [](const ::testing::TestParamInfo<PercentCase>& info) { return info.param.name; });

TEST_F(SubprojectDatesTest, PercentIsZeroForACountOutsideTheSlot) {
    MakeTasks({{friday, friday}});
    // One count below and one above the 1 to 200 tasks that a subproject's slot can hold.
    for (int16_t count : {0, 201}) {
        Shared().SubprojectTable[1].NTasks = count;
        EXPECT_EQ(ComputeSubprojectPercentComplete(1), 0) << count;
    }
}

}  // namespace
}  // namespace kv::test
