// Feeds arbitrary bytes as a resource list file to its reader, over lists that hold entries
// already; an odd first byte adds the file to the lists, an even one replaces them. Adding
// never changes an entry the lists held; whatever the reader accepts keeps each list within
// its capacity and free of repeated names, and reads back the same once written.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "files/resource_list_file.h"
#include "platform/platform.h"
#include "tests/support/fuzz_support.h"
#include "tests/support/test_program.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "resource list file: %s\n", what);
    std::abort();
}

void CheckList(const std::vector<kv::CostItem>& list, int16_t count, int16_t capacity) {
    if (count < 0 || count > capacity || count >= static_cast<int>(list.size())) {
        Fail("a list's count is beyond its capacity");
    }
    for (int i = 1; i <= count; ++i) {
        for (int j = 1; j < i; ++j) {
            if (kv::TrimBlanks(list[static_cast<size_t>(i)].Name) ==
                kv::TrimBlanks(list[static_cast<size_t>(j)].Name)) {
                Fail("a name is listed twice");
            }
        }
    }
}

// The first `count` entries of `list` are those of `held`.
bool Kept(const std::vector<kv::CostItem>& held, const std::vector<kv::CostItem>& list,
          int16_t count) {
    return std::equal(held.begin() + 1, held.begin() + 1 + count, list.begin() + 1);
}

class Harness {
  public:
    Harness() { kv::Platform().messageBox = &boxes_; }

    void Read(std::string_view input) {
        kv::SharedState& shared = kv::Shared();
        shared.ProjectResources[1] = {2, kv::FixedText("Crew", 30), {40, 50}, 3};
        shared.ProjectResources[2] = {2, kv::FixedText("Boss", 30), {90, 0}, 1};
        shared.ResourceCount = 2;
        shared.CommonExpenditures[1] = {3, kv::FixedText("Fuel", 30), {12, 5}, 1};
        shared.CommonExpenditureCount = 1;
        const std::vector<kv::CostItem> resources = shared.ProjectResources;
        const std::vector<kv::CostItem> expenditures = shared.CommonExpenditures;

        const std::filesystem::path file = program_.Folder() / "input.rsc";
        kv::test::WriteInput(file, input);
        const bool adding = !input.empty() && (input[0] & 1) != 0;
        const std::string before = kv::FormatResourceList();
        if (!kv::LoadResourceList(file, adding ? int16_t{-1} : int16_t{0}).ok()) {
            if (kv::FormatResourceList() != before) {
                Fail("a failed read changed the lists");
            }
            return;
        }
        CheckList(shared.ProjectResources, shared.ResourceCount, shared.MaxResources);
        CheckList(shared.CommonExpenditures, shared.CommonExpenditureCount,
                  shared.MaxCommonExpenditures);
        if (adding && (shared.ResourceCount < 2 || shared.CommonExpenditureCount < 1 ||
                       !Kept(resources, shared.ProjectResources, 2) ||
                       !Kept(expenditures, shared.CommonExpenditures, 1))) {
            Fail("adding a file changed what the lists held");
        }

        const std::string read = kv::FormatResourceList();
        if (!kv::WriteResourceListFile(file).ok()) {
            Fail("the lists read could not be written");
        }
        if (!kv::LoadResourceList(file, 0).ok()) {
            Fail("the file written from the lists read cannot be read");
        }
        if (const std::string again = kv::FormatResourceList(); again != read) {
            for (const std::string* text : {&read, &again}) {
                std::fwrite(text->data(), 1, text->size(), stderr);
                std::fputs("\n----\n", stderr);
            }
            Fail("the file written from the lists read reads back differently");
        }
    }

  private:
    kv::test::AnsweringMessageBoxes boxes_;
    kv::test::TestProgram program_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Destroyed when libFuzzer calls exit(), which removes the program folder.
    static Harness harness;
    harness.Read(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
