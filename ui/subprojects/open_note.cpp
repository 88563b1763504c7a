/*
 * Stores the text of a visible notes window through StoreTaskNote, runs pending events only when
 * that reports true, and then clears NotesTask.
 */
#include "ui/subprojects/open_note.h"

#include "app/shared_state.h"
#include "forms/f_notes.h"
#include "model/tasks/task_setters.h"
#include "platform/platform.h"

namespace kv {

void StoreOpenNote() {
    SharedState& shared = Shared();
    if (Forms().Instance<F_NOTESForm>().Visible() &&
        StoreTaskNote(shared.NotesTask, F_NOTES().Text1.Text())) {
        DoEvents();
    }
    shared.NotesTask = 0;
}

}  // namespace kv
