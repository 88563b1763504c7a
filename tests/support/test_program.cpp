/*
 * Starts a Program from the test run's setup, throwing if it cannot start, and drives its start-up
 * on the fake clock.
 */
#include "tests/support/test_program.h"

#include <stdexcept>
#include <utility>

#include "program/startup_sequence.h"

namespace kv::test {

TestProgram::TestProgram(std::filesystem::path programFolder) : TestRun(std::move(programFolder)) {
    Result<std::unique_ptr<Program>> started = Program::Start(TakeSetup());
    if (!started) {
        throw std::runtime_error(started.error());
    }
    program_ = std::move(started.value());
}

TestProgram::~TestProgram() {
    // This runs in the destructor's body because program_ is destroyed only after it.
    ExpectEveryDialogFinished();
}

Status TestProgram::RunMain(std::string_view commandLineFile) {
    Clock().SetStepPerEvents(250);
    Status started = Main(commandLineFile);
    // The clock stands still again, whether start-up succeeded or not.
    Clock().SetStepPerEvents(0);
    return started;
}

}  // namespace kv::test
