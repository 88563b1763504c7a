#include "tests/support/test_program.h"

#include <stdexcept>

#include "app/startup/startup_sequence.h"
#include "base/day_number.h"

namespace kv::test {

TestProgram::TestProgram() {
    double now = DateValue(DayNumberFromDate(kYear, kMonth, kDay), TimeFraction(kHour, kMinute, 0));
    auto clock = std::make_unique<FakeClock>(now);
    auto windows = std::make_unique<HeadlessWindowSystem>(*clock);
    clock_ = clock.get();
    windows_ = windows.get();
    Result<std::unique_ptr<Program>> started = Program::Start({.programFolder = folder_.path(),
                                                               .clock = std::move(clock),
                                                               .windowSystem = std::move(windows)});
    if (!started) {
        throw std::runtime_error(started.error());
    }
    program_ = std::move(started.value());
}

TestProgram::~TestProgram() = default;

Status TestProgram::RunMain(std::string_view commandLine) {
    clock_->SetStepPerEvents(250);
    Status started = Main(commandLine);
    clock_->SetStepPerEvents(0);
    return started;
}

}  // namespace kv::test
