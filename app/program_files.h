#pragma once
// The program's own files in the program folder, found whatever their letter case.

#include <filesystem>
#include <string_view>

namespace kv {

// The path of the file of this name in the program folder; empty while no folder is set.
std::filesystem::path ProgramFile(std::string_view name);

}  // namespace kv
