#include "ui/summary/summary_transfer.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/busy.h"
#include "app/file_names.h"
#include "app/message_box.h"
#include "app/please_wait.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "app/text_translation.h"
#include "base/cp1252.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "base/text_file.h"
#include "files/csv_import.h"
#include "files/file_in_use_mark.h"
#include "files/files_state.h"
#include "files/lpi_import.h"
#include "files/mpx_import.h"
#include "files/project_file_format.h"
#include "files/project_file_reader.h"
#include "files/project_paths.h"
#include "forms/f_main1.h"
#include "forms/f_summary.h"
#include "forms/f_template_menu.h"
#include "model/tasks/current_subproject.h"
#include "model/tasks/subproject_dates.h"
#include "model/tasks/subproject_slots.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "ui/main/file_commands.h"
#include "ui/subprojects/borrowed_identity.h"
#include "ui/summary/summary_list.h"
#include "ui/summary/summary_refresh.h"

namespace kv {

namespace {

enum class ImportKind { Project, Csv, Mpx, Lpi };

// None for a kind no reader reads; a name without an extension is a project file's.
std::optional<ImportKind> KindOfExtension(const std::string& extension) {
    const std::string lower = ToLowerCp1252(extension);
    if (lower == "csv") {
        return ImportKind::Csv;
    }
    if (lower == "mpx") {
        return ImportKind::Mpx;
    }
    if (lower == "lpi") {
        return ImportKind::Lpi;
    }
    if (lower.empty() || lower == "prm") {
        return ImportKind::Project;
    }
    return std::nullopt;
}

void Warn(const std::string& text) {
    ShowMessage(text, buttons::kOkOnly, "Warning");
}

void ShowError(const std::string& text) {
    ShowMessage(text, buttons::kOkOnly, "Error");
}

void MarkEverySubprojectForWriting() {
    std::vector<int16_t>& flags = Shared().SubprojectSaveFlags;
    std::fill(flags.begin() + 1, flags.end(), -1);
}

// Save As of the current subproject alone under the proposed name; true once it wrote it.
bool SaveCurrentSubprojectAs(const std::string& name) {
    SharedState& shared = Shared();
    FilesState& files = Files();
    std::vector<int16_t>& flags = shared.SubprojectSaveFlags;
    std::fill(flags.begin() + 1, flags.end(), 0);
    flags[static_cast<size_t>(shared.CurrentSubproject)] = -1;
    files.SaveAsShowsDialog = -1;
    // A Save As refused while busy leaves the flag of an earlier write.
    files.SaveAsCompleted = 0;
    shared.ProjectName = name;
    SaveProjectAs();
    MarkEverySubprojectForWriting();
    return files.SaveAsCompleted == -1;
}

// Save As marks the file it wrote in use and clears the mark of the file it left: the
// exported file goes unmarked and the open project's mark is put back.
void RestoreMarks(const std::filesystem::path& exported, const FilePathParts& openFile,
                  int16_t openMarkWasSet) {
    if (Status cleared = SetFileInUseMark(exported, 0); !cleared) {
        ShowError(cleared.error());
    }
    if (openMarkWasSet == -1) {
        if (Status set = SetFileInUseMark(ProjectFilePath(openFile), -1); !set) {
            ShowError(set.error());
        }
    }
}

std::optional<std::string> ChooseFileToImport() {
    CommonDialog& dialog = F_Summary().CommonDialog1;
    dialog.FileName = "*.prm";
    dialog.Filter =
        "Project Files (*.prm)|*.prm|Comma-Delimited Spreadsheet Files (*.csv)|*.csv|Microsoft "
        "Project MPX (*.mpx)|*.mpx";
    dialog.InitDir = ProjectDialogFolder();
    dialog.CancelError = true;
    if (!dialog.ShowOpen()) {
        return std::nullopt;
    }
    return StripDoubledExtension(dialog.FileName);
}

// The subproject count of a project file's header (the third line from its 11th character);
// nothing when the file cannot be read, which has been told.
std::optional<double> SubprojectsInFile(const std::filesystem::path& path) {
    Result<std::vector<std::string>> lines = ReadTextLines(path, kMaxProjectFileBytes);
    if (!lines) {
        ShowError("The project file " + PathTextFromUtf8(path.string()) + " cannot be opened.\r\n" +
                  lines.error());
        return std::nullopt;
    }
    if (lines->size() < 3 || (*lines)[2].size() <= 10) {
        return 0.0;
    }
    return LeadingNumber(std::string_view((*lines)[2]).substr(10));
}

enum class LimitCheck { Accepted, Refused, Unreadable };

LimitCheck CheckLimit(ImportKind kind, const std::filesystem::path& projectPath) {
    const SharedState& shared = Shared();
    if (kind != ImportKind::Project) {
        if (shared.SubprojectCount >= shared.MaxSubprojects) {
            Warn(
                "This File Cannot Be Imported.\r\n"
                "The program already has the maximum number of projects\r\n");
            return LimitCheck::Refused;
        }
        return LimitCheck::Accepted;
    }
    const std::optional<double> count = SubprojectsInFile(projectPath);
    if (!count) {
        return LimitCheck::Unreadable;
    }
    if (shared.SubprojectCount + *count > shared.MaxSubprojects) {
        Warn(
            "This File Cannot Be Imported.\r\n"
            "It Has Too Many SubProjects.\r\n");
        return LimitCheck::Refused;
    }
    return LimitCheck::Accepted;
}

// An interchange file (not a project file) read as the last subproject.
Status ImportInterchangeFile(ImportKind kind, const FilePathParts& file, int16_t offset) {
    const std::string stem = file.Folder + file.Name;
    if (kind == ImportKind::Lpi) {
        return ImportLpiFile(Utf8FromCp1252(stem + ".lpi"), offset);
    }
    if (kind == ImportKind::Mpx) {
        return ImportMpxFile(Utf8FromCp1252(stem + ".mpx"), offset);
    }
    // A file chosen as DATA.CSV is the DATA.csv the import reads.
    const Result<std::filesystem::path> csv =
        FindFileIgnoringCase(Utf8FromCp1252(file.Folder), Utf8FromCp1252(file.Name + ".csv"));
    if (!csv) {
        return Error{"The file cannot be imported: " + csv.error()};
    }
    return ImportCsvFile(*csv, offset);
}

std::string& LastTitle() {
    SharedState& shared = Shared();
    return shared.SummaryRecords[static_cast<size_t>(shared.SubprojectCount)].Title;
}

// The file read after the existing subprojects; false when it could not be read, which has been
// told and which changed nothing, the titles included.
bool ReadFileAfterSubprojects(ImportKind kind, const FilePathParts& file) {
    SharedState& shared = Shared();
    const PleaseWait wait(&F_MAIN1(), "Importing Project",
                          TranslateText("Importing Project") + " " + shared.ProjectName);
    DoEvents();
    const int16_t offset = shared.SubprojectCount;
    if (kind == ImportKind::Project) {
        const Result<ProjectFiles> found = FindProjectFiles(file);
        const Status read = found
                                ? ReadProjectFile(*found, offset)
                                : Status(Error{"The project cannot be imported: " + found.error()});
        if (!read) {
            ShowError(read.error());
            return false;
        }
        return Files().OpenAborted != -1;
    }
    const Status read = ImportInterchangeFile(kind, file, offset);
    if (!read) {
        ShowError(read.error());
        return false;
    }
    if (kind == ImportKind::Mpx) {
        LastTitle() = FixedText("MPX File, Proj# " + NumberTextTrimmed(shared.SubprojectCount), 75);
    } else if (kind == ImportKind::Csv) {
        LastTitle() = FixedPathText(TrimBlanks(file.Name), 75);
    }
    return true;
}

// A blank title takes the project's name as it stands: the chosen file's, or the project's own
// when nothing was chosen.
void TitleLastSubprojectIfBlank() {
    if (TrimBlanks(LastTitle()).empty()) {
        LastTitle() = FixedPathText(Shared().ProjectName, 75);
    }
}

// The last subproject current, with the templates dialog's pickers on its dates.
void ShowLastSubproject() {
    SharedState& shared = Shared();
    MakeSubprojectCurrent(shared.SubprojectCount);
    MakeSummaryTaskCurrent(1);
    RefreshSummaryView(0);
    F_TemplateMenuForm& dialog = Forms().Instance<F_TemplateMenuForm>();
    if (!dialog.Visible()) {
        return;
    }
    dialog.SetFocus();
    dialog.DTPicker1.SetValue(GetEarliestTaskStart());
    dialog.DTPicker2.SetValue(GetLatestTaskEnd());
}

// False when the command ended at once: nothing chosen, or a file that could not be read.
bool ImportChosenFile() {
    SharedState& shared = Shared();
    // Taken after the save question, whose Save As may have given the project a new name.
    const BorrowedIdentity identity;
    const std::optional<std::string> chosen = ChooseFileToImport();
    if (!chosen) {
        return false;
    }
    FilePathParts parts = ValidateFileName(*chosen);
    if (PathRefused(parts)) {
        ShowMessage("Invalid Filename", buttons::kOkOnly, "");
        return false;
    }
    // Another kind is named, never swapped for the project file of its name.
    const std::optional<ImportKind> kind = KindOfExtension(parts.Extension);
    if (!kind) {
        ShowError("The file " + *chosen +
                  " cannot be imported: project (.prm), comma-delimited (.csv), MPX (.mpx) and"
                  " LPI (.lpi) files can.");
        return false;
    }
    parts = WithProjectEnding(parts);
    shared.ProjectFile = parts;
    shared.ProjectName = parts.Name;
    const LimitCheck limit = CheckLimit(*kind, ProjectFilePath(parts));
    if (limit == LimitCheck::Unreadable) {
        return false;
    }
    if (limit == LimitCheck::Accepted) {
        const int16_t before = shared.SubprojectCount;
        if (!ReadFileAfterSubprojects(*kind, parts)) {
            return false;
        }
        if (shared.SubprojectCount != before) {
            shared.ProjectChanged = -1;
        }
    }
    TitleLastSubprojectIfBlank();
    return true;
}

}  // namespace

void ShowTemplateMenu() {
    F_Summary().SetEnabled(false);
    F_TemplateMenu().Show();
}

void ExportSubprojectAsProject() {
    SharedState& shared = Shared();
    if (shared.SubprojectCount == 1) {
        Warn("This is already a  Single SubProject.");
        return;
    }
    const std::string name =
        TrimBlanks(shared.SubprojectTable[static_cast<size_t>(shared.CurrentSubproject)].Name);
    if (ShowMessage("Export Project [" + name + "] ?", buttons::kYesNo, "OK To Export?") !=
        answer::kYes) {
        return;
    }
    const int16_t changed = shared.ProjectChanged;
    const int16_t markWasSet = shared.FileInUseMarkSet;
    bool written = false;
    {
        const BorrowedIdentity identity;
        written = SaveCurrentSubprojectAs(name);
        if (written) {
            RestoreMarks(Utf8FromCp1252(Files().SaveAsPath), identity.File(), markWasSet);
        }
    }
    shared.ProjectChanged = changed;
    if (written) {
        ShowMessage("The File Was Successfully Exported as " + Files().SaveAsPath, buttons::kOkOnly,
                    "Note:");
    } else {
        ShowMessage("The File Was Not Exported", buttons::kOkOnly, "Note:");
    }
}

void ImportProjectAsSubproject() {
    // Nothing is stored or loaded under a change that is running.
    if (IsBusy()) {
        return;
    }
    StoreSubproject(Shared().CurrentSubproject);
    SaveQuestionRules rules;
    rules.skipUntouchedProject = false;
    if (AskSaveQuestion(rules) == SaveQuestionAnswer::Stop) {
        TitleLastSubprojectIfBlank();
        ShowLastSubproject();
        return;
    }
    if (ImportChosenFile()) {
        ShowLastSubproject();
    }
}

}  // namespace kv
