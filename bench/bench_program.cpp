/*
 * Starts a program in a fresh temporary folder and takes both down again in reverse order.
 */
#include "bench/bench_program.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "base/day_number.h"
#include "platform/clock.h"

namespace kv::bench {

BenchProgram::BenchProgram() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kvbench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary program folder");
    }
    folder_ = pattern;
    // The window system is built on a reference to this clock, so the clock is made first; both
    // are then moved into the program.
    auto clock = std::make_unique<FakeClock>(
        DateValue(DayNumberFromDate(2024, 3, 15), TimeFraction(9, 30, 0)));
    auto windows = std::make_unique<HeadlessWindowSystem>(*clock);
    // Kept as a plain pointer because ownership passes to Program::Start.
    windows_ = windows.get();
    Result<std::unique_ptr<Program>> started = Program::Start(
        {.programFolder = folder_, .clock = std::move(clock), .windowSystem = std::move(windows)});
    if (!started) {
        // A constructor that throws gets no destructor call, so the folder is removed here.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        throw std::runtime_error(started.error());
    }
    program_ = std::move(started.value());
}

BenchProgram::~BenchProgram() {
    // The program ends before its folder is deleted under it.
    program_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

}  // namespace kv::bench
