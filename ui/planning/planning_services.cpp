/*
 * Fills seven entries of the caller's upward table with functions of this folder, so that lower
 * folders can show details, redraw label rows and change links without including its headers.
 */
#include "ui/planning/planning_services.h"

#include "ui/planning/command_states.h"
#include "ui/planning/link_changes.h"
#include "ui/planning/row_header.h"
#include "ui/planning/task_details.h"

namespace kv {

void InstallPlanningServices(UpwardServices& services) {
    services.ShowTaskDetails = ShowTaskDetails;
    services.UpdateCommandStates = UpdateCommandStates;
    services.DrawLabelRows = DrawLabelRows;
    services.SetNotesButtonState = SetNotesButtonState;
    services.DeleteLink = DeleteLink;
    services.AddSuccessorLink = AddSuccessorLink;
    services.AddPredecessorLink = AddPredecessorLink;
}

}  // namespace kv
