#pragma once
// The lines of a file another program wrote, for the imports.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace kv {

// The refusal of the comma-separated and LPI imports for a file they cannot read.
inline constexpr const char* kCannotOpenImportedFile =
    "Cannot Open File\r\nFile may Be In Use By Another Application.";

// The file's lines, ended by CR LF, LF or a CR alone. A file that cannot be read (a folder, a
// pipe, no permission, more than maxBytes) gives the importer's own refusal with the file and
// the reason below it.
[[nodiscard]] Result<std::vector<std::string>> ReadImportLines(const std::filesystem::path& path,
                                                               uintmax_t maxBytes,
                                                               std::string_view refusal);

}  // namespace kv
