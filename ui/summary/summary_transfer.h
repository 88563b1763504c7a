#pragma once
// The templates dialog of the summary list: the selected subproject exported as a project file
// of its own, and a project, comma-separated, MPX or LPI file imported as new subprojects
// listed last.

namespace kv {

// The summary disabled until the templates dialog closes.
void ShowTemplateMenu();

// The open project keeps its name, file, changed flag and in-use mark; the exported file is
// left unmarked.
void ExportSubprojectAsProject();

// Returns at once while a change runs; otherwise the last subproject ends current with the
// dialog's pickers on its dates.
void ImportProjectAsSubproject();

}  // namespace kv
