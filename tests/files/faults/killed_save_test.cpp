#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/atomic_write.h"
#include "base/fixed_text.h"
#include "base/text_file.h"
#include "files/file_in_use_mark.h"
#include "files/files_state.h"
#include "files/project_file_reader.h"
#include "files/project_file_writer.h"
#include "files/resource_list_file.h"
#include "tests/files/faults/file_faults.h"
#include "tests/support/files_run.h"
#include "tests/support/open_project.h"
#include "tests/support/services_above.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;

class KilledSaveTest : public OpenProjectTest<FilesRun> {
  protected:
    // What a read asks of the windows is for ProjectReadServices to check.
    KilledSaveTest() { RecordServicesAbove(FilesRun::kLevel, windowCalls_); }
    std::vector<std::string> windowCalls_;

    // A project whose one task and one resource are both named after the save.
    void MakeSave(const std::string& save) {
        MakeProject("Plan", {{"One", {Task(save)}, {"Row"}}});
        Shared().ResourceCount = 1;
        Shared().ProjectResources[1] = {1, FixedText(save, 30), {12, 50}, 0};
    }

    // The save whose bytes a file holds: "old", "new", another program's "other", or nothing
    // for a file cut or mixed.
    static std::string SaveIn(const fs::path& path, const std::string& prefix, size_t width) {
        const std::string text = *ReadWholeFile(path);
        for (const char* save : {"old", "new", "other"}) {
            if (text.find(prefix + FixedText(save, width)) != std::string::npos) {
                return save;
            }
        }
        return {};
    }
    std::string SaveInProjectFile() { return SaveIn(ProjectPath(), "Descr    =", 75); }
    std::string SaveInResourceList() {
        return SaveIn(ResourceListPath(Shared().ProjectFile), "\r\n", 30);
    }

    // What the next open finds: the project file and the resource list of one save.
    void ExpectTheNextOpenFindsOnePair() {
        ASSERT_TRUE(ReadProjectFile(ProjectPath(), 0).ok());
        const std::string opened = SaveInProjectFile();
        EXPECT_EQ(SaveInResourceList(), opened);
        EXPECT_EQ(Shared().ProjectResources[1].Name, FixedText(opened, 30));
        EXPECT_EQ(work_.current.tasks.Read(1).Description, FixedText(opened, 75));
        ExpectNothingOfTheSaveLeft();
    }

    void ExpectNothingOfTheSaveLeft() {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Folder())) {
            const std::string name = entry.path().filename().string();
            EXPECT_FALSE(name.ends_with(".kvtmp") || name.ends_with(".kvpair")) << name;
        }
    }

    // Another file written in each folder of the save: it takes the kill's temporaries,
    // unless a journal still needs them to complete the pair.
    void ExpectTheNextWriteInTheFoldersTakesOnlyWhatNoJournalNeeds() {
        std::vector<fs::path> folders = {Folder()};
        if (fs::exists(Folder() / "shared")) {
            folders.push_back(Folder() / "shared");
        }
        bool journalLeft = false;
        for (const fs::path& folder : folders) {
            journalLeft = journalLeft || !NamesIn(folder, ".kvpair").empty();
        }
        for (const fs::path& folder : folders) {
            ASSERT_TRUE(WriteFileAtomically(folder / "other.txt", "other").ok());
            if (!journalLeft) {
                EXPECT_EQ(NamesIn(folder, ".kvtmp"), std::vector<std::string>{}) << folder;
            }
        }
    }

    static std::vector<std::string> NamesIn(const fs::path& folder, std::string_view ending) {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name.ends_with(ending)) {
                names.push_back(name);
            }
        }
        return names;
    }

    // The resource list stays beside the link.
    void MakeTheProjectFileALinkIntoAnotherFolder() {
        MakeSave("old");
        const fs::path shared = Folder() / "shared";
        fs::create_directory(shared);
        std::ofstream(shared / "Plan.prm") << "";
        fs::create_symlink(shared / "Plan.prm", ProjectPath());
    }

    void ExpectAKillAtEveryStepLeavesTheNextOpenTheOldPairOrTheNewOne();
    void ExpectASavePausedAtEveryStepForAnotherProgramEndsInOnePair(
        const std::function<void()>& otherProgram);
};

void KilledSaveTest::ExpectAKillAtEveryStepLeavesTheNextOpenTheOldPairOrTheNewOne() {
    long step = 0;
    for (;; ++step) {
        MakeSave("old");
        ASSERT_TRUE(WriteProjectFile(ProjectPath()).ok());
        MakeSave("new");

        const int exit =
            ExitOfWorkKilledAtStep(step, [&] { (void)WriteProjectFile(ProjectPath()); });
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

// Another program, with its own copy of the state, works on the project while the save stands
// still before one of its file steps; the save then goes on. It either saves its pair and says
// so, or says why not and leaves a whole pair. Only where the other program took a file of the
// save between its two moves is the old pair lost, and the save says so.
void KilledSaveTest::ExpectASavePausedAtEveryStepForAnotherProgramEndsInOnePair(
    const std::function<void()>& otherProgram) {
    long step = 0;
    for (;; ++step) {
        MakeSave("old");
        ASSERT_TRUE(WriteProjectFile(ProjectPath()).ok());
        MakeSave("new");
        Status written = Status::Ok();
        long steps = 0;
        // Paused after its moves, the save is the one before the other program's.
        bool movedBeforeThePause = false;
        bool halfMovedBeforeThePause = false;
        {
            FilePlan plan;
            plan.pauseAtStep = step;
            plan.whilePaused = [&] {
                movedBeforeThePause = SaveInProjectFile() == "new" && SaveInResourceList() == "new";
                halfMovedBeforeThePause =
                    SaveInProjectFile() == "new" && SaveInResourceList() != "new";
                EXPECT_EQ(ExitOfWorkInAChild(otherProgram), 0);
            };
            ArmedFilePlan armed(plan);
            written = WriteProjectFile(ProjectPath());
            steps = Plan().steps;
        }
        if (step >= steps) {
            break;
        }
        SCOPED_TRACE("paused at step " + std::to_string(step));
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

TEST_F(KilledSaveTest, AnotherProgramOpeningTheProjectAtAnyStepOfASaveTakesNothingOfIt) {
    ExpectASavePausedAtEveryStepForAnotherProgramEndsInOnePair([&] {
        Files().IndicateFileInUse = -1;
        (void)ReadProjectFile(ProjectPath(), 0);
    });
}

TEST_F(KilledSaveTest, TwoProgramsSavingTheProjectOneAfterTheOtherLeaveThePairOfTheLast) {
    ExpectASavePausedAtEveryStepForAnotherProgramEndsInOnePair([&] {
        MakeSave("other");
        (void)WriteProjectFile(ProjectPath());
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
        ASSERT_TRUE(WriteProjectFile(ProjectPath()).ok());
        Files().IndicateFileInUse = -1;
        long steps = 0;
        {
            FilePlan plan;
            plan.pauseAtStep = step;
            plan.whilePaused = [&] {
                EXPECT_EQ(ExitOfWorkInAChild([&] {
                              MakeSave("other");
                              (void)WriteProjectFile(ProjectPath());
                          }),
                          0);
            };
            ArmedFilePlan armed(plan);
            (void)SetFileInUseMark(ProjectPath(), -1);
            steps = Plan().steps;
        }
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
        ASSERT_TRUE(WriteProjectFile(ProjectPath()).ok());
        MakeSave("new");
        Status written = Status::Ok();
        long steps = 0;
        {
            ArmedFilePlan plan(FailAtStep(step));
            written = WriteProjectFile(ProjectPath());
            steps = Plan().steps;
        }
        if (step >= steps) {
            EXPECT_GT(step, 20);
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
