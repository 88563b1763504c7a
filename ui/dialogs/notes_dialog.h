#pragma once
// The notes dialog F_NOTES: the note of one task (NotesTask), shown beside the main window,
// following the selection, stored by Save/Close and the close box.

#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

// A stored note as the dialog shows it: trimmed, only codes 32 to 126, CR and LF.
std::string EditableNoteText(std::string_view note);
// The first 40 printable characters of the trimmed note, as the task field bar shows them.
std::string NotePreviewText(std::string_view note);
// "Task: " and the first 30 characters of the trimmed description, "..." after a longer one.
std::string NotesCaption(std::string_view description);

// While the dialog shows the note of another task than CurrentTask, its text is stored as
// that task's note and pending events run.
void WriteBackOpenNote();
// Shows the current task's note in the dialog and ties the dialog to it; nothing without a
// current task.
void OpenTaskNotes();

void InstallNotesDialogHandlers();

}  // namespace kv
