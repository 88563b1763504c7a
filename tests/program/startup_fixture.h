#pragma once
// A fresh Program in its own folder, ready to run the start-up sequence and shut-down.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "files/resource_list_file.h"
#include "tests/support/test_program.h"

namespace kv::test {

class StartupTest : public ::testing::Test {
  protected:
    void WriteProgramFile(std::string_view name, std::string_view content) {
        std::ofstream(program.Folder() / std::string(name), std::ios::binary) << content;
    }
    std::string ReadProgramFile(std::string_view name) {
        std::ifstream in(program.Folder() / std::string(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool ProgramFileExists(std::string_view name) {
        return std::filesystem::exists(program.Folder() / std::string(name));
    }
    void Start(std::string_view commandLineFile = {}) {
        ASSERT_TRUE(program.RunMain(commandLineFile));
    }
    // The start reads a resource list holding Mason, as the last run left it.
    void StartWithAResource() {
        program.State().ResourceCount = 1;
        program.State().ProjectResources[1] = {1, FixedText("Mason", 30), {12, 5}, 0};
        WriteProgramFile("new_proj.rsc", FormatResourceList());
        Start();
    }

    TestProgram program;
};

}  // namespace kv::test
