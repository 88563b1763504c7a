#pragma once
// The fixture of the tests of saves killed, failed or paused at a step of theirs, under the file
// layer that injects those faults: a project of one task and one resource, each named after the
// save that wrote it, and what its files and the next open show.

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
        const Result<std::string> read = ReadWholeFile(path);
        if (!read) {
            ADD_FAILURE() << read.error();
            return {};
        }
        const std::string& text = *read;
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
        return SaveIn(ProjectFilesOf(Shared().ProjectFile).resourceList, "\r\n", 30);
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
            ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
            MakeSave("new");
            ASSERT_EQ(
                ExitOfWorkKilledAtStep(
                    step, [&] { (void)WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)); }),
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

    // The killed save's journal: where this program puts it, or journalAt_.
    fs::path Journal() { return journalAt_.value_or(PairJournalFor(*FileToWrite(ProjectPath()))); }
    std::optional<fs::path> journalAt_;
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
                TemporaryFileFor(ProjectFilesOf(Shared().ProjectFile).resourceList)};
    }
    // Every file of the killed save that is there, with what it holds; one that cannot be read
    // fails the test.
    std::map<fs::path, std::string> FilesOfTheSave();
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
    // Every way that an open's refusal offers to a pair of one save.
    static std::vector<std::string> WaysIn(const std::string& refusal);
    // Takes each step of a way as the user would, word for word; where the way asks to put the
    // files of one save in place, putFilesOfOneSave does.
    void FollowWay(const std::string& way, const std::function<void()>& putFilesOfOneSave);
    int keptFiles_ = 0;
    // The refusal of the next open of the killed save that leave() makes, and then each of its
    // ways followed from that save made again: the open after each reads a pair of one save, and
    // check() finds it as the way said. Gives the refusal.
    std::string ExpectEveryWayToLeadToOnePair(
        const std::function<void()>& leave, const std::function<void()>& putFilesOfOneSave,
        const std::function<void(const std::string& way)>& check);
    // The killed save's new pair put in place by hand: each temporary left over its file, which
    // goes out of the folder.
    void PutTheNewPairInPlaceByHand();
    // A change the user makes in the file's own bytes, keeping its size.
    static void EditInPlace(const fs::path& path, const std::string& from, const std::string& to) {
        ASSERT_EQ(from.size(), to.size());
        const std::string text = *ReadWholeFile(path);
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << path;
        std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(static_cast<std::streamoff>(at));
        file << to;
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

}  // namespace kv::test
