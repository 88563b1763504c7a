/*
 * Runs the export commands on a small open project, with the file dialog and the message boxes
 * answered from queues, and checks the dialog's request, the file on disk and the closing message.
 * Choices and answers must be queued before the command that uses them. CSV and LPI files are
 * written in either time unit, while the MPX file and the CSV for MS-Project are refused before
 * the dialog opens unless the unit is days.
 */
#include "ui/main/export_commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/busy.h"
#include "base/cp1252.h"
#include "base/whole_file.h"
#include "forms/f_main1.h"
#include "model/calendar/default_time_unit.h"
#include "platform/message_box.h"
#include "tests/support/chart_views_above.h"
#include "tests/support/open_project.h"
#include "tests/support/script_names.h"
#include "tests/support/services_above.h"
#include "tests/support/ui_main_run.h"

namespace kv::test {
namespace {

class ExportCommandsTest : public OpenProjectTest<UiMainRun> {
  protected:
    // The recorders go in before the project is made and the window shown, so calls these make
    // above the level under test already land in the list.
    ExportCommandsTest() {
        RecordServicesAbove(UiMainRun::kLevel, calls);
        RecordChartViewsAbove(UiMainRun::kLevel, calls);
        MakeProject("Plan", {{"House", {Task("Dig")}, {"Row"}}});
        F_MAIN1().Show();
        std::filesystem::create_directory(Folder() / "out");
    }
    QueuedFileDialogs& Dialogs() { return program_.Windows().fileDialogs; }
    // A folder other than the project's own, so that a change of the project's folder can be told
    // from none.
    std::string Out(const std::string& name) { return Folder().string() + "/out/" + name; }

    std::vector<std::string> calls;
};

TEST_F(ExportCommandsTest, TheOwnFileTakesItsExtensionAndTheExportsFolder) {
    // The user types report.txt; the export swaps the ending for its own, so report.csv is written
    // and report.txt never appears.
    Dialogs().QueueChoice(Out("report.txt"));
    Boxes().QueueAnswer(answer::kOk);
    ExportCsv();
    ASSERT_EQ(Dialogs().Requests().size(), 1u);
    const FileDialogRequest& request = Dialogs().Requests()[0];
    EXPECT_EQ(request.kind, FileDialogKind::Save);
    EXPECT_EQ(request.fileName, "Plan.csv");
    EXPECT_EQ(request.initialFolder, Folder().string() + "/");
    EXPECT_TRUE(request.overwritePrompt);
    EXPECT_TRUE(std::filesystem::exists(Folder() / "out" / "report.csv"));
    EXPECT_FALSE(std::filesystem::exists(Folder() / "out" / "report.txt"));
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].prompt, "Schedule Exported To File\n\rreport.csv");
    EXPECT_EQ(Boxes().Shown()[0].title, "Export");
    // The export moves the project's folder along, from the test's folder to the one chosen in the
    // dialog.
    EXPECT_EQ(Shared().ProjectFile.Folder, Folder().string() + "/out/");
    EXPECT_TRUE(F_MAIN1().Enabled());
}

TEST_F(ExportCommandsTest, AnExportKeepsTheChosenNameAndFolderInEveryScript) {
    for (const ScriptName& row : kScriptNames) {
        SCOPED_TRACE(row.script);
        const std::filesystem::path folder = Folder() / row.folder;
        std::filesystem::create_directory(folder);
        // The table holds UTF-8, while the dialog hands over the program's own path text, hence
        // the conversion. The check below looks for the UTF-8 name on disk, so a letter lost on
        // the way would show as a missing file.
        Dialogs().QueueChoice(PathTextFromUtf8((folder / row.name).string() + ".csv"));
        Boxes().QueueAnswer(answer::kOk);
        ExportCsv();
        EXPECT_TRUE(std::filesystem::exists(folder / (std::string(row.name) + ".csv")));
    }
}

TEST_F(ExportCommandsTest, TheOtherPlannersFileNeedsDaysAndTellsHowToOpenIt) {
    // True selects a unit other than days. The warning comes before any dialog, which is why no
    // file choice is queued.
    SelectDefaultTimeUnit(true);
    Boxes().QueueAnswer(answer::kOk);
    ExportMsProjectCsv();
    EXPECT_TRUE(Dialogs().Requests().empty());
    EXPECT_EQ(Boxes().Shown().back().prompt,
              "Time Units Must Be Days.\r\nUse Calendar to Set Units To Days.");
    EXPECT_EQ(Boxes().Shown().back().title, "Warning");

    SelectDefaultTimeUnit(false);
    Dialogs().QueueChoice(Out("ms.csv"));
    Boxes().QueueAnswer(answer::kOk);
    ExportMsProjectCsv();
    EXPECT_EQ(Boxes().Shown().back().prompt,
              "Schedule Exported To File ms.csv\n\rIn MS-Project Use File, Open, and Files of "
              "Type '.csv'.\n\rSelect Import Format 'Top Level Task List' if/when prompted."
              "Select Comma-delimited (You May Need to choose 'Edit')");
}

TEST_F(ExportCommandsTest, TheMpxFileNeedsDaysAndTheLpiFileEitherUnit) {
    SelectDefaultTimeUnit(true);
    Boxes().QueueAnswer(answer::kOk);
    ExportMpx();
    EXPECT_TRUE(Dialogs().Requests().empty());
    EXPECT_EQ(Boxes().Shown().back().title, "Warning");

    // The unit is still the one that has just stopped the MPX export; the LPI export goes through
    // with it and turns outline.txt into outline.lpi.
    Dialogs().QueueChoice(Out("outline.txt"));
    Boxes().QueueAnswer(answer::kOk);
    ExportLpi();
    ASSERT_EQ(Dialogs().Requests().size(), 1u);
    EXPECT_EQ(Dialogs().Requests()[0].fileName, "Plan.lpi");
    EXPECT_EQ(Dialogs().Requests()[0].filter, "Lattica Project Integration (.lpi)|*.LPI");
    EXPECT_TRUE(std::filesystem::exists(Folder() / "out" / "outline.lpi"));
    EXPECT_EQ(Boxes().Shown().back().prompt, "Schedule Exported To File\n\routline.lpi");

    // With days selected, the same MPX command reaches its dialog and writes the file.
    SelectDefaultTimeUnit(false);
    Dialogs().QueueChoice(Out("plan.mpx"));
    Boxes().QueueAnswer(answer::kOk);
    ExportMpx();
    EXPECT_EQ(Dialogs().Requests().back().filter, "Microsoft Project MPX (.mpx)|*.mpx");
    EXPECT_TRUE(std::filesystem::exists(Folder() / "out" / "plan.mpx"));
    EXPECT_EQ(Boxes().Shown().back().prompt,
              "Schedule Exported To File plan.mpx\n\rIn MS-Project Use File, Open, and Files of "
              "Type '.mpx'.\n\r");
}

TEST_F(ExportCommandsTest, BusyCancelledRefusedAndUnwritableExportsWriteNothing) {
    const std::string before = Snapshot();
    {
        // Busy ends with this block, so the next export is stopped by the cancelled dialog and not
        // by the busy state. Neither of the two shows a box or changes the project.
        const BusyScope busy;
        ExportCsv();
    }
    EXPECT_TRUE(Dialogs().Requests().empty());
    Dialogs().QueueCancel();
    ExportCsv();
    EXPECT_TRUE(Boxes().Shown().empty());
    EXPECT_EQ(Snapshot(), before);

    // A choice that ends in a slash has a folder but no file name.
    Dialogs().QueueChoice(Folder().string() + "/out/");
    Boxes().QueueAnswer(answer::kOk);
    ExportCsv();
    EXPECT_EQ(Boxes().Shown().back().prompt, "Error - Blank Filename.");

    // The folder "gone" does not exist, so the write itself fails. The main window must be enabled
    // again after that too, or the user could not go on.
    Dialogs().QueueChoice(Folder().string() + "/gone/x.csv");
    Boxes().QueueAnswer(answer::kOk);
    ExportCsv();
    EXPECT_EQ(Boxes().Shown().back().prompt,
              "Problem Exporting To File\n\rx.csv\n\rFile may already be open.");
    EXPECT_TRUE(F_MAIN1().Enabled());
}

}  // namespace
}  // namespace kv::test
