// The start-up sequence: the command line, the splash, the start view and the size class.

#include "program/startup_sequence.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "app/view_keys.h"
#include "files/files_state.h"
#include "files/kept_files_record.h"
#include "files/project_file_writer.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "forms/f_welcome.h"
#include "program/window_size_class.h"
#include "tests/program/startup_fixture.h"

namespace kv {
namespace {

using test::StartupTest;

TEST(SizeClass, FollowsTheScreenHeightAtTheBandEdges) {
    const std::pair<double, int> rows[] = {{0, 1},     {8800, 1},  {8801, 2},  {11399, 2},
                                           {11400, 3}, {14999, 3}, {15000, 4}, {15360, 4}};
    for (const auto& [height, level] : rows) {
        EXPECT_EQ(SizeClassOfScreenHeight(height), level) << height;
    }
}

class Startup : public StartupTest {};

TEST_F(Startup, EndsWithTheMainWindowShownAndTheSplashHidden) {
    int splashShownAtRun = 0;
    program.Windows().events.EveryRun([&splashShownAtRun](int run) {
        if (splashShownAtRun == 0 && F_Welcome().Visible()) {
            splashShownAtRun = run;
            EXPECT_FALSE(F_MAIN1().Visible());
        }
    });
    Start();
    EXPECT_GT(splashShownAtRun, 0);
    EXPECT_FALSE(F_Welcome().Visible());
    EXPECT_TRUE(F_MAIN1().Visible());
    EXPECT_TRUE(F_MAIN1().Enabled());
    EXPECT_FALSE(F_Timeline2().Visible());
    EXPECT_EQ(Shared().StartupComplete, -1);
    EXPECT_EQ(Shared().ViewKey, ViewKeys::Entry);
    EXPECT_EQ(F_MAIN1().m1_Entry.Caption(), "Planning View");
    EXPECT_FALSE(F_MAIN1().m1_Gantt_norm.Visible());
    EXPECT_TRUE(F_MAIN1().m1_TimeSheet.Visible());
    EXPECT_TRUE(F_MAIN1().M1_Open.Enabled());
    EXPECT_TRUE(F_Timeline2().m3_SaveAs.Enabled());
    // A normal window takes the standard size and class 1.
    EXPECT_EQ(F_MAIN1().Width(), 9600);
    EXPECT_EQ(F_MAIN1().Height(), 7200);
    EXPECT_EQ(Shared().DisplaySizeLevel, 1);
    // The first task's dates show in the field bar from the start.
    EXPECT_FALSE(F_MAIN1().Text6.Text().empty());
    EXPECT_FALSE(F_MAIN1().Text7.Text().empty());
}

TEST_F(Startup, AMissingCommandLineFileIsToldAndEmptiedAfterItsTurn) {
    program.Windows().messageBoxes.QueueAnswer(1);
    Start("/home/me/my plan.prm");
    EXPECT_NE(program.Windows().messageBoxes.Shown().at(0).prompt.find("my plan.prm"),
              std::string::npos);
    EXPECT_EQ(Shared().CommandLineFile, "");
    EXPECT_EQ(Shared().ProjectName, "new_proj");
}

// Showing the opened project and laying the window out select a cell, which alone must not ask
// the user to save a project nothing was done to.
TEST_F(Startup, AProjectOpenedFromTheCommandLineStaysUnchangedThroughItsLayout) {
    const std::filesystem::path file = program.Folder() / "plan.prm";
    {
        test::TestProgram writer;
        ASSERT_TRUE(writer.RunMain({}));
        Shared().SubprojectSaveFlags[1] = -1;
        Shared().ProjectFile.Folder = program.Folder().string() + "/";
        Shared().ProjectFile.Name = "plan";
        const Status written = WriteProjectFile(ProjectFilesOf(Shared().ProjectFile));
        ASSERT_TRUE(written) << written.error();
    }
    Start(file.string());
    EXPECT_EQ(Shared().ProjectName, "plan");
    EXPECT_EQ(Shared().ProjectChanged, 0);
    F_MAIN1().SetWindowState(WindowState::Maximized);
    ApplyWindowSizeClass();
    EXPECT_EQ(Shared().DisplaySizeLevel, 3);
    EXPECT_EQ(Shared().ProjectChanged, 0);
    // A change made before the layout stays a change.
    Shared().ProjectChanged = -1;
    F_MAIN1().SetWindowState(WindowState::Normal);
    ApplyWindowSizeClass();
    EXPECT_EQ(Shared().ProjectChanged, -1);
}

TEST_F(Startup, ATimeLineStartViewStillShowsAWindow) {
    WriteProgramFile("kesvan.prf", "Currency =$\r\n" + std::string(21, '\n') +
                                       "Flags2   =VIEW_START:TimeSheet-DayVIEW_ENDIFIU_F,\r\n");
    Start();
    EXPECT_EQ(Shared().StartViewName, "TimeSheet-Day");
    EXPECT_EQ(Shared().ViewKey, ViewKeys::TimeSheetMonth);
    EXPECT_TRUE(F_MAIN1().m1_TimeSheetMonth.Checked());
    EXPECT_TRUE(F_Timeline2().Visible());
    EXPECT_FALSE(F_MAIN1().Visible());
}

// Start-up loads the timeline window through its own handler, before the settings place it.
TEST_F(Startup, LoadsTheTimelineWindowThroughItsHandler) {
    Start();
    F_Timeline2Form& timeline = F_Timeline2();
    EXPECT_EQ(timeline.Combo2.ListCount(), 5);
    EXPECT_FALSE(timeline.Text1.StandardContextMenu());
    EXPECT_EQ(timeline.Picture5.Width(), 3525);
    EXPECT_EQ(Shared().Options.TimelineLayoutEnabled, -1);
}

TEST_F(Startup, AMaximizedWindowTakesTheClassOfTheScreen) {
    Start();
    F_MAIN1().SetWindowState(WindowState::Maximized);
    ApplyWindowSizeClass();
    EXPECT_EQ(Shared().DisplaySizeLevel, 3);  // 768 pixels: 11520 twips
    program.Windows().screen = FixedScreen(1280, 1024);
    ApplyWindowSizeClass();
    EXPECT_EQ(Shared().DisplaySizeLevel, 4);
}

TEST_F(Startup, AMinimizedWindowOrAnUnfinishedStartKeepsTheClass) {
    Start();
    Shared().DisplaySizeLevel = 6;
    F_MAIN1().SetWindowState(WindowState::Minimized);
    ApplyWindowSizeClass();
    EXPECT_EQ(Shared().DisplaySizeLevel, 6);
    // Before the window changes state: its own resize handler would set the level.
    Shared().StartupComplete = 0;
    F_MAIN1().SetWindowState(WindowState::Normal);
    ApplyWindowSizeClass();
    EXPECT_EQ(Shared().DisplaySizeLevel, 6);
}

// Start-up reads the other files beside the program silently; something that stands where one
// of them belongs but is no file is told once, and the start goes on.
TEST_F(Startup, AFolderInPlaceOfAReadFileIsToldAndTheStartGoesOn) {
    for (const char* name : {"kesvan.hst", "PText.lng"}) {
        SCOPED_TRACE(name);
        test::TestProgram fresh;
        std::filesystem::create_directory(fresh.Folder() / name);
        fresh.Windows().messageBoxes.QueueAnswer(answer::kOk);
        ASSERT_TRUE(fresh.RunMain("").ok());
        ASSERT_EQ(fresh.Windows().messageBoxes.Shown().size(), 1u);
        EXPECT_NE(fresh.Windows().messageBoxes.Shown()[0].prompt.find("is not a file"),
                  std::string::npos);
        EXPECT_TRUE(F_MAIN1().Visible());
    }
}

// A rotation killed after it kept files apart but before it said so leaves it to the next start,
// which says it, naming the folder of kept files, and then forgets it.
TEST_F(Startup, SaysOnceWhatAKilledRotationLeftToSayOfTheFilesItKept) {
    const std::string toSay =
        "The backup copies' rotation that was moving copy 9 cannot be finished";
    std::filesystem::create_directories(program.Folder() / "backup" / "kv_archive_kept_1");
    ASSERT_TRUE(
        WriteKeptFilesRecord({{"kv_archive_kept_1"}, {}, toSay, {}}, Files().KeptFilesUnrecorded));
    program.Windows().messageBoxes.QueueAnswer(answer::kOk);
    Start();
    ASSERT_EQ(program.Windows().messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(program.Windows().messageBoxes.Shown()[0].prompt,
              toSay +
                  "\r\nThe backup folder holds one folder of files kept apart, which the program "
                  "never removes:\r\n" +
                  (program.Folder() / "backup" / "kv_archive_kept_1").string());
    EXPECT_TRUE(F_MAIN1().Visible());

    // Said, it is forgotten; the folder stays, and so does the record of it.
    const KeptFilesRecord said = ReadKeptFilesRecord(Files().KeptFilesUnrecorded);
    EXPECT_TRUE(said.toSay.empty());
    EXPECT_EQ(said.folders, std::vector<std::string>{"kv_archive_kept_1"});
    EXPECT_TRUE(std::filesystem::is_directory(program.Folder() / "backup" / "kv_archive_kept_1"));
}

}  // namespace
}  // namespace kv
