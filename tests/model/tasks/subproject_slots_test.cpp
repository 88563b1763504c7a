/*
 * Checks the copying between the current work set and the slots of the set that holds all
 * subprojects, 200 records to a slot. A store takes as many task records and label rows as the
 * shared counts say and notes both counts in the subproject's table entry; a load goes the other
 * way and sets the shared counts from that entry. The tested functions take only a subproject
 * number, so they work on the state and files the fixture has installed. The last test replays one
 * random sequence twice, with and without the memory that lets equal copies be skipped, and
 * compares the files after each step.
 */
#include "model/tasks/subproject_slots.h"

#include <functional>
#include <random>
#include <string_view>
#include <vector>

#include "tests/model/tasks/task_store_fixture.h"
#include "tests/support/current_task_for_test.h"

namespace kv {
namespace {

using SubprojectSlots = test::TaskStoreTest;

// Slot 2 starts at record 201, since (2 - 1) * 200 + 1 = 201, so current task 3 lands at record
// 203 and record 204 keeps what it had.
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
    // A store changes only the counts of the table entry, so the name must come through with its
    // padding.
    EXPECT_EQ(shared.SubprojectTable[2].Name, "Second              ");
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(HoldsTask(files.all, 200 + i, 10 + i)) << i;
    }
    EXPECT_TRUE(HoldsTask(files.all, 204, 55));
    EXPECT_EQ(files.all.labels.Read(201), Label(1));
    EXPECT_EQ(files.all.labels.Read(202), Label(2));
    // A third label row would have gone to record 203 and lengthened the file, so a length of 202
    // shows that it was not copied.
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
    // The entry gives the name, then 2 tasks, then 1 label row, for the slot that starts at record
    // 401.
    shared.SubprojectTable[3] = {"Third", 2, 1};
    shared.CurrentSubproject = 1;

    LoadSubproject(3);

    EXPECT_EQ(shared.TaskCount, 2);
    EXPECT_EQ(shared.LabelRowCount, 1);
    // Loading does not select the subproject: a caller that wants 3 to be current has to set
    // CurrentSubproject itself.
    EXPECT_EQ(shared.CurrentSubproject, 1);
    EXPECT_TRUE(HoldsTask(files.current, 1, 31));
    EXPECT_TRUE(HoldsTask(files.current, 2, 32));
    // Records past the loaded count are not cleared, so old tasks stay in the file and only
    // TaskCount tells which records are valid.
    for (int i = 3; i <= 5; ++i) {
        EXPECT_TRUE(HoldsTask(files.current, i, i)) << i;
    }
    EXPECT_EQ(files.current.labels.Read(1), Label(41));
}

TEST_F(SubprojectSlots, LoadWithoutTasksStillCopiesTheLabelRows) {
    PutTask(files.current, 1, 1);
    files.all.labels.Write(201, Label(7));
    // The task count and the row count are independent: no tasks must not end the load before the
    // one label row is copied.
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
    // The count of 0 alone marks the slot as empty; its old records stay in the file behind it.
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
    // A full slot at the far end: task 200 of subproject 100 goes to 99 * 200 + 200 = 20000.
    StoreSubproject(100);
    EXPECT_TRUE(HoldsTask(files.all, 20000, 200));
    EXPECT_EQ(files.all.labels.Read(20000), Label(200));

    // Other seeds replace the tasks just stored, so the load has to notice these writes. If it
    // still took the current set for equal to the slot, it would skip the copy and task 1 would
    // hold seed 1001.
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

TEST_F(SubprojectSlots, ANumberOrCountOutsideTheTableNeverReachesAnotherSlot) {
    PutTask(files.all, 201, 77);
    files.all.labels.Write(201, Label(77));
    // Both counts exceed the 200 records of a slot. Copying all 250 would run on into records 201
    // to 250, which belong to subproject 2, so the copy has to stop at 200.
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

    // Neither call may act on such a number: a load would change TaskCount, and a store could
    // write outside the slots or lengthen the file past record 201.
    for (int16_t bad : {0, -1, 201, 32767}) {
        StoreSubproject(bad);
        LoadSubproject(bad);
    }
    EXPECT_EQ(shared.TaskCount, 250);
    EXPECT_EQ(files.all.tasks.RecordCount(), 201);
}

// The records the test writes and their files' lengths, each file as a hash, and the table's
// counts, to compare two runs by.
std::vector<size_t> SlotsSnapshot(const WorkFiles& files, const SharedState& shared) {
    // Holds 14 values: one hash for each of the five files of both sets, then one number for each
    // of the four table entries.
    std::vector<size_t> snapshot;
    for (const WorkFileSet* set : {&files.current, &files.all}) {
        for (const RecordFile* file :
             {&set->tasks.file(), &set->notes.file(), &set->predecessors.file(),
              &set->resources.file(), &set->labels.file()}) {
            // Starting from the length makes two files differ when one has merely grown, even if
            // the hashed records are the same.
            size_t hash = static_cast<size_t>(file->RecordCount());
            for (int32_t s = 1; s <= 4; ++s) {
                // Covers records 1 to 7, 201 to 207, 401 to 407 and 601 to 607, the range the
                // random steps write. A wider range of steps needs a wider range here, or
                // differences go unseen.
                for (int32_t r = SlotRecordNumber(s, 1); r <= SlotRecordNumber(s, 7); ++r) {
                    hash = hash * 31 + std::hash<std::string_view>{}(file->View(r));
                }
            }
            snapshot.push_back(hash);
        }
    }
    for (int s = 1; s <= 4; ++s) {
        // Counts stay at 7 or below in this test, so the two never mix: 3 tasks and 5 rows give
        // 3005.
        snapshot.push_back(static_cast<size_t>(shared.SubprojectTable[s].NTasks) * 1000 +
                           static_cast<size_t>(shared.SubprojectTable[s].NRows));
    }
    return snapshot;
}

// Random loads, stores and writes into either set: skipping the copies that would find their
// records equal leaves every file as copying them all does.
TEST_F(SubprojectSlots, SkippedCopiesLeaveTheFilesAsFullCopiesDo) {
    const auto run = [this](bool skipping) {
        // The fixed seed gives both runs the same steps, as long as the number of draws never
        // depends on `skipping`.
        std::mt19937 random(66);
        const auto pick = [&random](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        std::vector<std::vector<size_t>> snapshots;
        for (int step = 0; step < 800; ++step) {
            if (!skipping) {
                // Forgetting before each step what the current set is known to equal forces the
                // next load or store to copy everything.
                store.CurrentSetCopies = {};
            }
            const auto subproject = static_cast<int16_t>(pick(1, 4));
            WorkFileSet& set = pick(0, 1) == 0 ? files.current : files.all;
            // Either branch draws exactly once, which keeps later draws in step.
            const int32_t record =
                &set == &files.current ? pick(1, 7) : SlotRecordNumber(subproject, pick(1, 7));
            // With only four seeds, writes often put back an equal record, which is where a
            // skipped copy and a real one are hardest to tell apart.
            const int seed = pick(0, 3);
            switch (pick(0, 9)) {
                case 0:
                case 1:
                    LoadSubproject(subproject);
                    break;
                case 2:
                case 3:
                    StoreSubproject(subproject);
                    break;
                case 4:
                    set.tasks.Write(record, Task(seed));
                    break;
                case 5:
                    set.labels.Write(record, Label(seed));
                    break;
                case 6: {
                    TaskResourceRecord resources = Resources(seed);
                    resources.NResources = static_cast<int16_t>(seed % 2);
                    resources.UsageValue[1] = static_cast<float>(seed);
                    resources.UsageUnit[1] = seed;
                    set.resources.Write(record, resources);
                    break;
                }
                case 7:
                    PutTask(set, record, seed);
                    break;
                case 8:
                    shared.TaskCount = static_cast<int16_t>(pick(0, 7));
                    shared.LabelRowCount = static_cast<int16_t>(pick(0, 7));
                    break;
                default:
                    // Changes the current task and the table's counts directly, without a load or
                    // store, so remembered copies have to stay right when the counts move under
                    // them.
                    MakeTaskCurrentForTest(shared, static_cast<int16_t>(pick(0, 3)));
                    shared.SubprojectTable[subproject].NTasks = static_cast<int16_t>(pick(0, 7));
                    shared.SubprojectTable[subproject].NRows = static_cast<int16_t>(pick(0, 7));
                    break;
            }
            snapshots.push_back(SlotsSnapshot(files, shared));
        }
        return snapshots;
    };
    const std::vector<std::vector<size_t>> copied = run(false);
    // Opening again empties the files; with the shared and store state reset too, the second run
    // starts where the first did.
    ASSERT_TRUE(files.Open(folder.path()));
    RestoreSharedStateForTest(shared, SharedState{});
    store = TaskStoreState{};
    const std::vector<std::vector<size_t>> skipped = run(true);
    ASSERT_EQ(copied.size(), skipped.size());
    for (size_t step = 0; step < copied.size(); ++step) {
        ASSERT_EQ(copied[step], skipped[step]) << "step " << step;
    }
}

}  // namespace
}  // namespace kv
