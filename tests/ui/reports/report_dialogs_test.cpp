/*
 * Runs the same checks over five report dialogs, each described by a table row of function
 * pointers that open it and reach its text box and buttons. The fixture builds a project, shows
 * the main window and opens the row's dialog before the test body starts, so a test begins with
 * the report already on screen. File choices and message box answers are queued before the click
 * that uses them. The checks then read the boxes shown, the print jobs, the shared report state
 * and the files in the test folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "base/cp1252.h"

#include "forms/f_announce.h"
#include "forms/f_earned_value.h"
#include "forms/f_expenditures.h"
#include "forms/f_main1.h"
#include "forms/f_project_cost.h"
#include "forms/f_reports1.h"
#include "forms/f_reports2.h"
#include "tests/support/script_names.h"
#include "tests/ui/reports/reports_fixture.h"
#include "ui/reports/reports_handlers.h"

namespace kv::test {
namespace {

// One dialog as the tests drive it.
struct DialogCase {
    const char* name;
    void (*open)();
    // These are functions rather than references, so a form is looked up when a test calls them
    // and not while the table is being initialised.
    Form& (*form)();
    TextBox& (*text)();
    CommandButton& (*print)();
    CommandButton& (*save)();
    CommandButton& (*done)();
    // The first line of the message shown after saving as text. It names the report, not the file.
    const char* savedName;
};

// The button indexes are not uniform: the first row prints with 1, saves with 0 and closes with 2,
// while the other four print with 0, save with 2 and close with 1. A new row needs a unique name
// made of letters, digits or underscores, because it becomes part of the test name.
const DialogCase kDialogs[] = {
    {"ProjectData", OpenProjectDataReport, []() -> Form& { return F_Reports1(); },
     []() -> TextBox& { return F_Reports1().Text1; },
     []() -> CommandButton& { return F_Reports1().Command1(1); },
     []() -> CommandButton& { return F_Reports1().Command1(0); },
     []() -> CommandButton& { return F_Reports1().Command1(2); }, "Project Data Report"},
    {"ExpenseReport", OpenExpenseReport, []() -> Form& { return F_Reports2(); },
     []() -> TextBox& { return F_Reports2().Text1; },
     []() -> CommandButton& { return F_Reports2().Command2(0); },
     []() -> CommandButton& { return F_Reports2().Command2(2); },
     []() -> CommandButton& { return F_Reports2().Command2(1); }, "Customized Report"},
    {"CostSummary", OpenCostSummary, []() -> Form& { return F_ProjectCost(); },
     []() -> TextBox& { return F_ProjectCost().Text1; },
     []() -> CommandButton& { return F_ProjectCost().Command1(0); },
     []() -> CommandButton& { return F_ProjectCost().Command1(2); },
     []() -> CommandButton& { return F_ProjectCost().Command1(1); }, "Cost Summary Report"},
    {"EarnedValue", OpenEarnedValueReport, []() -> Form& { return F_EarnedValue(); },
     []() -> TextBox& { return F_EarnedValue().Text1; },
     []() -> CommandButton& { return F_EarnedValue().Command1(0); },
     []() -> CommandButton& { return F_EarnedValue().Command1(2); },
     []() -> CommandButton& { return F_EarnedValue().Command1(1); }, "Earned Value Report"},
    {"Expenditures", OpenExpendituresSummary, []() -> Form& { return F_Expenditures(); },
     []() -> TextBox& { return F_Expenditures().Text1; },
     []() -> CommandButton& { return F_Expenditures().Command1(0); },
     []() -> CommandButton& { return F_Expenditures().Command1(2); },
     []() -> CommandButton& { return F_Expenditures().Command1(1); }, "Expenditures Report"},
};

class ReportDialogs : public ReportsTest, public ::testing::WithParamInterface<DialogCase> {
  protected:
    // The order matters: the report needs a project to describe, and the main window must be up
    // before a dialog can disable it. GetParam() already works here because googletest sets the
    // parameter before it constructs the fixture.
    ReportDialogs() {
        MakeReportProject();
        F_MAIN1().Show();
        GetParam().open();
    }
    const DialogCase& Dialog() { return GetParam(); }
    std::vector<std::filesystem::path> FolderEntries() {
        std::vector<std::filesystem::path> entries;
        for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
            entries.push_back(entry.path());
        }
        // Directory iteration has no specified order, so two listings of an unchanged folder
        // compare equal only once sorted.
        std::sort(entries.begin(), entries.end());
        return entries;
    }
};

// The dialog acts as modal through the enabled flags: the main window is off and the dialog is on.
// The fixture project leaves subproject 1 current with its four tasks loaded.
TEST_P(ReportDialogs, OpeningShowsTheReportWithTheMainWindowDisabled) {
    EXPECT_TRUE(Dialog().form().Visible());
    EXPECT_FALSE(F_MAIN1().Enabled());
    EXPECT_TRUE(Dialog().form().Enabled());
    EXPECT_FALSE(F_Announce().Visible());
    EXPECT_TRUE(Dialog().text().Text().ends_with("\r\n"));
    EXPECT_EQ(Shared().CurrentSubproject, 1);
    EXPECT_EQ(Shared().TaskCount, 4);
}

TEST_P(ReportDialogs, PrintKeepsTheTextBoxAndPrintsTheReport) {
    const std::string shown = Dialog().text().Text();
    ASSERT_TRUE(Dialog().print().click());
    EXPECT_EQ(Dialog().text().Text(), shown);
    // Asserted rather than expected, because the next line indexes the first job.
    ASSERT_EQ(Printed().size(), 1u);
    EXPECT_FALSE(Printed()[0].pages.empty());
    EXPECT_TRUE(Boxes().Shown().empty());
}

TEST_P(ReportDialogs, PrintingThatFailsSaysSoOnce) {
    // Set after the fixture has opened the dialog, so the failure meets the print click and not
    // the opening.
    program_.Windows().printers.FailPrinting("The printer is out of paper.");
    const std::string shown = Dialog().text().Text();
    Boxes().QueueAnswer(answer::kOk);
    ASSERT_TRUE(Dialog().print().click());
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].prompt, "The printer is out of paper.");
    EXPECT_EQ(Dialog().text().Text(), shown);
}

TEST_P(ReportDialogs, SaveAsTextWritesTheFileAndNamesIt) {
    const std::string shown = Dialog().text().Text();
    FileDialogs().QueueChoice((Folder() / "week.txt").string());
    Boxes().QueueAnswer(answer::kOk);
    ASSERT_TRUE(Dialog().save().click());
    EXPECT_EQ(Dialog().text().Text(), shown);
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    // For the first row this is "Project Data Report", "Output To Text File" and "week.txt" on
    // three lines: the file name appears without its folder.
    EXPECT_EQ(Boxes().Shown()[0].prompt,
              std::string(Dialog().savedName) + "\r\nOutput To Text File\r\nweek.txt");
    EXPECT_EQ(Boxes().Shown()[0].title, "");
    EXPECT_TRUE(FileText("week.txt").ends_with("\r\n"));
    // Saving switches the output target away from the screen for a while, so it has to be back
    // afterwards or the next run would not reach the text box.
    EXPECT_EQ(Shared().ReportOutputTarget, "screen");
    EXPECT_EQ(Shared().ReportFile.Name, "week");
}

TEST_P(ReportDialogs, SaveAsTextStartsWhereSaveAsStartsWithANameOfItsOwn) {
    // A leftover report file name is planted here. The dialog must still propose the project's
    // "house.txt" in the documents folder, so this shared value does not feed the proposal.
    Shared().ReportFile = {Folder().string() + "/", "cost-summary", "txt", "OK   "};
    // Cancelling is enough, since the request is recorded before the answer matters.
    FileDialogs().QueueCancel();
    ASSERT_TRUE(Dialog().save().click());
    const FileDialogRequest& request = FileDialogs().Requests().at(0);
    EXPECT_EQ(request.fileName, "house.txt");
    EXPECT_EQ(request.initialFolder, Shared().DocumentsFolder.string() + "/");
}

TEST_P(ReportDialogs, SaveAsTextKeepsTheChosenNameAndFolderInEveryScript) {
    for (const ScriptName& row : kScriptNames) {
        SCOPED_TRACE(row.script);
        const std::filesystem::path folder = Folder() / row.folder;
        // The folder has to exist first, as saving does not create missing folders.
        std::filesystem::create_directory(folder);
        const std::filesystem::path file = folder / (std::string(row.name) + ".txt");
        // The choice goes in as the text PathTextFromUtf8 makes, while the check below uses the
        // original path. A character lost on the way would put the file under another name and
        // fail the check.
        FileDialogs().QueueChoice(PathTextFromUtf8(file.string()));
        Boxes().QueueAnswer(answer::kOk);
        ASSERT_TRUE(Dialog().save().click());
        EXPECT_TRUE(std::filesystem::exists(file));
    }
}

// No box answer is queued because no box may appear. Comparing whole folder listings also catches
// a stray file under an unexpected name.
TEST_P(ReportDialogs, CancelledSaveWritesNothing) {
    const std::string shown = Dialog().text().Text();
    const std::vector<std::filesystem::path> before = FolderEntries();
    FileDialogs().QueueCancel();
    ASSERT_TRUE(Dialog().save().click());
    EXPECT_EQ(Dialog().text().Text(), shown);
    EXPECT_TRUE(Boxes().Shown().empty());
    EXPECT_EQ(Shared().ReportOutputTarget, "screen");
    EXPECT_EQ(FolderEntries(), before);
}

TEST_P(ReportDialogs, AFileThatCannotBeWrittenSaysWhyAndNothingElse) {
    // "gone" is never created, so opening the file fails. Exactly one box may follow, which rules
    // out a success message after the error, and the folder must not appear as a side effect.
    FileDialogs().QueueChoice((Folder() / "gone" / "week.txt").string());
    Boxes().QueueAnswer(answer::kOk);
    ASSERT_TRUE(Dialog().save().click());
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_TRUE(Boxes().Shown()[0].prompt.starts_with("Cannot Open Requested File\r\n"));
    EXPECT_FALSE(std::filesystem::exists(Folder() / "gone"));
}

// Closing has to undo both halves of opening: hiding the dialog alone would leave the main window
// visible but disabled.
TEST_P(ReportDialogs, DoneHidesTheDialogAndGivesTheMainWindowBack) {
    ASSERT_TRUE(Dialog().done().click());
    EXPECT_FALSE(Dialog().form().Visible());
    EXPECT_TRUE(F_MAIN1().Enabled());
    EXPECT_TRUE(F_MAIN1().Visible());
}

// The lambda replaces the numeric suffix with the row's name, giving for example
// Dialogs/ReportDialogs.CancelledSaveWritesNothing/CostSummary.
INSTANTIATE_TEST_SUITE_P(Dialogs, ReportDialogs, ::testing::ValuesIn(kDialogs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kv::test
