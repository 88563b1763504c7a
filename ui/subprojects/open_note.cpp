#include "ui/subprojects/open_note.h"

#include "app/shared_state.h"
#include "forms/f_notes.h"
#include "model/tasks/work_files.h"
#include "platform/platform.h"
#include "ui/dialogs/notes_dialog.h"

namespace kv {

void StoreOpenNote() {
    SharedState& shared = Shared();
    const int16_t task = shared.NotesTask;
    // A task number beyond the subproject's tasks would write a note into an unused slot.
    if (Forms().Instance<F_NOTESForm>().Visible() && task > 0 && task <= shared.TaskCount) {
        Work().current.notes.Write(task, NoteRecord{StoredNoteText(F_NOTES().Text1.Text())});
        DoEvents();
    }
    shared.NotesTask = 0;
}

}  // namespace kv
