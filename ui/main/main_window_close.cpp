/*
 * Decides whether the main window may close: a busy program refuses, a changed project brings the
 * save question, an unchanged one a plain confirmation, and only then does the program end.
 */
#include "ui/main/main_window_close.h"

#include "app/busy.h"
#include "app/message_box.h"
#include "app/shared_state.h"
#include "platform/message_box.h"
#include "ui/main/file_commands.h"
#include "ui/main/shut_down.h"

namespace kv {

void CloseMainWindow(int& cancel) {
    // The work files stay open under a running change of project data.
    if (IsBusy()) {
        cancel = -1;
        return;
    }
    if (Shared().ProjectChanged == -1) {
        SaveQuestionRules rules;
        rules.clearMarkBeforeSaving = true;
        if (AskSaveQuestion(rules) == SaveQuestionAnswer::Stop) {
            cancel = -1;
            return;
        }
    } else if (ShowMessage("Close Project and Exit Program?", buttons::kYesNo, "Exit?") !=
               answer::kYes) {
        cancel = -1;
        return;
    }
    // Both ways out pass here, so the mark goes even when nothing was saved.
    ClearMarkOfOpenFile();
    ExitProgram();
}

}  // namespace kv
