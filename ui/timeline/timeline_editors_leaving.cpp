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
#include "ui/timeline/timeline_tool_strip.h"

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

bool StoreTimelineCellEditOnLeaving() {
    if (!CellEditorHoldsAnEdit()) {
        return true;
    }
    // As Enter stores it.
    Shared().ProjectChanged = -1;
    const bool stored = CommitTimelineCellEdit(Key::Return);
    Timeline().PlacedCellText = TrimBlanks(F_Timeline2().Text1.Text());
    return stored;
}

// A store that lets events run leaves no second one. Only a press on the grid, which takes the
// focus, goes on from a task just typed to the cell pressed. Any other way out leaves the
// cursor on the first empty row's name, as Enter does, so the next name typed is a task of its
// own.
void StoreTimelineCellEdit() {
    F_Timeline2Form& form = F_Timeline2();
    const bool pressOnGrid = form.ActiveControl() == &form.MSFlexGrid1;
    const int16_t tasksBefore = Shared().TaskCount;
    if (CellEditorHoldsAnEdit()) {
        RunUnlessBusy([] { static_cast<void>(StoreTimelineCellEditOnLeaving()); });
    }
    if (pressOnGrid) {
        return;
    }
    EndNewTaskStandIn();
    if (Shared().TaskCount != tasksBefore) {
        FlexGrid& grid = form.MSFlexGrid1;
        grid.SetRow(Timeline().TimelineRowCount + 1);
        grid.SetCol(kDescriptionColumn);
    }
}

void StoreTimelineWindowEdits(const Control* command) {
    CostEditor().StoreTyped();
    StoreTimelineCellEdit();
    if (!IsTimelineSave(command)) {
        StoreTimelinePercentEdit();
    }
}

}  // namespace kv
