#pragma once
// A fresh Program for one test: its own temporary program folder, a fake clock at a fixed
// date and time, the headless window system and a 1024 x 768 screen at 15 twips a pixel.
// The run's services are installed while it lives. At its end it fails the test when a dialog
// found no usable answer or a queued answer was never used.

#include <memory>
#include <string_view>

#include "platform/clock.h"
#include "platform/window_system.h"
#include "program/program.h"
#include "tests/support/temp_folder.h"

namespace kv::test {

class TestProgram {
  public:
    // Friday 15 March 2024, 09:30:00.
    static constexpr int kYear = 2024;
    static constexpr int kMonth = 3;
    static constexpr int kDay = 15;
    static constexpr int kHour = 9;
    static constexpr int kMinute = 30;

    TestProgram();
    ~TestProgram();
    TestProgram(const TestProgram&) = delete;
    TestProgram& operator=(const TestProgram&) = delete;

    const std::filesystem::path& Folder() const { return folder_.path(); }
    Program& GetProgram() { return *program_; }
    FakeClock& Clock() { return *clock_; }
    HeadlessWindowSystem& Windows() { return *windows_; }

    // Runs the start-up sequence with this command line; the clock moves 250 ms each time
    // events run meanwhile, so the splash ends. ExitProgram needs nothing of the fixture.
    [[nodiscard]] Status RunMain(std::string_view commandLine = {});

  private:
    TempFolder folder_;
    // The user's documents folder of the run.
    TempFolder documents_;
    FakeClock* clock_ = nullptr;
    HeadlessWindowSystem* windows_ = nullptr;
    std::unique_ptr<Program> program_;
};

}  // namespace kv::test
