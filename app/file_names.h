#pragma once
// Paths as the user gives them: their split into folder, name and extension, the test
// whether a file can be read, and the program's own files found whatever their letter case.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/result.h"

namespace kv {

// A file path cut into folder (with its final separator), name and extension (without the
// dot). Status is "OK   " or the reason the path was refused; callers test its first five
// characters for "Error".
struct FilePathParts {
    std::string Folder;
    std::string Name;
    std::string Extension;
    std::string Status;
    friend bool operator==(const FilePathParts&, const FilePathParts&) = default;
};

inline constexpr std::string_view kPathOk = "OK   ";
inline constexpr std::string_view kBlankFilename = "Error - Blank Filename.";
inline constexpr std::string_view kBlankPathname = "Error - Blank Pathname.";

// A chosen path without the doubled extension a dialog can leave: "..pr" or "..cs" at the
// end (compared in lower case) is removed; any other text comes back unchanged.
std::string StripDoubledExtension(std::string_view path);

// A path text named from the root: a relative one is taken from the working folder, and "." and
// ".." are taken out; a folder keeps its final separator. An empty path stays empty.
std::string WholePathText(std::string_view pathText);

// "\" and "/" both separate folders. An empty path is refused as a blank file name.
FilePathParts ValidateFileName(std::string_view path);

bool PathRefused(const FilePathParts& parts);

// True when the path names a file (not a folder) that can be opened for reading.
bool FileExists(const std::filesystem::path& path);

// The files of one folder found by their names in any letter case. The folder is listed once at
// most, the first time a name is not there exactly, so that a look-up of several names in a large
// folder costs one listing.
class FolderLookUp {
  public:
    explicit FolderLookUp(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The file with this name, taken by no guess: the exact name when present, else the one entry
    // whose name differs only in the case of its ASCII letters, else folder/name. Two such entries
    // are an error that names both; a folder that cannot be searched or listed (for a reason other
    // than not being there) is an error that says why.
    [[nodiscard]] Result<std::filesystem::path> Find(std::string_view name);

  private:
    std::filesystem::path folder_;
    std::optional<std::vector<std::string>> listed_;  // the names in the folder
    std::string listingFailure_;                      // why it could not be listed
};

// FolderLookUp's Find, for one name.
[[nodiscard]] Result<std::filesystem::path> FindFileIgnoringCase(
    const std::filesystem::path& folder, std::string_view name);

}  // namespace kv
