// Shut-down: the files it deletes and keeps, the files it writes, and the end of the run.

#include "ui/main/shut_down.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <string>

#include "app/shared_state.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "forms/registry.h"
#include "tests/program/startup_fixture.h"
#include "tests/support/other_user.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_program.h"

namespace kv {
namespace {

using test::StartupTest;

// Each case runs a start in a folder of its own, changes some files or state, calls ExitProgram
// and then looks at the folder and the windows. The start has to come first, because it brings up
// the windows and work files that the exit hides and deletes. The last case builds its own
// program, since its exit runs as another user in a child that must reach the folder.
// AnyWindowShown walks the loaded forms and serves as the check both before and after the exit.
class ShutDown : public StartupTest {};

bool AnyWindowShown() {
    for (const Form* form : Forms().LoadedForms()) {
        if (form->Visible()) {
            return true;
        }
    }
    return false;
}

// Files of the folder that are not the run's own work files.
constexpr const char* kKeptFiles[] = {"labelmv.dat", "ts_day.dat", "ts_year.dat", "kesvan.hst",
                                      "calvb4.dat",  "plan.prm",   "TASKERR.TXT"};

TEST_F(ShutDown, DeletesTheTwelveWorkAndBackupFilesAndKeepsTheOthers) {
    Start();
    // Written after the start, so that the start does not read this text as real data. The exact
    // comparison at the end then shows that the exit neither deleted nor rewrote them.
    for (const char* name : kKeptFiles) {
        WriteProgramFile(name, "kept");
    }
    WriteProgramFile("pback1.dat", "backup");
    WriteProgramFile("tback1.dat", "backup");
    // A file that was never there would pass the deletion check below, so each must exist before
    // the exit.
    for (const char* name : kFilesDeletedAtExit) {
        ASSERT_TRUE(ProgramFileExists(name)) << name;
    }
    ExitProgram();
    for (const char* name : kFilesDeletedAtExit) {
        EXPECT_FALSE(ProgramFileExists(name)) << name;
    }
    for (const char* name : kKeptFiles) {
        EXPECT_EQ(ReadProgramFile(name), "kept") << name;
    }
    EXPECT_TRUE(ProgramFileExists("new_proj.rsc"));
    EXPECT_NE(ReadProgramFile("kesvan.prf").find("Flags2   =VIEW_START:entryVIEW_END"),
              std::string::npos);
}

TEST_F(ShutDown, MissingBackupFilesArePassedOver) {
    Start();
    ExitProgram();
    EXPECT_FALSE(ProgramFileExists("pwork1.dat"));
    EXPECT_TRUE(ProgramFileExists("kesvan.prf"));
}

TEST_F(ShutDown, TheResourceListsAreKeptForTheNextStart) {
    Start();
    // Resources are counted from index 1, so a count of 1 covers just ProjectResources[1].
    Shared().ResourceCount = 1;
    Shared().ProjectResources[1].Name = "Crane";
    ExitProgram();
    EXPECT_NE(ReadProgramFile("new_proj.rsc").find("Crane"), std::string::npos);
}

TEST_F(ShutDown, EndsTheRunWithEveryWindowHiddenAndItsTimersStopped) {
    Start();
    F_MAIN1().Timer2.SetInterval(100);
    F_MAIN1().Timer2.SetEnabled(true);
    ASSERT_TRUE(AnyWindowShown());
    ExitProgram();
    EXPECT_FALSE(AnyWindowShown());
    EXPECT_FALSE(F_MAIN1().Timer2.Enabled());
}

// The timeline window's editor gets its own context menu back.
TEST_F(ShutDown, UnhooksTheTimelineWindowsEditor) {
    Start();
    ASSERT_FALSE(F_Timeline2().Text1.StandardContextMenu());
    ExitProgram();
    EXPECT_TRUE(Forms().Instance<F_Timeline2Form>().Text1.StandardContextMenu());
}

TEST_F(ShutDown, CalledFromTheMainWindowsUnloadItDoesNotUnloadAgain) {
    Start();
    int unloads = 0;
    // This handler calls the exit from inside the close. If ExitProgram unloaded the window again,
    // the handler would run again and the count would pass 1.
    F_MAIN1().onUnload = [&unloads](int&) {
        ++unloads;
        ExitProgram();
    };
    EXPECT_TRUE(F_MAIN1().close());
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(AnyWindowShown());
}

// A program on a folder that any user may search and read, so that a child run as another user
// reaches it.
class ShutDownInAReadOnlyFolder : public ::testing::Test {
  protected:
    // Members are built in order of declaration: the folder must exist before the program takes
    // its path, and it is destroyed after the program.
    test::TempFolder folder_{test::FolderAnyUserReaches()};
    test::TestProgram program{folder_.path()};
};

TEST_F(ShutDownInAReadOnlyFolder, NothingIsDeletedAndTheProgramStillEnds) {
    ASSERT_TRUE(program.RunMain());
    using std::filesystem::perms;
    // Deleting or creating a file needs write permission on its folder, so this is set only after
    // the start has made the work files.
    std::filesystem::permissions(folder_.path(), perms::owner_read | perms::owner_exec |
                                                     perms::group_read | perms::group_exec |
                                                     perms::others_read | perms::others_exec);
    // Root is not held back by permission bits, hence the other user. The child's findings come
    // back as one text, which the parent compares.
    const std::string ended = test::AsAUserOtherThanRoot([this] {
        program.Windows().messageBoxes.QueueAnswer(1);
        program.Windows().messageBoxes.QueueAnswer(1);
        ExitProgram();
        std::string told;
        for (const char* name : {"pwork1.dat", "lwork2.dat", "rwork2.dat"}) {
            told += std::string(name) +
                    (std::filesystem::exists(folder_.path() / name) ? " kept\n" : " deleted\n");
        }
        for (const auto& box : program.Windows().messageBoxes.Shown()) {
            // Only the prompt's first line is kept; without a line break, find_first_of gives npos
            // and the whole prompt stays.
            told += box.prompt.substr(0, box.prompt.find_first_of("\r\n")) + "\n";
        }
        return told + (AnyWindowShown() ? "a window shown" : "no window shown");
    });
    EXPECT_EQ(ended,
              "pwork1.dat kept\nlwork2.dat kept\nrwork2.dat kept\n"
              "Cannot Save to File\n"
              "The settings could not be saved; the next start uses those saved before.\n"
              "no window shown");
}

}  // namespace
}  // namespace kv
