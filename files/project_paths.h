#pragma once
// The paths a project's file record names.

#include <filesystem>
#include <string>
#include <string_view>

#include "app/file_names.h"

namespace kv {

// The endings of a project's two files, which a save writes as a pair.
inline constexpr std::string_view kProjectFileEnding = ".prm";
inline constexpr std::string_view kResourceListEnding = ".rsc";

// Folder, name, "." and extension, as the record holds them.
std::filesystem::path RecordedFilePath(const FilePathParts& project);

// The project file of the record: folder, name and ".prm" whatever the record's extension;
// when that file is missing, a file of that name with ".prm" in any letter case.
std::filesystem::path ProjectFilePath(const FilePathParts& project);

// True when the record's project file can be opened for reading.
bool ProjectFileExists(const FilePathParts& project);

// Where a file dialog for projects starts: the open project's folder, ending in "/"; the user's
// documents folder while the project lies among the program's own files (one never saved).
std::string ProjectDialogFolder();

}  // namespace kv
