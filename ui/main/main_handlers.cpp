/*
 * Connects the main window's events, option menu items and splitters to their handlers, and puts
 * the subproject menu refresh into the upward service table.
 */
#include "ui/main/main_handlers.h"

#include "ui/main/main_window_events.h"
#include "ui/main/option_commands.h"
#include "ui/main/splitters.h"
#include "ui/main/subproject_menus.h"

namespace kv {

void InstallMainHandlers() {
    InstallMainWindowEvents();
    InstallOptionCommands();
    InstallSplitterHandlers();
}

void InstallMainServices(UpwardServices& services) {
    services.RefreshSubprojectMenus = RefreshSubprojectMenus;
}

}  // namespace kv
