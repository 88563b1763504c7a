// The Program: one per program folder, its services installed while it runs.

#include <gtest/gtest.h>

#include <fstream>
#include <utility>

#include "app/set_up_globals.h"
#include "app/upward_services.h"
#include "base/day_number.h"
#include "platform/clock.h"
#include "platform/text_controls.h"
#include "program/program.h"
#include "tests/support/other_user.h"
#include "tests/support/special_files.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_program.h"
#include "ui/calendar/picker_openers.h"
#include "ui/planning/task_field_bar.h"
#include "ui/planning/timeline_window_hooks.h"

namespace kv {
namespace {

// Starts a headless program with its own fake clock. The window system is built from the clock
// before the pointer is moved into the setup; the move hands over ownership but leaves the clock
// object where it is, so a reference to it stays valid.
Result<std::unique_ptr<Program>> StartOn(const std::filesystem::path& folder) {
    RunSetup setup;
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
    // The first program is still alive in this scope and holds the folder's lock.
    Result<std::unique_ptr<Program>> second = StartOn(folder.path());
    ASSERT_FALSE(second);
    EXPECT_EQ(second.error(), "Kestrovan is already running with this program folder.");
}

TEST(Program, TheFolderIsFreeAgainWhenTheProgramEnds) {
    test::TempFolder folder;
    {
        // The inner scope destroys the first program, which releases the lock before the next
        // start.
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
        // The global accessors answer for the program started last. When it ends, they must lead
        // back to the first one, so programs have to end in the reverse order of their start.
        EXPECT_EQ(&Shared(), &(*second)->State());
        EXPECT_EQ(&Forms(), &(*second)->Registry());
    }
    EXPECT_EQ(&Shared(), &(*first)->State());
    EXPECT_EQ(&Forms(), &(*first)->Registry());
    EXPECT_EQ(&Platform(), &(*first)->Windows().Services());
}

TEST(Program, TheUpwardServicesOutliveEveryStateReset) {
    test::TestProgram run;
    int drawn = 0;
    // The service is replaced by a counter. A count of 1 after the resets and SetUpGlobals shows
    // that this very function is still installed.
    Upward().DrawLabelRows = [&] { ++drawn; };
    Files().reset();
    Calendar().reset();
    Schedule().reset();
    SetUpGlobals();
    Upward().DrawLabelRows();
    EXPECT_EQ(drawn, 1);
}

// The hooks of the windows above the planning view and the pickers' openers are the running
// Program's: it installs them, and one that ended leaves none to the next.
TEST(ProgramDeathTest, AnEndedProgramLeavesNoHookOrOpenerToTheNext) {
    {
        test::TestProgram first;
        // A callback is set in the first program so that the last check can show that the second
        // begins with an empty one.
        InstalledPickerOpeners().timePicker.closed = [] {};
    }
    // The death checks must stand between the two programs, while nothing is installed.
    // EXPECT_DEATH runs its statement in a child process, so the test itself goes on.
    EXPECT_DEATH(TimelineWindow(), "timeline window hooks used but not installed");
    EXPECT_DEATH(DateBoxPickers(), "date box pickers used but not installed");
    EXPECT_DEATH(InstalledPickerOpeners(), "picker openers used but not installed");
    test::TestProgram second;
    EXPECT_FALSE(InstalledPickerOpeners().timePicker.closed);
}

TEST(Program, AFolderThatCannotBeLockedIsAClearError) {
    test::TempFolder folder;
    // The folder "missing" is not created by the start; the failure shows up when the lock is
    // taken.
    Result<std::unique_ptr<Program>> started = StartOn(folder / "missing");
    ASSERT_FALSE(started);
    EXPECT_NE(started.error().find("Cannot lock the program folder"), std::string::npos);
}

// Builds the full refusal text, with the reason placed right after the lock file's path, as in
// "... .kestrovan.lock is a link. If no other Kestrovan runs ...".
std::string LockRefusal(const std::filesystem::path& folder, const std::string& reason) {
    return "Cannot lock the program folder " + folder.string() + ": its lock file " +
           (folder / ".kestrovan.lock").string() + " " + reason +
           ". If no other Kestrovan runs with this folder, remove that file and start again.";
}

// Another user's lock file: readable, it locks without write permission; unreadable, it is
// named with what to do.
TEST(Program, ALockFileOfAnotherUserLocksWithoutWritePermission) {
    namespace fs = std::filesystem;
    test::TempFolder folder(test::FolderAnyUserReaches());
    fs::permissions(folder.path(), fs::perms::all);
    const fs::path lock = folder / ".kestrovan.lock";
    std::ofstream(lock) << "";
    // Everyone may read the lock file and nobody may write it, while the folder itself is open to
    // all. The starts then run as another user, because root would not be held back by these bits.
    fs::permissions(lock, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The outcome leaves the lambda as a string, so an unexpected success or a failed first start
    // appears in the comparison as readable text.
    const std::string second = test::AsAUserOtherThanRoot([&] {
        Result<std::unique_ptr<Program>> first = StartOn(folder.path());
        if (!first) {
            return "the first start failed: " + first.error();
        }
        Result<std::unique_ptr<Program>> again = StartOn(folder.path());
        return again ? std::string("a second program started") : again.error();
    });
    EXPECT_EQ(second, "Kestrovan is already running with this program folder.");
    // Without read permission the file cannot even be opened, so the refusal names the system's
    // reason.
    fs::permissions(lock, fs::perms::none);
    const std::string refused = test::AsAUserOtherThanRoot([&] {
        Result<std::unique_ptr<Program>> started = StartOn(folder.path());
        return started ? std::string("started") : started.error();
    });
    EXPECT_EQ(refused, LockRefusal(folder.path(), "cannot be opened (Permission denied)"));
}

TEST(Program, ALockFileThatIsNoFileIsNamedWithWhatToDo) {
    test::TempFolder folder;
    // The pipe is refused for its kind, the folder because opening it fails. Opening a pipe with
    // nobody at the other end can block, so a start that simply waited for it would hang here.
    const std::pair<test::SpecialFile, std::string> cases[] = {
        {test::SpecialFile::Pipe, "is not a file"},
        {test::SpecialFile::Folder, "cannot be opened (Is a directory)"},
    };
    for (const auto& [kind, reason] : cases) {
        test::MakeSpecialFile(folder / ".kestrovan.lock", kind);
        Result<std::unique_ptr<Program>> started = StartOn(folder.path());
        ASSERT_FALSE(started) << test::SpecialFileName(kind);
        EXPECT_EQ(started.error(), LockRefusal(folder.path(), reason));
    }
}

// A link in the lock file's place, dangling or not, is refused and nothing made where it points.
TEST(Program, ALockFileThatIsALinkIsRefusedAndNeverFollowed) {
    test::TempFolder folder;
    const std::filesystem::path lock = folder / ".kestrovan.lock";
    const std::filesystem::path existing = folder / "existing";
    std::ofstream(existing) << "";
    // The first target does not exist and the second does, so both a dangling and a working link
    // are tried.
    for (const std::filesystem::path& target : {folder / "outside" / "made", existing}) {
        // The target's parent folder has to exist, or a followed link could not create "made" and
        // the last check would prove nothing.
        std::filesystem::create_directories(folder / "outside");
        // Removing a link leaves its target alone; in the first round there is nothing to remove.
        std::filesystem::remove(lock);
        std::filesystem::create_symlink(target, lock);
        Result<std::unique_ptr<Program>> started = StartOn(folder.path());
        ASSERT_FALSE(started) << target;
        EXPECT_EQ(started.error(), LockRefusal(folder.path(), "is a link"));
        EXPECT_TRUE(std::filesystem::is_symlink(lock));
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "outside" / "made"));
}

// A minimal form with one label, used to see whether the registry loads forms and forgets them
// between runs.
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
    // Screen sizes are counted at 15 units to the pixel, so 1024 by 768 pixels give 15360 by
    // 11520.
    EXPECT_EQ(Platform().screen->Width(), 1024 * 15);
    EXPECT_EQ(Platform().screen->Height(), 768 * 15);
    EXPECT_EQ(Shared().CurrentSubproject, 1);
    // Loaded gives a usable form on first request, and the registry then lists exactly that one.
    Forms().Loaded<F_ProbeForm>().Label1.SetCaption("works");
    EXPECT_EQ(Forms().LoadedForms().size(), 1u);
}

TEST(TestProgram, EveryRunStartsFresh) {
    {
        // The first run leaves a task count and a loaded form behind; its scope ends before the
        // second run starts, which must see neither.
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
