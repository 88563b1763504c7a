/*
 * Tests the commands that export and import the resource and expenditure lists of the open
 * project. A test sets up both lists in shared state, queues the answers that the file dialog and
 * the message boxes will give, and runs the command. It then checks the file written or the lists
 * in memory, along with the requests and boxes recorded on the way. Answers must be queued before
 * the command starts, because the command asks for them while it runs.
 */
#include "files/resource_list_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/atomic_write.h"
#include "base/fixed_text.h"
#include "base/text_file.h"
#include "base/whole_file.h"
#include "files/resource_list_file.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "tests/support/files_run.h"
#include "tests/support/open_project.h"

namespace kv::test {
namespace {

class ResourceListCommandsTest : public OpenProjectTest<FilesRun> {
  protected:
    QueuedFileDialogs& Dialogs() { return program_.Windows().fileDialogs; }
    // Built from the queued dialogs of program_, which the base class has already constructed by
    // the time this member is initialised.
    CommonDialog dialog_{Dialogs()};

    // A project of `tasks` tasks whose resource list holds "Crew" and whose expenditure list
    // holds "Cement".
    void MakeProjectWithLists(int tasks) {
        // The number of tasks matters to the import tests: with one task the import asks whether
        // to replace the lists, with two it adds without asking.
        std::vector<TaskPlan> plans;
        for (int i = 1; i <= tasks; ++i) {
            plans.push_back(Task("Task " + std::to_string(i)));
        }
        MakeProject("Plan", {{"Only", plans, {"Row"}}});
        Shared().ProjectResources[1] = {1, FixedText("Crew", 30), {40, 0}, 0};
        Shared().ResourceCount = 1;
        Shared().CommonExpenditures[1] = {1, FixedText("Cement", 30), {9, 99}, 0};
        Shared().CommonExpenditureCount = 1;
    }

    // A list file holding the one resource "Digger".
    std::filesystem::path OtherListFile() {
        // The name fills a field of 30 characters and the next value, 2, follows it on the same
        // line, so the padding is what keeps them apart. The closing count of 0 is an empty
        // expenditure list, which is why replacing from this file leaves no expenditures.
        const std::filesystem::path path = Folder() / "other.rsc";
        EXPECT_TRUE(WriteFileAtomically(path, "Number= 1 \r\n" + FixedText("Digger", 30) +
                                                  "2\r\n 75 \r\n 0 \r\nNumber= 0 \r\n"));
        return path;
    }

    std::vector<std::string> ResourceNames() {
        std::vector<std::string> names;
        for (int i = 1; i <= Shared().ResourceCount; ++i) {
            // Names are stored with padding, which has to go before they compare equal to plain
            // text.
            names.push_back(TrimBlanks(Shared().ProjectResources[static_cast<size_t>(i)].Name));
        }
        return names;
    }
};

TEST_F(ResourceListCommandsTest, ExportWritesBothListsToTheChosenNameWithRsc) {
    MakeProjectWithLists(1);
    // The extension chosen is replaced, not extended: export.txt must give export.rsc.
    Dialogs().QueueChoice((Folder() / "export.txt").string());
    ExportResourceList(dialog_);
    ASSERT_EQ(Dialogs().Requests().size(), 1u);
    const FileDialogRequest& request = Dialogs().Requests()[0];
    EXPECT_EQ(request.kind, FileDialogKind::Save);
    EXPECT_EQ(request.fileName, "*.rsc");
    EXPECT_EQ(request.filter, "Resource Files (*.rsc)|*.rsc");
    // The project was never saved: its dialogs start in the documents folder.
    EXPECT_EQ(request.initialFolder, Shared().DocumentsFolder.string() + "/");
    EXPECT_EQ(*ReadWholeFile(Folder() / "export.rsc"), FormatResourceList());
    EXPECT_FALSE(std::filesystem::exists(Folder() / "export.txt"));
}

// new_proj.rsc in the program folder, however spelled, keeps the lists of one run for the next
// start: an export is refused there with a word, and elsewhere that name is any other.
TEST_F(ResourceListCommandsTest, ExportRefusesTheProgramsNewProjectListAlone) {
    MakeProjectWithLists(1);
    std::filesystem::create_directory(Folder() / "lists");
    // This link leads back to the program folder, so lists/program/new_proj.rsc is the protected
    // file under another path. Comparing the folder text alone would miss it.
    std::filesystem::create_directory_symlink(Folder(), Folder() / "lists" / "program");
    const std::string kept = "the lists kept for the next start\r\n";
    std::ofstream(Folder() / "new_proj.rsc", std::ios::binary) << kept;
    for (const char* chosen : {"new_proj.rsc", "NEW_PROJ.RSC", "lists/program/new_proj.rsc"}) {
        SCOPED_TRACE(chosen);
        // Boxes add up over the rounds of the loop, so the new one is found by comparing with the
        // count from before.
        const size_t shown = Boxes().Shown().size();
        Dialogs().QueueChoice((Folder() / chosen).string());
        Boxes().QueueAnswer(answer::kOk);
        ExportResourceList(dialog_);
        ASSERT_EQ(Boxes().Shown().size(), shown + 1);
        EXPECT_NE(Boxes().Shown().back().prompt.find("the program's own new-project files"),
                  std::string::npos)
            << Boxes().Shown().back().prompt;
        EXPECT_EQ(*ReadWholeFile(Folder() / "new_proj.rsc"), kept);
        // Where the file system tells upper from lower case, this would be a second file, written
        // under the chosen name with its extension made .rsc.
        EXPECT_FALSE(std::filesystem::exists(Folder() / "NEW_PROJ.rsc"));
    }
    // Here lists is a real folder and not the link inside it, so the same file name is allowed and
    // the export goes through.
    Dialogs().QueueChoice((Folder() / "lists" / "new_proj.rsc").string());
    ExportResourceList(dialog_);
    EXPECT_EQ(*ReadWholeFile(Folder() / "lists" / "new_proj.rsc"), FormatResourceList());
}

TEST_F(ResourceListCommandsTest, CancelledExportWritesNothingAndSaysNothing) {
    MakeProjectWithLists(1);
    Dialogs().QueueCancel();
    ExportResourceList(dialog_);
    // The save dialog opens with *.rsc as its file name; an export that missed the cancel could
    // create a file of that name.
    EXPECT_FALSE(std::filesystem::exists(Folder() / "*.rsc"));
    EXPECT_TRUE(Boxes().Shown().empty());
}

TEST_F(ResourceListCommandsTest, ImportIntoALargerProjectAddsWithoutAsking) {
    MakeProjectWithLists(2);
    Dialogs().QueueChoice(OtherListFile().string());
    ASSERT_TRUE(ImportResourceList(dialog_).ok());
    EXPECT_EQ(ResourceNames(), (std::vector<std::string>{"Crew", "Digger"}));
    // Cement stays and nothing joins it, since the imported file has no expenditures.
    EXPECT_EQ(Shared().CommonExpenditureCount, 1);
    EXPECT_TRUE(Boxes().Shown().empty());
    EXPECT_EQ(Dialogs().Requests()[0].kind, FileDialogKind::Open);
}

TEST_F(ResourceListCommandsTest, ImportIntoAOneTaskProjectAsksAndYesReplaces) {
    for (int reply : {answer::kYes, answer::kNo}) {
        // The round before has changed the lists, so both are set up again with Crew and Cement.
        MakeProjectWithLists(1);
        Boxes().QueueAnswer(reply);
        Dialogs().QueueChoice(OtherListFile().string());
        const size_t shownBefore = Boxes().Shown().size();
        ASSERT_TRUE(ImportResourceList(dialog_).ok());
        ASSERT_EQ(Boxes().Shown().size(), shownBefore + 1);
        EXPECT_EQ(Boxes().Shown().back().prompt,
                  "Replace Resources/Expenditures Lists?\r\n\r\n"
                  "There are existing defined Resources and/or Expenditures\r\n\r\n"
                  "Click 'Yes' to Replace the existing list.\r\n\r\n"
                  "Click 'No' to add imported resources to the existing List.\r\n\r\n");
        EXPECT_EQ(Boxes().Shown().back().title, "Please Choose");
        if (reply == answer::kYes) {
            // Yes replaces both lists, even where the file has nothing to offer: Cement goes
            // although no expenditure comes in. No keeps Crew and Cement and puts Digger after
            // Crew.
            EXPECT_EQ(ResourceNames(), std::vector<std::string>{"Digger"});
            EXPECT_EQ(Shared().CommonExpenditureCount, 0);
        } else {
            EXPECT_EQ(ResourceNames(), (std::vector<std::string>{"Crew", "Digger"}));
            EXPECT_EQ(Shared().CommonExpenditureCount, 1);
        }
    }
}

TEST_F(ResourceListCommandsTest, CancelledOrUnreadableImportIsToldAndPutsTheListsBack) {
    MakeProjectWithLists(2);
    // One answer for each of the two failing imports. With two tasks no question about replacing
    // comes up, so exactly two boxes are expected.
    Boxes().QueueAnswer(answer::kOk);
    Boxes().QueueAnswer(answer::kOk);
    Dialogs().QueueCancel();
    EXPECT_FALSE(ImportResourceList(dialog_).ok());
    // A folder with the right extension exists as a path but cannot be read as a list. Its box
    // adds the path and the reason on a second line, while the one for the cancel has the first
    // line alone.
    std::filesystem::create_directory(Folder() / "folder.rsc");
    Dialogs().QueueChoice((Folder() / "folder.rsc").string());
    EXPECT_FALSE(ImportResourceList(dialog_).ok());
    ASSERT_EQ(Boxes().Shown().size(), 2u);
    EXPECT_EQ(Boxes().Shown()[0].prompt, "Did Not Read Resource List");
    EXPECT_EQ(Boxes().Shown()[0].title, "Note");
    EXPECT_EQ(
        Boxes().Shown()[1].prompt,
        "Did Not Read Resource List\r\n" + (Folder() / "folder.rsc").string() + " is not a file.");
    // Both failures must leave the lists as they were before the import: Crew and one expenditure.
    EXPECT_EQ(ResourceNames(), std::vector<std::string>{"Crew"});
    EXPECT_EQ(Shared().CommonExpenditureCount, 1);
}

}  // namespace
}  // namespace kv::test
