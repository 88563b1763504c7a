#pragma once
// The resource list file (.rsc): the project resource list and the common expenditure list
// as text, beside every project file.

#include <filesystem>
#include <string>

#include "app/file_names.h"
#include "base/result.h"

namespace kv {

// The resource list beside a project file: its folder and name with ".rsc".
std::filesystem::path ResourceListPath(const FilePathParts& projectFile);

// The file's text for the lists as they stand.
std::string FormatResourceList();

// Writes both lists to the file, replacing it; the error names the file.
[[nodiscard]] Status WriteResourceListFile(const std::filesystem::path& path);

// Writes both lists; on failure the user is told ("Cannot Save to File") and the result says
// so.
[[nodiscard]] Status SaveResourceList(const std::filesystem::path& path);

// Reads the file into both lists: add -1 appends to the lists as they stand, 0 replaces them.
// A file that cannot be opened leaves the lists when adding and empties them when replacing.
// Names already in a list are skipped; entries past a list's capacity are left out with one
// notice.
void LoadResourceList(const std::filesystem::path& path, int16_t add);

}  // namespace kv
