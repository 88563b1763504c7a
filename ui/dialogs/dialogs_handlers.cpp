/*
 * Wires the notes, link manager, link repair, predecessor warning and recovery help dialogs in one
 * call, each through its own installer.
 */
#include "ui/dialogs/dialogs_handlers.h"

#include "ui/dialogs/link_manager.h"
#include "ui/dialogs/link_repair.h"
#include "ui/dialogs/notes_dialog.h"
#include "ui/dialogs/predecessor_warning.h"
#include "ui/dialogs/recovery_help.h"

namespace kv {

void InstallDialogsHandlers() {
    InstallNotesDialogHandlers();
    InstallLinkManagerHandlers();
    InstallLinkRepairHandlers();
    InstallPredecessorWarningHandlers();
    InstallRecoveryHelpHandlers();
}

}  // namespace kv
