#pragma once
// A Program of its own for one benchmark: a temporary program folder removed at the end, a
// fake clock at a fixed date and the headless window system.

#include <filesystem>
#include <memory>

#include "platform/window_system.h"
#include "program/program.h"

namespace kv::bench {

class BenchProgram {
  public:
    BenchProgram();
    ~BenchProgram();
    BenchProgram(const BenchProgram&) = delete;
    BenchProgram& operator=(const BenchProgram&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }
    Program& GetProgram() { return *program_; }
    HeadlessWindowSystem& Windows() { return *windows_; }

  private:
    std::filesystem::path folder_;
    HeadlessWindowSystem* windows_ = nullptr;
    std::unique_ptr<Program> program_;
};

}  // namespace kv::bench
