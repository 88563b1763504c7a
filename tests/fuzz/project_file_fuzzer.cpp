// Feeds arbitrary bytes as a project file, and as the resource list beside it, to the reader of
// a program that holds an open project. A read that fails or is declined must leave the work
// files and the program's variables exactly as they were; no input may crash or hang the
// reader.
//
// An input is the project file, optionally followed by kResourceListMark and the resource
// list; without the mark the project has no resource list.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "files/files_state.h"
#include "files/project_file_reader.h"
#include "files/resource_list_file.h"
#include "platform/platform.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/open_project.h"

namespace {

constexpr std::string_view kResourceListMark = "\n--- kv fuzz: resource list ---\n";

class Harness {
  public:
    Harness() { StartProgram(); }

    void Read(std::string_view input) {
        // The file is the open project's own, so the resource list beside it is the one read.
        const std::filesystem::path path = project_->ProjectPath();
        const std::filesystem::path resourceList =
            kv::ResourceListPath(project_->Shared().ProjectFile);
        const size_t mark = input.find(kResourceListMark);
        kv::test::WriteInput(path, input.substr(0, mark));
        if (mark == std::string_view::npos) {
            std::filesystem::remove(resourceList);
        } else {
            kv::test::WriteInput(resourceList, input.substr(mark + kResourceListMark.size()));
        }
        // An odd first byte imports the file after the open subprojects.
        const int16_t offset =
            !input.empty() && (input[0] & 1) != 0 ? kv::Shared().SubprojectCount : int16_t{0};
        const std::string before = project_->Snapshot();
        kv::Status read = kv::ReadProjectFile(path, offset);
        if (!read.ok() || kv::Files().OpenAborted == -1) {
            if (project_->Snapshot() != before) {
                std::fprintf(stderr, "a failed read changed the open project: %s\n",
                             read.ok() ? "declined" : read.error().c_str());
                std::abort();
            }
            return;
        }
        // The project read replaces the open one; the next input meets a fresh program again.
        StartProgram();
    }

  private:
    void StartProgram() {
        project_.reset();
        project_ = std::make_unique<kv::test::OpenProject>();
        kv::Platform().messageBox = &boxes_;
        kv::Files().IndicateFileInUse = -1;
        // One small subproject: the work files stay small, so comparing them is quick.
        kv::test::TaskPlan first = kv::test::Task("Survey");
        first.note = "Bring the plans";
        first.resources = 1;
        kv::test::TaskPlan second = kv::test::Task("Build", 1, 1);
        second.predecessors = {1, 0, 0, 0, 0};
        project_->MakeProject("Plan", {{"House", {first, second}, {"Groundwork", "Walls"}}});
        kv::Shared().ProjectChanged = -1;
    }

    kv::test::AnsweringMessageBoxes boxes_;
    std::unique_ptr<kv::test::OpenProject> project_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Destroyed when libFuzzer calls exit(), which removes the program folder.
    static Harness harness;
    harness.Read(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
