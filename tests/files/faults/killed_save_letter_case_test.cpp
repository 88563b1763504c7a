// A killed save of a pair whose names differ in letter case: the folder's clean-up, the open and
// a journal made by another spelling of the project file take the pair by one rule.

#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "base/cp1252.h"
#include "tests/files/faults/killed_save_fixture.h"
#include "tests/support/long_runs.h"
#include "tests/support/other_user.h"
#include "tests/support/temp_folder.h"

namespace kv::test {

namespace {

// The resource list's name beside Plan.prm, as a pair copied from another system may have it.
const char* const kListNames[] = {"Plan.rsc", "plan.rsc", "PLAN.RSC", "pLAN.rSC"};

class KilledSaveLetterCaseTest : public KilledSaveTest {
  protected:
    // A folder of its own for each list's name, holding that list before the first save.
    void PutPlanBesideList(const std::string& list) {
        projectFolder_ = Folder() / ("plans with " + list);
        fs::create_directory(*projectFolder_);
        MakeSave("old");
        std::ofstream(*projectFolder_ / list) << "";
    }
    static void MakeAJournalOfNoMoves(const fs::path& journal) {
        fs::remove(journal);
        std::ofstream(journal, std::ios::binary) << std::string(1, '\0');
    }
};

// A save killed between its renames, whose journal then reads as one of no moves: a write in the
// folder keeps the new list's only copy, whatever the letter case of the list's name, and the next
// open refuses the save rather than read the new tasks with the old list.
TEST_F(KilledSaveLetterCaseTest, AWriteInTheFolderKeepsTheListsOnlyCopyInAnyLetterCase) {
    for (const char* list : kListNames) {
        SCOPED_TRACE(list);
        PutPlanBesideList(list);
        LeaveASaveKilledBetweenItsRenames();
        const fs::path newList = TemporariesOfTheSave()[1];
        ASSERT_EQ(newList, TemporaryFileFor(*projectFolder_ / list));
        MakeAJournalOfNoMoves(Journal());
        ASSERT_TRUE(WriteFileAtomically(*projectFolder_ / "export.csv", "exported").ok());
        EXPECT_TRUE(fs::exists(newList));
        EXPECT_NE(RefusalOfTheNextOpen(), "");
    }
}

// A rewrite of the project file alone (its in-use mark) killed after its rename leaves its journal
// of no moves; a running save's temporary of the list beside it makes no pair's journal of it: the
// open lets it go, reads the pair, and leaves the running save's temporary to it.
TEST_F(KilledSaveLetterCaseTest, ARunningWritersTemporaryMakesNoPairsJournalOfARewrites) {
    for (const char* list : {"Plan.rsc", "plan.rsc"}) {
        SCOPED_TRACE(list);
        PutPlanBesideList(list);
        ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
        MakeAJournalOfNoMoves(Journal());
        const Result<HeldFile> running = MakeTemporaryFile(*projectFolder_ / list);
        ASSERT_TRUE(running.ok()) << running.error();
        const Status read = ReadProjectFile(ProjectPath(), 0);
        ASSERT_TRUE(read.ok()) << read.error();
        EXPECT_TRUE(OpenedOnePair());
        EXPECT_FALSE(fs::exists(Journal()));
        EXPECT_TRUE(running->IsAtItsPath());
        running->Remove();
    }
}

// On a file system that ignores letter case every spelling of a name is one file; here links
// stand for those spellings. A save made by one spelling and killed between its renames is
// finished by an open by another: the open reads the new pair, not the new tasks with the old list.
TEST_F(KilledSaveLetterCaseTest, AnOpenByAnotherSpellingFinishesTheKilledSave) {
    LeaveASaveKilledBetweenItsRenames();
    const fs::path list = ProjectFilesOf(Shared().ProjectFile).resourceList;
    ASSERT_EQ(list.filename(), "Plan.rsc");
    fs::create_hard_link(ProjectPath(), Folder() / "PLAN.PRM");
    fs::create_hard_link(ProjectPath(), Folder() / "plan.prm");  // PLAN.PRM with its case swapped
    fs::create_hard_link(list, Folder() / "PLAN.RSC");
    const Status read = ReadProjectFile(Folder() / "PLAN.PRM", 0);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_TRUE(OpenedOnePair());
    EXPECT_EQ(work_.current.tasks.Read(1).Description, FixedText("new", 75));
    EXPECT_FALSE(fs::exists(Journal()));
    EXPECT_EQ(SaveIn(Folder() / "PLAN.RSC", "\r\n", 30), "new");
}

// On a folder that ignores letter case (links stand for its spellings) and can be searched but not
// listed, the journal of a save made by another spelling cannot be looked for: the open, in a child
// for whom the folder's permissions hold, says why and names the folder, and reads nothing.
TEST_F(KilledSaveLetterCaseTest, AFolderThatCannotBeListedStopsTheJournalsLookUpWithItsReason) {
    const TempFolder reached(FolderAnyUserReaches());
    const fs::perms anyone = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(reached.path(), anyone);
    projectFolder_ = reached.path() / "plans";
    fs::create_directory(*projectFolder_);
    MakeSave("old");
    ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
    fs::create_hard_link(ProjectPath(), *projectFolder_ / "pLAN.PRM");
    const auto lookUp = [&] {
        const Result<fs::path> journal = PairJournalOf(ProjectPath());
        return journal ? "the journal " + journal->string() : journal.error();
    };
    const auto open = [&] {
        const Status read = ReadProjectFile(ProjectPath(), 0);
        return read ? std::string("read") : read.error();
    };
    // The child reaches the folder: where it is open to all, the look-up finds no other spelling's.
    EXPECT_EQ(AsAUserOtherThanRoot(lookUp),
              "the journal " + PairJournalFor(ProjectPath()).string());
    fs::permissions(*projectFolder_,
                    fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
    for (const std::string& told : {AsAUserOtherThanRoot(lookUp), AsAUserOtherThanRoot(open)}) {
        EXPECT_NE(told.find("cannot list " + PathText(*projectFolder_) + ": "), std::string::npos)
            << told;
        EXPECT_NE(told.find(std::strerror(EACCES)), std::string::npos) << told;
    }
    fs::permissions(*projectFolder_, anyone);
}

// Two spellings of a plan's name, by letters beyond ASCII, that a file system ignoring letter case
// takes for one name.
struct SpellingsApart {
    const char* saved;
    const char* opened;
};

const SpellingsApart kSpellingsBeyondAscii[] = {
    {"Édition", "édition"},      {"ÉDITION", "édition"}, {"Ärger", "ärger"}, {"Έργο", "έργο"},
    {"Straße", "STRASSE"},       {"\uFB01le", "FILE"},  // the ligature fi
    {"Caf\u00E9", "Cafe\u0301"},  // é precomposed, then with a combining accent
};

constexpr uint32_t kOneKillStepIn = 20;

class KilledSaveSpellingsTest : public KilledSaveLetterCaseTest {
  protected:
    void MakeSaveOf(const std::string& save, const std::string& name) {
        MakeSave(save);
        Shared().ProjectFile.Name = PathTextFromUtf8(name);
    }
    // The model disk takes these spellings for the project file and list that the save's name
    // finds now: links to them, as the opened name with the case of its ASCII letters swapped.
    void LinkSpellingsOfTheOpenedName(const std::string& saved, const std::string& opened) {
        std::string swapped = opened + ".prm";
        for (char& letter : swapped) {
            const auto byte = static_cast<unsigned char>(letter);
            if (byte < 0x80 && std::isalpha(byte)) {
                letter =
                    static_cast<char>(std::isupper(byte) ? std::tolower(byte) : std::toupper(byte));
            }
        }
        const std::pair<std::string, std::string> links[] = {
            {saved + ".prm", opened + ".prm"},
            {saved + ".prm", swapped},
            {saved + ".rsc", opened + ".rsc"},
        };
        for (const auto& [file, spelling] : links) {
            fs::remove(*projectFolder_ / spelling);
            fs::create_hard_link(*projectFolder_ / file, *projectFolder_ / spelling);
        }
    }
};

// A save killed at any step by one spelling of a name beyond ASCII, then opened by another on a
// folder that ignores letter case: the open reads one pair, the new one where the save's journal
// names both its moves, and finishes the save. The default run tries the kill between the renames
// as well, which leaves the new project file beside the old list.
TEST_F(KilledSaveSpellingsTest, AKillAtAnyStepIsFinishedByAnOpenByAnotherSpellingBeyondAscii) {
    LeaveASaveKilledBetweenItsRenames();
    const long betweenTheRenames = *killBetweenTheRenames_;
    for (const SpellingsApart& spellings : kSpellingsBeyondAscii) {
        SCOPED_TRACE(spellings.saved);
        projectFolder_ = Folder() / "plans";
        long step = 0;
        for (;; ++step) {
            if (!TriesStep(step, kOneKillStepIn) && step != betweenTheRenames) {
                continue;
            }
            fs::remove_all(*projectFolder_);
            fs::create_directory(*projectFolder_);
            MakeSaveOf("old", spellings.saved);
            ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
            MakeSaveOf("new", spellings.saved);
            const int exit = ExitOfWorkKilledAtStep(
                step, [&] { (void)WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)); });
            if (exit == 0) {
                break;
            }
            ASSERT_EQ(exit, kKilledExitCode);
            SCOPED_TRACE("killed at step " + std::to_string(step));
            const bool finishes = JournalNamesBothMoves();
            EXPECT_TRUE(finishes || step != betweenTheRenames);
            LinkSpellingsOfTheOpenedName(spellings.saved, spellings.opened);
            const Status read =
                ReadProjectFile(*projectFolder_ / (std::string(spellings.opened) + ".prm"), 0);
            ASSERT_TRUE(read.ok()) << read.error();
            EXPECT_TRUE(OpenedOnePair());
            if (finishes) {
                EXPECT_EQ(work_.current.tasks.Read(1).Description, FixedText("new", 75));
            }
            EXPECT_EQ(NamesIn(*projectFolder_, ".kvpair"), std::vector<std::string>{});
        }
        EXPECT_GT(step, 15);
    }
}

}  // namespace
}  // namespace kv::test
