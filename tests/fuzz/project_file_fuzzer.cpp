// Feeds arbitrary bytes as a project file, and as the resource list beside it, to the reader of
// a program that holds an open project (see project_read_check.h for the form of an input). A
// read that fails or is declined must leave the work files and the program's variables exactly
// as they were; no input may crash or hang the reader, nor the taking of what it read into the
// program, which is why a program starts again after every read that succeeds.
#include <cstdint>
#include <string_view>

#include "tests/fuzz/project_read_check.h"
#include "tests/support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Destroyed when libFuzzer calls exit(), which removes the program folder.
    static kv::test::AnsweringMessageBoxes boxes;
    static kv::test::ProjectReadCheck check(boxes);
    check.Read(kv::test::SplitProjectFileInput(
        std::string_view(reinterpret_cast<const char*>(data), size)));
    return 0;
}
