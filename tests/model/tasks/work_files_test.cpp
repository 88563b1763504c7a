/*
 * Checks the life of the ten work files: opening creates them empty in a folder, records of fixed
 * length are written by number, a flush brings them to disk, and closing can also delete them
 * together with the backups. It also covers the scope that decides which files Work() returns, and
 * the numbering that places each subproject's records in the shared files.
 */
#include "model/tasks/work_files.h"

#include <filesystem>
#include <fstream>

#include "model/tasks/schedule_backup.h"
#include "tests/model/tasks/task_store_fixture.h"

namespace kv {
namespace {

using WorkFilesTest = test::TaskStoreTest;

const char* const kWorkFileNames[] = {"pwork1.dat", "lwork1.dat", "nwork1.dat", "twork1.dat",
                                      "rwork1.dat", "pwork2.dat", "lwork2.dat", "nwork2.dat",
                                      "twork2.dat", "rwork2.dat"};

TEST_F(WorkFilesTest, OpensTheTenFilesInTheFolder) {
    EXPECT_TRUE(files.isOpen());
    EXPECT_EQ(files.folder(), folder.path());
    for (const char* name : kWorkFileNames) {
        EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
    }
    EXPECT_EQ(files.current.resources.file().recordLength(), 9702u);
    EXPECT_EQ(files.all.labels.file().recordLength(), 72u);
}

TEST_F(WorkFilesTest, RecordsReachTheDiskAtFlushWithTheirExactLength) {
    files.all.tasks.Write(20000, Task(1));
    files.current.notes.Write(2, Note(2));
    // The sizes on disk are only certain after the flush.
    ASSERT_TRUE(files.Flush());
    // One write at record 20000 gives the file its full length of 20000 * 123 = 2460000 bytes,
    // with the records before it never written.
    EXPECT_EQ(std::filesystem::file_size(folder / "pwork2.dat"), 20000u * 123);
    EXPECT_EQ(std::filesystem::file_size(folder / "nwork1.dat"), 2000u);
}

TEST_F(WorkFilesTest, ARecordPastTheEndReadsEmpty) {
    files.current.labels.Write(2, Label(2));
    // Record 1 lies before the end but was never written, so it is zero bytes. Numbers past the
    // end, and 0, give a default record instead, whose label is spaces.
    EXPECT_EQ(files.current.labels.Read(1).Encode(), std::string(72, '\0'));
    EXPECT_EQ(files.current.labels.Read(3), LabelRecord{});
    EXPECT_EQ(files.current.labels.Read(0), LabelRecord{});
    EXPECT_EQ(files.current.labels.Read(3).label, std::string(60, ' '));
}

TEST_F(WorkFilesTest, OpeningStartsEveryFileEmpty) {
    files.all.tasks.Write(5, Task(5));
    ASSERT_TRUE(files.Close());
    WorkFiles again;
    ASSERT_TRUE(again.Open(folder.path()));
    EXPECT_EQ(again.all.tasks.RecordCount(), 0);
}

TEST_F(WorkFilesTest, CloseAndDeleteRemovesWorkAndBackupFiles) {
    // The backup goes by the table's counts, so the slot needs a task.
    shared.SubprojectTable[1].NTasks = 1;
    files.all.tasks.Write(1, Task(1));
    ASSERT_TRUE(BackupTasks());
    ASSERT_TRUE(BackupPredecessors());
    // Shares the folder but is neither a work file nor a backup, so deleting must spare it.
    std::ofstream(folder / "calvb4.dat") << "kept";
    files.CloseAndDelete();
    EXPECT_FALSE(files.isOpen());
    for (const char* name : kWorkFileNames) {
        EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "pback1.dat"));
    EXPECT_FALSE(std::filesystem::exists(folder / "tback1.dat"));
    EXPECT_TRUE(std::filesystem::exists(folder / "calvb4.dat"));
}

TEST_F(WorkFilesTest, AFolderThatCannotTakeTheFilesFails) {
    WorkFiles elsewhere;
    // Two levels are missing, and opening does not create them.
    Status opened = elsewhere.Open(folder / "missing" / "deeper");
    EXPECT_FALSE(opened);
    EXPECT_FALSE(opened.error().empty());
    EXPECT_FALSE(elsewhere.isOpen());
}

TEST_F(WorkFilesTest, AScopeInstallsFilesAndPutsThePreviousBack) {
    WorkFiles other;
    {
        WorkFilesScope scope(other);
        EXPECT_EQ(&Work(), &other);
    }
    EXPECT_EQ(&Work(), &files);
}

TEST(SlotRecordNumber, GivesEachSubprojectTwoHundredRecords) {
    // The number is (subproject - 1) * 200 + task, so slot 1 ends at 200 and slot 2 starts at 201
    // without overlap.
    EXPECT_EQ(SlotRecordNumber(1, 1), 1);
    EXPECT_EQ(SlotRecordNumber(2, 1), 201);
    EXPECT_EQ(SlotRecordNumber(100, 200), 20000);
}

}  // namespace
}  // namespace kv
