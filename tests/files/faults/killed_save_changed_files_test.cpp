// A killed save whose files changed since: the open names each by what it holds, and every way it
// offers gives a pair of one save.

#include <gtest/gtest.h>

#include "tests/files/faults/killed_save_fixture.h"

namespace kv::test {

namespace {

// An older pair from a backup copied over the files of a save killed between its renames: the
// open moves and removes nothing, names every file of the save, and the way it gives to the pair
// the user put in place opens that pair whole.
TEST_F(KilledSaveTest, AnOlderPairCopiedOverAKilledSaveIsKeptAndItsWayOpensItWhole) {
    MakeSave("other");
    ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
    const std::string backupProject = *ReadWholeFile(ProjectPath());
    const std::string backupList =
        *ReadWholeFile(ProjectFilesOf(Shared().ProjectFile).resourceList);
    LeaveASaveKilledBetweenItsRenames();
    std::ofstream(ProjectPath(), std::ios::binary | std::ios::trunc) << backupProject;
    std::ofstream(ProjectFilesOf(Shared().ProjectFile).resourceList,
                  std::ios::binary | std::ios::trunc)
        << backupList;
    const std::string refusal = RefusalOfTheNextOpen();
    for (const fs::path& file : {ProjectPath(), ProjectFilesOf(Shared().ProjectFile).resourceList,
                                 Journal(), TemporariesOfTheSave()[0], TemporariesOfTheSave()[1]}) {
        EXPECT_NE(refusal.find(file.string()), std::string::npos) << file << refusal;
    }
    const fs::path newList = TemporariesOfTheSave()[1];
    const std::string way = WayIn(refusal, "Which save each file belongs to");
    EXPECT_NE(way.find("move " + newList.string() + " out of the folder"), std::string::npos)
        << refusal;
    EXPECT_NE(way.find("delete " + Journal().string()), std::string::npos) << refusal;
    fs::create_directory(Folder() / "kept");
    fs::rename(newList, Folder() / "kept" / "new list");
    fs::remove(Journal());
    ExpectTheNextOpenFindsOnePair();
    EXPECT_EQ(SaveInProjectFile(), "other");
}

// The older pair copied back over a save killed between its renames, as cp does it, into the very
// files there: the project file is the one that save renamed there itself, so no way asks its
// temporary back, and the way left, followed word for word, opens the older pair.
TEST_F(KilledSaveTest, TheOlderPairCopiedBackIsToldWithoutAskingBackWhatTheSaveRenamed) {
    MakeSave("old");
    ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
    const std::string olderProject = *ReadWholeFile(ProjectPath());
    const std::string olderList = *ReadWholeFile(ProjectFilesOf(Shared().ProjectFile).resourceList);
    const auto leave = [&] {
        LeaveASaveKilledBetweenItsRenames();
        std::ofstream(ProjectPath(), std::ios::binary | std::ios::trunc) << olderProject;
        std::ofstream(ProjectFilesOf(Shared().ProjectFile).resourceList,
                      std::ios::binary | std::ios::trunc)
            << olderList;
    };
    const std::string refusal = ExpectEveryWayToLeadToOnePair(
        leave, [] {},
        [&](const std::string& way) { EXPECT_EQ(SaveInProjectFile(), "old") << way; });
    EXPECT_NE(refusal.find(ProjectPath().string() + " is the file that save moved there, holding "
                                                    "again the data that save replaced"),
              std::string::npos)
        << refusal;
    EXPECT_EQ(refusal.find("put it back"), std::string::npos) << refusal;
    EXPECT_NE(WayIn(refusal, "For the whole older pair"), "") << refusal;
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

// The new project file, that a save killed between its renames moved in place, edited by hand in
// its own bytes: nothing calls it new or older, no temporary that the save moved is asked back,
// and the way left is to a pair the user puts in place: here the edit with that save's new list.
TEST_F(KilledSaveTest, AnEditOfTheNewProjectFileIsToldAndEveryWayGivesOnePair) {
    const auto leave = [&] {
        LeaveASaveKilledBetweenItsRenames();
        EditInPlace(ProjectPath(), "About One", "About Edt");
    };
    const std::string project = ProjectPath().string();
    const std::string refusal = ExpectEveryWayToLeadToOnePair(
        leave, [&] { PutTheNewPairInPlaceByHand(); },
        [&](const std::string& way) {
            EXPECT_EQ(SaveInProjectFile(), "new") << way;
            EXPECT_NE(ReadWholeFile(ProjectPath())->find("About Edt"), std::string::npos) << way;
        });
    EXPECT_NE(refusal.find(project + " is the file that save moved there, changed since"),
              std::string::npos)
        << refusal;
    EXPECT_EQ(refusal.find(project + " holds"), std::string::npos) << refusal;
    EXPECT_EQ(refusal.find(" older"), std::string::npos) << refusal;
    EXPECT_EQ(refusal.find("put it back"), std::string::npos) << refusal;
}

// The project file edited by hand after a save was killed before its first rename, while that
// save was still to replace it: the open does not put the new file over the edit, and the ways
// lead to the new pair, the edit kept out of the folder, or to a pair the user puts in place:
// here the edit with the older list.
TEST_F(KilledSaveTest, AnEditOfAProjectFileStillToBeReplacedKeepsTheSaveUnfinished) {
    const auto leave = [&] {
        LeaveASaveKilledBeforeItsRenames();
        EditInPlace(ProjectPath(), "About One", "About Edt");
    };
    const std::string refusal = ExpectEveryWayToLeadToOnePair(
        leave, [] {},
        [&](const std::string& way) {
            const bool edited =
                ReadWholeFile(ProjectPath())->find("About Edt") != std::string::npos;
            EXPECT_EQ(SaveInProjectFile(), edited ? "old" : "new") << way;
        });
    EXPECT_NE(refusal.find(ProjectPath().string() +
                           " holds neither that save's new data nor the data it replaced"),
              std::string::npos)
        << refusal;
    EXPECT_EQ(WaysIn(refusal).size(), 2u) << refusal;
}

// Three spaces of the new project file's temporary made no-break spaces: the same size, at places
// that a checksum of words folded eight bytes at a time cannot tell apart. The open moves none of
// the save's files, and the way left gives the older pair.
TEST_F(KilledSaveTest, SpacesOfATemporaryMadeNoBreakSpacesKeepTheSaveUnfinished) {
    const auto leave = [&] {
        LeaveASaveKilledBeforeItsRenames();
        const fs::path temporary = TemporariesOfTheSave()[0];
        std::string text = *ReadWholeFile(temporary);
        size_t at = 0;
        while (at + 40 < text.size() &&
               (text[at + 7] != ' ' || text[at + 35] != ' ' || text[at + 39] != ' ')) {
            at += 8;
        }
        ASSERT_LT(at + 40, text.size());
        for (const size_t byte : {at + 7, at + 35, at + 39}) {
            text[byte] = static_cast<char>(0xA0);
        }
        std::fstream(temporary, std::ios::binary | std::ios::in | std::ios::out) << text;
    };
    const std::string refusal = ExpectEveryWayToLeadToOnePair(
        leave, [] {},
        [&](const std::string& way) { EXPECT_EQ(SaveInProjectFile(), "old") << way; });
    EXPECT_NE(
        refusal.find(TemporariesOfTheSave()[0].string() + " holds data that save did not write"),
        std::string::npos)
        << refusal;
}

}  // namespace
}  // namespace kv::test
