#include "ui/subprojects/subprojects_handlers.h"

#include "ui/subprojects/export_dialog.h"
#include "ui/subprojects/subproject_names.h"
#include "ui/subprojects/template_menu.h"

namespace kv {

void InstallSubprojectsHandlers() {
    InstallExportDialogHandlers();
    InstallTemplateMenuHandlers();
    InstallSubprojectNameHandlers();
}

}  // namespace kv
