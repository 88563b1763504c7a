/*
 * Installs the dialogs' handlers on top of the finished files run.
 */
#include "tests/support/ui_dialogs_run.h"

#include "ui/dialogs/dialogs_handlers.h"

namespace kv::test {

UiDialogsRun::UiDialogsRun() {
    InstallDialogsHandlers();
}

}  // namespace kv::test
