/*
 * Fills two entries of the upward service table: redrawing the current view and refreshing the
 * subproject menus.
 */
#include "ui/main/main_window_services.h"

#include "ui/main/subproject_menus.h"
#include "ui/main/view_switching.h"

namespace kv {

void InstallMainWindowServices(UpwardServices& services) {
    services.RedrawCurrentView = RedrawCurrentView;
    services.RefreshSubprojectMenus = RefreshSubprojectMenus;
}

}  // namespace kv
