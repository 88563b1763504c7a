#pragma once
// The two name dialogs: F_Name1 names the subproject just added, F_WinName1 renames the first
// five. Both are shown without blocking while the visible main windows are disabled, and
// their Done enables those windows again.

namespace kv {

// Shows F_Name1 with an empty name for the current subproject.
void AskNewSubprojectName();
// F_Name1's Done and Enter: the trimmed text names the current subproject.
void ApplyNewSubprojectName();

// Shows F_WinName1 filled with the names of the first five subprojects.
void NameSubprojects();
// F_WinName1's Done: each row's trimmed text names its subproject.
void ApplySubprojectNames();

void InstallSubprojectNameHandlers();

}  // namespace kv
