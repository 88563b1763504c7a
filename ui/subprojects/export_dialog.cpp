/*
 * Runs one check-box dialog for two commands, told apart by ExportDialogMode: an export writes the
 * ticked subprojects to a file, a deletion writes the unticked ones. OpenDialog stores the mode
 * before the boxes are filled, and the later steps read it through Exporting(). The first button
 * checks the choice, sets a save flag per subproject, lets SaveProjectAs write the file and reads
 * that file back as the open project. The flags are shared state, so they are reset once a write
 * has been tried. The visible main windows stay disabled while the dialog is open.
 */
#include "ui/subprojects/export_dialog.h"

#include <string>

#include "app/form_translation.h"
#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/text_translation.h"
#include "app/window_placement.h"
#include "base/fixed_text.h"
#include "files/files_state.h"
#include "forms/f_export.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "ui/main/file_commands.h"
#include "ui/main/subproject_menus.h"
#include "ui/main/view_switching.h"
#include "ui/planning/view_layouts.h"
#include "ui/subprojects/main_windows.h"
#include "ui/subprojects/open_note.h"
#include "ui/subprojects/saved_read_back.h"
#include "ui/subprojects/subproject_warning.h"

namespace kv {

namespace {

// The two modes double as save flags: -1 has every bit set and 0 has none, so each is the
// complement of the other. SetSaveFlags depends on this.
constexpr int16_t kExportMode = -1;
constexpr int16_t kDeleteMode = 0;
constexpr int kBoxes = 5;

bool Exporting() {
    return Shared().ExportDialogMode == kExportMode;
}

// Whether subproject s (from 1) has a ticked box.
bool Ticked(int s) {
    return s >= 1 && s <= kBoxes && F_Export().Check1(s - 1).Value() == CheckState::Checked;
}

// True when the choice is one the command can carry out; a refusal has been told.
bool ChoiceAccepted() {
    const SharedState& shared = Shared();
    int ticked = 0;
    for (int s = 1; s <= kBoxes; ++s) {
        ticked += Ticked(s) ? 1 : 0;
    }
    if (ticked == 0) {
        ShowSubprojectWarning("No SubProjects Selected");
        return false;
    }
    // With three subprojects, three ticks are refused in both modes, since one side of the split
    // would be empty.
    if (ticked >= shared.SubprojectCount) {
        ShowSubprojectWarning(Exporting()
                                  ? "Can't Export All Subprojects at Once.\r\nUse:  File, Save As"
                                  : "Can't Delete All Subprojects.");
        return false;
    }
    // The current subproject has to be among those written, so it must be ticked for an export and
    // unticked for a deletion. One beyond the fifth has no box and reads as unticked: the export
    // is refused, the deletion may go on.
    const bool currentTicked = Ticked(shared.CurrentSubproject);
    if (Exporting() && !currentTicked) {
        ShowSubprojectWarning("Current Subproject Must Be Part of Export.");
        return false;
    }
    if (!Exporting() && currentTicked) {
        ShowSubprojectWarning("Current Subproject Cannot be Deleted.");
        return false;
    }
    return true;
}

// Gives -1 to each subproject to write and 0 to each one to leave out. In an export (mode -1) a
// ticked box gives -1 and an unticked one ~(-1) = 0; in a deletion (mode 0) a ticked box gives 0
// and an unticked one ~0 = -1. Slots above SubprojectCount get 0 in both modes.
void SetSaveFlags() {
    SharedState& shared = Shared();
    const int16_t mode = shared.ExportDialogMode;
    for (int16_t s = 1; s <= shared.MaxSubprojects; ++s) {
        int16_t flag = 0;
        if (s <= shared.SubprojectCount) {
            flag = Ticked(s) ? mode : static_cast<int16_t>(~mode);
        }
        shared.SubprojectSaveFlags[static_cast<size_t>(s)] = flag;
    }
}

// Covers unused slots too, so no trace of the chosen subset stays in the shared flags.
void ResetSaveFlags() {
    SharedState& shared = Shared();
    for (int16_t s = 1; s <= shared.MaxSubprojects; ++s) {
        shared.SubprojectSaveFlags[static_cast<size_t>(s)] = -1;
    }
}

// True once the written subprojects are the open project.
bool WriteChosenSubprojects() {
    SharedState& shared = Shared();
    FilesState& files = Files();
    // These are copies, because the save below can change the shared fields and a failed read-back
    // has to restore them.
    const std::string name = shared.ProjectName;
    const FilePathParts file = shared.ProjectFile;
    const bool untitled = shared.ProjectUntitled;
    SetSaveFlags();
    // The mode serves directly as the flag: -1 for an export, 0 for a deletion. It goes back to -1
    // right after the call, whatever came of the save.
    files.SaveAsShowsDialog = shared.ExportDialogMode;
    SaveProjectAs();
    files.SaveAsShowsDialog = -1;
    if (files.SaveAsCompleted != -1) {
        return false;
    }
    if (Status read = ReadBackSavedProject(!Exporting()); !read) {
        ShowMessage(read.error(), buttons::kOkOnly, "Error");
        // The open project is still the whole one: it keeps its own name and file, or none.
        shared.ProjectName = name;
        shared.ProjectFile = file;
        shared.ProjectUntitled = untitled;
        return false;
    }
    // Built only after the read-back, so that it describes the project now open.
    const std::string caption = SubprojectWindowCaption();
    F_MAIN1().SetCaption(caption);
    F_Timeline2().SetCaption(caption);
    return true;
}

// Runs after a failed write as well as a successful one. The view starts again at the first column
// and row, since the old scroll position may not fit the project just read.
void ShowResult() {
    SharedState& shared = Shared();
    EnableVisibleMainWindows();
    if (F_MAIN1().Visible()) {
        shared.FirstVisibleColumn = 0;
        shared.FirstVisibleRow = 0;
        ShowEntryView(0);
        UpdateEntryScrollbars();
        DoEvents();
    }
}

void OpenDialog(int16_t mode) {
    StoreOpenNote();
    F_Export().Show();
    DisableVisibleMainWindows();
    // Must be set before SetUpExportDialog, which picks the label and the first tick by it.
    Shared().ExportDialogMode = mode;
    SetUpExportDialog();
}

void CloseDialog() {
    F_Export().Hide();
    EnableVisibleMainWindows();
}

}  // namespace

void ShowExportSubprojectsDialog() {
    if (Shared().SubprojectCount <= 1) {
        ShowSubprojectWarning("Nothing to Export. \r\nNumber of SubProjects = 1");
        return;
    }
    OpenDialog(kExportMode);
}

void ShowDeleteSubprojectsDialog() {
    // With one subproject no deletion could pass ChoiceAccepted, as a single tick already equals
    // the count.
    if (Shared().SubprojectCount <= 1) {
        ShowSubprojectWarning("Can't Delete Single SubProject.");
        return;
    }
    OpenDialog(kDeleteMode);
}

void SetUpExportDialog() {
    const SharedState& shared = Shared();
    F_ExportForm& dialog = F_Export();
    dialog.Label1.SetCaption(TranslateText(Exporting()
                                               ? "Select One or More Subproject(s) to Export"
                                               : "Select One or More Subproject(s) to Delete"));
    for (int s = 1; s <= kBoxes; ++s) {
        CheckBox& box = dialog.Check1(s - 1);
        const bool used = s <= shared.SubprojectCount;
        box.SetVisible(used);
        box.SetCaption(used ? TrimBlanks(shared.SubprojectTable[static_cast<size_t>(s)].Name)
                            : std::string());
        // Hidden boxes are cleared too, because ChoiceAccepted counts all five: with two
        // subprojects, a tick left in the fourth box would still be counted.
        box.SetValue(CheckState::Unchecked);
    }
    // An export is refused without the current subproject, so its box starts ticked. The range
    // test keeps the index within 0 to 4 when the sixth or a later subproject is current.
    if (Exporting() && shared.CurrentSubproject >= 1 && shared.CurrentSubproject <= kBoxes) {
        dialog.Check1(shared.CurrentSubproject - 1).SetValue(CheckState::Checked);
    }
}

void ApplyExportDialog() {
    if (!ChoiceAccepted()) {
        return;
    }
    // The open project is about to be replaced by the written subset.
    if (Exporting() && AskSaveQuestion({}) == SaveQuestionAnswer::Stop) {
        return;
    }
    const bool replaced = WriteChosenSubprojects();
    // Taken after the write but before ShowResult, so that the display's own change mark can be
    // undone when nothing was replaced.
    const int16_t changed = Shared().ProjectChanged;
    ShowResult();
    // Showing selects a cell, which marks a change; after a deletion the project file still
    // holds every subproject until it is saved.
    if (replaced) {
        Shared().ProjectChanged = Exporting() ? 0 : -1;
    } else {
        Shared().ProjectChanged = changed;
    }
    // The returns above come before any flag is set, so this one call covers every path that set
    // them.
    ResetSaveFlags();
}

void InstallExportDialogHandlers() {
    F_ExportForm& dialog = Forms().Instance<F_ExportForm>();
    dialog.onLoad = [] {
        F_ExportForm& form = F_Export();
        CentreOnScreen(form);
        DoEvents();
        TranslateForm(form.Name());
    };
    // The close box cancels.
    dialog.onUnload = [](int&) { EnableVisibleMainWindows(); };
    // Button 0 applies the choice and button 1 only closes. CloseDialog follows whatever
    // ApplyExportDialog decided, so a refused choice closes the dialog too.
    for (int index : {0, 1}) {
        dialog.Command1(index).onClick = [index] {
            if (index == 0) {
                ApplyExportDialog();
            }
            CloseDialog();
        };
    }
}

}  // namespace kv
