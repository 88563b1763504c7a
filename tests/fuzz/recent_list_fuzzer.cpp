// Feeds arbitrary bytes as the recent-project list to its reader. Whatever it accepts holds at
// most four entries, shows as the History menus, and reads back the same once written.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/shared_state.h"
#include "files/files_state.h"
#include "files/recent_projects.h"
#include "tests/support/fuzz_support.h"
#include "tests/support/test_program.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "recent list: %s\n", what);
    std::abort();
}

class Harness {
  public:
    void Read(std::string_view input) {
        kv::FilesState& files = kv::Files();
        kv::test::WriteInput(program_.Folder() / "kesvan.hst", input);
        const auto before = files.RecentProjects;
        const int16_t countBefore = files.RecentProjectCount;
        if (!kv::ReadHistoryFile().ok()) {
            if (files.RecentProjectCount != countBefore || files.RecentProjects != before) {
                Fail("a failed read changed the list");
            }
            return;
        }
        const int16_t count = files.RecentProjectCount;
        if (count < 0 || count > kv::FilesState::kMaxRecentProjects) {
            Fail("the count is beyond the list");
        }
        kv::RefreshHistoryMenus();

        const auto read = files.RecentProjects;
        if (!kv::WriteHistoryFile().ok()) {
            Fail("the list read could not be written");
        }
        if (!kv::ReadHistoryFile().ok()) {
            Fail("the file written from the list read cannot be read");
        }
        if (files.RecentProjectCount != count ||
            !std::equal(read.begin() + 1, read.begin() + 1 + count,
                        files.RecentProjects.begin() + 1)) {
            Fail("the file written from the list read reads back differently");
        }
    }

  private:
    kv::test::TestProgram program_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Destroyed when libFuzzer calls exit(), which removes the program folder.
    static Harness harness;
    harness.Read(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
