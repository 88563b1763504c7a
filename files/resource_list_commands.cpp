#include "files/resource_list_commands.h"

#include <string>
#include <vector>

#include "app/file_names.h"
#include "app/message_box.h"
#include "app/shared_state.h"
#include "base/cp1252.h"
#include "files/lists_question.h"
#include "files/project_paths.h"
#include "files/resource_list_file.h"
#include "platform/message_box.h"

namespace kv {

namespace {

// Sets up the main window's dialog for resource list files and shows it where the project
// dialogs start, beside the projects whose lists lie there; the chosen file
// with ".rsc" in place of any typed extension.
Result<std::filesystem::path> ChooseResourceListFile(CommonDialog& dialog, bool saving) {
    dialog.FileName = "*.rsc";
    dialog.Filter = "Resource Files (*.rsc)|*.rsc";
    dialog.InitDir = ProjectDialogFolder();
    // A cancel must end the command, not leave the pattern as the chosen name.
    dialog.CancelError = true;
    Status shown = saving ? dialog.ShowSave() : dialog.ShowOpen();
    if (!shown) {
        return Error{shown.error()};
    }
    const FilePathParts parts = ValidateFileName(StripDoubledExtension(dialog.FileName));
    if (parts.Status != kPathOk) {
        return Error{parts.Status};
    }
    return std::filesystem::path(Utf8FromCp1252(parts.Folder + parts.Name + ".rsc"));
}

}  // namespace

void ExportResourceList(CommonDialog& dialog) {
    Result<std::filesystem::path> path = ChooseResourceListFile(dialog, true);
    if (path && IsNewProjectFile(*path)) {
        ShowMessage(NewProjectFileRefusal(*path).message, buttons::kOkOnly, "Error");
    } else if (path) {
        (void)SaveResourceList(*path);  // a failure is told there
    }
}

Status ImportResourceList(CommonDialog& dialog) {
    SharedState& shared = Shared();
    const int16_t resourceCount = shared.ResourceCount;
    const int16_t expenditureCount = shared.CommonExpenditureCount;
    const std::vector<CostItem> resources = shared.ProjectResources;
    const std::vector<CostItem> expenditures = shared.CommonExpenditures;

    const int16_t add = AskWhetherToReplaceLists() == ListsAnswer::Replace ? 0 : -1;

    Result<std::filesystem::path> path = ChooseResourceListFile(dialog, false);
    Status loaded = path ? LoadResourceList(*path, add) : Status{Error{path.error()}};
    if (!loaded) {
        // A file that is there but cannot be read is named; a cancel is not explained.
        ShowMessage(path ? "Did Not Read Resource List\r\n" + loaded.error()
                         : std::string("Did Not Read Resource List"),
                    buttons::kOkOnly, "Note");
        shared.ResourceCount = resourceCount;
        shared.CommonExpenditureCount = expenditureCount;
        shared.ProjectResources = resources;
        shared.CommonExpenditures = expenditures;
    }
    return loaded;
}

}  // namespace kv
