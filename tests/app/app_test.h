#pragma once
// The fixture of the program shell's tests: a fresh Program in its own folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "app/shared_state.h"
#include "tests/support/test_run.h"

namespace kv::test {

class AppTest : public ::testing::Test {
  protected:
    // Writes the bytes as they are: language files carry their own line ends.
    void WriteProgramFile(std::string_view name, std::string_view content) {
        std::ofstream(program.Folder() / std::string(name), std::ios::binary) << content;
    }

    SharedState& State() { return program.State(); }

    AppRun program;
};

}  // namespace kv::test
