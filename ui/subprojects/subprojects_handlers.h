#pragma once
// What ui/subprojects gives a run: the behaviour of the export, template and subproject name
// dialogs.

namespace kv {

// Once a run, before the dialogs load.
void InstallSubprojectsHandlers();

}  // namespace kv
