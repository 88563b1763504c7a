/*
 * Sets the caption and enabled state of the two task buttons from a lookup of the selected map
 * cell, whose row and column count from 1 while the lookup counts from 0.
 */
#include "ui/planning/task_buttons.h"

#include "app/shared_state.h"
#include "forms/f_main1.h"
#include "model/planning/grid_cells.h"

namespace kv {

void UpdateTaskButtons() {
    const SharedState& shared = Shared();
    F_MAIN1Form& form = F_MAIN1();
    form.Command3(0).SetEnabled(true);
    const bool taskThere = FindTaskAtCell(static_cast<int16_t>(shared.MapSelectedRow - 1),
                                          static_cast<int16_t>(shared.MapSelectedColumn - 1)) != 0;
    form.Command3(0).SetCaption(taskThere ? "-T" : "+T");
    form.Command3(1).SetEnabled(taskThere);
}

}  // namespace kv
