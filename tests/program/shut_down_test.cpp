// Shut-down: the files it deletes and keeps, the files it writes, and the end of the run.

#include "ui/main/shut_down.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/shared_state.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "forms/registry.h"
#include "tests/program/startup_fixture.h"

namespace kv {
namespace {

using test::StartupTest;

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
    for (const char* name : kKeptFiles) {
        WriteProgramFile(name, "kept");
    }
    WriteProgramFile("pback1.dat", "backup");
    WriteProgramFile("tback1.dat", "backup");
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
    F_MAIN1().onUnload = [&unloads](int&) {
        ++unloads;
        ExitProgram();
    };
    EXPECT_TRUE(F_MAIN1().close());
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(AnyWindowShown());
}

TEST_F(ShutDown, InAReadOnlyFolderNothingIsDeletedAndTheProgramStillEnds) {
    Start();
    std::filesystem::permissions(program.Folder(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    const bool folderRefusesWrites = !std::ofstream(program.Folder() / "probe.txt").is_open();
    if (!folderRefusesWrites) {
        std::filesystem::permissions(program.Folder(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
        std::filesystem::remove(program.Folder() / "probe.txt");
        GTEST_SKIP() << "this user may write to a read-only folder";
    }
    program.Windows().messageBoxes.QueueAnswer(1);
    program.Windows().messageBoxes.QueueAnswer(1);
    ExitProgram();
    std::filesystem::permissions(program.Folder(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    for (const char* name : {"pwork1.dat", "lwork2.dat", "rwork2.dat"}) {
        EXPECT_TRUE(ProgramFileExists(name)) << name;
    }
    ASSERT_EQ(program.Windows().messageBoxes.Shown().size(), 2u);
    EXPECT_EQ(program.Windows().messageBoxes.Shown()[0].prompt.substr(0, 19),
              "Cannot Save to File");
    EXPECT_EQ(program.Windows().messageBoxes.Shown()[1].prompt.substr(0, 31),
              "The settings could not be saved");
    EXPECT_FALSE(AnyWindowShown());
}

}  // namespace
}  // namespace kv
