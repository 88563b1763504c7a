// Feeds arbitrary bytes as a MPX file to the import of a program that holds an
// open project (see ImportCheck).
#include <cstdint>
#include <string_view>

#include "files/mpx_import.h"
#include "tests/fuzz/import_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Destroyed when libFuzzer calls exit(), which removes the program folder.
    static kv::test::AnsweringMessageBoxes boxes;
    static kv::test::ImportCheck check(boxes, ".mpx", kv::ImportMpxFile);
    check.Import(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
