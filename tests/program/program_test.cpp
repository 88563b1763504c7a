// The Program: one per program folder, its services installed while it runs.

#include <gtest/gtest.h>

#include "app/set_up_globals.h"
#include "app/upward_services.h"
#include "base/day_number.h"
#include "platform/clock.h"
#include "platform/text_controls.h"
#include "program/program.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_program.h"

namespace kv {
namespace {

Result<std::unique_ptr<Program>> StartOn(const std::filesystem::path& folder) {
    ProgramSetup setup;
    setup.programFolder = folder;
    auto clock = std::make_unique<FakeClock>(45000);
    setup.windowSystem = std::make_unique<HeadlessWindowSystem>(*clock);
    setup.clock = std::move(clock);
    return Program::Start(std::move(setup));
}

TEST(Program, ASecondProgramOnTheSameFolderIsRefused) {
    test::TempFolder folder;
    Result<std::unique_ptr<Program>> first = StartOn(folder.path());
    ASSERT_TRUE(first) << first.error();
    Result<std::unique_ptr<Program>> second = StartOn(folder.path());
    ASSERT_FALSE(second);
    EXPECT_EQ(second.error(), "Kestrovan is already running with this program folder.");
}

TEST(Program, TheFolderIsFreeAgainWhenTheProgramEnds) {
    test::TempFolder folder;
    {
        Result<std::unique_ptr<Program>> first = StartOn(folder.path());
        ASSERT_TRUE(first) << first.error();
    }
    Result<std::unique_ptr<Program>> again = StartOn(folder.path());
    EXPECT_TRUE(again) << again.error();
}

TEST(Program, ProgramsOnDifferentFoldersRunSideBySide) {
    test::TempFolder one;
    test::TempFolder two;
    Result<std::unique_ptr<Program>> first = StartOn(one.path());
    ASSERT_TRUE(first) << first.error();
    {
        Result<std::unique_ptr<Program>> second = StartOn(two.path());
        ASSERT_TRUE(second) << second.error();
        EXPECT_EQ(&Shared(), &(*second)->State());
        EXPECT_EQ(&Forms(), &(*second)->Registry());
    }
    EXPECT_EQ(&Shared(), &(*first)->State());
    EXPECT_EQ(&Forms(), &(*first)->Registry());
    EXPECT_EQ(&Platform(), &(*first)->Windows().Services());
}

TEST(Program, TheUpwardServicesOutliveEveryStateReset) {
    test::TestProgram run;
    int saved = 0;
    Upward().SaveSettings = [&] { ++saved; };
    Files().reset();
    Calendar().reset();
    Schedule().reset();
    SetUpGlobals();
    Upward().SaveSettings();
    EXPECT_EQ(saved, 1);
}

TEST(Program, AFolderThatCannotBeLockedIsAClearError) {
    test::TempFolder folder;
    Result<std::unique_ptr<Program>> started = StartOn(folder / "missing");
    ASSERT_FALSE(started);
    EXPECT_NE(started.error().find("Cannot lock the program folder"), std::string::npos);
}

class F_ProbeForm : public Form {
  public:
    F_ProbeForm() : Form("F_Probe") {}
    Label Label1{*this, "Label1"};
};

TEST(TestProgram, GivesAFreshRunAtAFixedTimeOnAFixedScreen) {
    test::TestProgram run;
    EXPECT_TRUE(std::filesystem::is_directory(run.Folder()));
    EXPECT_EQ(run.GetProgram().Folder(), run.Folder());
    EXPECT_EQ(CivilDateOfDateValue(Platform().clock->Now()), (CivilDate{2024, 3, 15}));
    EXPECT_EQ(TimeOfDateValue(run.Clock().Now()), (TimeOfDay{9, 30, 0}));
    EXPECT_EQ(Platform().screen->Width(), 1024 * 15);
    EXPECT_EQ(Platform().screen->Height(), 768 * 15);
    EXPECT_EQ(Shared().CurrentSubproject, 1);
    Forms().Loaded<F_ProbeForm>().Label1.SetCaption("works");
    EXPECT_EQ(Forms().LoadedForms().size(), 1u);
}

TEST(TestProgram, EveryRunStartsFresh) {
    {
        test::TestProgram run;
        Shared().TaskCount = 7;
        Forms().Loaded<F_ProbeForm>();
    }
    test::TestProgram run;
    EXPECT_EQ(Shared().TaskCount, 0);
    EXPECT_TRUE(Forms().LoadedForms().empty());
}

}  // namespace
}  // namespace kv
