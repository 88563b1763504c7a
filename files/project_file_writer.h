#pragma once
// Writing the open project to its project file.

#include <filesystem>

#include "app/file_names.h"
#include "base/atomic_write.h"
#include "base/result.h"
#include "files/paired_files.h"
#include "files/project_paths.h"

namespace kv {

// Writes every subproject whose SubprojectSaveFlags entry is -1 to the project file, and the
// resource list, as one pair (files/paired_files.h): after a kill the next open finds both old
// or both new. Interlocks into subprojects that are left out become 0; the others are renumbered
// to the subprojects' places in the file.
//
// On success every save flag is -1 again. On failure both files are as they were (or, after a
// failed rename, the next open completes the pair) and the save flags stay as the caller set
// them. In both cases the subproject that was current is current
// and loaded again.
// A project file of the program's own (kNone) takes what a killed write of it left. The program's
// own new-project files are refused (IsNewProjectFile).
[[nodiscard]] Status WriteProjectFile(const ProjectFiles& files,
                                      OtherWriters others = OtherWriters::kMayRun);

// Writes a copy of the open project, every subproject, as WriteProjectFile writes the project's
// own pair, to files that only this program writes. A copy is no open file: it never tells a
// later reader that someone edits it. Gives the marks of what the two files hold.
[[nodiscard]] Result<WrittenPairMarks> WriteProjectCopy(const ProjectFiles& files);

}  // namespace kv
