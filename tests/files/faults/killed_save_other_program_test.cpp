// A save, an open or a mark beside another program's save or open, at any step of either.

#include <gtest/gtest.h>

#include "files/file_in_use_mark.h"
#include "tests/support/long_runs.h"

#include "tests/files/faults/killed_save_fixture.h"

namespace kv::test {

// Another program, with its own copy of the state, works on the project while the save stands
// still before one of its file steps; the save then goes on. It either saves its pair and says
// so, or says why not and leaves a whole pair. Only where the other program took a file of the
// save between its two moves is the old pair lost, and the save says so.
void KilledSaveTest::ExpectASavePausedAtEveryStepForAnotherProgramEndsInOnePair(
    const std::function<void()>& otherProgram, bool locksRefused) {
    long step = 0;
    for (;; ++step) {
        MakeSave("old");
        ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
        MakeSave("new");
        Status written = Status::Ok();
        // Paused after its moves, the save is the one before the other program's.
        bool movedBeforeThePause = false;
        bool halfMovedBeforeThePause = false;
        const long steps = StepsPausedAt(
            step,
            [&] {
                movedBeforeThePause = SaveInProjectFile() == "new" && SaveInResourceList() == "new";
                halfMovedBeforeThePause =
                    SaveInProjectFile() == "new" && SaveInResourceList() != "new";
                EXPECT_EQ(ExitOfWorkInAChild(otherProgram), 0);
            },
            [&] { written = WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)); },
            locksRefused);
        if (step >= steps) {
            break;
        }
        SCOPED_TRACE("paused at step " + std::to_string(step));
        // Checked before an open with locks takes what the two saves left.
        ExpectNothingOfTheSaveLeft();
        if (!written.ok() && halfMovedBeforeThePause) {
            continue;
        }
        const std::string project = SaveInProjectFile();
        EXPECT_NE(project, "");
        EXPECT_EQ(SaveInResourceList(), project);
        if (written.ok()) {
            EXPECT_TRUE(project == "new" || movedBeforeThePause) << project;
        } else {
            EXPECT_NE(project, "new");
            EXPECT_NE(written.error().find(Folder().string()), std::string::npos)
                << written.error();
        }
        ExpectTheNextOpenFindsOnePair();
    }
    EXPECT_GT(step, 15);
}

void KilledSaveTest::ExpectBesideASaveThatEndsAtAnyStepToWorkWhole(bool saves) {
    MakeSave("old");
    const fs::path journal = PairJournalFor(ProjectPath());
    const std::function<Status()> operation = [&] {
        if (!saves) {
            return ReadProjectFile(ProjectPath(), 0);
        }
        MakeSave("other");
        return WriteProjectFile(ProjectFilesOf(Shared().ProjectFile));
    };
    // Its steps alone: a pause among them comes before it first waits for the other save,
    // and after, where it waits, the same steps come again.
    ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
    const long stepsAlone = StepsPausedAt(
        -1, [] {}, [&] { (void)operation(); });
    int raced = 0;
    bool pastTheSave = false;
    for (long saveStep = 0; !pastTheSave; ++saveStep) {
        bool heldTheJournal = false;
        for (long step = 0; step < stepsAlone; ++step) {
            MakeSave("old");
            ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
            ChildPausedAtStep other(saveStep, [&] {
                MakeSave("new");
                (void)WriteProjectFile(ProjectFilesOf(Shared().ProjectFile));
            });
            pastTheSave = !other.Paused();
            if (pastTheSave || !fs::exists(journal)) {
                EXPECT_EQ(other.Go(), 0);
                break;
            }
            heldTheJournal = true;
            Status done = Status::Ok();
            bool letGo = false;
            (void)StepsPausedAt(
                step,
                [&] {
                    letGo = true;
                    EXPECT_EQ(other.Go(), 0);
                },
                [&] { done = operation(); });
            // Past its last step it ran beside the other save held still.
            if (!letGo) {
                EXPECT_EQ(other.Go(), 0);
                break;
            }
            SCOPED_TRACE("the other save at step " + std::to_string(saveStep) +
                         ", this one paused at step " + std::to_string(step));
            ++raced;
            // A save may meet the other's temporaries, which it says; never the journal's
            // vanishing.
            if (!done.ok()) {
                EXPECT_TRUE(saves);
                EXPECT_NE(done.error().find("another program"), std::string::npos) << done.error();
            }
            EXPECT_NE(SaveInProjectFile(), "");
            EXPECT_EQ(SaveInResourceList(), SaveInProjectFile());
        }
        pastTheSave = pastTheSave || (!heldTheJournal && raced > 0);
    }
    EXPECT_GT(raced, 20);
}

namespace {

TEST_F(KilledSaveTest, AnotherProgramOpeningTheProjectAtAnyStepOfASaveTakesNothingOfIt) {
    ExpectASavePausedAtEveryStepForAnotherProgramEndsInOnePair([&] {
        Files().IndicateFileInUse = -1;
        // For the warning that the file cannot be marked while the save holds it.
        Boxes().QueueAnswer(answer::kOk);
        (void)ReadProjectFile(ProjectPath(), 0);
        Boxes().DiscardQueuedAnswers();
    });
}

TEST_F(KilledSaveTest, TwoProgramsSavingTheProjectOneAfterTheOtherLeaveThePairOfTheLast) {
    ExpectASavePausedAtEveryStepForAnotherProgramEndsInOnePair([&] {
        MakeSave("other");
        (void)WriteProjectFile(ProjectFilesOf(Shared().ProjectFile));
    });
}

// As a program that took what it removes by the ends of the names alone.
TEST_F(KilledSaveTest, ASaveWhoseTemporaryOrJournalIsTakenSaysSoAndKeepsTheOldPair) {
    ExpectASavePausedAtEveryStepForAnotherProgramEndsInOnePair([&] {
        for (const std::string_view ending : {".kvtmp", ".kvpair"}) {
            for (const std::string& name : NamesIn(Folder(), ending)) {
                fs::remove(Folder() / name);
            }
        }
    });
}

// The mark rewrites the project file it read; a save of another program meanwhile must not
// get the file it replaced put back beside its new resource list.
TEST_F(KilledSaveTest, AMarkSetAtAnyStepOfAnotherProgramsSaveLeavesOnePair) {
    long step = 0;
    for (;; ++step) {
        MakeSave("old");
        ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
        Files().IndicateFileInUse = -1;
        const long steps = StepsPausedAt(
            step,
            [&] {
                EXPECT_EQ(ExitOfWorkInAChild([&] {
                              MakeSave("other");
                              (void)WriteProjectFile(ProjectFilesOf(Shared().ProjectFile));
                          }),
                          0);
            },
            [&] { (void)SetFileInUseMark(ProjectPath(), -1); });
        Files().IndicateFileInUse = 0;
        if (step >= steps) {
            break;
        }
        SCOPED_TRACE("paused at step " + std::to_string(step));
        EXPECT_NE(SaveInProjectFile(), "");
        EXPECT_EQ(SaveInProjectFile(), SaveInResourceList());
    }
    // Read, the temporary written and synced, the journal made, the rename.
    EXPECT_GT(step, 5);
}

// Another program's save ends while an open or a save stands still before any of its steps: the
// journal it took away is no failure of theirs.
TEST_F(KilledSaveTest, AnOpenBesideASaveThatEndsAtAnyStepReadsOnePair) {
    ExpectBesideASaveThatEndsAtAnyStepToWorkWhole(false);
}

TEST_F(KilledSaveTest, ASaveBesideASaveThatEndsAtAnyStepWorksWhole) {
    ExpectBesideASaveThatEndsAtAnyStepToWorkWhole(true);
}

// What another program opens while the save stands still before any of its steps is one save's
// tasks with the same save's resources, or nothing.
TEST_F(KilledSaveTest, AnOpenAtAnyStepOfAnotherProgramsSaveReadsOnePair) {
    long step = 0;
    for (;; ++step) {
        MakeSave("old");
        ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
        MakeSave("new");
        const long steps = StepsPausedAt(
            step,
            [&] {
                EXPECT_EQ(ExitOfWorkInAChild([&] {
                              if (ReadProjectFile(ProjectPath(), 0).ok() && !OpenedOnePair()) {
                                  ::_exit(1);
                              }
                          }),
                          0)
                    << "the open read a mixed pair at step " << step;
            },
            [&] { ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok()); });
        if (step >= steps) {
            break;
        }
    }
    EXPECT_GT(step, 15);
}

// Another program saves the project whole while the open stands still before any of its steps.
TEST_F(KilledSaveTest, AnOpenWhileAnotherProgramSavesAtAnyOfItsStepsReadsOnePair) {
    long step = 0;
    for (;; ++step) {
        MakeSave("old");
        ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
        Status read = Status::Ok();
        const long steps = StepsPausedAt(
            step,
            [&] {
                EXPECT_EQ(ExitOfWorkInAChild([&] {
                              MakeSave("new");
                              (void)WriteProjectFile(ProjectFilesOf(Shared().ProjectFile));
                          }),
                          0);
            },
            [&] { read = ReadProjectFile(ProjectPath(), 0); });
        if (step >= steps) {
            break;
        }
        SCOPED_TRACE("paused at step " + std::to_string(step));
        ASSERT_TRUE(read.ok()) << read.error();
        EXPECT_TRUE(OpenedOnePair());
    }
    EXPECT_GT(step, 3);
}

// After a kill between a save's renames, an open completes the pair while another program's save
// stands still before any of its steps, started at each step at which the open holds the
// journal: the open moves only the killed save's file, never the other program's.
TEST_F(KilledSaveTest, AnOpenCompletingAKilledSaveMovesNoFileOfAnotherProgramsSave) {
    // Every step of the open in the long run; in the default run every fourth, each against
    // every step of the other save.
    const long openStepsApart = CasesToTry(4, 1);
    int raced = 0;
    for (long openStep = 0;; openStep += openStepsApart) {
        long openSteps = 0;
        for (long saveStep = 0;; ++saveStep) {
            LeaveASaveKilledBetweenItsRenames();
            const fs::path journal = PairJournalFor(ProjectPath());
            std::optional<ChildPausedAtStep> other;
            Status read = Status::Ok();
            // Only while the open holds the killed save's journal: before, the other
            // program completes the pair itself.
            openSteps = StepsPausedAt(
                openStep,
                [&] {
                    if (fs::exists(journal) && !TakeUnheldFile(journal).held) {
                        other.emplace(saveStep, [&] {
                            MakeSave("other");
                            (void)WriteProjectFile(ProjectFilesOf(Shared().ProjectFile));
                        });
                    }
                },
                [&] { read = ReadProjectFile(ProjectPath(), 0); });
            if (!other) {
                break;
            }
            SCOPED_TRACE("open paused at step " + std::to_string(openStep) +
                         ", the other save at step " + std::to_string(saveStep));
            ++raced;
            const bool otherPaused = other->Paused();
            EXPECT_EQ(other->Go(), 0);
            if (read.ok()) {
                EXPECT_TRUE(OpenedOnePair());
            }
            EXPECT_NE(SaveInProjectFile(), "");
            EXPECT_EQ(SaveInResourceList(), SaveInProjectFile());
            if (!otherPaused) {
                break;
            }
        }
        if (openStep >= openSteps) {
            break;
        }
    }
    EXPECT_GT(raced, 20);
}

// The save checks, after its journal is made, that both temporaries are still the files it
// wrote: one that another program took then would leave the new project file beside the old
// resource list, with nothing left to complete the pair.
TEST_F(KilledSaveTest, ASaveWhoseSecondTemporaryIsTakenAfterItsJournalIsMadeKeepsTheOldPair) {
    for (long step = 0;; ++step) {
        MakeSave("old");
        ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
        MakeSave("new");
        const fs::path journal = PairJournalFor(ProjectPath());
        const fs::path secondTemporary =
            TemporaryFileFor(ProjectFilesOf(Shared().ProjectFile).resourceList);
        bool taken = false;
        Status written = Status::Ok();
        const long steps = StepsPausedAt(
            step,
            [&] {
                if (fs::exists(journal)) {
                    taken = true;
                    EXPECT_EQ(ExitOfWorkInAChild([&] { fs::remove(secondTemporary); }), 0);
                }
            },
            [&] { written = WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)); });
        ASSERT_LT(step, steps) << "no step of the save came after its journal was made";
        if (taken) {
            ASSERT_FALSE(written.ok());
            EXPECT_NE(written.error().find(secondTemporary.filename().string()), std::string::npos)
                << written.error();
            EXPECT_EQ(SaveInProjectFile(), "old");
            EXPECT_EQ(SaveInResourceList(), "old");
            ExpectTheNextOpenFindsOnePair();
            break;
        }
        ASSERT_TRUE(written.ok());
    }
}

// A mark that another program's save keeps out, at any step of the open, is told: the user must
// not believe that others are warned.
TEST_F(KilledSaveTest, AMarkThatAnotherProgramsSaveKeepsOutOfAnOpenIsTold) {
    int told = 0;
    long step = 0;
    for (;; ++step) {
        MakeSave("old");
        ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
        Files().IndicateFileInUse = -1;
        bool markedBeforeTheOtherSave = false;
        Status read = Status::Ok();
        Boxes().QueueAnswer(answer::kOk);
        const long steps = StepsPausedAt(
            step,
            [&] {
                markedBeforeTheOtherSave = IsMarked();
                EXPECT_EQ(ExitOfWorkInAChild([&] {
                              MakeSave("other");
                              Shared().FileInUseMarkSet = 0;
                              (void)WriteProjectFile(ProjectFilesOf(Shared().ProjectFile));
                          }),
                          0);
            },
            [&] { read = ReadProjectFile(ProjectPath(), 0); });
        Files().IndicateFileInUse = 0;
        const bool warned = !Boxes().Shown().empty();
        Boxes().DiscardQueuedAnswers();
        if (step >= steps) {
            break;
        }
        SCOPED_TRACE("paused at step " + std::to_string(step));
        ASSERT_TRUE(read.ok()) << read.error();
        if (!markedBeforeTheOtherSave && !IsMarked()) {
            ASSERT_TRUE(warned);
            const ShownMessage& shown = Boxes().Shown().back();
            EXPECT_EQ(shown.title, "Warning");
            EXPECT_NE(shown.prompt.find("file-in-use marker"), std::string::npos) << shown.prompt;
            ++told;
        }
    }
    EXPECT_GT(told, 0);
}

}  // namespace
}  // namespace kv::test
