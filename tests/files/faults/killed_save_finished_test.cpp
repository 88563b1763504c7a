// A killed save finished wherever its files went: another disk, another spelling of the folder, a
// copy, a link into another folder.

#include <gtest/gtest.h>

#include <climits>

#include "tests/files/faults/killed_save_fixture.h"

namespace kv::test {

namespace {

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
            move.source->device += change.device ? 1 : 0;
            move.source->number += change.number ? 1 : 0;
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

// A folder under `under` whose path is as long as the system takes one that ends in a name of
// nameBytes, within the length of a folder's name.
fs::path DeepestFolder(const fs::path& under, char letter, size_t nameBytes) {
    const std::string name(99, letter);
    fs::path folder = under;
    fs::create_directory(folder);
    while ((folder / name).string().size() + 1 + nameBytes < PATH_MAX) {
        folder /= name;
        fs::create_directory(folder);
    }
    return folder;
}

// The project file a link from a folder whose paths are as long as the system takes into another
// as long: the journal's ways to the resource list go up one and down the other, each longer than
// a path. The open after a save killed between its renames reads them all.
TEST_F(KilledSaveTest, AKilledSaveIsFinishedWhereItsPathsAreAsLongAsTheSystemTakes) {
    const size_t longestName = PairJournalFor(Folder() / "Plan.prm").filename().string().size();
    const fs::path shared = DeepestFolder(Folder() / "shared", 's', longestName);
    const fs::path project = DeepestFolder(Folder() / "project", 'p', longestName);
    std::ofstream(shared / "Plan.prm") << "";
    fs::create_symlink(shared / "Plan.prm", project / "Plan.prm");
    projectFolder_ = project;
    LeaveASaveKilledBetweenItsRenames();
    EXPECT_GT(Journal().string().size() + 100, size_t{PATH_MAX});
    EXPECT_GT(fs::file_size(Journal()), 2 * size_t{PATH_MAX});
    ExpectTheNextOpenFindsOnePair();
    EXPECT_EQ(SaveInResourceList(), "new");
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
