#pragma once
// The end of a run, once the save question of the window being closed has been answered.

#include <array>

namespace kv {

// The work files and schedule backups that shut-down deletes, in its order.
extern const std::array<const char*, 12> kFilesDeletedAtExit;

// Closes and deletes the work files and schedule backups, keeps the resource lists in
// new_proj.rsc for the next start and writes the settings file; then every window is hidden
// and its timers stopped, so the window system's loop ends and the Program tears the run
// down. Each deletion and the writes are tried on their own; the resource list's failure is
// told to the user. The windows' Unload events do not run again.
void ExitProgram();

}  // namespace kv
