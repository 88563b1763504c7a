/*
 * Writes the visible notes window's text straight into the current work files' notes as a
 * NoteRecord, then clears NotesTask.
 */
#include "ui/subprojects/open_note_step.h"

#include "app/shared_state.h"
#include "forms/f_notes.h"
#include "model/tasks/work_files.h"
#include "platform/platform.h"
#include "ui/dialogs/notes_dialog.h"

namespace kv {

void RunOpenNoteStep() {
    SharedState& shared = Shared();
    // Task numbers run from 1 to TaskCount, so 0 or a number past the end writes nothing.
    if (Forms().Instance<F_NOTESForm>().Visible() && shared.NotesTask > 0 &&
        shared.NotesTask <= shared.TaskCount) {
        Work().current.notes.Write(shared.NotesTask,
                                   NoteRecord{StoredNoteText(F_NOTES().Text1.Text())});
        DoEvents();
    }
    shared.NotesTask = 0;
}

}  // namespace kv
