#pragma once
// The step every subproject command runs first: the note the notes window shows is written
// back before the current subproject's work files change under it.

namespace kv {

// While F_NOTES is visible and tied to a task of the current subproject, stores its text as
// that task's note; in every case the window is untied from its task.
void StoreOpenNote();

}  // namespace kv
