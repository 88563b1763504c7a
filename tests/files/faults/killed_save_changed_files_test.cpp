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
    ASSERT_TRUE(WriteProjectFile(ProjectPath()).ok());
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

}  // namespace
}  // namespace kv::test
