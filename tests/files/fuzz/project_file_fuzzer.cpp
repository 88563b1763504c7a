// Feeds arbitrary bytes as a project file to the reader of a program that holds an open
// project. A read that fails or is declined must leave the work files and the program's
// variables exactly as they were; no input may crash or hang the reader.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "files/files_state.h"
#include "files/project_file_reader.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "tests/files/open_project.h"

namespace {

// Every question is answered Yes (the in-use warning lets the read go on), every notice OK.
class AnsweringMessageBoxes : public kv::MessageBoxService {
  public:
    int Show(std::string_view, int style, std::string_view) override {
        return (style & 7) == kv::buttons::kOkOnly ? kv::answer::kOk : kv::answer::kYes;
    }
};

class Harness {
  public:
    Harness() { StartProgram(); }

    void Read(std::string_view input) {
        const std::filesystem::path path = project_->Folder() / "input.prm";
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(input.data(), static_cast<std::streamsize>(input.size()));
        // An odd first byte imports the file after the open subprojects.
        const int16_t offset =
            !input.empty() && (input[0] & 1) != 0 ? kv::Shared().SubprojectCount : int16_t{0};
        const std::string before = project_->Snapshot();
        kv::Status read = kv::ReadProjectFile(path, offset);
        if (!read.ok() || kv::Files().OpenAborted == -1) {
            if (project_->Snapshot() != before) {
                std::fprintf(stderr, "a failed read changed the open project: %s\n",
                             read.error().c_str());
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
        kv::test::TaskSpec first = kv::test::Task("Survey");
        first.note = "Bring the plans";
        first.resources = 1;
        kv::test::TaskSpec second = kv::test::Task("Build", 1, 1);
        second.predecessors = {1, 0, 0, 0, 0};
        project_->MakeProject("Plan", {{"House", {first, second}, {"Groundwork", "Walls"}}});
        kv::Shared().ProjectChanged = -1;
    }

    AnsweringMessageBoxes boxes_;
    std::unique_ptr<kv::test::OpenProject> project_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness* harness = new Harness();
    harness->Read(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
