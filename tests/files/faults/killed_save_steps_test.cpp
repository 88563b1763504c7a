// A save killed or failed at any of its steps, or the in-use mark's rewrite killed at any of its
// own, leaves the next open one pair.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/atomic_write.h"
#include "files/file_in_use_mark.h"
#include "platform/message_box.h"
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

// The mark's rewrite moves no file of the pair, so no kill of it may stop an open: its journal is
// left empty by a kill before its bytes, and by a power cut after them, as earlier versions wrote
// it; and where a temporary of the resource list that an earlier killed save left is beside it,
// the journal is still the rewrite's, for it says so.
TEST_F(KilledSaveTest, TheMarksRewriteKilledAtAnyStepLeavesTheNextOpenThePairWithoutAWord) {
    enum class Left { kAsTheKillLeftIt, kEmptied, kBesideAStrayListTemporary };
    long step = 0;
    for (;; ++step) {
        for (const Left left :
             {Left::kAsTheKillLeftIt, Left::kEmptied, Left::kBesideAStrayListTemporary}) {
            SCOPED_TRACE("killed at step " + std::to_string(step) + ", left " +
                         std::to_string(static_cast<int>(left)));
            MakeSave("old");
            ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
            Files().IndicateFileInUse = -1;
            const int exit =
                ExitOfWorkKilledAtStep(step, [&] { (void)SetFileInUseMark(ProjectPath(), -1); });
            if (exit == 0) {
                Files().IndicateFileInUse = 0;
                // Read, its temporary written and synced, its journal made and written, the
                // rename, the journal removed.
                EXPECT_GT(step, 6);
                return;
            }
            ASSERT_EQ(exit, kKilledExitCode);
            if (left == Left::kEmptied && fs::exists(Journal())) {
                fs::resize_file(Journal(), 0);
            }
            if (left == Left::kBesideAStrayListTemporary) {
                std::ofstream(TemporaryFileFor(ProjectFilesOf(Shared().ProjectFile).resourceList))
                    << "left by a killed save";
            }
            // Put in place before the kill, the mark warns the open, which the user lets go on.
            const bool markedByTheKilledProgram = IsMarked();
            if (markedByTheKilledProgram) {
                Boxes().QueueAnswer(answer::kYes);
            }
            const size_t shown = Boxes().Shown().size();
            ExpectTheNextOpenFindsOnePair();
            EXPECT_EQ(Boxes().Shown().size(), shown + (markedByTheKilledProgram ? 1 : 0))
                << Boxes().Shown().back().prompt;
            EXPECT_TRUE(IsMarked());
            Files().IndicateFileInUse = 0;
        }
    }
}

}  // namespace
}  // namespace kv::test
