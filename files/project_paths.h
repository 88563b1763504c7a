#pragma once
// The paths a project's file record names, and the pair of files of a project as found on the
// disk: every reader, writer, question, mark and list takes a project's two files from here.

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

// A project's two files, as a save writes them.
struct ProjectFiles {
    std::filesystem::path project;       // the project file
    std::filesystem::path resourceList;  // its resource list
};

// The resource list named as its project file is: beside it, of its name, with ".rsc" in the
// letter case of its ".prm" (PLAN.PRM: PLAN.RSC).
std::filesystem::path ResourceListNamedAs(const std::filesystem::path& projectFile);

// The resource list of a project file: the one ResourceListNamedAs names when it is there, else
// one whose name differs from it only in the case of its ASCII letters, else that name, for a
// save to make.
std::filesystem::path ResourceListBeside(const std::filesystem::path& projectFile);

// The record's pair: the project file that ProjectFilePath finds and the list beside it.
ProjectFiles ProjectFilesOf(const FilePathParts& project);

// The record naming the project file found for it (ProjectFilePath or ProjectFilesOf): its name
// as on the disk and the extension "prm", so that what the program shows and lists names that
// file (PLAN for a PLAN.PRM asked for as Plan.prm).
FilePathParts NamedAsFound(FilePathParts project, const std::filesystem::path& projectFile);

// True when the record's project file can be opened for reading.
bool ProjectFileExists(const FilePathParts& project);

// Where a file dialog for projects starts: the open project's folder, ending in "/"; the user's
// documents folder while the project lies among the program's own files (one never saved).
std::string ProjectDialogFolder();

}  // namespace kv
