/*
 * Checks how labor cost, expense cost and usage factors come out of a task's resource record. A
 * usage factor is the share of the working time a resource spends on the task; labor cost first
 * recomputes it from the task's duration and writes it back, while expense cost and the factor sum
 * only read. Recomputing all factors goes through the current set up to TaskCount, and a random
 * test holds its result against a simple version that decodes and encodes whole record heads.
 */
#include "model/tasks/task_costs.h"

#include <random>
#include <string>

#include "model/costs/cost_arithmetic.h"
#include "model/costs/usage_units.h"
#include "tests/model/tasks/task_store_fixture.h"
#include "tests/support/current_task_for_test.h"

namespace kv {
namespace {

class TaskCosts : public test::TaskStoreTest {
  protected:
    // Task 1: one day, a welder at 25.50 an hour for 4 hours a day, bolts 3 x 9.99.
    void SetUp() override {
        // The base opens the work files, so it has to run before the record writes below.
        TaskStoreTest::SetUp();
        shared.TaskCount = 1;
        MakeTaskCurrentForTest(shared, 1);
        SetDuration(1, 0);
        TaskResourceRecord resources;
        resources.NResources = 1;
        resources.Resources[1].Rate = {25, 50};
        resources.UsageUnit[1] = kUsageHoursPerDay;
        resources.UsageValue[1] = 4;
        // Deliberately not the right factor, which is 0.5, so a test can tell a recomputed factor
        // from one left alone.
        resources.UsageFactor[1] = 1;
        resources.NExpenditures = 1;
        resources.Expenditures[1].Rate = {9, 99};
        resources.Expenditures[1].Amount = 3;
        files.current.resources.Write(1, resources);
    }
    void SetDuration(int16_t days, int16_t units) {
        // Changes the two length fields and keeps the rest. On the first call the file has no
        // record 1 yet, so the read gives an empty record and the write creates it.
        TaskRecord task = files.current.tasks.Read(1);
        task.Duration = days;
        task.DurationUnits = units;
        files.current.tasks.Write(1, task);
    }
};

TEST_F(TaskCosts, LaborCostRecomputesAndStoresTheFactors) {
    // Four hours of an eight-hour day give a factor of 0.5, and one day then costs 25.5 * 0.5 * 8
    // = 102.
    EXPECT_DOUBLE_EQ(ComputeTaskLaborCost(1), 25.5 * 0.5 * 8);
    EXPECT_EQ(files.current.resources.Read(1).UsageFactor[1], 0.5f);
}

TEST_F(TaskCosts, TheNextCostFollowsAChangedDuration) {
    TaskResourceRecord resources = files.current.resources.Read(1);
    resources.UsageUnit[1] = kUsageHours;  // 4 hours over the whole task
    files.current.resources.Write(1, resources);
    EXPECT_DOUBLE_EQ(ComputeTaskLaborCost(1), 25.5 * 4);
    // Over two days the same 4 hours are 4 / 16 = 0.25 of the time, so the cost stays at 102. With
    // the old factor of 0.5 it would double.
    SetDuration(2, 0);
    EXPECT_DOUBLE_EQ(ComputeTaskLaborCost(1), 25.5 * 4);
    EXPECT_EQ(files.current.resources.Read(1).UsageFactor[1], 0.25f);
}

// A report asks for every task's cost whichever task is current, or none.
TEST_F(TaskCosts, TheFactorsOfTheTaskAskedForAreRecomputedWhateverTaskIsCurrent) {
    for (int16_t other : {0, -1, 2}) {
        MakeTaskCurrentForTest(shared, other);
        // The round before left 0.5 in the record; putting 1 back makes each round prove its own
        // recomputation.
        TaskResourceRecord stale = files.current.resources.Read(1);
        stale.UsageFactor[1] = 1;
        files.current.resources.Write(1, stale);
        EXPECT_DOUBLE_EQ(ComputeTaskLaborCost(1), 25.5 * 0.5 * 8) << other;
        EXPECT_EQ(files.current.resources.Read(1).UsageFactor[1], 0.5f);
    }
}

TEST_F(TaskCosts, ANumberThatIsNoTaskIsNotWritten) {
    ComputeUsageFactors(2);
    ComputeUsageFactors(0);
    // Only task 1 exists. A write for task 2 would have lengthened the file to two records.
    EXPECT_EQ(files.current.resources.RecordCount(), 1);
    EXPECT_EQ(ComputeTaskLaborCost(2), 0.0);
}

TEST_F(TaskCosts, ExpenseCostAndFactorSumReadTheRecordOnly) {
    EXPECT_NEAR(ComputeTaskExpenseCost(1), 29.97, 1e-9);
    // The sum is of the stored factors: recomputing first would give 0.5 here.
    EXPECT_EQ(SumTaskUsageFactors(1), 1.0);
    EXPECT_EQ(files.current.resources.Read(1).UsageFactor[1], 1.0f);
}

TEST_F(TaskCosts, ComputeAllUsageFactorsCoversEveryTaskOfTheCurrentSet) {
    TaskResourceRecord second = files.current.resources.Read(1);
    second.UsageUnit[1] = kUsagePercent;
    second.UsageValue[1] = 25;
    files.current.resources.Write(2, second);
    files.current.tasks.Write(2, files.current.tasks.Read(1));
    files.current.resources.Write(3, second);  // beyond the count
    shared.TaskCount = 2;
    ComputeAllUsageFactors();
    EXPECT_EQ(files.current.resources.Read(1).UsageFactor[1], 0.5f);
    EXPECT_EQ(files.current.resources.Read(2).UsageFactor[1], 0.25f);
    // This record held 1 from the start and lies past TaskCount, so it must keep it; a recomputed
    // one would be 0.25.
    EXPECT_EQ(files.current.resources.Read(3).UsageFactor[1], 1.0f);
}

// The plain way: each task record and each resource record's head decoded whole, and the head
// written back whole.
void RecomputeWholeHeads(WorkFileSet& set, int32_t tasks, int16_t unitsPerDay) {
    for (int32_t t = 1; t <= tasks; ++t) {
        const TaskRecord task = set.tasks.Read(t);
        std::string head(TaskResourceRecord::kResourcesOffset, '\0');
        set.resources.ReadBytesAt(t, 0, head);
        TaskResourceRecord record = TaskResourceRecord::Decode(head);
        // NResources can be negative or larger than the arrays in the random records, so the loop
        // runs to the usable count and not to the stored number.
        for (int i = 1; i <= UsableItemCount(record.NResources); ++i) {
            record.UsageFactor[i] =
                UsageFactorFor(record.UsageUnit[i], record.UsageValue[i], record.UsageFactor[i],
                               task.Duration, task.DurationUnits, unitsPerDay);
        }
        // Encoding gives a whole record, but only the head was read. Cutting it to the head's
        // length keeps default values from overwriting the resources and expenditures behind it.
        set.resources.WriteBytesAt(t, 0, record.Encode().substr(0, head.size()));
    }
}

TEST_F(TaskCosts, AllUsageFactorsAgreeWithThePlainWayOnRandomRecords) {
    std::mt19937 random(66);
    std::uniform_int_distribution<int> count(-5, 130);
    std::uniform_int_distribution<int> unit(0, 8);
    std::uniform_real_distribution<float> value(-50, 200);
    std::uniform_int_distribution<int> length(-3, 40);
    // Some tasks lack a resource record: the file is shorter than the task count.
    constexpr int32_t kTasks = 40;
    constexpr int32_t kResourceRecords = 35;
    for (int32_t t = 1; t <= kTasks; ++t) {
        TaskRecord task = Task(t);
        task.Duration = static_cast<int16_t>(length(random));
        task.DurationUnits = static_cast<int16_t>(length(random));
        task.ProgressUnit = static_cast<int16_t>(length(random));
        task.Critical = -1;
        TaskResourceRecord resources;
        resources.NResources = static_cast<int16_t>(count(random));
        resources.NExpenditures = static_cast<int16_t>(count(random));
        // Fills every entry, also those past the usable count, so a factor written where none
        // belongs shows up in the byte comparison.
        for (int i = 0; i < TaskResourceRecord::kSlots; ++i) {
            resources.UsageUnit[i] = unit(random);
            resources.UsageValue[i] = value(random);
            resources.UsageFactor[i] = value(random);
        }
        // Both sets get the same records: the current one for the tested function, the other for
        // the plain way.
        for (WorkFileSet* set : {&files.current, &files.all}) {
            set->tasks.Write(t, task);
            if (t <= kResourceRecords) {
                set->resources.Write(t, resources);
            }
        }
    }
    shared.TaskCount = kTasks;
    // The tested function takes the day's length from the installed calendar, while the plain way
    // gets it as an argument, so both must see this value.
    calendar.UnitsPerStandardDay = 24;
    ComputeAllUsageFactors();
    RecomputeWholeHeads(files.all, kTasks, calendar.UnitsPerStandardDay);
    // Tasks 36 to 40 have no resource record, and both ways must agree on the file's length as
    // well as on its bytes.
    ASSERT_EQ(files.current.resources.RecordCount(), files.all.resources.RecordCount());
    for (int32_t t = 1; t <= kTasks; ++t) {
        ASSERT_EQ(files.current.resources.ReadBytes(t), files.all.resources.ReadBytes(t))
            << "task " << t;
    }
}

}  // namespace
}  // namespace kv
