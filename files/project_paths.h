#pragma once
// The paths a project's file record names, and the pair of files of a project as found on the
// disk: every reader, writer, question, mark and list takes a project's two files from here.

#include <filesystem>
#include <string>
#include <string_view>

#include "app/file_names.h"
#include "base/result.h"

namespace kv {

// The endings of a project's two files, which a save writes as a pair.
inline constexpr std::string_view kProjectFileEnding = ".prm";
inline constexpr std::string_view kResourceListEnding = ".rsc";

// Folder, name, "." and extension, as the record holds them.
std::filesystem::path RecordedFilePath(const FilePathParts& project);

// The record with the project file's extension: its own where that is "prm" in any letter case
// (a chosen PLAN.PRM stays PLAN.PRM), else "prm".
FilePathParts WithProjectEnding(FilePathParts project);

// A project's two files, as a save writes them.
struct ProjectFiles {
    std::filesystem::path project;       // the project file
    std::filesystem::path resourceList;  // its resource list
};

// The record's pair, by the one rule that every reader, writer, question, mark and list takes a
// project's files by. The project file: the file the record names when its extension is "prm" in
// any letter case and that file is there (the file the user chose, exactly); else folder, name
// and ".prm" in any letter case. Beside it the resource list named as it is (ResourceListNamedAs),
// else one whose name differs from that only in ASCII letter case, else that name for a save to
// make. Where a name is not there exactly and two files differ from it only in letter case, none
// is taken by guess: the error names both. The folder is listed once at most.
[[nodiscard]] Result<ProjectFiles> FindProjectFiles(const FilePathParts& project);

// The project file of FindProjectFiles; where that finds two, the record's name with ".prm",
// which names neither of them.
std::filesystem::path ProjectFilePath(const FilePathParts& project);

// The pair of FindProjectFiles, for a record that names a file found (an open project); where
// that finds two, the record's name with ".prm" and the list named as it.
ProjectFiles ProjectFilesOf(const FilePathParts& project);

// The resource list named as its project file is: beside it, of its name, with ".rsc" in the
// letter case of its ".prm" (PLAN.PRM: PLAN.RSC).
std::filesystem::path ResourceListNamedAs(const std::filesystem::path& projectFile);

// The resource list of a project file, as FindProjectFiles takes it.
[[nodiscard]] Result<std::filesystem::path> ResourceListBeside(
    const std::filesystem::path& projectFile);

// The record naming the project file found for it (FindProjectFiles): its name and extension as
// on the disk, so that what the program shows, lists, marks and saves names that file (PLAN for
// a PLAN.PRM asked for as Plan.prm).
FilePathParts NamedAsFound(FilePathParts project, const std::filesystem::path& projectFile);

// True when the record's project file can be opened for reading.
bool ProjectFileExists(const FilePathParts& project);

// The name of the program's own new-project files in the program folder: new_proj.prm names the
// untitled project and new_proj.rsc keeps the resource lists of one run for the next start, which
// shut-down writes. No project, and no list of a plan, is saved as either.
inline constexpr std::string_view kNewProjectName = "new_proj";

// The untitled project's file record: new_proj.prm in the program folder.
FilePathParts NewProjectFileRecord();

// True when file is one of the program's own new-project files: that name with either ending, in
// any ASCII letter case, in the program folder however the path spells it.
bool IsNewProjectFile(const std::filesystem::path& file);

// Why nothing of the user's is saved as file, one of the program's own new-project files.
Error NewProjectFileRefusal(const std::filesystem::path& file);

// True while a plan lies among them: a project file new_proj.prm in the program folder, as earlier
// versions let a plan be saved there. new_proj.rsc is then that plan's list, not the program's.
bool NewProjectFilesHoldAPlan();

// Where a file dialog for projects starts: the open project's folder, ending in "/"; the user's
// documents folder while the project lies among the program's own files (one never saved).
std::string ProjectDialogFolder();

}  // namespace kv
