// The templates dialog's export of the selected subproject as a project file of its own and
// its import of project, comma-separated and MPX files as new subprojects listed last.

#include "ui/summary/summary_transfer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/busy.h"
#include "app/subproject_order.h"
#include "base/cp1252.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "base/text_file.h"
#include "files/files_state.h"
#include "files/project_file_writer.h"
#include "files/resource_list_file.h"
#include "forms/f_template_menu.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "tests/ui/summary/summary_fixture.h"
#include "ui/summary/summary_views.h"

namespace kv::test {
namespace {

// Box answers and file choices are queued before the call that asks for them, in the order of the
// questions, and the boxes shown and dialogs requested are read back afterwards.
class SummaryTransferTest : public SummaryTest {
  protected:
    QueuedFileDialogs& Dialogs() {
        // A cast to a reference throws std::bad_cast if the platform holds another kind of file
        // dialog, so a wrong set-up ends the test at once.
        return dynamic_cast<QueuedFileDialogs&>(*Platform().fileDialogs);
    }
    void Show(int count) {
        MakeSubprojects(std::vector<int>(static_cast<size_t>(count), 1));
        // Puts the list back to 1, 2, 3, since WriteTwoSubprojectFile may have left a swapped
        // order behind.
        ResetSubprojectOrder();
        ShowSummaryView();
        // Cleared last, because an import into a changed project asks the save question first, and
        // a test that queued no answer would meet it.
        Shared().ProjectChanged = 0;
    }
    // Gives the path as the Windows-1252 text that the program's dialogs and messages use, so it
    // suits names whose letters that code page has.
    std::string Path(const std::string& name) { return Cp1252FromUtf8((Folder() / name).string()); }
    std::vector<int16_t> ListOrder() {
        std::vector<int16_t> order;
        for (int16_t p = 1; p <= Shared().SubprojectCount; ++p) {
            order.push_back(Shared().SubprojectAtPosition[static_cast<size_t>(p)]);
        }
        return order;
    }
    // A project file of two subprojects "N1" and "N2", listed 2, 1.
    void WriteTwoSubprojectFile(const std::string& name) {
        // Builds the file from the shared project and so replaces the open one. Tests call this
        // before Show, which then sets up the project they import into.
        MakeSubprojects({1, 1});
        SharedState& shared = Shared();
        shared.SubprojectListPosition[1] = 2;
        shared.SubprojectListPosition[2] = 1;
        shared.SummaryRecords[1].Title = FixedText("N1", 75);
        shared.SummaryRecords[2].Title = FixedText("N2", 75);
        ASSERT_TRUE(
            WriteProjectFile({Folder() / name, ProjectFilesOf(Shared().ProjectFile).resourceList}));
    }
    std::string FirstLine(const std::filesystem::path& path) {
        // The file must be readable and hold at least one line, as the result is used without a
        // check.
        return ReadTextLines(path)->front();
    }
};

TEST_F(SummaryTransferTest, ASingleSubprojectIsNotExported) {
    Show(1);
    Boxes().QueueAnswer(answer::kOk);
    ExportSubprojectAsProject();
    EXPECT_EQ(Boxes().Shown().back(),
              (ShownMessage{"This is already a  Single SubProject.", 0, "Warning"}));
}

TEST_F(SummaryTransferTest, TheExportProposesTheNameAndKeepsTheOpenProjectAsItWas) {
    Show(3);
    // The click selects subproject 2, the one to be exported. Its table name, set below, supplies
    // both the question and the proposed file name.
    ASSERT_TRUE(List().clickCell(2, 1));
    SharedState& shared = Shared();
    shared.SubprojectTable[2].Name = FixedText("Design", 20);
    shared.ProjectChanged = -1;
    // Untitled, as the start left it: the export's file names it not.
    shared.ProjectUntitled = true;
    // Turned on so that the check of the first line means something: the exported file must carry
    // no FILE_IN_USE mark even while the open project uses them.
    Files().IndicateFileInUse = -1;
    const std::string name = shared.ProjectName;
    const FilePathParts file = shared.ProjectFile;
    Boxes().QueueAnswer(answer::kYes);
    Dialogs().QueueChoice(Path("Design.prm"));
    Boxes().QueueAnswer(answer::kOk);
    ExportSubprojectAsProject();

    EXPECT_EQ(Boxes().Shown()[0], (ShownMessage{"Export Project [Design] ?", 4, "OK To Export?"}));
    EXPECT_EQ(Dialogs().Requests().back().fileName, "Design.prm");
    EXPECT_EQ(
        Boxes().Shown().back(),
        (ShownMessage{"The File Was Successfully Exported as " + Path("Design.prm"), 0, "Note:"}));
    EXPECT_EQ(shared.ProjectName, name);
    EXPECT_EQ(shared.ProjectFile, file);
    EXPECT_TRUE(shared.ProjectUntitled);
    // The export does not count as saving: the open project was changed before and has to stay
    // marked so.
    EXPECT_EQ(shared.ProjectChanged, -1);
    EXPECT_EQ(shared.SubprojectCount, 3);
    EXPECT_EQ(FirstLine(Folder() / "Design.prm").find("FILE_IN_USE"), std::string::npos);
    const std::vector<std::string> lines = *ReadTextLines(Folder() / "Design.prm");
    EXPECT_EQ(lines[2].substr(0, 10), "#Windows =");
    // "#Windows =" is ten characters long, so the count begins at offset 10. It is 1 although the
    // open project has three subprojects.
    EXPECT_EQ(LeadingNumber(lines[2].substr(10)), 1);
}

TEST_F(SummaryTransferTest, ACancelledExportSaysSoAndKeepsTheIdentity) {
    Show(2);
    const std::string name = Shared().ProjectName;
    Boxes().QueueAnswer(answer::kYes);
    Dialogs().QueueCancel();
    // Answers the note that follows the cancelled dialog; the first answer has agreed to the
    // export.
    Boxes().QueueAnswer(answer::kOk);
    ExportSubprojectAsProject();
    EXPECT_EQ(Boxes().Shown().back(), (ShownMessage{"The File Was Not Exported", 0, "Note:"}));
    EXPECT_EQ(Shared().ProjectName, name);
    EXPECT_EQ(Shared().ProjectChanged, 0);
}

TEST_F(SummaryTransferTest, AProjectFileIsAppendedInItsOwnOrderAndItsLastBecomesCurrent) {
    WriteTwoSubprojectFile("other.prm");
    Show(3);
    // The import also moves the dialog's date picker, so the form is shown beforehand; its value
    // is compared at the end.
    F_TemplateMenu().Show();
    const FilePathParts file = Shared().ProjectFile;
    Dialogs().QueueChoice(Path("other.prm"));
    ImportProjectAsSubproject();

    const SharedState& shared = Shared();
    EXPECT_EQ(shared.SubprojectCount, 5);
    // N1 and N2 become subprojects 4 and 5. The file lists its second one first, so 5 goes before
    // 4, behind the existing three.
    EXPECT_EQ(ListOrder(), (std::vector<int16_t>{1, 2, 3, 5, 4}));
    // The current one is the highest new number, 5, and not the one listed last, which is 4.
    EXPECT_EQ(shared.CurrentSubproject, 5);
    EXPECT_EQ(TrimBlanks(shared.SummaryRecords[5].Title), "N2");
    // The imported subprojects join the open project, which keeps its own name and file and is
    // merely marked as changed.
    EXPECT_EQ(shared.ProjectName, "Summary");
    EXPECT_EQ(shared.ProjectFile, file);
    EXPECT_EQ(shared.ProjectChanged, -1);
    EXPECT_EQ(Dialogs().Requests().back().filter,
              "Project Files (*.prm)|*.prm|Comma-Delimited Spreadsheet Files (*.csv)|*.csv|"
              "Microsoft Project MPX (*.mpx)|*.mpx");
    EXPECT_EQ(F_TemplateMenu().DTPicker1.Value(), work_.current.tasks.Read(1).Start);
}

TEST_F(SummaryTransferTest, AChosenFileOfAnotherKindIsRefusedByNameNotSwappedForAProjectFile) {
    WriteTwoSubprojectFile("plan.prm");
    Show(1);
    // Only plan.prm exists in the folder. An import that replaced the extension would find it and
    // add two subprojects instead of refusing plan.txt.
    Dialogs().QueueChoice(Path("plan.txt"));
    Boxes().QueueAnswer(answer::kOk);
    ImportProjectAsSubproject();
    EXPECT_EQ(Shared().SubprojectCount, 1);
    ASSERT_EQ(Boxes().Shown().size(), 1U);
    EXPECT_EQ(Boxes().Shown()[0].prompt,
              "The file " + Path("plan.txt") +
                  " cannot be imported: project (.prm), comma-delimited (.csv), MPX (.mpx) and"
                  " LPI (.lpi) files can.");
}

TEST_F(SummaryTransferTest, ACommaSeparatedFileIsTitledByItsNameAndAnMpxFileByItsNumber) {
    Show(2);
    // Binary mode writes the line ends exactly as given, without turning "\r\n" into "\r\r\n" on
    // Windows.
    std::ofstream(Folder() / "plan.csv", std::ios::binary)
        << "Task No.,SubProj,Outline,Description,Start Date,Start Time,End Date,End Time,"
           "Duration,Resource Cost,Expenditure Cost,Pct,Earned Value,Predecessors\r\n"
           " 1,House,1,Design,3/11/2024,08:00 AM,3/13/2024,12:00 PM, 2.5,$ 0,$ 0, 25,$ 0,\"\"\r\n";
    Dialogs().QueueChoice(Path("plan.csv"));
    ImportProjectAsSubproject();
    ASSERT_EQ(Shared().SubprojectCount, 3);
    // The title comes from the file's name without its extension, not from the SubProj column,
    // which says "House".
    EXPECT_EQ(TrimBlanks(Shared().SummaryRecords[3].Title), "plan");
    EXPECT_EQ(ListOrder().back(), 3);

    std::ofstream(Folder() / "other.mpx", std::ios::binary)
        << "MPX,Another Planner,4.0,ANSI\r\n"
           "60,ID,Name,Duration,Predecessors,Start,Finish\r\n"
           "70,1,Survey, 1d,\"\",3/11/2024 08:00 AM,3/11/2024 05:00 PM\r\n";
    // The first import has marked the project as changed, so the second one asks about saving
    // before its file dialog appears.
    Boxes().QueueAnswer(answer::kNo);
    Dialogs().QueueChoice(Path("other.mpx"));
    ImportProjectAsSubproject();
    // The number is that of the new subproject: two at the start, the comma-separated file as 3,
    // this one as 4.
    EXPECT_EQ(TrimBlanks(Shared().SummaryRecords[4].Title), "MPX File, Proj# 4");
}

// A file that fails leaves every subproject as it was, its title and the current one included.
TEST_F(SummaryTransferTest, AFileThatFailsToImportChangesNoSubproject) {
    // The first two files have one unusable duration, "abc" or -1, among otherwise plain values;
    // the third stops after its title line.
    const struct {
        const char* name;
        const char* content;
    } cases[] = {
        {"bad.mpx", "60,ID,Name,Duration\r\n70,1,Survey,abc\r\n"},
        {"bad.csv", "Description,Start Date,Duration\r\nSurvey,3/11/2024,-1\r\n"},
        {"bad.lpi", "Title only\r\n"},
    };
    for (const auto& c : cases) {
        Show(2);
        // An import may give a blank last title the project's name. The blank here shows that a
        // failed import leaves no such title behind.
        Shared().SummaryRecords[2].Title = FixedText("", 75);
        const std::string before = Snapshot();
        std::ofstream(Folder() / c.name, std::ios::binary) << c.content;
        Dialogs().QueueChoice(Path(c.name));
        Boxes().QueueAnswer(answer::kOk);
        ImportProjectAsSubproject();
        EXPECT_EQ(Boxes().Shown().back().title, "Error") << c.name;
        EXPECT_EQ(TrimBlanks(Shared().SummaryRecords[1].Title), "P1 title") << c.name;
        EXPECT_EQ(TrimBlanks(Shared().SummaryRecords[2].Title), "") << c.name;
        // Compared inside EXPECT_TRUE, so a failure prints the case's name and not two whole
        // snapshots.
        EXPECT_TRUE(Snapshot() == before) << c.name;
    }
}

// A title from a file's name is a stored text: each letter that Windows-1252 lacks is a "?".
TEST_F(SummaryTransferTest, ATitleFromAFileNameIsWindows1252Text) {
    Show(2);
    const std::string name = "1\xD0\xBF\xD0\xBB\xD0\xB0\xD0\xBD";
    std::ofstream(Folder() / (name + ".csv"), std::ios::binary)
        << "Task No.,SubProj,Outline,Description,Start Date,Start Time,End Date,End Time,"
           "Duration,Resource Cost,Expenditure Cost,Pct,Earned Value,Predecessors\r\n"
           " 1,House,1,Design,3/11/2024,08:00 AM,3/13/2024,12:00 PM, 2.5,$ 0,$ 0, 25,$ 0,\"\"\r\n";
    // Path would turn the four letters into Windows-1252 and lose them, and the file could not be
    // found under that name.
    Dialogs().QueueChoice(PathTextFromUtf8((Folder() / (name + ".csv")).string()));
    ImportProjectAsSubproject();
    ASSERT_EQ(Shared().SubprojectCount, 3);
    EXPECT_EQ(Shared().SummaryRecords[3].Title, FixedText("1????", 75));
}

TEST_F(SummaryTransferTest, TheLimitRefusesWhatWouldPassTheHundredth) {
    WriteTwoSubprojectFile("two.prm");
    // 99 and the file's two make 101, one over the limit of 100, so neither is taken, not even the
    // one that would fit.
    Show(99);
    Dialogs().QueueChoice(Path("two.prm"));
    Boxes().QueueAnswer(answer::kOk);
    ImportProjectAsSubproject();
    EXPECT_EQ(Boxes().Shown().back(),
              (ShownMessage{"This File Cannot Be Imported.\r\nIt Has Too Many SubProjects.\r\n", 0,
                            "Warning"}));
    EXPECT_EQ(Shared().SubprojectCount, 99);
    EXPECT_EQ(Shared().CurrentSubproject, 99);

    // Setting the count is enough to reach the limit. The file holds no usable table, yet the
    // message has to be about the maximum, not about the contents.
    Shared().SubprojectCount = 100;
    std::ofstream(Folder() / "plan.csv") << "x";
    Dialogs().QueueChoice(Path("plan.csv"));
    Boxes().QueueAnswer(answer::kOk);
    ImportProjectAsSubproject();
    EXPECT_EQ(Boxes().Shown().back().prompt,
              "This File Cannot Be Imported.\r\nThe program already has the maximum number of "
              "projects\r\n");
}

TEST_F(SummaryTransferTest, ACancelledSaveQuestionImportsNothingAndTitlesABlankLastByTheProject) {
    Show(2);
    // A blank last title is filled with the project's name before the save question is answered,
    // so it stays filled after Cancel, and subproject 2 is current.
    Shared().SummaryRecords[2].Title = std::string(75, ' ');
    Shared().ProjectChanged = -1;
    Boxes().QueueAnswer(answer::kCancel);
    ImportProjectAsSubproject();
    EXPECT_EQ(Boxes().Shown().back().title, "Save?");
    EXPECT_EQ(Shared().SubprojectCount, 2);
    EXPECT_EQ(Shared().CurrentSubproject, 2);
    EXPECT_EQ(TrimBlanks(Shared().SummaryRecords[2].Title), "Summary");
}

TEST_F(SummaryTransferTest, AnImportStartedWhileBusyReturnsAtOnce) {
    Show(2);
    const std::string before = Snapshot();
    SetBusy();
    ImportProjectAsSubproject();
    // Ends the busy state set above, which would otherwise make later imports return at once too.
    ClearBusy();
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(SummaryTransferTest, ACancelledDialogChangesNothing) {
    Show(2);
    const std::string before = Snapshot();
    // The project is unchanged after Show, so the file dialog is the first thing asked and needs
    // the one queued cancel.
    Dialogs().QueueCancel();
    ImportProjectAsSubproject();
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(SummaryTransferTest, TheTemplatesButtonOpensTheDialogOverTheDisabledSummary) {
    Show(2);
    ASSERT_TRUE(Window().Command2(2).click());
    EXPECT_TRUE(F_TemplateMenu().Visible());
    EXPECT_FALSE(Window().Enabled());
    // Closing the dialog has to enable the summary again, as opening it had disabled that window.
    F_TemplateMenu().Unload();
    EXPECT_TRUE(Window().Enabled());
}

}  // namespace
}  // namespace kv::test
