// Saves, opens and writes where the file system refuses locks.

#include <gtest/gtest.h>

#include "files/file_in_use_mark.h"

#include "tests/files/faults/killed_save_fixture.h"

namespace kv::test {

namespace {

// Where the file system refuses locks, a save is whole all the same, and so is every other
// program's; a write refused for a file it cannot tell from another program's says so.
TEST_F(KilledSaveTest, WhereLocksAreRefusedTwoProgramsSavingLeaveOnePairAndNoTemporary) {
    ExpectASavePausedAtEveryStepForAnotherProgramEndsInOnePair(
        [&] {
            MakeSave("other");
            (void)WriteProjectFile(ProjectFilesOf(Shared().ProjectFile));
        },
        true);
}

TEST_F(KilledSaveTest, WhereLocksAreRefusedASaveAndAnExportWorkAndLeaveNoTemporary) {
    MakeSave("old");
    ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
    MakeSave("new");
    FilePlan plan;
    plan.locksRefused = true;
    ArmedFilePlan armed(plan);
    Status saved = WriteProjectFile(ProjectFilesOf(Shared().ProjectFile));
    ASSERT_TRUE(saved.ok()) << saved.error();
    Status exported = WriteFileAtomically(Folder() / "Plan.csv", "Task\r\n");
    ASSERT_TRUE(exported.ok()) << exported.error();
    EXPECT_EQ(SaveInProjectFile(), "new");
    EXPECT_EQ(SaveInResourceList(), "new");
    ExpectNothingOfTheSaveLeft();
}

// Where locks are refused, no temporary can be told from a running writer's: what a killed write
// left stays, and the write it stands in the way of says what it is and what to do. A plain
// leftover is safe to move away; a killed save's, which its journal needs, is put in place by an
// open of its project, and moved away it would leave that project's pair half new, half old.
// Either advice, followed, lets the write through.
TEST_F(KilledSaveTest, WhereLocksAreRefusedALeftoverInTheWayOfAWriteIsNamedForWhatItIs) {
    LeaveASaveKilledBetweenItsRenames();
    const fs::path exported = Folder() / "Plan.csv";
    for (long step = 0; !fs::exists(TemporaryFileFor(exported)); ++step) {
        ASSERT_EQ(
            ExitOfWorkKilledAtStep(step, [&] { (void)WriteFileAtomically(exported, "Task\r\n"); }),
            kKilledExitCode);
    }
    const fs::path list = ProjectFilesOf(Shared().ProjectFile).resourceList;
    FilePlan plan;
    plan.locksRefused = true;
    ArmedFilePlan armed(plan);

    Status written = WriteFileAtomically(exported, "Task\r\n");
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error(),
              "Cannot write " + exported.string() + ": " + TemporaryFileFor(exported).string() +
                  " is in the way. It is a leftover of an interrupted write, unless another "
                  "program is writing it now, which cannot be told because the file system of its "
                  "folder refuses locks. If one is, try again in a moment; if none is, the file is "
                  "safe to move elsewhere: move it, then try again.");
    written = WriteResourceListFile(list);
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error(), "Cannot write " + list.string() + ": " +
                                   TemporaryFileFor(list).string() +
                                   " belongs to an interrupted save of " + ProjectPath().string() +
                                   ". Open that project to finish the save, then try again.");
    EXPECT_EQ(SaveIn(TemporaryFileFor(list), "\r\n", 30), "new");

    fs::create_directory(Folder() / "moved");
    fs::rename(TemporaryFileFor(exported), Folder() / "moved" / "Plan.csv.kvtmp");
    written = WriteFileAtomically(exported, "Task\r\n");
    EXPECT_TRUE(written.ok()) << written.error();
    Boxes().QueueAnswer(answer::kYes);
    ASSERT_TRUE(ReadProjectFile(ProjectPath(), 0).ok());
    EXPECT_TRUE(OpenedOnePair());
    EXPECT_EQ(work_.current.tasks.Read(1).Description, FixedText("new", 75));
    written = WriteResourceListFile(list);
    EXPECT_TRUE(written.ok()) << written.error();
}

// Nor can a killed save's journal be told from a running save's: the open names it and asks
// whether to finish the save. No changes nothing and opens nothing; Yes opens the new pair, and
// the next save works.
TEST_F(KilledSaveTest, WhereLocksAreRefusedTheOpenAsksToFinishAKilledSave) {
    LeaveASaveKilledBetweenItsRenames();
    const std::string opened = Snapshot();
    FilePlan plan;
    plan.locksRefused = true;
    ArmedFilePlan armed(plan);
    Boxes().QueueAnswer(answer::kNo);
    ASSERT_TRUE(ReadProjectFile(ProjectPath(), 0).ok());
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    const ShownMessage& question = Boxes().Shown()[0];
    EXPECT_EQ(question.title, "Interrupted Save");
    EXPECT_NE(question.prompt.find(PairJournalFor(ProjectPath()).string()), std::string::npos)
        << question.prompt;
    EXPECT_NE(question.prompt.find("refuses locks"), std::string::npos) << question.prompt;
    EXPECT_EQ(Files().OpenAborted, -1);
    EXPECT_TRUE(Matches(opened));
    EXPECT_TRUE(fs::exists(PairJournalFor(ProjectPath())));
    EXPECT_EQ(SaveInResourceList(), "old");

    Files().OpenAborted = 0;
    Boxes().QueueAnswer(answer::kYes);
    ASSERT_TRUE(ReadProjectFile(ProjectPath(), 0).ok());
    EXPECT_EQ(Files().OpenAborted, 0);
    EXPECT_TRUE(OpenedOnePair());
    EXPECT_EQ(work_.current.tasks.Read(1).Description, FixedText("new", 75));
    ExpectNothingOfTheSaveLeft();
    MakeSave("other");
    Status saved = WriteProjectFile(ProjectFilesOf(Shared().ProjectFile));
    ASSERT_TRUE(saved.ok()) << saved.error();
    EXPECT_EQ(SaveInResourceList(), "other");
}

// A save, or a change of the in-use mark, that such a journal stands in the way of says what it
// is and what the user can do.
TEST_F(KilledSaveTest, WhereLocksAreRefusedAWriteBlockedByAJournalSaysWhatToDo) {
    for (const bool saves : {true, false}) {
        SCOPED_TRACE(saves ? "save" : "mark");
        LeaveASaveKilledBetweenItsRenames();
        FilePlan plan;
        plan.locksRefused = true;
        ArmedFilePlan armed(plan);
        MakeSave("other");
        Files().IndicateFileInUse = -1;
        Status written = saves ? WriteProjectFile(ProjectFilesOf(Shared().ProjectFile))
                               : SetFileInUseMark(ProjectPath(), -1);
        Files().IndicateFileInUse = 0;
        ASSERT_FALSE(written.ok());
        for (const std::string& told :
             {PairJournalFor(ProjectPath()).string(), std::string("refuses locks"),
              std::string("open the project again")}) {
            EXPECT_NE(written.error().find(told), std::string::npos) << written.error();
        }
        EXPECT_EQ(SaveInProjectFile(), "new");
        EXPECT_FALSE(IsMarked());
        EXPECT_EQ(SaveInResourceList(), "old");
    }
}

// Where locks are refused, an open that meets a running save's journal waits for that save as
// it does with locks, asks nothing, and reads the pair that the save made.
TEST_F(KilledSaveTest, WhereLocksAreRefusedAnOpenWaitsForARunningSaveAndAsksNothing) {
    // Well into the open's wait, past its first sight of the journal.
    constexpr long kOpenStepBeforeTheSaveEnds = 30;
    int waited = 0;
    for (long saveStep = 0;; ++saveStep) {
        MakeSave("old");
        ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
        Plan().locksRefused = true;
        ChildPausedAtStep other(saveStep, [&] {
            MakeSave("new");
            (void)WriteProjectFile(ProjectFilesOf(Shared().ProjectFile));
        });
        if (!other.Paused()) {
            Plan() = FilePlan{};
            break;
        }
        if (!fs::exists(Journal())) {
            EXPECT_EQ(other.Go(), 0);
            Plan() = FilePlan{};
            continue;
        }
        SCOPED_TRACE("the save paused at step " + std::to_string(saveStep));
        Status read = Status::Ok();
        (void)StepsPausedAt(
            kOpenStepBeforeTheSaveEnds, [&] { EXPECT_EQ(other.Go(), 0); },
            [&] { read = ReadProjectFile(ProjectPath(), 0); }, true);
        ASSERT_TRUE(read.ok()) << read.error();
        EXPECT_EQ(Boxes().Shown().size(), 0u);
        EXPECT_TRUE(OpenedOnePair());
        EXPECT_EQ(work_.current.tasks.Read(1).Description, FixedText("new", 75));
        ++waited;
    }
    EXPECT_GT(waited, 0);
}

}  // namespace
}  // namespace kv::test
