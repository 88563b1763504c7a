/*
 * Ends a run in fixed steps: the timeline hook is undone, the work files are discarded and then
 * deleted, the resource list and settings are written, and last the windows are hidden. Discarding
 * comes before deletion so that unsaved records are dropped first.
 */
#include "ui/main/shut_down.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "app/shared_state.h"
#include "files/project_paths.h"
#include "files/resource_list_file.h"
#include "files/save_settings.h"
#include "forms/registry.h"
#include "model/tasks/work_files.h"
#include "platform/timer.h"
#include "ui/main/timeline_editor_menu.h"

namespace kv {

// The ten names of the two work file sets come first, then the two backups. A work file added to
// CloseWorkFiles needs its name here too.
const std::array<const char*, 12> kFilesDeletedAtExit = {
    kCurrentLabelFile,    kCurrentNoteFile, kCurrentTaskFile, kCurrentPredecessorFile,
    kCurrentResourceFile, kAllLabelFile,    kAllNoteFile,     kAllTaskFile,
    kAllPredecessorFile,  kAllResourceFile, kTaskBackupFile,  kPredecessorBackupFile};

namespace {

// What the work files hold dies with the run: nothing is written back before the deletion.
void CloseWorkFiles() {
    WorkFiles& work = Work();
    for (WorkFileSet* set : {&work.current, &work.all}) {
        for (RecordFile* file : {&set->tasks.file(), &set->labels.file(), &set->notes.file(),
                                 &set->predecessors.file(), &set->resources.file()}) {
            file->Discard();
        }
    }
    work.taskBackup.file().Discard();
    work.predecessorBackup.file().Discard();
}

void DeleteWorkFiles() {
    const std::filesystem::path& folder = Shared().ProgramFolder;
    for (const char* name : kFilesDeletedAtExit) {
        // With an error code remove does not throw, so a missing or locked file does not stop the
        // remaining deletions.
        std::error_code passedOver;
        std::filesystem::remove(folder / name, passedOver);
    }
}

void DiscardWindows() {
    // Walks its own copy of the list, which stays valid if hiding a form changes the loaded ones.
    for (Form* form : std::vector<Form*>(Forms().LoadedForms())) {
        for (Control* control : form->Controls()) {
            if (control->Kind() == ControlKind::Timer) {
                control->SetEnabled(false);
            }
        }
        form->Hide();
    }
}

}  // namespace

void ExitProgram() {
    UnhookTimelineWindow();
    CloseWorkFiles();
    DeleteWorkFiles();
    if (!NewProjectFilesHoldAPlan()) {
        // A failure is told there.
        (void)SaveResourceList(Shared().ProgramFolder / "new_proj.rsc", OtherWriters::kNone);
    }
    SaveSettings();
    DiscardWindows();
}

}  // namespace kv
