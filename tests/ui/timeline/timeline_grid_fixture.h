#pragma once
// The timeline window shown in the task mode with the grid's cell entry bound as the program
// binds it; the project of three tasks under three outline rows.

#include "app/settings_file.h"
#include "forms/f_timeline2.h"
#include "model/planning/label_rows.h"
#include "model/planning/planning_state.h"
#include "model/planning/task_slots.h"
#include "model/tasks/work_files.h"
#include "platform/popup_menu.h"
#include "tests/ui/timeline/timeline_window_fixture.h"
#include "ui/timeline/timeline_grid_events.h"
#include "ui/timeline/timeline_opening.h"
#include "ui/timeline/timeline_update_guard.h"

namespace kv::test {

class GridEditTest : public TimelineWindowTest {
  protected:
    GridEditTest() {
        Shared().Rows = RowMode::Tasks;
        const SettingsValues defaults;
        OptionState& options = Shared().Options;
        options.TimelineTaskColumnWidths = defaults.TimelineTaskColumnWidths;
        options.TimelineResourceColumnWidth = defaults.TimelineResourceColumnWidth;
        options.TimelineResourceTaskColumnWidths = defaults.TimelineResourceTaskColumnWidths;
        Grid().onEnterCell = EnterTimelineGridCell;
        Open();
    }

    // The project as the loader leaves it, its titled rows at outline level 1, on the
    // timeline window.
    void Open() {
        for (int16_t row = 1; row <= Shared().LabelRowCount; ++row) {
            LabelRecord record = ReadLabelRecord(row);
            record.level = 1;
            work_.current.labels.Write(row, record);
        }
        NormalizeCellPositions();
        OpenTimelineView();
        calls.clear();
    }

    // As the user's move would leave it, the cell's own entry run.
    void Select(int row, int col) {
        Grid().SetRow(row);
        Grid().SetCol(col);
    }
    void SelectQuietly(int row, int col) {
        BeginTimelineUpdate();
        Select(row, col);
        EndTimelineUpdate();
    }
    // With the outline rows shown or not, the grid filled again.
    void ShowOutlineRows(bool shown) {
        Shared().Options.DisplaySummaryInformation = shown ? -1 : 0;
        RefreshTimeline();
        calls.clear();
    }

    // The grid row that shows the task, or the label row; 0 when none does.
    static int RowOf(int16_t kind, int16_t value) {
        for (int row = 1; row <= Timeline().TimelineRowCount; ++row) {
            const RowOrderEntry& entry = Planning().OutlineRowTable[row];
            if (entry.Kind == kind && entry.Value == value) {
                return row;
            }
        }
        return 0;
    }
    static int RowOfTask(int16_t task) { return RowOf(RowOrderEntry::kTask, task); }
    static int RowOfLabel(int16_t label) { return RowOf(RowOrderEntry::kLabelRow, label); }
    static int EmptyRow() { return Timeline().TimelineRowCount + 1; }

    static TextBox& Editor() { return Window().Text1; }
    QueuedPopupMenus& Popups() { return program_.Windows().popupMenus; }
};

}  // namespace kv::test
