#include "model/tasks/task_setters.h"

#include <gtest/gtest.h>

#include "base/day_number.h"
#include "tests/support/open_project.h"

namespace kv::test {
namespace {

class TaskSettersTest : public OpenProjectTest {
  protected:
    // Friday; Saturday; the task with a predecessor starts on Monday.
    const double friday = DayNumberFromDate(2024, 3, 15);
    const double saturday = friday + 1;
    const double monday = friday + 3;
    const double wednesday = friday + 5;

    void MakeThreeTasks() {
        TaskPlan free = Task("free");
        free.start = friday;
        TaskPlan linked = Task("linked");
        linked.start = monday;
        linked.predecessors = {1, 0, 0, 0, 0};
        TaskPlan weekend = Task("weekend");
        weekend.start = saturday;
        MakeProject("shift", {{"one", {free, linked, weekend}, {}}});
    }
    double StoredStart(int task) { return work_.all.tasks.Read(SlotRecordNumber(1, task)).Start; }
    int16_t Percent(int task) { return work_.current.resources.Read(task).PercentComplete; }
};

TEST_F(TaskSettersTest, PercentIsClampedIntoItsRange) {
    MakeProject("p", {{"one", {Task("a")}, {}}});
    const std::pair<int16_t, int16_t> rows[] = {{-5, 0}, {150, 100}, {0, 0}, {100, 100}, {40, 40}};
    for (const auto& [given, stored] : rows) {
        SetPercentComplete(given);
        EXPECT_EQ(Percent(1), stored) << given;
    }
}

TEST_F(TaskSettersTest, PercentWithoutACurrentTaskStoresNothing) {
    MakeProject("p", {{"one", {Task("a")}, {}}});
    Shared().CurrentTask = 0;
    SetPercentComplete(80);
    EXPECT_EQ(Percent(1), 25);
    EXPECT_EQ(Percent(0), 0);
}

TEST_F(TaskSettersTest, ShiftMovesFreeTasksByWorkingDaysOntoWorkingDays) {
    MakeThreeTasks();
    ShiftProjectStart(wednesday, friday);
    EXPECT_EQ(StoredStart(1), wednesday);
    EXPECT_EQ(StoredStart(2), monday);
    EXPECT_EQ(StoredStart(3), wednesday);
}

TEST_F(TaskSettersTest, ShiftToTheReferenceDateMovesOnlyNonWorkingStarts) {
    MakeThreeTasks();
    ShiftProjectStart(friday, friday);
    EXPECT_EQ(StoredStart(1), friday);
    EXPECT_EQ(StoredStart(2), monday);
    EXPECT_EQ(StoredStart(3), monday);
}

TEST_F(TaskSettersTest, ShiftBackwardsCountsWorkingDaysBack) {
    MakeThreeTasks();
    ShiftProjectStart(friday, wednesday);
    EXPECT_EQ(StoredStart(1), friday - 3);
    EXPECT_EQ(StoredStart(2), monday);
}

}  // namespace
}  // namespace kv::test
