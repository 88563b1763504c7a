/*
 * Asks where to save a report, starting from the place remembered for it in
 * Reports().SavedReportFiles or from the project's own name, and remembers a usable answer.
 */
#include "ui/reports/report_file_name.h"

#include <functional>
#include <map>
#include <string>

#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/cp1252.h"
#include "files/project_paths.h"
#include "forms/f_main1.h"
#include "platform/file_dialog.h"
#include "ui/reports/reports_state.h"

namespace kv {

FilePathParts AskReportFileName(std::string_view report) {
    CommonDialog& dialog = F_MAIN1().CommonDialog1;
    // With this set, a cancel makes ShowSave report failure, which becomes the empty result below.
    dialog.CancelError = true;
    dialog.Flags = kOverwritePrompt;
    std::map<std::string, FilePathParts, std::less<>>& saved = Reports().SavedReportFiles;
    const auto last = saved.find(report);
    if (last != saved.end()) {
        dialog.FileName = last->second.Name + "." + last->second.Extension;
        dialog.InitDir = last->second.Folder;
    } else {
        dialog.FileName = Shared().ProjectName + ".txt";
        dialog.InitDir = ProjectDialogFolder();
    }
    dialog.Filter = "Reports (.txt)|*.TXT";
    if (!dialog.ShowSave()) {
        return FilePathParts{};
    }
    std::string path = dialog.FileName;
    // For example, "Plan..TX" becomes "Plan" before it is split into its parts.
    if (path.size() >= 4 && ToLowerCp1252(path.substr(path.size() - 4)) == "..tx") {
        path.resize(path.size() - 4);
    }
    FilePathParts chosen = ValidateFileName(path);
    // An incomplete name is returned but not remembered, since the next proposal joins name and
    // extension with a dot.
    if (!chosen.Name.empty() && !chosen.Extension.empty()) {
        saved.insert_or_assign(std::string(report), chosen);
    }
    return chosen;
}

}  // namespace kv
