#pragma once
// The run of one test, as far as the test's folder goes: its own temporary program folder (or
// another run's, for a second program on it), a fake clock at a fixed date and time, the
// headless window system and a 1024 x 768 screen at 15 twips a pixel. Each level of folders
// builds its run on this one and installs its states and behaviour while it lives
// (tests/support/*_run.h, and TestProgram for the whole program); a test of a folder runs with
// nothing installed by a folder above it. At its end the run fails the test when a dialog
// found no usable answer or a queued answer was never used.

#include <filesystem>
#include <memory>
#include <optional>

#include "app/run.h"
#include "platform/clock.h"
#include "platform/window_system.h"
#include "tests/support/temp_folder.h"

namespace kv::test {

// The levels that tests run at, bottom up; a fixture shared by several levels can tell what its
// run lacks. Sibling folders keep the folders' order.
enum class Level {
    App,
    Tasks,
    Schedule,
    Planning,
    Files,
    UiReports,
    UiDialogs,
    UiReportGenerator,
    UiPlanning,
    UiCalendar,
    UiMain,
    UiGantt,
    UiPert,
    UiCosts,
    UiTimeline,
    UiTimesheet,
    UiSubprojects,
    UiPrinting,
    UiSummary,
    Program
};

class TestRun {
  public:
    // Friday 15 March 2024, 09:30:00.
    static constexpr int kYear = 2024;
    static constexpr int kMonth = 3;
    static constexpr int kDay = 15;
    static constexpr int kHour = 9;
    static constexpr int kMinute = 30;

    // A fake clock at that date and time, still until told to move.
    static std::unique_ptr<FakeClock> MakeClock();

    virtual ~TestRun();
    TestRun(const TestRun&) = delete;
    TestRun& operator=(const TestRun&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }
    // Whether the settings file was written since the last ask: the file is taken away, so each
    // ask sees only the writes after the one before (a run starts without the file).
    bool TakeSettingsWrite() const;
    FakeClock& Clock() { return *clock_; }
    HeadlessWindowSystem& Windows() { return *windows_; }

  protected:
    // On a program folder of its own when none is given; else on another run's, which
    // outlives this one.
    explicit TestRun(std::filesystem::path programFolder = {});
    // The folder, the clock and the window system, for the run that a level starts; once.
    RunSetup TakeSetup() { return std::move(setup_); }
    // Called at the end of the level that started the run, while its windows still live.
    void ExpectEveryDialogFinished();

  private:
    std::optional<TempFolder> ownFolder_;
    std::filesystem::path folder_;
    // The user's documents folder of the run.
    TempFolder documents_;
    FakeClock* clock_;
    HeadlessWindowSystem* windows_;
    RunSetup setup_;
};

// The run of the tests of app/ and of the model folders on it alone (calendar, costs): a Run
// with the shared state, the windows and app's own windows' behaviour.
class AppRun : public TestRun {
  public:
    static constexpr Level kLevel = Level::App;

    AppRun();
    ~AppRun() override;

    SharedState& State() { return run_->State(); }
    UpwardServices& Services() { return run_->Services(); }

  private:
    std::unique_ptr<Run> run_;
};

}  // namespace kv::test
