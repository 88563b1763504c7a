#pragma once
// The resource list file (.rsc): the project resource list and the common expenditure list
// as text, beside every project file.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/file_names.h"
#include "base/atomic_write.h"
#include "base/result.h"

namespace kv {

// The file's text for the lists as they stand.
std::string FormatResourceList();

// Writes both lists to the file, replacing it; the error names the file.
[[nodiscard]] Status WriteResourceListFile(const std::filesystem::path& path,
                                           OtherWriters others = OtherWriters::kMayRun);

// Writes both lists; on failure the user is told ("Cannot Save to File", with the reason) and
// the result says so.
[[nodiscard]] Status SaveResourceList(const std::filesystem::path& path,
                                      OtherWriters others = OtherWriters::kMayRun);

// A resource list is a few hundred lines; anything near this size is not one.
inline constexpr uintmax_t kMaxResourceListFileBytes = uintmax_t{1} << 20;

// The lines of a resource list file, none when nothing is at the path. A file that is there
// but cannot be read (a folder, a pipe, too large, no permission) is an error naming it.
[[nodiscard]] Result<std::optional<std::vector<std::string>>> ReadResourceListLines(
    const std::filesystem::path& path);

// Takes read lines into both lists: add -1 appends to the lists as they stand, 0 replaces
// them. Without lines (no file) the lists stay when adding and are emptied when replacing.
// Names already in a list are skipped; entries past a list's capacity are left out with one
// notice.
void ApplyResourceList(const std::optional<std::vector<std::string>>& lines, int16_t add);

// Reads the file and takes it into both lists as ApplyResourceList does; a file that cannot
// be read changes neither list.
[[nodiscard]] Status LoadResourceList(const std::filesystem::path& path, int16_t add);

}  // namespace kv
