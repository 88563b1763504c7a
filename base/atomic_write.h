#pragma once
// Writing a file through a temporary file beside it and a rename, so a failed write never
// leaves half a file and the old file stays whole.

#include <filesystem>
#include <string_view>

#include "base/result.h"

namespace kv {

[[nodiscard]] Status WriteFileAtomically(const std::filesystem::path& path,
                                         std::string_view content);

}  // namespace kv
