#include "model/tasks/subproject_slots.h"

#include "model/costs/usage_units.h"
#include "tests/model/tasks/task_store_fixture.h"

namespace kv {
namespace {

using SubprojectSlots = test::TaskStoreTest;

TEST_F(SubprojectSlots, StoreCopiesTheCountedRecordsIntoTheSlot) {
    for (int i = 1; i <= 3; ++i) {
        PutTask(files.current, i, 10 + i);
    }
    PutTask(files.current, 4, 99);  // beyond the count
    files.current.labels.Write(1, Label(1));
    files.current.labels.Write(2, Label(2));
    files.current.labels.Write(3, Label(3));  // beyond the count
    PutTask(files.all, 204, 55);              // slot record beyond the count
    shared.TaskCount = 3;
    shared.LabelRowCount = 2;
    shared.SubprojectTable[2].Name = "Second              ";

    StoreSubproject(2);

    EXPECT_EQ(shared.SubprojectTable[2].NTasks, 3);
    EXPECT_EQ(shared.SubprojectTable[2].NRows, 2);
    EXPECT_EQ(shared.SubprojectTable[2].Name, "Second              ");
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(HoldsTask(files.all, 200 + i, 10 + i)) << i;
    }
    EXPECT_TRUE(HoldsTask(files.all, 204, 55));
    EXPECT_EQ(files.all.labels.Read(201), Label(1));
    EXPECT_EQ(files.all.labels.Read(202), Label(2));
    EXPECT_EQ(files.all.labels.RecordCount(), 202);
    EXPECT_EQ(shared.CurrentSubproject, 1);
}

TEST_F(SubprojectSlots, LoadCopiesTheCountedRecordsAndLeavesTheRestOfTheCurrentSet) {
    for (int i = 1; i <= 5; ++i) {
        PutTask(files.current, i, i);
    }
    PutTask(files.all, 401, 31);
    PutTask(files.all, 402, 32);
    PutTask(files.all, 403, 33);  // beyond the count
    files.all.labels.Write(401, Label(41));
    shared.SubprojectTable[3] = {"Third", 2, 1};
    shared.CurrentSubproject = 1;

    LoadSubproject(3);

    EXPECT_EQ(shared.TaskCount, 2);
    EXPECT_EQ(shared.LabelRowCount, 1);
    EXPECT_EQ(shared.CurrentSubproject, 1);
    EXPECT_TRUE(HoldsTask(files.current, 1, 31));
    EXPECT_TRUE(HoldsTask(files.current, 2, 32));
    for (int i = 3; i <= 5; ++i) {
        EXPECT_TRUE(HoldsTask(files.current, i, i)) << i;
    }
    EXPECT_EQ(files.current.labels.Read(1), Label(41));
}

TEST_F(SubprojectSlots, LoadWithoutTasksStillCopiesTheLabelRows) {
    PutTask(files.current, 1, 1);
    files.all.labels.Write(201, Label(7));
    shared.SubprojectTable[2] = {"Empty", 0, 1};
    LoadSubproject(2);
    EXPECT_EQ(shared.TaskCount, 0);
    EXPECT_TRUE(HoldsTask(files.current, 1, 1));
    EXPECT_EQ(files.current.labels.Read(1), Label(7));
}

TEST_F(SubprojectSlots, StoreWithoutTasksKeepsTheSlotsRecords) {
    PutTask(files.all, 1, 5);
    PutTask(files.current, 1, 6);
    shared.TaskCount = 0;
    shared.LabelRowCount = 0;
    StoreSubproject(1);
    EXPECT_EQ(shared.SubprojectTable[1].NTasks, 0);
    EXPECT_TRUE(HoldsTask(files.all, 1, 5));
}

TEST_F(SubprojectSlots, StoreThenLoadGivesTheSameCurrentSet) {
    shared.TaskCount = 200;
    shared.LabelRowCount = 200;
    for (int i = 1; i <= 200; ++i) {
        PutTask(files.current, i, i);
        files.current.labels.Write(i, Label(i));
    }
    StoreSubproject(100);
    EXPECT_TRUE(HoldsTask(files.all, 20000, 200));
    EXPECT_EQ(files.all.labels.Read(20000), Label(200));

    for (int i = 1; i <= 200; ++i) {
        PutTask(files.current, i, 1000 + i);
    }
    shared.TaskCount = 0;
    LoadSubproject(100);
    EXPECT_EQ(shared.TaskCount, 200);
    for (int i = 1; i <= 200; ++i) {
        ASSERT_TRUE(HoldsTask(files.current, i, i)) << i;
        ASSERT_EQ(files.current.labels.Read(i), Label(i)) << i;
    }
}

TEST_F(SubprojectSlots, StoreRefreshesTheUsageFactorsWhileATaskIsCurrent) {
    TaskResourceRecord resources;
    resources.NResources = 1;
    resources.UsageUnit[1] = kUsageHours;
    resources.UsageValue[1] = 4;
    resources.UsageFactor[1] = 9;
    TaskRecord task = Task(1);
    task.Duration = 1;  // 8 hours
    task.DurationUnits = 0;
    files.current.tasks.Write(1, task);
    files.current.resources.Write(1, resources);
    shared.TaskCount = 1;

    shared.CurrentTask = 0;
    StoreSubproject(1);
    EXPECT_EQ(files.all.resources.Read(1).UsageFactor[1], 9.0f);

    shared.CurrentTask = 1;
    StoreSubproject(1);
    EXPECT_EQ(files.all.resources.Read(1).UsageFactor[1], 0.5f);
    EXPECT_EQ(files.current.resources.Read(1).UsageFactor[1], 0.5f);
}

TEST_F(SubprojectSlots, ANumberOrCountOutsideTheTableNeverReachesAnotherSlot) {
    PutTask(files.all, 201, 77);
    files.all.labels.Write(201, Label(77));
    shared.TaskCount = 250;
    shared.LabelRowCount = 250;
    for (int i = 1; i <= 250; ++i) {
        PutTask(files.current, i, i);
        files.current.labels.Write(i, Label(i));
    }
    StoreSubproject(1);
    EXPECT_TRUE(HoldsTask(files.all, 200, 200));
    EXPECT_TRUE(HoldsTask(files.all, 201, 77));
    EXPECT_EQ(files.all.labels.Read(201), Label(77));

    for (int16_t bad : {0, -1, 201, 32767}) {
        StoreSubproject(bad);
        LoadSubproject(bad);
    }
    EXPECT_EQ(shared.TaskCount, 250);
    EXPECT_EQ(files.all.tasks.RecordCount(), 201);
}

}  // namespace
}  // namespace kv
