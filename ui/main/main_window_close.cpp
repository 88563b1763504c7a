#include "ui/main/main_window_close.h"

#include <filesystem>
#include <string>

#include "app/busy.h"
#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/upward_services.h"
#include "base/cp1252.h"
#include "files/file_in_use_mark.h"
#include "files/project_file_writer.h"

namespace kv {

namespace {

constexpr int16_t kOkOnly = 0;
constexpr int16_t kYesNoCancel = 3;
constexpr int16_t kYesNo = 4;
constexpr int16_t kAnswerYes = 6;
constexpr int16_t kAnswerCancel = 2;

std::filesystem::path OpenProjectFilePath() {
    const FilePathParts& file = Shared().ProjectFile;
    return Utf8FromCp1252(file.Folder + file.Name + "." + file.Extension);
}

std::filesystem::path SavePath() {
    const SharedState& shared = Shared();
    return Utf8FromCp1252(shared.ProjectFile.Folder + shared.ProjectName + ".prm");
}

// A mark that cannot be cleared stays on the file; the user is told, and the close goes on.
void ClearFileInUseMark() {
    if (Status cleared = SetFileInUseMark(OpenProjectFilePath(), 0); !cleared) {
        ShowMessage(cleared.error(), kOkOnly, "Error");
    }
}

// Returns false, with the mark of the open file as it was, when the project was not saved.
bool SaveBeforeClosing() {
    const int16_t markWasSet = Shared().FileInUseMarkSet;
    ClearFileInUseMark();
    if (Status written = WriteProjectFile(SavePath()); !written) {
        ShowMessage(written.error(), kOkOnly, "Error");
        if (markWasSet == -1) {
            (void)SetFileInUseMark(OpenProjectFilePath(), -1);
        }
        return false;
    }
    ShowMessage("Project Saved to File\r\n" + Shared().ProjectName, kOkOnly, "");
    return true;
}

}  // namespace

void CloseMainWindow(int& cancel) {
    const SharedState& shared = Shared();
    // The work files stay open under a running change of project data.
    if (IsBusy()) {
        cancel = -1;
        return;
    }
    if (shared.ProjectChanged == -1) {
        const int16_t answer =
            ShowMessage("Save Changes to " + shared.ProjectName + " ?", kYesNoCancel, "Save?");
        if (answer == kAnswerCancel) {
            cancel = -1;
            return;
        }
        if (answer == kAnswerYes) {
            if (!SaveBeforeClosing()) {
                cancel = -1;
                return;
            }
        } else {
            ClearFileInUseMark();
        }
        Upward().ExitProgram();
        return;
    }
    if (ShowMessage("Close Project and Exit Program?", kYesNo, "Exit?") != kAnswerYes) {
        cancel = -1;
        return;
    }
    ClearFileInUseMark();
    Upward().ExitProgram();
}

}  // namespace kv
