// A save killed or failed at any of its steps leaves the next open one pair.

#include <gtest/gtest.h>

#include "tests/files/faults/killed_save_fixture.h"

namespace kv::test {

void KilledSaveTest::ExpectAKillAtEveryStepLeavesTheNextOpenTheOldPairOrTheNewOne() {
    long step = 0;
    for (;; ++step) {
        MakeSave("old");
        ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
        MakeSave("new");

        const int exit = ExitOfWorkKilledAtStep(
            step, [&] { (void)WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)); });
        if (exit == 0) {
            break;
        }
        ASSERT_EQ(exit, kKilledExitCode);
        SCOPED_TRACE("killed at step " + std::to_string(step));
        EXPECT_NE(SaveInProjectFile(), "");
        EXPECT_NE(SaveInResourceList(), "");

        ExpectTheNextWriteInTheFoldersTakesOnlyWhatNoJournalNeeds();
        ExpectTheNextOpenFindsOnePair();
    }
    // Both files written and synced, the journal written, both renames made.
    EXPECT_GT(step, 15);
    EXPECT_EQ(SaveInProjectFile(), "new");
    EXPECT_EQ(SaveInResourceList(), "new");
    ExpectNothingOfTheSaveLeft();
}

namespace {

TEST_F(KilledSaveTest, KillAtEveryStepLeavesTheNextOpenTheOldPairOrTheNewOne) {
    ExpectAKillAtEveryStepLeavesTheNextOpenTheOldPairOrTheNewOne();
}

TEST_F(KilledSaveTest, KillAtEveryStepThroughALinkIntoAnotherFolderLeavesOnePair) {
    MakeTheProjectFileALinkIntoAnotherFolder();
    ExpectAKillAtEveryStepLeavesTheNextOpenTheOldPairOrTheNewOne();
    EXPECT_TRUE(fs::is_symlink(ProjectPath()));
}

TEST_F(KilledSaveTest, FailureAtEveryStepIsReportedAndTheNextOpenFindsOnePair) {
    for (long step = 0;; ++step) {
        MakeSave("old");
        ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
        MakeSave("new");
        Status written = Status::Ok();
        long steps = 0;
        {
            ArmedFilePlan plan(FailAtStep(step));
            written = WriteProjectFile(ProjectFilesOf(Shared().ProjectFile));
            steps = Plan().steps;
        }
        if (step >= steps) {
            EXPECT_GE(step, 20);
            break;
        }
        SCOPED_TRACE("failed at step " + std::to_string(step));
        if (written.ok()) {
            EXPECT_EQ(SaveInProjectFile(), "new");
            EXPECT_EQ(SaveInResourceList(), "new");
        }
        ExpectTheNextOpenFindsOnePair();
    }
}

}  // namespace
}  // namespace kv::test
