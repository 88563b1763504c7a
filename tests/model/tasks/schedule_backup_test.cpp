/*
 * Checks saving task and predecessor records to pback1.dat and tback1.dat in the project folder
 * and copying them back over the live files. The fixture fills files.all with seeded records, so a
 * test can overwrite or add records after a backup and compare what the restore leaves with
 * Task(seed) or Links(seed). Failures come back as a Status that tests false and whose error text
 * names the file.
 */
#include "model/tasks/schedule_backup.h"

#include <filesystem>
#include <vector>

#include "tests/model/tasks/task_store_fixture.h"

namespace kv {
namespace {

class ScheduleBackup : public test::TaskStoreTest {
  protected:
    // Three subprojects of 3, 1 and 2 tasks; the second is current.
    void SetUp() override {
        TaskStoreTest::SetUp();
        shared.SubprojectCount = 3;
        shared.CurrentSubproject = 2;
        const int counts[] = {3, 1, 2};
        for (int s = 1; s <= 3; ++s) {
            shared.SubprojectTable[s].NTasks = static_cast<int16_t>(counts[s - 1]);
            for (int t = 1; t <= counts[s - 1]; ++t) {
                // The seed encodes the position: task 2 of subproject 3 gets 302, so a record
                // restored into another slot would not compare equal.
                PutTask(files.all, SlotRecordNumber(s, t), 100 * s + t);
            }
        }
    }
    struct Slot {
        int32_t record;
        int seed;
    };
    // Must mirror the counts and seeds in SetUp. Subprojects start 200 records apart, so
    // subproject 3 begins at record 401.
    std::vector<Slot> slots_ = {{1, 101}, {2, 102}, {3, 103}, {201, 201}, {401, 301}, {402, 302}};
};

TEST_F(ScheduleBackup, RestoreBringsBackTheTasksOfEverySubproject) {
    ASSERT_TRUE(BackupTasks());
    EXPECT_TRUE(std::filesystem::exists(folder / "pback1.dat"));
    for (const Slot& slot : slots_) {
        TaskRecord task = files.all.tasks.Read(slot.record);
        task.Start = 1;
        task.End = 2;
        files.all.tasks.Write(slot.record, task);
    }
    ASSERT_TRUE(RestoreTasks());
    for (const Slot& slot : slots_) {
        EXPECT_EQ(files.all.tasks.ReadBytes(slot.record), Task(slot.seed).Encode()) << slot.record;
    }
}

TEST_F(ScheduleBackup, RestoreLeavesSlotsBeyondTheBackupAlone) {
    ASSERT_TRUE(BackupTasks());
    // A task added to subproject 3 after the backup, and one beyond its count.
    shared.SubprojectTable[3].NTasks = 3;
    // Record 403 lies within the raised count, so the restore has to go by the two tasks
    // subproject 3 had when it was backed up.
    files.all.tasks.Write(403, Task(7));
    files.all.tasks.Write(4, Task(8));
    ASSERT_TRUE(RestoreTasks());
    EXPECT_EQ(files.all.tasks.Read(403), Task(7));
    EXPECT_EQ(files.all.tasks.Read(4), Task(8));
}

TEST_F(ScheduleBackup, RestoreWithoutABackupChangesNothing) {
    std::string before = files.all.tasks.ReadBytes(1);
    Status restored = RestoreTasks();
    EXPECT_FALSE(restored);
    EXPECT_NE(restored.error().find("pback1.dat"), std::string::npos);
    EXPECT_EQ(files.all.tasks.ReadBytes(1), before);
    EXPECT_FALSE(RestorePredecessors());
}

TEST_F(ScheduleBackup, ABackupThatCannotBeWrittenSaysSo) {
    // A link into a folder that does not exist: the file can be neither read nor created.
    std::filesystem::create_symlink(folder / "gone" / "pback1.dat", folder / "pback1.dat");
    Status backup = BackupTasks();
    EXPECT_FALSE(backup);
    EXPECT_NE(backup.error().find("pback1.dat"), std::string::npos);
}

TEST_F(ScheduleBackup, ALaterBackupReplacesTheEarlierOne) {
    ASSERT_TRUE(BackupTasks());
    files.all.tasks.Write(1, Task(9));
    ASSERT_TRUE(BackupTasks());
    files.all.tasks.Write(1, Task(10));
    ASSERT_TRUE(RestoreTasks());
    // The second backup captured Task(9); 101 would mean the first backup survived, and 10 that
    // nothing was restored.
    EXPECT_EQ(files.all.tasks.Read(1), Task(9));
}

TEST_F(ScheduleBackup, PredecessorsRestoreIntoTheAllSubprojectFileOnly) {
    ASSERT_TRUE(BackupPredecessors());
    EXPECT_TRUE(std::filesystem::exists(folder / "tback1.dat"));
    PredecessorRecord changed;
    changed.words[1] = 402;
    files.all.predecessors.Write(201, changed);
    // With subproject 2 current, its first task is record 201 in files.all but record 1 here. Both
    // get the same change, and the restore undoes only the former.
    files.current.predecessors.Write(1, changed);
    ASSERT_TRUE(RestorePredecessors());
    EXPECT_EQ(files.all.predecessors.Read(201), Links(201));
    EXPECT_EQ(files.current.predecessors.Read(1), changed);
}

}  // namespace
}  // namespace kv
