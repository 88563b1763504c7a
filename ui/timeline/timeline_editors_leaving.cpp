#include "ui/timeline/timeline_editors_leaving.h"

#include <string>

#include "app/busy.h"
#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "forms/f_timeline2.h"
#include "platform/keys.h"
#include "ui/costs/cost_panel_editor.h"
#include "ui/timeline/timeline_cell_commit.h"
#include "ui/timeline/timeline_cell_editor.h"
#include "ui/timeline/timeline_grid.h"
#include "ui/timeline/timeline_state.h"

namespace kv {

namespace {

// Only what the user typed counts: code also writes a duration into the editor to apply it.
bool CellEditorHoldsAnEdit() {
    F_Timeline2Form& form = F_Timeline2();
    const TimelineState& timeline = Timeline();
    const std::string text = TrimBlanks(form.Text1.Text());
    if (!form.Text1.Visible() || timeline.TimelineUpdateFlag != 0 || !CurrentCellIsEditable() ||
        text == timeline.PlacedCellText) {
        return false;
    }
    const FlexGrid& grid = form.MSFlexGrid1;
    const bool newTask = grid.Row() > timeline.TimelineRowCount && !text.empty();
    const bool duration = grid.Col() == kDurationColumn && Shared().DurationEditPending == -1;
    return newTask || duration;
}

}  // namespace

void StoreTimelineCellEditOnLeaving() {
    if (!CellEditorHoldsAnEdit()) {
        return;
    }
    // As Enter stores it.
    Shared().ProjectChanged = -1;
    CommitTimelineCellEdit(Key::Return);
    Timeline().PlacedCellText = TrimBlanks(F_Timeline2().Text1.Text());
}

// A store that lets events run leaves no second one. Only a press on the grid, which takes the
// focus, goes on from a task just typed to the task's row.
void StoreTimelineCellEdit() {
    F_Timeline2Form& form = F_Timeline2();
    const bool pressOnGrid = form.ActiveControl() == &form.MSFlexGrid1;
    if (CellEditorHoldsAnEdit()) {
        RunUnlessBusy(StoreTimelineCellEditOnLeaving);
    }
    if (!pressOnGrid) {
        EndNewTaskStandIn();
    }
}

void StoreTimelineWindowEdits() {
    CostEditor().StoreTyped();
    StoreTimelineCellEdit();
}

}  // namespace kv
