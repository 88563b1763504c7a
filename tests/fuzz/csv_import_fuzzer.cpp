// Feeds arbitrary bytes as a comma-separated file to the import of a program that holds an
// open project; an odd first byte imports it as a new subproject, else as the whole project.
// An import that fails must leave the work files and the program's variables exactly as they
// were; one that succeeds has changed the project, so a program starts again for the next input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "files/csv_import.h"
#include "platform/platform.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/open_project.h"
#include "tests/support/test_program.h"

namespace {

class CsvImportCheck {
  public:
    explicit CsvImportCheck(kv::MessageBoxService& boxes) : boxes_(boxes) { StartProgram(); }

    void Import(std::string_view input) {
        const std::filesystem::path path = project_->Folder() / "input.csv";
        kv::test::WriteInput(path, input);
        const bool asSubproject = !input.empty() && (input[0] & 1) != 0;
        const kv::Status imported =
            kv::ImportCsvFile(path, asSubproject ? project_->Shared().SubprojectCount : int16_t{0});
        if (imported.ok()) {
            StartProgram();
            return;
        }
        if (project_->Snapshot() != started_) {
            std::fprintf(stderr, "a failed import changed the open project: %s\n",
                         imported.error().c_str());
            std::abort();
        }
    }

  private:
    void StartProgram() {
        project_.reset();
        project_ =
            std::make_unique<kv::test::OpenProject>(std::make_unique<kv::test::TestProgram>());
        kv::Platform().messageBox = &boxes_;
        kv::test::TaskPlan second = kv::test::Task("Build", 1, 1);
        second.predecessors = {1, 0, 0, 0, 0};
        project_->MakeProject("Plan", {{"House", {kv::test::Task("Survey"), second}, {"Ground"}}});
        started_ = project_->Snapshot();
    }

    kv::MessageBoxService& boxes_;
    std::unique_ptr<kv::test::OpenProject> project_;
    std::string started_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Destroyed when libFuzzer calls exit(), which removes the program folder.
    static kv::test::AnsweringMessageBoxes boxes;
    static CsvImportCheck check(boxes);
    check.Import(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
