// A killed save whose journal this version cannot read (cut, changed, or of a later version's
// form): taken for one a kill cut short only where the pair's files show that no move was made.

#include <gtest/gtest.h>

#include "tests/files/faults/killed_save_fixture.h"

namespace kv::test {

namespace {

// The journal's fields, each ended by a zero byte.
std::vector<std::string> FieldsOf(const std::string& text) {
    std::vector<std::string> fields;
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find('\0', start);
        fields.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

struct JournalEdit {
    const char* what;
    std::function<std::string(const std::string& text)> edit;
    bool isLaterForm = false;
};

const JournalEdit kEdits[] = {
    {"one byte cut from its end",
     [](const std::string& text) { return text.substr(0, text.size() - 1); }},
    {"a letter of a mark no hexadecimal digit",
     [](const std::string& text) {
         // The first move's record: its version, then the mark of what the move leaves.
         std::string edited = text;
         const size_t record = text.find('\0', text.find('\0') + 1) + 1;
         edited[text.find(':', text.find(' ', record)) + 1] = 'g';
         return edited;
     }},
    {"cut to half", [](const std::string& text) { return text.substr(0, text.size() / 2); }},
    {"emptied", [](const std::string&) { return std::string(); }},
    {"a fourth part in each move's record",
     [](const std::string& text) {
         std::string edited;
         const std::vector<std::string> fields = FieldsOf(text);
         for (size_t i = 0; i < fields.size(); ++i) {
             edited += fields[i] + (i % 3 == 2 ? " 1" : "") + '\0';
         }
         return edited;
     },
     true},
    {"CR LF after it", [](const std::string& text) { return text + "\r\n"; }},
    // The form of a rewrite's journal of no moves, which no save of the pair writes.
    {"one zero byte", [](const std::string&) { return std::string(1, '\0'); }},
};

void EditJournal(const fs::path& journal, const JournalEdit& edit) {
    const std::string edited = edit.edit(*ReadWholeFile(journal));
    fs::remove(journal);
    std::ofstream(journal, std::ios::binary) << edited;
}

// Killed between its renames, the save's new project file is in place and its new list only in
// its temporary: the open moves and removes nothing, names each file of the save, keeps the
// temporary from a write in the folder, and the user's way, followed, opens one pair.
TEST_F(KilledSaveTest, AJournalThatCannotBeReadAfterAMoveKeepsEveryFileOfTheSave) {
    for (const JournalEdit& edit : kEdits) {
        SCOPED_TRACE(edit.what);
        const auto leave = [&] {
            LeaveASaveKilledBetweenItsRenames();
            EditJournal(Journal(), edit);
        };
        leave();
        ASSERT_TRUE(WriteFileAtomically(Folder() / "other.txt", "other").ok());
        EXPECT_TRUE(fs::exists(TemporariesOfTheSave()[1]));
        // Made again from the start: no save of the pair goes beside that journal.
        fs::remove(Journal());
        fs::remove(TemporariesOfTheSave()[1]);
        const std::string refusal = ExpectEveryWayToLeadToOnePair(
            leave, [&] { PutTheNewPairInPlaceByHand(); },
            [&](const std::string& way) { EXPECT_EQ(SaveInProjectFile(), "new") << way; });
        for (const fs::path& file :
             {ProjectPath(), ProjectFilesOf(Shared().ProjectFile).resourceList, Journal(),
              TemporariesOfTheSave()[1]}) {
            EXPECT_NE(refusal.find(file.string()), std::string::npos) << file << refusal;
        }
        EXPECT_EQ(refusal.find("a later version of this program wrote it") != std::string::npos,
                  edit.isLaterForm)
            << refusal;
        fs::remove(Journal());
        fs::remove(TemporariesOfTheSave()[1]);
    }
}

// Killed before its first rename, both temporaries are still there: no move was made, and the
// open reads the older pair, whole, with nothing of the save left.
TEST_F(KilledSaveTest, AJournalThatCannotBeReadBeforeAnyMoveLeavesTheOlderPair) {
    for (const JournalEdit& edit : kEdits) {
        SCOPED_TRACE(edit.what);
        LeaveASaveKilledBeforeItsRenames();
        EditJournal(Journal(), edit);
        ExpectTheNextOpenFindsOnePair();
        EXPECT_EQ(SaveInProjectFile(), "old");
    }
}

}  // namespace
}  // namespace kv::test
