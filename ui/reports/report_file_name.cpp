#include "ui/reports/report_file_name.h"

#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/cp1252.h"
#include "forms/f_main1.h"
#include "platform/file_dialog.h"

namespace kv {

FilePathParts AskReportFileName() {
    const SharedState& shared = Shared();
    CommonDialog& dialog = F_MAIN1().CommonDialog1;
    dialog.CancelError = true;
    dialog.Flags = kOverwritePrompt;
    const FilePathParts& last = shared.ReportFile;
    dialog.FileName = !last.Name.empty() && !last.Extension.empty()
                          ? last.Name + "." + last.Extension
                          : shared.ProjectName + ".txt";
    dialog.Filter = "Reports (.txt)|*.TXT";
    dialog.InitDir = PathTextFromUtf8(shared.ProgramFolder.string());
    if (!dialog.ShowSave()) {
        return FilePathParts{};
    }
    std::string path = dialog.FileName;
    if (path.size() >= 4 && ToLowerCp1252(path.substr(path.size() - 4)) == "..tx") {
        path.resize(path.size() - 4);
    }
    return ValidateFileName(path);
}

}  // namespace kv
