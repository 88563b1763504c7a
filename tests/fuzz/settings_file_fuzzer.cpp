// Feeds arbitrary bytes as the settings file. Loading it never writes the file, never asks
// more than the euro notice, and whatever it reads is written as a file that reads back the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/settings_file.h"
#include "base/whole_file.h"
#include "platform/platform.h"
#include "program/load_settings.h"
#include "tests/support/fuzz_support.h"
#include "tests/support/test_program.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "settings file: %s\n", what);
    std::abort();
}

class Harness {
  public:
    Harness() { kv::Platform().messageBox = &boxes_; }

    void Read(std::string_view input) {
        const std::filesystem::path path = program_.Folder() / "kesvan.prf";
        kv::test::WriteInput(path, input);
        kv::LoadSettings();
        kv::Result<std::string> after = kv::ReadWholeFile(path);
        if (!after || *after != input) {
            Fail("loading the settings changed the file");
        }

        const kv::SettingsContext context{.Today = 45366};
        const kv::SettingsValues read = kv::ParseSettingsText(input, context);
        // A value the file cannot carry (a line break in a text) is written in its place, so
        // the file written from what was read is the fixed point.
        const kv::SettingsValues written =
            kv::ParseSettingsText(kv::SettingsFileText(read), context);
        const std::string text = kv::SettingsFileText(written);
        const std::string again = kv::SettingsFileText(kv::ParseSettingsText(text, context));
        if (again != text) {
            std::fprintf(stderr, "written:\n%s\nread back and written:\n%s\n", text.c_str(),
                         again.c_str());
            Fail("the file written from the values read reads back differently");
        }
    }

  private:
    kv::test::TestProgram program_;
    // The euro notice is the one message loading may show.
    kv::test::AnsweringMessageBoxes boxes_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Destroyed when libFuzzer calls exit(), which removes the program folder.
    static Harness harness;
    harness.Read(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
