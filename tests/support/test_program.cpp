#include "tests/support/test_program.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "base/day_number.h"
#include "program/startup_sequence.h"

namespace kv::test {

TestProgram::TestProgram() {
    double now = DateValue(DayNumberFromDate(kYear, kMonth, kDay), TimeFraction(kHour, kMinute, 0));
    auto clock = std::make_unique<FakeClock>(now);
    auto windows = std::make_unique<HeadlessWindowSystem>(*clock);
    clock_ = clock.get();
    windows_ = windows.get();
    Result<std::unique_ptr<Program>> started =
        Program::Start({.programFolder = folder_.path(),
                        .clock = std::move(clock),
                        .windowSystem = std::move(windows),
                        .documentsFolder = documents_.path()});
    if (!started) {
        throw std::runtime_error(started.error());
    }
    program_ = std::move(started.value());
}

TestProgram::~TestProgram() {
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
        ADD_FAILURE() << "The test left dialogs unfinished:" << lines;
    }
}

Status TestProgram::RunMain(std::string_view commandLine) {
    clock_->SetStepPerEvents(250);
    Status started = Main(commandLine);
    clock_->SetStepPerEvents(0);
    return started;
}

}  // namespace kv::test
