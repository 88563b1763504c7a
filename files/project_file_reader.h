#pragma once
// Reading a project file into the subproject slots after an offset: 0 opens the file in
// place of the open project, SubprojectCount appends its subprojects (an import).

#include <cstdint>
#include <filesystem>

#include "base/result.h"
#include "files/project_paths.h"

namespace kv {

// Reads the whole file and checks it before anything of the open project changes: a file
// that cannot be read leaves the project, its work files and its variables as they were, and
// the reason names the file and the line. Values out of range are brought into it and listed
// in one notice after the read. A file marked in use is opened only when the user agrees;
// otherwise OpenAborted is -1 and nothing changes. ProjectName, ProjectFile and ProjectChanged
// are the caller's.
[[nodiscard]] Status ReadProjectFile(const ProjectFiles& files, int16_t offset);
// The same, with the resource list beside the file (ResourceListBeside).
[[nodiscard]] Status ReadProjectFile(const std::filesystem::path& path, int16_t offset);

}  // namespace kv
