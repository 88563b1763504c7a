#pragma once
// The run of the program's own tests: the whole Program, as main makes it, on the test run's
// folder, fake clock and headless windows.

#include <filesystem>
#include <memory>
#include <string_view>

#include "base/result.h"
#include "program/program.h"
#include "tests/support/test_run.h"

namespace kv::test {

class TestProgram : public TestRun {
  public:
    static constexpr Level kLevel = Level::Program;

    // On a program folder of its own when none is given; else on another run's, which
    // outlives this one.
    explicit TestProgram(std::filesystem::path programFolder = {});
    ~TestProgram() override;

    Program& GetProgram() { return *program_; }
    SharedState& State() { return program_->State(); }
    WorkFiles& Files() { return program_->Files(); }

    // Runs the start-up sequence with this command-line file; the clock moves 250 ms each time
    // events run meanwhile, so the splash ends. ExitProgram needs nothing of the fixture.
    [[nodiscard]] Status RunMain(std::string_view commandLineFile = {});

  private:
    std::unique_ptr<Program> program_;
};

}  // namespace kv::test
