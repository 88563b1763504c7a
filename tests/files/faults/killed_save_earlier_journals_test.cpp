// Journals that earlier versions of the program wrote, which tell no file's content: a save they
// record is finished only where every file is as they recorded it, and never by a guess.

#include <gtest/gtest.h>

#include "tests/files/faults/killed_save_fixture.h"

namespace kv::test {

namespace {

// The journal as the version before the content hash wrote it: each move's source's version
// alone, or with a checksum of its own.
void WriteTheJournalAsTheVersionBefore(const fs::path& journal, bool withChecksums) {
    const std::string text = *ReadWholeFile(journal);
    std::string earlier;
    size_t field = 0;
    for (size_t start = 0; start < text.size(); ++field) {
        const size_t end = text.find('\0', start);
        std::string value = text.substr(start, end - start);
        if (field % 3 == 2) {
            value = value.substr(0, value.find(' '));
            if (withChecksums) {
                value += " 12:0123456789abcdef";
            }
        }
        earlier += value + '\0';
        start = end + 1;
    }
    fs::remove(journal);
    std::ofstream(journal, std::ios::binary) << earlier;
}

// A copy of the project's folder (cp -r) made after a save killed between its renames, whose
// journal the version before wrote: no file is as that journal recorded it, so the open moves and
// removes nothing, calls no file new or older, and the way it gives, followed, opens one pair.
TEST_F(KilledSaveTest, AnEarlierJournalInACopyThatLostTheTimesIsNeverFinishedByAGuess) {
    for (const bool withChecksums : {false, true}) {
        SCOPED_TRACE(withChecksums ? "with checksums" : "versions alone");
        const auto leave = [&] {
            LeaveASaveKilledBetweenItsRenames();
            WriteTheJournalAsTheVersionBefore(Journal(), withChecksums);
            LoseTheNanosecondsOfEveryFile();
        };
        const std::string refusal = ExpectEveryWayToLeadToOnePair(
            leave, [&] { PutTheNewPairInPlaceByHand(); },
            [&](const std::string& way) { EXPECT_EQ(SaveInProjectFile(), "new") << way; });
        for (const char* word : {" older", "new data", "did not write"}) {
            EXPECT_EQ(refusal.find(word), std::string::npos) << word << "\n" << refusal;
        }
        for (const fs::path& file :
             {ProjectPath(), ProjectFilesOf(Shared().ProjectFile).resourceList,
              TemporariesOfTheSave()[1]}) {
            EXPECT_NE(refusal.find(file.string()), std::string::npos) << file << refusal;
        }
    }
}

// The earliest journal, at the project file's name and ".kvpair", names the moves alone: the open
// of a save killed between its renames reads no mixed pair and takes nothing, nor does a write
// in the folder; the way it gives, followed, opens one pair.
TEST_F(KilledSaveTest, TheEarliestJournalKeepsEveryFileAndItsWayGivesOnePair) {
    const auto leave = [&] {
        journalAt_.reset();
        LeaveASaveKilledBetweenItsRenames();
        const fs::path earliest = ProjectPath().string() + ".kvpair";
        std::string names;
        for (const fs::path& temporary : TemporariesOfTheSave()) {
            const fs::path file = temporary.parent_path() / temporary.stem().stem();
            names += temporary.filename().string() + '\0' + file.filename().string() + '\0';
        }
        fs::remove(Journal());
        std::ofstream(earliest, std::ios::binary) << names;
        journalAt_ = earliest;
        ASSERT_TRUE(WriteFileAtomically(Folder() / "Plan.csv", "Task\r\n").ok());
        ASSERT_TRUE(fs::exists(TemporariesOfTheSave()[1]));
    };
    const std::string refusal = ExpectEveryWayToLeadToOnePair(
        leave, [&] { PutTheNewPairInPlaceByHand(); },
        [&](const std::string& way) { EXPECT_EQ(SaveInProjectFile(), "new") << way; });
    for (const fs::path& file : {ProjectPath(), ProjectFilesOf(Shared().ProjectFile).resourceList,
                                 Journal(), TemporariesOfTheSave()[1]}) {
        EXPECT_NE(refusal.find(file.string()), std::string::npos) << file << refusal;
    }
}

}  // namespace
}  // namespace kv::test
