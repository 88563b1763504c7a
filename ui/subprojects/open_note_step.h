#pragma once
// The step every subproject command runs first, so a note being typed is not lost when the
// current subproject's work files change.

namespace kv {

// The notes window's text, while it is shown for a task, is stored as that task's note and
// pending events run; in every case the notes window is tied to no task afterwards.
void RunOpenNoteStep();

}  // namespace kv
