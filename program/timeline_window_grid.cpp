/*
 * Connects the timeline window's grid, the text box used as its cell editor and the pop-up menu
 * items to the timeline commands. Events whose signature matches a command take the function
 * directly; the others go through a lambda that passes on just the arguments the command needs.
 * Handlers capture no reference to the form, so they depend only on the commands and the shared
 * state.
 */
#include "program/timeline_window_grid.h"

#include <cstdint>

#include "app/shared_state.h"
#include "forms/f_timeline2.h"
#include "ui/dialogs/link_manager.h"
#include "ui/dialogs/notes_dialog.h"
#include "ui/timeline/timeline_date_edits.h"
#include "ui/timeline/timeline_deletion.h"
#include "ui/timeline/timeline_grid_events.h"
#include "ui/timeline/timeline_insertion.h"
#include "ui/timeline/timeline_task_openers.h"

namespace kv {

namespace {

void InstallGridEvents(F_Timeline2Form& timeline) {
    FlexGrid& grid = timeline.MSFlexGrid1;
    grid.onClick = ClickTimelineGrid;
    grid.onEnterCell = EnterTimelineGridCell;
    // keyCode is a reference, so setting it to 0 reaches the code that raised the event and marks
    // the key as used up. When PressKeyInTimelineGrid returns false, the key goes on unchanged.
    grid.onKeyDown = [](int& keyCode, int shift) {
        if (PressKeyInTimelineGrid(keyCode, shift)) {
            keyCode = 0;
        }
    };
    grid.onMouseDown = [](int button, int, double x, double) {
        PressMouseOnTimelineGrid(button, x);
    };
    grid.onMouseUp = [](int, int, double, double) { ReleaseMouseOnTimelineGrid(); };
    grid.onMouseMove = [](int, int, double, double) { MoveMouseOverTimelineGrid(); };
    grid.onScroll = ScrollTimelineGrid;
    TextBox& editor = timeline.Text1;
    editor.onKeyUp = [](int& keyCode, int shift) { ReleaseKeyInCellEditor(keyCode, shift); };
    editor.onGotFocus = TakeKeyboardInCellEditor;
    editor.onMouseDown = [](int button, int, double, double) { PressMouseOnCellEditor(button); };
    editor.onMouseUp = [](int, int, double, double) { ReleaseMouseOnCellEditor(); };
}

void InstallPopUps(F_Timeline2Form& timeline) {
    // The order of this array is the order of the grid columns 3 to 6: column 5 takes pickers[2],
    // the end date item. Moving an entry would make its item edit another column.
    MenuItem* const pickers[] = {&timeline.m3_PopStartDate, &timeline.m3_PoPStartTime,
                                 &timeline.m3_PopEndDate, &timeline.m3_PopEndTime};
    for (int16_t column = 3; column <= 6; ++column) {
        pickers[column - 3]->onClick = [column] { EditTimelineColumn(column); };
    }
    timeline.m3_PopLinks.onClick = OpenTaskLinks;
    timeline.m3_PopNotes.onClick = OpenTaskNotes;
    timeline.m3_PopDefineResources.onClick = ShowProjectResourcesTab;
    timeline.m3_PopResources.onClick = [] {
        // Stored before OpenTaskCosts is called, so that the name is in place when the dialog
        // opens.
        Shared().ResourceDialogCaller = "F_Main1";
        OpenTaskCosts();
    };
    timeline.m3_PopInsertTask.onClick = InsertTaskFromPopUp;
    timeline.m3_PopDeleteTask.onClick = DeleteTaskAtRow;
    timeline.m3_PopInsertComment.onClick = InsertOutlineItemAtRow;
    timeline.m3_PopDeleteComment.onClick = DeleteOutlineItemAtRow;
    timeline.m3_HideColumn.onClick = HideTimelineColumn;
    timeline.m3_RestoreAllColumns.onClick = RestoreAllTimelineColumns;
}

}  // namespace

void InstallTimelineWindowGrid() {
    F_Timeline2Form& timeline = Forms().Instance<F_Timeline2Form>();
    InstallGridEvents(timeline);
    InstallPopUps(timeline);
}

}  // namespace kv
