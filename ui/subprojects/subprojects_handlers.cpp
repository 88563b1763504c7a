/*
 * Installs the export dialog's handlers and then those of the name dialogs.
 */
#include "ui/subprojects/subprojects_handlers.h"

#include "ui/subprojects/export_dialog.h"
#include "ui/subprojects/subproject_names.h"

namespace kv {

void InstallSubprojectsHandlers() {
    InstallExportDialogHandlers();
    InstallSubprojectNameHandlers();
}

}  // namespace kv
