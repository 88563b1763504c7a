/*
 * Prepares the folder, fake clock and headless windows that a level's program runs on, and keeps
 * plain pointers to them for the test. Ownership travels through the setup to the run that takes
 * it, so the pointers are good only while that run lives. At the end, dialogs left over become a
 * test failure.
 */
#include "tests/support/test_run.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/settings_file.h"
#include "base/day_number.h"

namespace kv::test {

TestRun::TestRun(std::filesystem::path programFolder) {
    // A temporary folder is created only when no path is given; ownFolder_ then stays empty for a
    // borrowed folder, which is not deleted here.
    folder_ = programFolder.empty() ? ownFolder_.emplace().path() : std::move(programFolder);
    auto clock = MakeClock();
    auto windows = std::make_unique<HeadlessWindowSystem>(*clock);
    // The pointers are taken before the moves below leave clock and windows null.
    clock_ = clock.get();
    windows_ = windows.get();
    setup_ = {.programFolder = folder_,
              .clock = std::move(clock),
              .windowSystem = std::move(windows),
              .documentsFolder = documents_.path()};
}

std::unique_ptr<FakeClock> TestRun::MakeClock() {
    return std::make_unique<FakeClock>(
        DateValue(DayNumberFromDate(kYear, kMonth, kDay), TimeFraction(kHour, kMinute, 0)));
}

TestRun::~TestRun() = default;

bool TestRun::TakeSettingsWrite() const {
    // remove returns true only if the file was there, so a second ask without a write between
    // gives false.
    return std::filesystem::remove(Folder() / kSettingsFileName);
}

void TestRun::ExpectEveryDialogFinished() {
    std::vector<std::string> left;
    for (const std::vector<std::string>& service :
         {windows_->messageBoxes.Leftovers(), windows_->fileDialogs.Leftovers(),
          windows_->popupMenus.Leftovers()}) {
        left.insert(left.end(), service.begin(), service.end());
    }
    if (!left.empty()) {
        std::string lines;
        for (const std::string& line : left) {
            lines += "\n  " + line;
        }
        // ADD_FAILURE records the failure without throwing or returning, so destructors can call
        // this.
        ADD_FAILURE() << "The test left dialogs unfinished:" << lines;
    }
}

AppRun::AppRun() {
    Result<std::unique_ptr<Run>> started = Run::Start(TakeSetup());
    if (!started) {
        throw std::runtime_error(started.error());
    }
    run_ = std::move(started.value());
}

AppRun::~AppRun() {
    // Members are destroyed after this body, so run_ still holds the windows being asked.
    ExpectEveryDialogFinished();
}

}  // namespace kv::test
