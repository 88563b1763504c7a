/*
 * Connects the planning board's controls to their behaviour and puts four of this folder's
 * functions into the upward table, through which lower folders call them. Each group of controls
 * has its own installer, and nothing is drawn or computed here.
 */
#include "ui/planning/planning_handlers.h"

#include "ui/planning/asap_panel.h"
#include "ui/planning/board_input.h"
#include "ui/planning/command_states.h"
#include "ui/planning/hint_bar.h"
#include "ui/planning/link_changes.h"
#include "ui/planning/row_column_buttons.h"
#include "ui/planning/row_header.h"
#include "ui/planning/row_range_commands.h"
#include "ui/planning/scroll_overlay_input.h"
#include "ui/planning/scroll_overlays.h"
#include "ui/planning/task_details.h"
#include "ui/planning/task_field_bar.h"
#include "ui/planning/task_repositioning.h"
#include "ui/planning/task_style.h"

namespace kv {

void InstallPlanningHandlers() {
    InstallScrollBarHandlers();
    InstallRowHeaderHandlers();
    InstallTaskStyleHandlers();
    InstallAsapPanel();
    InstallHintHandlers();
    InstallBoardInputHandlers();
    InstallScrollOverlayHandlers();
    InstallTaskFieldBarHandlers();
    InstallRowColumnButtonHandlers();
    // Wires the Label11 numbers of the row header; its promote and demote buttons are wired by
    // InstallRowHeaderHandlers.
    InstallOutlineNumberHandlers();
    InstallLinkManagerButtons();
}

// Writes only these entries and leaves the rest of the caller's table as it was.
void InstallPlanningServices(UpwardServices& services) {
    services.ShowTaskDetails = ShowTaskDetails;
    services.UpdateCommandStates = UpdateCommandStates;
    services.DrawLabelRows = DrawLabelRows;
    services.RepositionTasks = RepositionTasks;
}

}  // namespace kv
