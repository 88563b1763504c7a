#include "ui/main/main_window_services.h"

#include "ui/main/command_states.h"
#include "ui/main/link_changes.h"
#include "ui/main/row_header.h"
#include "ui/main/subproject_menus.h"
#include "ui/main/task_details.h"

namespace kv {

void InstallMainWindowServices(UpwardServices& services) {
    services.ShowTaskDetails = ShowTaskDetails;
    services.UpdateCommandStates = UpdateCommandStates;
    services.RefreshSubprojectMenus = RefreshSubprojectMenus;
    services.DrawLabelRows = DrawLabelRows;
    services.SetNotesButtonState = SetNotesButtonState;
    services.DeleteLink = DeleteLink;
    services.AddSuccessorLink = AddSuccessorLink;
    services.AddPredecessorLink = AddPredecessorLink;
}

}  // namespace kv
