#include "ui/dialogs/notes_dialog.h"

#include "app/form_translation.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "app/timeline_task_view.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "forms/f_notes.h"
#include "forms/f_timeline2.h"
#include "model/tasks/task_setters.h"
#include "model/tasks/work_files.h"
#include "ui/dialogs/notes_buttons.h"

namespace kv {

namespace {

int16_t NotesButtonKind(std::string_view preview) {
    return preview.empty() ? 1 : 2;
}

// Stores the dialog's text as the note of the task it shows, which is not CurrentTask when
// the selection moved while the panel was held.
void StoreDialogNote() {
    const int16_t task = Shared().NotesTask;
    const std::string& text = F_NOTES().Text1.Text();
    if (!StoreTaskNote(task, text)) {
        return;
    }
    const std::string preview = NotePreviewText(text);
    if (task == Shared().CurrentTask) {
        F_MAIN1().Label13.SetCaption(preview);
        SetNotesButtonState(-1, NotesButtonKind(preview));
    }
    DoEvents();
}

// SetFocus passes over a hidden or disabled window; with both main windows shown the timeline
// window, focused last, keeps it.
void FocusMainWindows() {
    Forms().Instance<F_MAIN1Form>().SetFocus();
    Forms().Instance<F_Timeline2Form>().SetFocus();
}

void CloseWithButton(int index) {
    F_MAIN1Form& main = F_MAIN1();
    // Hidden only where it stays hidden: a main window hidden and shown again leaves the keys
    // typed meanwhile with no window to take them.
    if (IsTimelineTaskViewActive() && main.Visible()) {
        main.Hide();
    }
    DoEvents();
    if (index == 1) {
        StoreDialogNote();
    }
    if (IsTimelineTaskViewActive()) {
        F_Timeline2().Show();
        F_Timeline2().SetEnabled(true);
    } else {
        main.SetEnabled(true);
        main.Show();
    }
    F_NOTES().Hide();
    DoEvents();
    FocusMainWindows();
}

void CloseWithCloseBox(int&) {
    StoreDialogNote();
    F_MAIN1().SetEnabled(true);
    F_NOTES().Hide();
    DoEvents();
    FocusMainWindows();
    DoEvents();
}

}  // namespace

std::string EditableNoteText(std::string_view note) {
    return StripControlCharacters(TrimBlanks(note));
}

std::string NotePreviewText(std::string_view note) {
    return StripNonPrintableCharacters(TrimBlanks(note)).substr(0, 40);
}

std::string NotesCaption(std::string_view description) {
    const std::string name = TrimBlanks(description);
    std::string caption = "Task: " + name.substr(0, 30);
    if (name.size() > 30) {
        caption += "...";
    }
    return caption;
}

void WriteBackOpenNote() {
    const SharedState& shared = Shared();
    if (Forms().Instance<F_NOTESForm>().Visible() && shared.NotesTask != shared.CurrentTask &&
        StoreTaskNote(shared.NotesTask, F_NOTES().Text1.Text())) {
        DoEvents();
    }
}

void OpenTaskNotes() {
    SharedState& shared = Shared();
    const int16_t task = shared.CurrentTask;
    if (task < 1 || task > shared.TaskCount) {
        return;
    }
    F_NOTESForm& notes = F_NOTES();
    notes.Show();
    DoEvents();
    notes.Text1.SetFocus();
    notes.SetCaption(NotesCaption(Work().current.tasks.Read(task).Description));
    const std::string text = EditableNoteText(Work().current.notes.Read(task).NoteText);
    notes.Text1.SetText(text);
    notes.Text1.SetSelStart(static_cast<int>(text.size()));
    shared.ProjectChanged = -1;
    shared.NotesTask = task;
    SetNotesButtonState(-1, text.empty() ? 1 : 2);
}

void InstallNotesDialogHandlers() {
    F_NOTESForm& notes = Forms().Instance<F_NOTESForm>();
    for (int index : {0, 1}) {
        notes.Command1(index).onClick = [index] { CloseWithButton(index); };
    }
    notes.onLoad = [] { TranslateForm("F_NOTES"); };
    notes.onUnload = CloseWithCloseBox;
}

}  // namespace kv
