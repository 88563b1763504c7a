#include "ui/timeline/timeline_tool_strip.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "app/busy.h"
#include "app/help_notes.h"
#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "model/planning/map_grid.h"
#include "model/schedule/rescheduled_edits.h"
#include "model/tasks/task_setters.h"
#include "model/tasks/work_files.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "ui/costs/cost_panel.h"
#include "ui/dialogs/link_manager.h"
#include "ui/dialogs/notes_dialog.h"
#include "ui/main/file_commands.h"
#include "ui/planning/percent_box.h"
#include "ui/planning/task_details.h"
#include "ui/timeline/current_task_display.h"
#include "ui/timeline/resource_load.h"
#include "ui/timeline/timeline_cell_editor.h"
#include "ui/timeline/timeline_column_widths.h"
#include "ui/timeline/timeline_grid.h"
#include "ui/timeline/timeline_menu_commands.h"
#include "ui/timeline/timeline_modes.h"
#include "ui/timeline/timeline_opening.h"
#include "ui/timeline/timeline_outline_levels.h"
#include "ui/timeline/timeline_task_openers.h"
#include "ui/timeline/timeline_update_guard.h"

namespace kv {

namespace {

void OpenCostPanelOnTab(int16_t tab) {
    Shared().ResourceDialogCaller = "F_Main1";
    OpenTaskCosts();
    SelectCostPanelTab(tab);
}

void ShowTaskRowsFromCostPanel() {
    if (F_Timeline2().Picture7.Visible()) {
        SaveTimelineColumnWidths();
        SetTimelineModeTasks();
    }
}

// A percent typed is left when the box loses the keyboard, which it does not take back.
enum class PercentSource { Chosen, Typed, TypedAndLeft };

// The percent stored under the busy flag with the grid on the duration column; returns the
// percent as stored.
int16_t StorePercentOnDurationColumn(F_Timeline2Form& form, int16_t percent, PercentSource source) {
    const BusyScope busy;
    FlexGrid& grid = form.MSFlexGrid1;
    grid.SetCol(kDurationColumn);
    form.Text1.SetText(grid.TextMatrix(grid.Row(), kDurationColumn));
    const int16_t task = TaskUnderGridCursor();
    SetPercentComplete(task, percent);
    const int16_t stored = StoredPercent(task);
    if (source != PercentSource::Chosen) {
        ShowPercentWithCaretAtEnd(form.Combo2, stored);
    }
    return stored;
}

// The percent stored under both guards, then the window redrawn and the row's duration
// applied again, which reschedules; the grid goes back to the column it was on.
void StorePercent(int16_t percent, PercentSource source) {
    const TimelineUpdateScope update;
    F_Timeline2Form& form = F_Timeline2();
    FlexGrid& grid = form.MSFlexGrid1;
    const int column = grid.Col();
    const bool editorShown = form.Text1.Visible();
    // Where the keyboard is: the box for Enter, the control the user went to for a percent left.
    Control* keyboard = form.ActiveControl();
    const int16_t stored = StorePercentOnDurationColumn(form, percent, source);
    ComputeResourceUsage();
    RefreshTimeline();
    Shared().TaskDetailsEnabled = -1;
    form.Text1.SetVisible(true);
    ReapplyCurrentRowDuration();
    form.Combo2.SetText(NumberText(stored));
    DoEvents();
    grid.SetCol(column);
    // The editor comes back on the cursor's cell, which the duration's reapplying left on the
    // duration column. A pick from the list gives the cell the keyboard; a typed percent leaves
    // it where it was.
    BringCellEditorBack(editorShown || source == PercentSource::Chosen);
    if (source != PercentSource::Chosen && keyboard != nullptr) {
        keyboard->SetFocus();
    }
}

bool TimelinePercentBoxHoldsAnEdit() {
    return PercentBoxHoldsAnEdit(F_Timeline2().Combo2, TaskUnderGridCursor());
}

// False when the text was refused; the word says what that kept from being done.
bool CommitPercentText(PercentSource source, std::string_view undone = {}) {
    const std::optional<int16_t> percent =
        TypedPercentOrRefusal(F_Timeline2().Combo2, TaskUnderGridCursor(), undone);
    if (percent) {
        StorePercent(*percent, source);
    }
    return percent.has_value();
}

// No control of the window is a tab stop: Tab leaves the box for the grid's cell, after what
// the box shows is stored.
void LeavePercentBoxForGrid() {
    if (TimelinePercentBoxHoldsAnEdit()) {
        static_cast<void>(CommitPercentText(PercentSource::TypedAndLeft));
    }
    if (CurrentCellIsEditable()) {
        PlaceCellEditor();
    } else {
        F_Timeline2().MSFlexGrid1.SetFocus();
    }
}

// A percent typed is stored before the save; a text that is no number keeps the save from being
// made, and the word says so.
bool PercentBoxStoredForSave() {
    return !TimelinePercentBoxHoldsAnEdit() ||
           CommitPercentText(PercentSource::Typed, kProjectNotSaved);
}

}  // namespace

void PressTimelineToolButton(int16_t index) {
    switch (index) {
        case 1:
            OpenProject();
            break;
        case 2:
            SaveTimelineProject();
            break;
        case 4:
            OpenTaskLinks();
            break;
        case 5:
            OpenTaskNotes();
            break;
        case 6:
            OpenCostPanelOnTab(0);
            break;
        case 7:
            OpenCostPanelOnTab(2);
            break;
        case 8:
            ShowPlanningFromTimelineButton();
            break;
        case 9:
            OpenWorkingCalendarFromTimeline();
            break;
        case 10:
            ShowTaskRowsFromCostPanel();
            break;
        case 11:
            ShowPertFromTimeline();
            break;
        case 12:
            ShowHelpTopic("HELP");
            break;
        default:
            break;
    }
}

void ChooseTimelinePercent() {
    if (IsBusy()) {
        return;
    }
    const double chosen = RoundHalfEven(LeadingNumber(F_Timeline2().Combo2.Text()));
    StorePercent(ToInt16Clamped(chosen), PercentSource::Chosen);
}

void TypeTimelinePercent(int keyCode, int shift) {
    if (IsBusy()) {
        return;
    }
    // Only while the flag is clear: the save finds the program idle.
    if (shift == ShiftFlag::Ctrl && keyCode == 'S') {
        SaveTimelineProject();
        F_Timeline2().Combo2.SetFocus();
        return;
    }
    if (keyCode == Key::Tab) {
        LeavePercentBoxForGrid();
    } else if (keyCode == Key::Return) {
        static_cast<void>(CommitPercentText(PercentSource::Typed));
    }
}

void StoreTimelinePercentEdit() {
    if (!IsBusy() && TimelinePercentBoxHoldsAnEdit()) {
        static_cast<void>(CommitPercentText(PercentSource::TypedAndLeft));
    }
}

void SaveTimelineProject() {
    if (PercentBoxStoredForSave()) {
        SaveProjectFromTimeline();
    }
}

bool IsTimelineSave(const Control* command) {
    const F_Timeline2Form& form = F_Timeline2();
    return command != nullptr && (command == &form.PB1(2) || command == &form.m3_Save);
}

void EnterTimelinePercentBox() {
    const TimelineUpdateScope update;
    ComboBox& box = F_Timeline2().Combo2;
    box.SetSelLength(0);
    box.SetSelStart(static_cast<int>(TrimBlanks(box.Text()).size()));
}

// The change is made in the all-subproject files under the reschedule, so that a failed run
// undoes it with the schedule.
std::optional<ScheduleOutcome> ToggleTimelineImportant() {
    std::optional<ScheduleOutcome> outcome;
    RunUnlessBusy([&outcome] {
        SharedState& shared = Shared();
        const int16_t task = TaskUnderGridCursor();
        if (task > 0) {
            const int32_t slot = SlotRecordNumber(shared.CurrentSubproject, task);
            outcome = RescheduleWithChange([slot] {
                RecordStore<TaskRecord>& tasks = Work().all.tasks;
                TaskRecord record = tasks.Read(slot);
                record.Important = record.Important == -1 ? 0 : -1;
                tasks.Write(slot, record);
            });
            ShowTaskDetails(task);
            BuildMapGrid();
        }
        shared.ProjectChanged = -1;
        RefreshTimeline();
    });
    return outcome;
}

void ShowPlanningFromTimelineButton() {
    SharedState& shared = Shared();
    F_Timeline2Form& timeline = F_Timeline2();
    shared.Options.TimelineWindowTop = timeline.Top();
    shared.Options.TimelineWindowLeft = static_cast<int32_t>(std::nearbyint(timeline.Left()));
    ShowPlanningFromTimeline();
    F_MAIN1Form& main = F_MAIN1();
    if (main.GetWindowState() != WindowState::Normal) {
        return;
    }
    if (shared.MainWindowTop >= 0) {
        main.SetTop(static_cast<int>(shared.MainWindowTop));
    }
    if (shared.MainWindowLeft >= 0) {
        main.SetLeft(shared.MainWindowLeft);
    }
}

void PressTimelineOutlineButton(int16_t index) {
    if (index > 1) {
        return;
    }
    RunUnlessBusy([index] { ChangeTimelineOutlineLevel(index); });
}

}  // namespace kv
