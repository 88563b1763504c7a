/*
 * Appends the subprojects of a chosen .prm file to the open project. The current subproject is
 * stored and the save question settled first; then a file is chosen, its name and header are
 * checked, and the reader adds its subprojects after the present ones. Meanwhile the shared
 * project name and file are those of the imported file, and a BorrowedIdentity gives the open
 * project's own back on every return. On success the last subproject becomes current and the
 * views, menus and captions are refreshed.
 */
#include "ui/subprojects/import_subprojects.h"

#include <optional>
#include <string>
#include <vector>

#include "app/busy.h"
#include "app/file_names.h"
#include "app/message_box.h"
#include "app/please_wait.h"
#include "app/shared_state.h"
#include "app/text_translation.h"
#include "base/cp1252.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "base/text_file.h"
#include "files/files_state.h"
#include "files/project_file_format.h"
#include "files/project_file_reader.h"
#include "files/project_paths.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "model/tasks/current_subproject.h"
#include "model/tasks/subproject_slots.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "ui/main/file_commands.h"
#include "ui/main/subproject_menus.h"
#include "ui/main/view_switching.h"
#include "ui/planning/view_layouts.h"
#include "ui/subprojects/borrowed_identity.h"
#include "ui/subprojects/main_windows.h"
#include "ui/subprojects/open_note.h"
#include "ui/subprojects/subproject_warning.h"
#include "ui/timeline/timeline_opening.h"

namespace kv {

namespace {

constexpr double kOldestImportableRevision = 2.4;

// The number in characters 11 to 110 of a header line.
double HeaderNumber(const std::vector<std::string>& lines, size_t index) {
    // A missing line, or one with nothing from character 11 on, counts as 0. The test also keeps
    // substr from being called with a start beyond the end of the line.
    if (index >= lines.size() || lines[index].size() <= 10) {
        return 0;
    }
    return LeadingNumber(std::string_view(lines[index]).substr(10, 100));
}

// Gives nothing when ShowOpen reports false, which the caller takes as a quiet end of the command.
std::optional<std::string> ChooseProjectToImport() {
    CommonDialog& dialog = F_MAIN1().CommonDialog1;
    dialog.FileName = "*.prm";
    dialog.Filter = "Project Files (*.prm)|*.prm";
    dialog.InitDir = ProjectDialogFolder();
    dialog.CancelError = true;
    if (!dialog.ShowOpen()) {
        return std::nullopt;
    }
    return StripDoubledExtension(dialog.FileName);
}

// True when the file's header allows the import; a refusal has been told.
bool HeaderAccepted(const std::filesystem::path& path) {
    // The header is judged on a separate read of the file, so a refusal comes before
    // ReadProjectFile has touched the open project.
    Result<std::vector<std::string>> lines = ReadTextLines(path, kMaxProjectFileBytes);
    if (!lines) {
        ShowMessage("The project file " + PathTextFromUtf8(path.string()) +
                        " cannot be opened.\r\n" + lines.error(),
                    buttons::kOkOnly, "Error");
        return false;
    }
    // The bound itself is refused: a revision of 2.4 fails and only a greater one passes. A header
    // without a readable number gives 0 and is refused here as well.
    if (HeaderNumber(*lines, 1) <= kOldestImportableRevision) {
        ShowSubprojectWarning(
            "The Import Project is of an older\r\n"
            "and incompatible, Version.\r\n"
            "To correct this; \r\n"
            "1.) Close the current project.\r\n"
            "2.) Open the older project.\r\n"
            "3.) Save the older project.");
        return false;
    }
    const SharedState& shared = Shared();
    // Reaching the maximum exactly is allowed. If the maximum were 10 with 7 open, a file of 3
    // would pass and a file of 4 would be refused.
    if (shared.SubprojectCount + HeaderNumber(*lines, 2) > shared.MaxSubprojects) {
        ShowSubprojectWarning(
            "This Project Cannot Be Imported.\r\n"
            "It Has Too Many SubProjects.\r\n"
            "To correct this; \r\n");
        return false;
    }
    return true;
}

// True once the file's subprojects were appended.
bool ReadAfterOpenSubprojects(const ProjectFiles& files) {
    SharedState& shared = Shared();
    // ProjectName already holds the imported file's name here, set by ImportProjectAsSubprojects
    // before the call.
    const PleaseWait wait(nullptr, "Importing Project",
                          TranslateText("Importing Project") + " " + shared.ProjectName);
    DisableVisibleMainWindows();
    DoEvents();
    // The present count tells the reader how many subprojects to keep in front of the new ones.
    const Status read = ReadProjectFile(files, shared.SubprojectCount);
    // Comes before the result is looked at, so the windows are usable again after a failed read
    // too.
    EnableVisibleMainWindows();
    if (!read) {
        ShowMessage(read.error(), buttons::kOkOnly, "Error");
        return false;
    }
    // A read can end without an error and still have been aborted; that counts as not imported,
    // with no message from here.
    return Files().OpenAborted != -1;
}

void ShowImportedSubproject(const std::string& projectName) {
    SharedState& shared = Shared();
    shared.ProjectChanged = -1;
    // The count has grown by now, so this picks the last appended subproject: with 2 open and 3
    // imported, number 5.
    MakeSubprojectCurrent(shared.SubprojectCount);
    // The caller's BorrowedIdentity restores the name only after this function has returned, which
    // is too late for the menus and the caption built below.
    shared.ProjectName = projectName;
    RefreshSubprojectMenus();
    shared.FirstVisibleColumn = 0;
    shared.FirstVisibleRow = 0;
    ShowEntryView(0);
    UpdateEntryScrollbars();
    DoEvents();
    if (F_Timeline2().Visible()) {
        OpenTimelineView();
    }
    const std::string caption = SubprojectWindowCaption();
    for (Form* form : {static_cast<Form*>(&F_MAIN1()), static_cast<Form*>(&F_Timeline2())}) {
        if (form->Enabled()) {
            form->SetCaption(caption);
        }
    }
}

}  // namespace

void ImportProjectAsSubprojects() {
    if (IsBusy()) {
        return;
    }
    SharedState& shared = Shared();
    StoreOpenNote();
    // Comes before the save question, so that a save made from it finds the current subproject's
    // latest data in its slot.
    StoreSubproject(shared.CurrentSubproject);
    SaveQuestionRules rules;
    rules.skipUntouchedProject = false;
    if (AskSaveQuestion(rules) == SaveQuestionAnswer::Stop) {
        return;
    }
    // Taken after the question, whose Save As may have given the project a new name.
    const BorrowedIdentity identity;
    const std::optional<std::string> chosen = ChooseProjectToImport();
    if (!chosen) {
        return;
    }
    FilePathParts parts = ValidateFileName(*chosen);
    if (PathRefused(parts)) {
        ShowMessage("Invalid Filename", buttons::kOkOnly, "");
        return;
    }
    // Only project files hold subprojects; another kind is named, never swapped for a .prm.
    if (!parts.Extension.empty() && ToLowerAscii(parts.Extension) != "prm") {
        ShowMessage("The file " + *chosen +
                        " cannot be imported: Import Project reads project files (.prm).",
                    buttons::kOkOnly, "Error");
        return;
    }
    // A name without an extension passes the test above and gets the project ending here. From the
    // next line on the shared fields describe the imported file, until identity is destroyed.
    parts = WithProjectEnding(parts);
    shared.ProjectFile = parts;
    shared.ProjectName = parts.Name;
    const Result<ProjectFiles> found = FindProjectFiles(parts);
    if (!found) {
        ShowMessage("The project cannot be imported: " + found.error(), buttons::kOkOnly, "Error");
        return;
    }
    // The short circuit matters: the reader must not run on a file whose header was refused.
    if (!HeaderAccepted(found->project) || !ReadAfterOpenSubprojects(*found)) {
        return;
    }
    ShowImportedSubproject(identity.Name());
}

}  // namespace kv
