#include "ui/main/file_commands.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/busy.h"
#include "app/file_names.h"
#include "app/message_box.h"
#include "app/please_wait.h"
#include "app/shared_state.h"
#include "app/subproject_order.h"
#include "app/text_translation.h"
#include "base/cp1252.h"
#include "base/fixed_text.h"
#include "files/backup_archives.h"
#include "files/csv_import.h"
#include "files/file_in_use_mark.h"
#include "files/files_state.h"
#include "files/lpi_import.h"
#include "files/mpx_import.h"
#include "files/project_file_reader.h"
#include "files/project_file_writer.h"
#include "files/project_paths.h"
#include "files/recent_projects.h"
#include "files/replace_question.h"
#include "files/resource_list_file.h"
#include "forms/f_main1.h"
#include "forms/f_summary.h"
#include "forms/f_timeline2.h"
#include "model/schedule/schedule_state.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "ui/main/new_project.h"
#include "ui/main/shut_down.h"
#include "ui/main/subproject_menus.h"
#include "ui/main/view_switching.h"
#include "ui/planning/cell_selection.h"
#include "ui/planning/command_states.h"
#include "ui/planning/timeline_window_hooks.h"
#include "ui/planning/view_layouts.h"

namespace kv {

namespace {

constexpr int16_t kSavingMode = 2;

// True when the save may write the open project's files: a project read from another
// planner's file replaces a project file or resource list of its name only when the user says
// so.
bool MayReplaceProjectFiles(const ProjectFiles& files) {
    return MayReplaceAfterImport({files.project, files.resourceList});
}

// The name and file record of the open project, given back when a command fails.
class RememberedProject {
  public:
    RememberedProject() : name_(Shared().ProjectName), file_(Shared().ProjectFile) {}
    void Restore() const {
        Shared().ProjectName = name_;
        Shared().ProjectFile = file_;
    }

  private:
    std::string name_;
    FilePathParts file_;
};

void ShowFailure(const Status& status) {
    ShowMessage(status.error(), buttons::kOkOnly, "Error");
}

// A mark that cannot be changed is told; the command goes on.
void SetMark(const std::filesystem::path& path, int16_t mark) {
    if (Status set = SetFileInUseMark(path, mark); !set) {
        ShowFailure(set);
    }
}

// The pair that a save of the project under the record writes; where no file can be taken
// without a guess, or the pair is the program's own new-project files, the user is told and
// nothing is written.
Result<ProjectFiles> FilesToSave(const FilePathParts& record) {
    Result<ProjectFiles> files = FindProjectFiles(record);
    if (!files) {
        files = Error{"The project cannot be saved: " + files.error()};
    } else if (IsNewProjectFile(files->project)) {
        files = NewProjectFileRefusal(files->project);
    }
    if (!files) {
        ShowFailure(Error{files.error()});
    }
    return files;
}

// Leaving a project without opening another one keeps it marked as it was.
void RestoreMark(int16_t wasSet) {
    if (wasSet == -1) {
        SetMark(ProjectFilePath(Shared().ProjectFile), -1);
    }
}

// The record and the title name the project file read, in its own letter case, so that its mark,
// its recent entry and its saves all take that file.
void NameProjectAsFound(const std::filesystem::path& projectFile) {
    SharedState& shared = Shared();
    shared.ProjectFile = NamedAsFound(shared.ProjectFile, projectFile);
    shared.ProjectName = shared.ProjectFile.Name;
}

void AddRecentEntry() {
    if (Status added = AddHistoryEntry(Shared().ProjectFile); !added) {
        ShowFailure(added);
    }
}

void SetDetailCaptions(bool onlyEnabledWindows) {
    const std::string caption = SubprojectWindowCaption();
    for (Form* form : {static_cast<Form*>(&F_MAIN1()), static_cast<Form*>(&F_Timeline2())}) {
        if (!onlyEnabledWindows || form->Enabled()) {
            form->SetCaption(caption);
        }
    }
}

enum class OpenedIn { DetailView, SummaryView };

// The planning view of the first subproject; then the timeline window when it is up, or the
// summary view that showSummary shows.
void ShowOpenedProject(OpenedIn where, const std::function<void()>& showSummary = {}) {
    SharedState& shared = Shared();
    const int16_t changedAsRead = shared.ProjectChanged;
    shared.FirstVisibleColumn = 0;
    shared.FirstVisibleRow = 0;
    shared.InterlockSourceSubproject = 0;
    shared.InterlockSourceTask = 0;
    ShowEntryView(0);
    UpdateEntryScrollbars();
    if (where == OpenedIn::DetailView && F_Timeline2().Visible()) {
        TimelineWindow().open();
    }
    DoEvents();
    if (where == OpenedIn::SummaryView) {
        F_MAIN1().Hide();
        showSummary();
    }
    // The cell the showing selects is no change of the project's.
    shared.ProjectChanged = changedAsRead;
}

enum class FileKind { Project, Csv, Mpx, Lpi };

// Nothing for a file the program does not read. A name typed without an extension is taken
// for a project file.
std::optional<FileKind> KindOfExtension(const std::string& extension) {
    const std::string lower = ToLowerAscii(extension);
    if (lower == "prm" || lower.empty()) {
        return FileKind::Project;
    }
    if (lower == "csv") {
        return FileKind::Csv;
    }
    if (lower == "mpx") {
        return FileKind::Mpx;
    }
    if (lower == "lpi") {
        return FileKind::Lpi;
    }
    return std::nullopt;
}

// What an open reads, as found from the choice: a project's pair, or the one file to import.
struct FileToRead {
    FileKind kind;
    ProjectFiles pair;               // of a project
    std::filesystem::path toImport;  // of any other kind
};

// The file chosen where it is there, exactly as the project file is; else the one file of its
// name in another letter case. An error where no file can be taken without a guess.
Result<FileToRead> FindFileToRead(FileKind kind, const FilePathParts& chosen) {
    if (kind == FileKind::Project) {
        Result<ProjectFiles> pair = FindProjectFiles(chosen);
        if (!pair) {
            return Error{"The project cannot be opened: " + pair.error()};
        }
        return FileToRead{kind, std::move(*pair), {}};
    }
    const std::filesystem::path named = RecordedFilePath(chosen);
    Result<std::filesystem::path> found =
        FindFileIgnoringCase(named.parent_path(), named.filename().string());
    if (!found) {
        return Error{"The file cannot be imported: " + found.error()};
    }
    return FileToRead{kind, {}, std::move(*found)};
}

Status ReadWithPleaseWait(const FileToRead& file) {
    PleaseWait wait(&F_MAIN1(), "Open Project",
                    TranslateText("Opening Project") + " " + Shared().ProjectName);
    DoEvents();
    switch (file.kind) {
        case FileKind::Csv:
            return ImportCsvFile(file.toImport, 0);
        case FileKind::Mpx:
            return ImportMpxFile(file.toImport, 0);
        case FileKind::Lpi:
            return ImportLpiFile(file.toImport, 0);
        case FileKind::Project:
            break;
    }
    return ReadProjectFile(file.pair, 0);
}

// The file read becomes the open project's. A project file read has no changes of its own; an
// import leaves its project changed, a plan that no file holds yet.
void TakeTheFileRead(const FileToRead& read) {
    SharedState& shared = Shared();
    FilesState& files = Files();
    files.ProjectFileUnconfirmed = 0;
    shared.ProjectUntitled = false;
    files.ProjectFileImported = read.kind != FileKind::Project;
    files.ReplacingAgreed.clear();
    if (read.kind == FileKind::Project) {
        shared.ProjectChanged = 0;
        NameProjectAsFound(read.pair.project);
        AddRecentEntry();
    }
}

// The path the user chose, or nothing after a cancel.
std::optional<std::string> ChooseProjectToOpen(OpenedIn where) {
    CommonDialog& dialog = F_MAIN1().CommonDialog1;
    dialog.FileName = "*.prm";
    dialog.Filter =
        "Project Files (*.prm)|*.prm|Comma-Delimited Spreadsheet Files "
        "(*.csv)|*.csv|Microsoft Project MPX (*.mpx)|*.mpx|Lattica Project Integration "
        "(*.lpi)|*.lpi";
    dialog.InitDir = ProjectDialogFolder();
    dialog.CancelError = true;
    const bool chosen = static_cast<bool>(dialog.ShowOpen());
    // The detail windows' next dialog starts with the project files again.
    if (where == OpenedIn::DetailView) {
        dialog.FilterIndex = 1;
    }
    if (!chosen) {
        return std::nullopt;
    }
    return StripDoubledExtension(dialog.FileName);
}

// True once the file was read. markWasSet: the open project's mark before the command, set
// again when the open fails.
bool OpenChosenPath(const std::string& path, int16_t markWasSet) {
    SharedState& shared = Shared();
    FilesState& files = Files();
    const RememberedProject previous;
    const FilePathParts parts = ValidateFileName(path);
    if (PathRefused(parts)) {
        ShowMessage("Invalid Filename", buttons::kOkOnly, "");
        RestoreMark(markWasSet);
        return false;
    }
    const std::optional<FileKind> kind = KindOfExtension(parts.Extension);
    if (!kind) {
        ShowMessage("The file " + path +
                        " cannot be opened: Kestrovan opens project files (.prm) and imports "
                        "comma-separated (.csv), MPX (.mpx) and LPI (.lpi) files.",
                    buttons::kOkOnly, "Error");
        RestoreMark(markWasSet);
        return false;
    }
    const Result<FileToRead> found = FindFileToRead(*kind, parts);
    shared.ProjectFile = WithProjectEnding(parts);
    shared.ProjectName = parts.Name;
    Status read = found ? ReadWithPleaseWait(*found) : Status(Error{found.error()});
    if (!read) {
        ShowFailure(read);
    }
    if (!read || files.OpenAborted == -1) {
        previous.Restore();
        RestoreMark(markWasSet);
        return false;
    }
    TakeTheFileRead(*found);
    return true;
}

// True once a file was read.
bool OpenProjectSteps(OpenedIn where) {
    SharedState& shared = Shared();
    Files().OpenAborted = 0;
    if (IsBusy()) {
        return false;
    }
    if (!shared.CommandLineFile.empty()) {
        return OpenChosenPath(shared.CommandLineFile, shared.FileInUseMarkSet);
    }
    SaveQuestionRules rules;
    rules.rotateBackups = true;
    if (AskSaveQuestion(rules) == SaveQuestionAnswer::Stop) {
        return false;
    }
    const int16_t markWasSet = shared.FileInUseMarkSet;
    ClearMarkOfOpenFile();
    const std::optional<std::string> chosen = ChooseProjectToOpen(where);
    if (!chosen) {
        RestoreMark(markWasSet);
        return false;
    }
    return OpenChosenPath(*chosen, markWasSet);
}

void ExitAfterSaveQuestion(OpenedIn from) {
    if (IsBusy()) {
        return;
    }
    FilesState& files = Files();
    files.ExitCancelled = 0;
    SaveQuestionRules rules;
    rules.clearMarkBeforeSaving = true;
    if (AskSaveQuestion(rules) == SaveQuestionAnswer::Stop) {
        if (from == OpenedIn::DetailView) {
            // Cancel leaves the windows as they were: only a timeline window the exit came
            // from is brought up to date; the planning window's exit does not bring it up.
            if (F_Timeline2().Visible()) {
                TimelineWindow().refresh();
            }
            files.ExitCancelled = -1;
        }
        return;
    }
    ClearMarkOfOpenFile();
    ExitProgram();
}

void ResetToOneSubproject() {
    SharedState& shared = Shared();
    shared.CurrentSubproject = 1;
    shared.SubprojectCount = 1;
    shared.SubprojectTable[1].Name = FixedText("Project 1", 20);
    RefreshSubprojectMenus();
}

// The default project after the save question; false when the user cancelled it.
bool ReplaceWithDefaultProject() {
    SharedState& shared = Shared();
    const bool changed = shared.ProjectChanged == -1;
    if (changed) {
        SaveQuestionRules rules;
        rules.skipUntouchedProject = false;
        if (AskSaveQuestion(rules) == SaveQuestionAnswer::Stop) {
            return false;
        }
    }
    // The project left keeps no mark that would tell its next reader it is being edited.
    ClearMarkOfOpenFile();
    ResetToOneSubproject();
    if (changed) {
        Schedule().ScheduleOrder[1].Task = 0;
    }
    StartNewProjectInPlanningView();
    return true;
}

// The untitled project has no file, and a merged project's name was made up: either gets a file
// of the user's choice.
bool NeedsChosenFile() {
    return IsUntitledProject() || Files().ProjectFileUnconfirmed == -1;
}

}  // namespace

void ClearMarkOfOpenFile() {
    // An imported project was read from no project file: the one of its name is another plan's.
    // An untitled one has no file to look up.
    if (Files().ProjectFileImported || IsUntitledProject()) {
        return;
    }
    SetMark(ProjectFilePath(Shared().ProjectFile), 0);
}

SaveQuestionAnswer AskSaveQuestion(const SaveQuestionRules& rules) {
    SharedState& shared = Shared();
    if (shared.ProjectChanged != -1 || (rules.skipUntouchedProject && IsUntouchedNewProject())) {
        return SaveQuestionAnswer::GoOn;
    }
    const int16_t answer =
        ShowMessage("Save Changes to " + shared.ProjectName + " ?", buttons::kYesNoCancel, "Save?");
    if (answer == answer::kCancel) {
        return SaveQuestionAnswer::Stop;
    }
    if (answer != answer::kYes) {
        return SaveQuestionAnswer::GoOn;
    }
    if (NeedsChosenFile()) {
        SaveProjectAs();
        return Files().SaveAsCompleted == -1 ? SaveQuestionAnswer::GoOn : SaveQuestionAnswer::Stop;
    }
    const int16_t markWasSet = shared.FileInUseMarkSet;
    if (rules.clearMarkBeforeSaving) {
        ClearMarkOfOpenFile();
    }
    const Result<ProjectFiles> files = FilesToSave(shared.ProjectFile);
    if (!files || !MayReplaceProjectFiles(*files)) {
        if (rules.clearMarkBeforeSaving) {
            RestoreMark(markWasSet);
        }
        return SaveQuestionAnswer::Stop;
    }
    if (Status written = WriteProjectFile(*files); !written) {
        ShowFailure(written);
        if (rules.clearMarkBeforeSaving) {
            RestoreMark(markWasSet);
        }
        return SaveQuestionAnswer::Stop;
    }
    shared.ProjectChanged = 0;
    Files().ProjectFileImported = false;
    ShowMessage("Project Saved to File\r\n" + shared.ProjectName, buttons::kOkOnly, "");
    if (rules.rotateBackups) {
        RotateBackupArchives(kSavingMode);
    }
    return SaveQuestionAnswer::GoOn;
}

void OpenProject() {
    if (OpenProjectSteps(OpenedIn::DetailView)) {
        SetDetailCaptions(false);
        ShowOpenedProject(OpenedIn::DetailView);
    }
    Shared().CommandLineFile.clear();
}

void OpenProjectInSummaryView(const std::function<void()>& showSummary) {
    if (OpenProjectSteps(OpenedIn::SummaryView)) {
        ShowOpenedProject(OpenedIn::SummaryView, showSummary);
    }
    Shared().CommandLineFile.clear();
}

void OpenHistoryProject(FilePathParts& entry) {
    if (IsBusy()) {
        return;
    }
    SharedState& shared = Shared();
    FilesState& files = Files();
    const Result<ProjectFiles> found = FindProjectFiles(entry);
    if (!found) {
        ShowFailure(Error{"The project cannot be opened: " + found.error()});
        return;
    }
    if (!FileExists(found->project)) {
        ShowMessage("File Cannot Be Found", buttons::kOkOnly, "Warning");
        return;
    }
    if (AskSaveQuestion({}) == SaveQuestionAnswer::Stop) {
        return;
    }
    const int16_t markWasSet = shared.FileInUseMarkSet;
    const RememberedProject previous;
    ClearMarkOfOpenFile();
    shared.ProjectFile = WithProjectEnding(entry);
    shared.ProjectName = entry.Name;
    const FileToRead file{FileKind::Project, *found, {}};
    Status read = ReadWithPleaseWait(file);
    if (!read) {
        ShowFailure(read);
    }
    if (!read || files.OpenAborted == -1) {
        previous.Restore();
        RestoreMark(markWasSet);
        return;
    }
    TakeTheFileRead(file);
    SetDetailCaptions(false);
    F_Summary().SetCaption(shared.ProjectName);
    ShowOpenedProject(OpenedIn::DetailView);
}

void SaveProject() {
    if (IsBusy()) {
        return;
    }
    SharedState& shared = Shared();
    if (NeedsChosenFile()) {
        SaveProjectAs();
        F_Summary().SetCaption(shared.ProjectName + "  /  " + shared.ProductTitle + " Version " +
                               shared.VersionText + shared.VersionSuffix);
        return;
    }
    shared.ProjectFile = WithProjectEnding(shared.ProjectFile);
    const Result<ProjectFiles> files = FilesToSave(shared.ProjectFile);
    if (!files || !MayReplaceProjectFiles(*files)) {
        return;
    }
    Status written = Status::Ok();
    {
        PleaseWait wait(&F_MAIN1(), "Save",
                        TranslateText("Saving Project as") + " " + shared.ProjectName + ".prm");
        DoEvents();
        written = WriteProjectFile(*files);
    }
    if (!written) {
        ShowFailure(written);
        return;
    }
    shared.ProjectChanged = 0;
    Files().ProjectFileImported = false;
    RotateBackupArchives(kSavingMode);
}

void SaveProjectAs() {
    if (IsBusy()) {
        return;
    }
    SharedState& shared = Shared();
    FilesState& files = Files();
    files.SaveAsCompleted = 0;
    const RememberedProject previous;
    const bool withDialog = files.SaveAsShowsDialog != 0;
    // A scratch write that fails must not turn the user's next Save As into one.
    files.SaveAsShowsDialog = -1;
    std::optional<std::filesystem::path> oldPath;
    ProjectFiles written;
    if (withDialog) {
        CommonDialog& dialog = F_MAIN1().CommonDialog1;
        dialog.CancelError = true;
        dialog.Flags = 0;
        dialog.FileName = shared.ProjectName + ".prm";
        dialog.Filter = "Project Files (.prm)|*.PRM";
        dialog.InitDir = ProjectDialogFolder();
        if (!dialog.ShowSave()) {
            return;
        }
        const FilePathParts parts = ValidateFileName(StripDoubledExtension(dialog.FileName));
        if (PathRefused(parts)) {
            ShowMessage("Invalid Filename", buttons::kOkOnly, "");
            return;
        }
        Result<ProjectFiles> found = FilesToSave(parts);
        if (!found) {
            return;
        }
        written = std::move(*found);
        // One question names every file of the pair found that the save replaces; the dialog,
        // which knows of the project file alone, asks nothing.
        if (!MayWriteOver({written.project, written.resourceList})) {
            return;
        }
        if (!files.ProjectFileImported) {
            oldPath = ProjectFilePath(shared.ProjectFile);
        }
        shared.ProjectFile = NamedAsFound(parts, written.project);
        shared.ProjectName = shared.ProjectFile.Name;
    } else {
        shared.ProjectFile.Name = "xtdel";
        shared.ProjectFile.Extension = "prm";
        // The scratch copy carries no in-use marker.
        shared.FileInUseMarkSet = 0;
        written = ProjectFilesOf(shared.ProjectFile);
    }
    if (Status write = WriteProjectFile(written); !write) {
        ShowFailure(write);
        previous.Restore();
        return;
    }
    files.SaveAsPath = PathTextFromUtf8(written.project.string());
    shared.ProjectChanged = 0;
    if (withDialog) {
        files.ProjectFileUnconfirmed = 0;
        shared.ProjectUntitled = false;
        files.ProjectFileImported = false;
        AddRecentEntry();
    } else {
        shared.ProjectFile.Name = shared.ProjectName;
    }
    files.SaveAsCompleted = -1;
    if (oldPath && *oldPath != written.project) {
        SetMark(*oldPath, 0);
    }
    SetMark(written.project, -1);
    RotateBackupArchives(kSavingMode);
    SetDetailCaptions(true);
}

void NewProject() {
    SharedState& shared = Shared();
    const std::string viewKey = shared.ViewKey;
    if (IsBusy()) {
        return;
    }
    (void)ReplaceWithDefaultProject();
    shared.ViewKey = viewKey;
}

void NewProjectInSummaryView(const std::function<void()>& showSummary) {
    if (IsBusy()) {
        return;
    }
    const bool changed = Shared().ProjectChanged == -1;
    if (!ReplaceWithDefaultProject()) {
        return;
    }
    if (changed) {
        ResetSubprojectOrder();
    }
    showSummary();
}

void StartNewProjectInPlanningView() {
    SharedState& shared = Shared();
    ShowEntryView(0);
    int16_t noTaskSelected = 0;
    UpdateCommandStates(noTaskSelected);
    CreateNewProject();
    // The windows would otherwise go on naming the project that was replaced.
    SetDetailCaptions(false);
    PlacePredecessorWindow();
    PlaceNotesWindow();
    int16_t markerColumn = 1;
    int16_t markerRow = 1;
    PlaceCellMarker(markerColumn, markerRow);
    shared.InterlockSourceSubproject = 0;
    shared.InterlockSourceTask = 0;
    shared.ViewStartDate = shared.ReferenceDate;
    BeginUntitledProject();
}

void ExitFromDetailView() {
    ExitAfterSaveQuestion(OpenedIn::DetailView);
}

void ExitFromSummary() {
    ExitAfterSaveQuestion(OpenedIn::SummaryView);
}

}  // namespace kv
