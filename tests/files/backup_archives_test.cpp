#include "files/backup_archives.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "base/atomic_write.h"
#include "base/cp1252.h"
#include "base/fixed_text.h"
#include "base/pair_journal.h"
#include "base/text_file.h"
#include "files/files_state.h"
#include "files/project_file_reader.h"
#include "files/project_file_writer.h"
#include "files/project_paths.h"
#include "model/tasks/subproject_slots.h"
#include "platform/message_box.h"
#include "tests/support/files_run.h"
#include "tests/support/open_project.h"
#include "tests/support/script_names.h"
#include "tests/support/services_above.h"

namespace kv::test {
namespace {

using FolderFiles = std::map<std::string, std::string>;  // name, content

FolderFiles FilesIn(const std::filesystem::path& folder) {
    FolderFiles files;
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(folder)) {
        files[entry.path().filename().string()] = *ReadWholeFile(entry.path());
    }
    return files;
}

class BackupArchivesTest : public OpenProjectTest<FilesRun> {
  protected:
    std::filesystem::path Archive(int generation, const char* extension) {
        return Folder() / "backup" / ("kv_archive_" + std::to_string(generation) + extension);
    }
    void SaveAs(const std::string& description) {
        TaskRecord task = work_.current.tasks.Read(1);
        task.Description = FixedText(description, 75);
        work_.current.tasks.Write(1, task);
        RotateBackupArchives(2);
    }
    bool ArchiveHolds(int generation, const std::string& description) {
        Result<std::string> text = ReadWholeFile(Archive(generation, ".prm"));
        return text.ok() &&
               text->find("Descr    =" + FixedText(description, 75)) != std::string::npos;
    }
    // The open project's new copy as a kill between the renames of its write leaves it, the
    // journal then garbage: no rotation can finish it, and the next keeps its files apart.
    void LeaveAnUnfinishableWriteOfTheNewCopy() {
        const std::filesystem::path first = Folder() / "backup" / "kv_archive_new.prm";
        const ProjectFiles pair{first, ResourceListNamedAs(first)};
        ASSERT_TRUE(WriteProjectFile(pair).ok());
        std::filesystem::rename(pair.resourceList, TemporaryFileFor(pair.resourceList));
        std::ofstream(PairJournalFor(first)) << "garbage\r\n";
    }
};

TEST_F(BackupArchivesTest, FirstSaveMakesTheFolderAndTheNewestCopyOnly) {
    MakeProject("Plan", {{"One", {Task("A")}, {"Row"}}});
    SaveAs("first");
    EXPECT_TRUE(ArchiveHolds(1, "first"));
    EXPECT_TRUE(std::filesystem::exists(Archive(1, ".rsc")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder() / "backup"),
                            std::filesystem::directory_iterator()),
              2);
    EXPECT_EQ(Shared().ProjectFile.Name, "Plan");
    EXPECT_EQ(Shared().ProjectFile.Folder, Folder().string() + "/");
}

TEST_F(BackupArchivesTest, EleventhSaveDropsTheOldestCopy) {
    MakeProject("Plan", {{"One", {Task("A")}, {"Row"}}});
    for (int save = 1; save <= 11; ++save) {
        SaveAs("save " + std::to_string(save));
    }
    EXPECT_TRUE(ArchiveHolds(1, "save 11"));
    EXPECT_TRUE(ArchiveHolds(9, "save 3"));
    EXPECT_TRUE(ArchiveHolds(10, "save 2"));
    EXPECT_FALSE(std::filesystem::exists(Archive(11, ".prm")));
}

TEST_F(BackupArchivesTest, CopiesCarryNoInUseMark) {
    MakeProject("Plan", {{"One", {Task("A")}, {"Row"}}});
    Files().IndicateFileInUse = -1;
    Shared().FileInUseMarkSet = -1;
    SaveAs("marked");
    std::string text = *ReadWholeFile(Archive(1, ".prm"));
    EXPECT_EQ(text.find("FILE_IN_USE"), std::string::npos);
    EXPECT_EQ(Shared().FileInUseMarkSet, -1);
}

TEST_F(BackupArchivesTest, OtherModesDoNothing) {
    MakeProject("Plan", {{"One", {Task("A")}, {"Row"}}});
    RotateBackupArchives(1);
    RotateBackupArchives(3);
    EXPECT_FALSE(std::filesystem::exists(Folder() / "backup"));
}

// The project file kept from a write of the new copy opens with the list kept beside it, which
// stays as it was.
TEST_F(BackupArchivesTest, AKeptProjectFileOpensWithTheListKeptBesideIt) {
    MakeProject("Plan", {{"One", {Task("A")}, {"Row"}}});
    SaveAs("first");
    Shared().ResourceCount = 1;
    Shared().ProjectResources[1] = {2, FixedText("Crew 1", 30), {21, 50}, 0};
    LeaveAnUnfinishableWriteOfTheNewCopy();
    Boxes().QueueAnswer(answer::kOk);
    SaveAs("second");
    const std::filesystem::path kept = Folder() / "backup" / "kv_archive_kept_1";
    ASSERT_TRUE(std::filesystem::exists(kept / "kv_archive_new.prm"));
    const FolderFiles keeping = FilesIn(kept);

    // What the read asks of the windows is not checked here.
    std::vector<std::string> windowCalls;
    RecordServicesAbove(FilesRun::kLevel, windowCalls);
    MakeProject("Other", {{"One", {Task("B")}, {"Row"}}});
    Shared().ResourceCount = 0;
    const Result<ProjectFiles> found =
        FindProjectFiles(ValidateFileName((kept / "kv_archive_new.prm").string()));
    ASSERT_TRUE(found) << found.error();
    const Status read = ReadProjectFile(*found, 0);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(Shared().ResourceCount, 1);
    EXPECT_EQ(Shared().ProjectResources[1].Name, FixedText("Crew 1", 30));
    EXPECT_EQ(FilesIn(kept), keeping);
}

// Where the record of the kept files cannot be written, each start knows nothing of the folders
// that the runs before kept: the message, and the record once it can be written, still name every
// kept folder there is.
TEST_F(BackupArchivesTest, EveryKeptFolderIsNamedAfterRestartsWithoutTheRecord) {
    namespace fs = std::filesystem;
    MakeProject("Plan", {{"One", {Task("A")}, {"Row"}}});
    SaveAs("first");
    const fs::path record = Folder() / "kv_archive.kept";
    ASSERT_TRUE(WriteFileAtomically(record, "kept files 1\n").ok());
    fs::permissions(record, fs::perms::owner_read | fs::perms::group_read);
    constexpr int kKeepings = 20;
    for (int keeping = 1; keeping <= kKeepings; ++keeping) {
        Files().reset();  // a restart
        LeaveAnUnfinishableWriteOfTheNewCopy();
        Boxes().QueueAnswer(answer::kOk);
        SaveAs("save " + std::to_string(keeping));
    }
    ASSERT_EQ(Boxes().Shown().size(), size_t{kKeepings});
    const std::string told = Boxes().Shown().back().prompt + "\r\n";
    EXPECT_NE(told.find("holds 20 folders"), std::string::npos) << told;
    for (int keeping = 1; keeping <= kKeepings; ++keeping) {
        const fs::path kept = Folder() / "backup" / ("kv_archive_kept_" + std::to_string(keeping));
        EXPECT_NE(told.find(PathText(kept) + "\r\n"), std::string::npos) << kept << told;
    }

    fs::permissions(record, fs::perms::owner_read | fs::perms::owner_write);
    SaveAs("written");
    std::string folders;
    for (int keeping = 1; keeping <= kKeepings; ++keeping) {
        folders += "folder\tkv_archive_kept_" + std::to_string(keeping) + "\n";
    }
    // With what the last keeping, whose record this run holds, left at its project file's list.
    EXPECT_EQ(*ReadWholeFile(record),
              "kept files 2\n" + folders + "own\tkv_archive_kept_20/kv_archive_new.rsc\t\n");
}

// All that this process has read so far (rchar): the copies that a rotation could read were
// written a moment before and come from the page cache, which read_bytes leaves out.
uintmax_t BytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    std::string key;
    uintmax_t bytes = 0;
    while (io >> key >> bytes) {
        if (key == "rchar:") {
            return bytes;
        }
    }
    ADD_FAILURE() << "no rchar in /proc/self/io";
    return 0;
}

// Ten generations of a project of some size: the journals of the moves need the marks of the
// copies' contents, which the rotations that wrote them recorded.
TEST_F(BackupArchivesTest, ARotationReadsNoCopyButTheOneItWrites) {
    std::vector<TaskPlan> tasks;
    for (int t = 1; t <= 100; ++t) {
        TaskPlan task = Task("Task " + std::to_string(t), static_cast<int16_t>(t - 1));
        task.note = std::string(900, static_cast<char>('a' + t % 26));
        tasks.push_back(task);
    }
    MakeProject("Plan", {{"One", tasks, {"Row"}}});
    for (int save = 1; save <= 11; ++save) {
        SaveAs("save " + std::to_string(save));
    }
    ASSERT_TRUE(std::filesystem::exists(Archive(10, ".prm")));
    const uintmax_t pair = std::filesystem::file_size(Archive(1, ".prm")) +
                           std::filesystem::file_size(Archive(1, ".rsc"));
    ASSERT_GT(pair, uintmax_t{100'000});

    const uintmax_t before = BytesReadSoFar();
    SaveAs("save 12");
    const uintmax_t read = BytesReadSoFar() - before;

    EXPECT_TRUE(ArchiveHolds(1, "save 12"));
    EXPECT_TRUE(ArchiveHolds(10, "save 3"));
    // The copy it writes is marked as written: what is left to read is the record and journals.
    EXPECT_LE(read, pair / 10) << "a pair of " << pair << " bytes";
}

// The program folder lies in the user's home, whose name may be in any script.
TEST_F(BackupArchivesTest, ACopyThatCannotBeMadeIsNamedWithEveryLetterOfItsFolder) {
    MakeProject("Plan", {{"One", {Task("A")}, {"Row"}}});
    const std::filesystem::path programFolder = Shared().ProgramFolder;
    for (const ScriptName& script : kScriptNames) {
        Shared().ProgramFolder = Folder() / script.folder;
        std::filesystem::create_directories(Shared().ProgramFolder);
        // A file where the backup folder goes.
        ASSERT_TRUE(WriteFileAtomically(Shared().ProgramFolder / "backup", "").ok());
        Boxes().QueueAnswer(answer::kOk);
        RotateBackupArchives(2);
        ASSERT_FALSE(Boxes().Shown().empty()) << script.script;
        const std::string shown = Utf8FromCp1252(Boxes().Shown().back().prompt);
        EXPECT_NE(shown.find((Shared().ProgramFolder / "backup").string()), std::string::npos)
            << script.script << ": " << shown;
    }
    Shared().ProgramFolder = programFolder;
}

}  // namespace
}  // namespace kv::test
