#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/atomic_write.h"
#include "base/fixed_text.h"
#include "base/held_file.h"
#include "base/pair_journal.h"
#include "base/text_file.h"
#include "files/file_in_use_mark.h"
#include "files/files_state.h"
#include "files/paired_files.h"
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
    std::optional<fs::path> projectFolder_;

    // A project whose one task and one resource are both named after the save, in the program
    // folder or in projectFolder_.
    void MakeSave(const std::string& save) {
        MakeProject("Plan", {{"One", {Task(save)}, {"Row"}}});
        if (projectFolder_) {
            Shared().ProjectFile.Folder = projectFolder_->string() + "/";
        }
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
    bool IsMarked() {
        const std::string text = *ReadWholeFile(ProjectPath());
        return text.substr(0, text.find('\n')).find("--FILE_IN_USE") != std::string::npos;
    }
    std::string SaveInResourceList() {
        return SaveIn(ResourceListPath(Shared().ProjectFile), "\r\n", 30);
    }

    // What the next open finds: the project file and the resource list of one save.
    void ExpectTheNextOpenFindsOnePair() {
        const Status read = ReadProjectFile(ProjectPath(), 0);
        ASSERT_TRUE(read.ok()) << read.error();
        const std::string opened = SaveInProjectFile();
        EXPECT_EQ(SaveInResourceList(), opened);
        EXPECT_EQ(Shared().ProjectResources[1].Name, FixedText(opened, 30));
        EXPECT_EQ(work_.current.tasks.Read(1).Description, FixedText(opened, 75));
        ExpectNothingOfTheSaveLeft();
    }

    // The open project's tasks and resources are of one save.
    bool OpenedOnePair() {
        for (const char* save : {"old", "new", "other"}) {
            if (work_.current.tasks.Read(1).Description == FixedText(save, 75)) {
                return Shared().ProjectResources[1].Name == FixedText(save, 30);
            }
        }
        return false;
    }

    // A save of "new" over "old" killed between its two renames: the new project file beside
    // the old resource list, and the journal that completes the pair.
    void LeaveASaveKilledBetweenItsRenames() { LeaveAKilledSave("new", killBetweenTheRenames_); }
    // Killed before its first rename, with its journal whole: both temporaries to be moved.
    void LeaveASaveKilledBeforeItsRenames() { LeaveAKilledSave("old", killBeforeTheRenames_); }
    void LeaveASaveKilled(bool betweenTheRenames) {
        if (betweenTheRenames) {
            LeaveASaveKilledBetweenItsRenames();
        } else {
            LeaveASaveKilledBeforeItsRenames();
        }
    }
    void LeaveAKilledSave(const std::string& projectLeft, std::optional<long>& killStep) {
        for (long step = killStep.value_or(0);; ++step) {
            MakeSave("old");
            ASSERT_TRUE(WriteProjectFile(ProjectFilesAt(ProjectPath())).ok());
            MakeSave("new");
            ASSERT_EQ(ExitOfWorkKilledAtStep(
                          step, [&] { (void)WriteProjectFile(ProjectFilesAt(ProjectPath())); }),
                      kKilledExitCode);
            if (SaveInProjectFile() == projectLeft && SaveInResourceList() == "old" &&
                JournalNamesBothMoves()) {
                killStep = step;
                return;
            }
        }
    }
    std::optional<long> killBetweenTheRenames_;
    std::optional<long> killBeforeTheRenames_;

    fs::path Journal() { return PairJournalFor(*FileToWrite(ProjectPath())); }
    bool JournalNamesBothMoves() {
        const Result<std::string> text = ReadWholeFile(Journal());
        const std::optional<std::vector<PairedMove>> moves =
            text ? PairJournalMoves(Journal(), *text) : std::nullopt;
        return moves && moves->size() == 2;
    }
    // The temporaries of the killed save: the project file's, where the file is, and the
    // resource list's.
    std::vector<fs::path> TemporariesOfTheSave() {
        return {TemporaryFileFor(*FileToWrite(ProjectPath())),
                TemporaryFileFor(ResourceListPath(Shared().ProjectFile))};
    }
    // Every file of the killed save that is there, with what it holds.
    std::map<fs::path, std::string> FilesOfTheSave() {
        std::map<fs::path, std::string> files;
        for (const fs::path& path : TemporariesOfTheSave()) {
            if (fs::exists(path)) {
                files[path] = *ReadWholeFile(path);
            }
        }
        for (const fs::path& path :
             {ProjectPath(), ResourceListPath(Shared().ProjectFile), Journal()}) {
            files[path] = *ReadWholeFile(path);
        }
        return files;
    }
    // The next open refuses the killed save: the open project and every file of the save stay
    // as they were. Gives the refusal.
    std::string RefusalOfTheNextOpen() {
        const std::map<fs::path, std::string> before = FilesOfTheSave();
        const std::string opened = Snapshot();
        const Status read = ReadProjectFile(ProjectPath(), 0);
        EXPECT_FALSE(read.ok());
        EXPECT_TRUE(Matches(opened));
        EXPECT_EQ(FilesOfTheSave(), before);
        return read.ok() ? std::string() : read.error();
    }
    // The line of an open's refusal that gives the way to one pair ("For the whole new pair").
    static std::string WayIn(const std::string& refusal, const std::string& way) {
        const size_t start = refusal.find(way);
        if (start == std::string::npos) {
            return {};
        }
        return refusal.substr(start, refusal.find('\r', start) - start);
    }
    // What a copy with cp -r or tar, or on a FAT disk, keeps of the times: whole seconds.
    void LoseTheNanosecondsOfEveryFile() {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Folder())) {
            struct stat status {};
            if (::lstat(entry.path().c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
                const timespec times[2] = {{status.st_atim.tv_sec, 0}, {status.st_mtim.tv_sec, 0}};
                ASSERT_EQ(::utimensat(AT_FDCWD, entry.path().c_str(), times, 0), 0);
            }
        }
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
    // An open, or a save, stands still before one of its steps while another program's save,
    // held still while it holds its journal, ends.
    void ExpectBesideASaveThatEndsAtAnyStepToWorkWhole(bool saves);
    void ExpectASavePausedAtEveryStepForAnotherProgramEndsInOnePair(
        const std::function<void()>& otherProgram, bool locksRefused = false);
};

void KilledSaveTest::ExpectAKillAtEveryStepLeavesTheNextOpenTheOldPairOrTheNewOne() {
    long step = 0;
    for (;; ++step) {
        MakeSave("old");
        ASSERT_TRUE(WriteProjectFile(ProjectFilesAt(ProjectPath())).ok());
        MakeSave("new");

        const int exit = ExitOfWorkKilledAtStep(
            step, [&] { (void)WriteProjectFile(ProjectFilesAt(ProjectPath())); });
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
    const std::function<void()>& otherProgram, bool locksRefused) {
    long step = 0;
    for (;; ++step) {
        MakeSave("old");
        ASSERT_TRUE(WriteProjectFile(ProjectFilesAt(ProjectPath())).ok());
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
            [&] { written = WriteProjectFile(ProjectFilesAt(ProjectPath())); }, locksRefused);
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
        (void)WriteProjectFile(ProjectFilesAt(ProjectPath()));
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
        ASSERT_TRUE(WriteProjectFile(ProjectFilesAt(ProjectPath())).ok());
        Files().IndicateFileInUse = -1;
        const long steps = StepsPausedAt(
            step,
            [&] {
                EXPECT_EQ(ExitOfWorkInAChild([&] {
                              MakeSave("other");
                              (void)WriteProjectFile(ProjectFilesAt(ProjectPath()));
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

// Where the file system refuses locks, a save is whole all the same, and so is every other
// program's; a write refused for a file it cannot tell from another program's says so.
TEST_F(KilledSaveTest, WhereLocksAreRefusedTwoProgramsSavingLeaveOnePairAndNoTemporary) {
    ExpectASavePausedAtEveryStepForAnotherProgramEndsInOnePair(
        [&] {
            MakeSave("other");
            (void)WriteProjectFile(ProjectFilesAt(ProjectPath()));
        },
        true);
}

TEST_F(KilledSaveTest, WhereLocksAreRefusedASaveAndAnExportWorkAndLeaveNoTemporary) {
    MakeSave("old");
    ASSERT_TRUE(WriteProjectFile(ProjectFilesAt(ProjectPath())).ok());
    MakeSave("new");
    FilePlan plan;
    plan.locksRefused = true;
    ArmedFilePlan armed(plan);
    Status saved = WriteProjectFile(ProjectFilesAt(ProjectPath()));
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
    const fs::path list = ResourceListPath(Shared().ProjectFile);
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
    Status saved = WriteProjectFile(ProjectFilesAt(ProjectPath()));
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
        Status written = saves ? WriteProjectFile(ProjectFilesAt(ProjectPath()))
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

// A disk attached again, or a network volume mounted again, gives its files another device
// number, and some file systems other file numbers: what the journal recorded of each file then
// differs in them. The open still finishes the save, also from the journal of an older writer,
// which marked no content.
TEST_F(KilledSaveTest, AKilledSaveIsFinishedOnADiskAttachedAgain) {
    struct Change {
        const char* name;
        bool device;
        bool number;
        bool marks;
    };
    for (const Change change :
         {Change{"device", true, false, true}, Change{"file number", false, true, true},
          Change{"both", true, true, true}, Change{"both, no content marks", true, true, false}}) {
        SCOPED_TRACE(change.name);
        LeaveASaveKilledBetweenItsRenames();
        const fs::path journal = PairJournalFor(ProjectPath());
        std::optional<std::vector<PairedMove>> moves =
            PairJournalMoves(journal, *ReadWholeFile(journal));
        ASSERT_TRUE(moves);
        for (PairedMove& move : *moves) {
            ASSERT_EQ(move.content.has_value(), true);
            move.source.device += change.device ? 1 : 0;
            move.source.number += change.number ? 1 : 0;
            if (!change.marks) {
                move.content.reset();
            }
        }
        fs::remove(journal);
        std::ofstream(journal, std::ios::binary) << PairJournalText(journal, *moves);
        ExpectTheNextOpenFindsOnePair();
        EXPECT_EQ(SaveInResourceList(), "new");
    }
}

// The folder reached by another spelling than the save's: through a link to it, as a home
// folder that is a link. Also where the project file is a link into another folder, whose
// journal names the resource list beside the link.
TEST_F(KilledSaveTest, AKilledSaveIsFinishedThroughAnotherSpellingOfItsFolder) {
    for (const bool linkedProjectFile : {false, true}) {
        SCOPED_TRACE(linkedProjectFile ? "project file linked" : "project file in the folder");
        const fs::path alias = Folder().parent_path() / (Folder().filename().string() + "-alias");
        fs::remove(alias);
        fs::create_directory_symlink(Folder(), alias);
        if (linkedProjectFile) {
            fs::remove(ProjectPath());
            MakeTheProjectFileALinkIntoAnotherFolder();
        }
        killBetweenTheRenames_.reset();
        LeaveASaveKilledBetweenItsRenames();
        MakeSave("unread");
        Shared().ProjectFile.Folder = alias.string() + "/";
        ASSERT_TRUE(ReadProjectFile(alias / "Plan.prm", 0).ok());
        Shared().ProjectFile.Folder = Folder().string() + "/";
        EXPECT_TRUE(OpenedOnePair());
        EXPECT_EQ(Shared().ProjectResources[1].Name, FixedText("new", 30));
        EXPECT_EQ(SaveInResourceList(), "new");
        ExpectNothingOfTheSaveLeft();
        fs::remove(alias);
    }
}

void KilledSaveTest::ExpectBesideASaveThatEndsAtAnyStepToWorkWhole(bool saves) {
    MakeSave("old");
    const fs::path journal = PairJournalFor(ProjectPath());
    const std::function<Status()> operation = [&] {
        if (!saves) {
            return ReadProjectFile(ProjectPath(), 0);
        }
        MakeSave("other");
        return WriteProjectFile(ProjectFilesAt(ProjectPath()));
    };
    // Its steps alone: a pause among them comes before it first waits for the other save,
    // and after, where it waits, the same steps come again.
    ASSERT_TRUE(WriteProjectFile(ProjectFilesAt(ProjectPath())).ok());
    const long stepsAlone = StepsPausedAt(
        -1, [] {}, [&] { (void)operation(); });
    int raced = 0;
    bool pastTheSave = false;
    for (long saveStep = 0; !pastTheSave; ++saveStep) {
        bool heldTheJournal = false;
        for (long step = 0; step < stepsAlone; ++step) {
            MakeSave("old");
            ASSERT_TRUE(WriteProjectFile(ProjectFilesAt(ProjectPath())).ok());
            ChildPausedAtStep other(saveStep, [&] {
                MakeSave("new");
                (void)WriteProjectFile(ProjectFilesAt(ProjectPath()));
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
        ASSERT_TRUE(WriteProjectFile(ProjectFilesAt(ProjectPath())).ok());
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
            [&] { ASSERT_TRUE(WriteProjectFile(ProjectFilesAt(ProjectPath())).ok()); });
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
        ASSERT_TRUE(WriteProjectFile(ProjectFilesAt(ProjectPath())).ok());
        Status read = Status::Ok();
        const long steps = StepsPausedAt(
            step,
            [&] {
                EXPECT_EQ(ExitOfWorkInAChild([&] {
                              MakeSave("new");
                              (void)WriteProjectFile(ProjectFilesAt(ProjectPath()));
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
    int raced = 0;
    for (long openStep = 0;; ++openStep) {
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
                            (void)WriteProjectFile(ProjectFilesAt(ProjectPath()));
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
        ASSERT_TRUE(WriteProjectFile(ProjectFilesAt(ProjectPath())).ok());
        MakeSave("new");
        const fs::path journal = PairJournalFor(ProjectPath());
        const fs::path secondTemporary = TemporaryFileFor(ResourceListPath(Shared().ProjectFile));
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
            [&] { written = WriteProjectFile(ProjectFilesAt(ProjectPath())); });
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
        ASSERT_TRUE(WriteProjectFile(ProjectFilesAt(ProjectPath())).ok());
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
                              (void)WriteProjectFile(ProjectFilesAt(ProjectPath()));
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

// A write that a kill stopped, in a folder where a save of another project was killed between
// its renames: the next write of the file takes the kill's temporary, and the journal keeps
// what it needs to complete its own pair.
TEST_F(KilledSaveTest, AStaleJournalOfAnotherProjectKeepsOnlyItsOwnTemporaries) {
    LeaveASaveKilledBetweenItsRenames();
    const fs::path exported = Folder() / "Plan.csv";
    for (long step = 0;; ++step) {
        const int exit =
            ExitOfWorkKilledAtStep(step, [&] { (void)WriteFileAtomically(exported, "Task\r\n"); });
        ASSERT_TRUE(exit == 0 || exit == kKilledExitCode);
        SCOPED_TRACE("killed at step " + std::to_string(step));
        Status written = WriteFileAtomically(exported, "Task\r\n");
        ASSERT_TRUE(written.ok()) << written.error();
        EXPECT_FALSE(fs::exists(TemporaryFileFor(exported)));
        if (exit == 0) {
            break;
        }
    }
    ExpectTheNextOpenFindsOnePair();
    EXPECT_EQ(SaveInProjectFile(), "new");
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
        ASSERT_TRUE(WriteProjectFile(ProjectFilesAt(ProjectPath())).ok());
        MakeSave("new");
        Status written = Status::Ok();
        long steps = 0;
        {
            ArmedFilePlan plan(FailAtStep(step));
            written = WriteProjectFile(ProjectFilesAt(ProjectPath()));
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

// A copy of the project's folder (cp -r, tar, a FAT disk, a zip file) keeps no file's
// nanoseconds: a killed save is finished in it all the same, by what its files hold.
TEST_F(KilledSaveTest, AKilledSaveIsFinishedInACopyOfItsFolderThatLostTheTimes) {
    for (const bool betweenTheRenames : {false, true}) {
        SCOPED_TRACE(betweenTheRenames ? "killed between its renames" : "killed before them");
        LeaveASaveKilled(betweenTheRenames);
        LoseTheNanosecondsOfEveryFile();
        ExpectTheNextOpenFindsOnePair();
        EXPECT_EQ(SaveInProjectFile(), "new");
    }
}

// An older pair from a backup copied over the files of a save killed between its renames: the
// open moves and removes nothing, names every file of the save, and the way it gives to the
// older pair opens that pair whole.
TEST_F(KilledSaveTest, AnOlderPairCopiedOverAKilledSaveIsKeptAndItsWayOpensItWhole) {
    MakeSave("other");
    ASSERT_TRUE(WriteProjectFile(ProjectFilesAt(ProjectPath())).ok());
    const std::string backupProject = *ReadWholeFile(ProjectPath());
    const std::string backupList = *ReadWholeFile(ResourceListPath(Shared().ProjectFile));
    LeaveASaveKilledBetweenItsRenames();
    std::ofstream(ProjectPath(), std::ios::binary | std::ios::trunc) << backupProject;
    std::ofstream(ResourceListPath(Shared().ProjectFile), std::ios::binary | std::ios::trunc)
        << backupList;
    const std::string refusal = RefusalOfTheNextOpen();
    for (const fs::path& file : {ProjectPath(), ResourceListPath(Shared().ProjectFile), Journal(),
                                 TemporariesOfTheSave()[0], TemporariesOfTheSave()[1]}) {
        EXPECT_NE(refusal.find(file.string()), std::string::npos) << file << refusal;
    }
    const fs::path newList = TemporariesOfTheSave()[1];
    const std::string way = WayIn(refusal, "For the whole older pair");
    EXPECT_NE(way.find("move " + newList.string() + " out of the folder"), std::string::npos)
        << refusal;
    EXPECT_NE(way.find("delete " + Journal().string()), std::string::npos) << refusal;
    fs::create_directory(Folder() / "kept");
    fs::rename(newList, Folder() / "kept" / "new list");
    fs::remove(Journal());
    ExpectTheNextOpenFindsOnePair();
    EXPECT_EQ(SaveInProjectFile(), "other");
}

// The project file a link into another folder, a save killed between its renames, then the
// project's folder renamed: the journal's way to the resource list leads nowhere. A write in
// that folder keeps the new list's temporary, and the open finds the save's files beside the
// link.
TEST_F(KilledSaveTest, AKilledSaveOfALinkedProjectFileIsFinishedAfterItsFolderIsRenamed) {
    const fs::path shared = Folder() / "shared";
    const fs::path project = Folder() / "project";
    fs::create_directory(shared);
    fs::create_directory(project);
    std::ofstream(shared / "Plan.prm") << "";
    fs::create_symlink("../shared/Plan.prm", project / "Plan.prm");
    projectFolder_ = project;
    LeaveASaveKilledBetweenItsRenames();
    const fs::path renamed = Folder() / "renamed";
    fs::rename(project, renamed);
    projectFolder_ = renamed;
    ASSERT_TRUE(WriteFileAtomically(renamed / "Plan.csv", "Task\r\n").ok());
    MakeSave("unread");
    ExpectTheNextOpenFindsOnePair();
    EXPECT_EQ(SaveInProjectFile(), "new");
}

// The project file a link into another folder that is away for a while (a network folder not
// mounted), after a save killed between its renames: the open that fails meanwhile takes no
// temporary, and once the link leads again the open finishes the save.
TEST_F(KilledSaveTest, AKilledSaveIsFinishedOnceTheLinkedProjectFileIsBack) {
    MakeTheProjectFileALinkIntoAnotherFolder();
    LeaveASaveKilledBetweenItsRenames();
    const std::vector<fs::path> temporaries = TemporariesOfTheSave();
    const fs::path away = Folder() / "away";
    fs::rename(Folder() / "shared", away);
    EXPECT_FALSE(ReadProjectFile(ProjectPath(), 0).ok());
    EXPECT_TRUE(fs::exists(temporaries[1]));
    fs::rename(away, Folder() / "shared");
    ExpectTheNextOpenFindsOnePair();
    EXPECT_EQ(SaveInProjectFile(), "new");
}

// Temporaries of a killed save moved elsewhere, as a message may have told the user: the open
// reads no mixed pair and changes nothing, and putting them back as it says finishes the save.
TEST_F(KilledSaveTest, TemporariesOfAKilledSaveMovedAwayMakeTheOpenAskForThemBack) {
    const fs::path elsewhere = Folder() / "elsewhere";
    fs::create_directory(elsewhere);
    for (const bool betweenTheRenames : {true, false}) {
        SCOPED_TRACE(betweenTheRenames ? "killed between its renames" : "killed before them");
        LeaveASaveKilled(betweenTheRenames);
        std::vector<fs::path> moved;
        for (const fs::path& temporary : TemporariesOfTheSave()) {
            if (fs::exists(temporary)) {
                fs::rename(temporary, elsewhere / temporary.filename());
                moved.push_back(temporary);
            }
        }
        const std::string refusal = RefusalOfTheNextOpen();
        const std::string way = WayIn(refusal, "For the whole new pair");
        for (const fs::path& temporary : moved) {
            EXPECT_NE(way.find(temporary.string()), std::string::npos) << refusal;
            fs::rename(elsewhere / temporary.filename(), temporary);
        }
        EXPECT_NE(way.find("put"), std::string::npos) << refusal;
        ExpectTheNextOpenFindsOnePair();
        EXPECT_EQ(SaveInProjectFile(), "new");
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
        ASSERT_TRUE(WriteProjectFile(ProjectFilesAt(ProjectPath())).ok());
        Plan().locksRefused = true;
        ChildPausedAtStep other(saveStep, [&] {
            MakeSave("new");
            (void)WriteProjectFile(ProjectFilesAt(ProjectPath()));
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

// The clean-up tells folders by what they are: a file written through a link to the project's
// folder leaves the temporary that the journal beside the linked project file still needs.
TEST_F(KilledSaveTest, AWriteThroughALinkToTheFolderLeavesTheTemporaryAKilledSaveNeeds) {
    MakeTheProjectFileALinkIntoAnotherFolder();
    LeaveASaveKilledBetweenItsRenames();
    const fs::path alias = Folder().parent_path() / (Folder().filename().string() + "-alias");
    fs::create_directory_symlink(Folder(), alias);
    const Status written = WriteFileAtomically(alias / "other.txt", "other");
    fs::remove(alias);
    ASSERT_TRUE(written.ok()) << written.error();
    EXPECT_TRUE(fs::exists(TemporariesOfTheSave()[1]));
    ExpectTheNextOpenFindsOnePair();
    EXPECT_EQ(SaveInProjectFile(), "new");
}

}  // namespace
}  // namespace kv::test
