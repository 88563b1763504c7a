/*
 * Writes an input's bytes to its file unaltered, in place of what it held.
 */
#include "tests/support/fuzz_support.h"

#include <fstream>

namespace kv::test {

void WriteInput(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace kv::test
