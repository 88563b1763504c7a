#include "ui/timeline/timeline_date_edits.h"

#include <optional>
#include <utility>

#include "app/shared_state.h"
#include "app/timeline_task_view.h"
#include "base/fixed_text.h"
#include "forms/f_hours.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "model/calendar/calendar_state.h"
#include "model/tasks/store_queries.h"
#include "model/tasks/work_files.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "ui/calendar/calendar_dialog.h"
#include "ui/calendar/time_picker.h"
#include "ui/planning/task_field_commits.h"
#include "ui/timeline/current_task_display.h"
#include "ui/timeline/timeline_cell_editor.h"
#include "ui/timeline/timeline_grid.h"
#include "ui/timeline/timeline_menu_commands.h"
#include "ui/timeline/timeline_modes.h"
#include "ui/timeline/timeline_opening.h"
#include "ui/timeline/timeline_row_entries.h"
#include "ui/timeline/timeline_state.h"
#include "ui/timeline/timeline_update_guard.h"

namespace kv {

namespace {

enum class Picker { Date, Time };

struct Edit {
    Picker picker;
    bool end;
    const char* tag;
    const char* summaryTag;
};

constexpr Edit kStartDate{Picker::Date, false, "F_Main1startdate", "F_SummaryTimeLineStartDate"};
constexpr Edit kStartTime{Picker::Time, false, "F_Main1starthours", "F_SummaryTimeLineStartHours"};
constexpr Edit kEndDate{Picker::Date, true, "f_Main1enddate", "F_SummaryTimeLineEndDate"};
constexpr Edit kEndTime{Picker::Time, true, "F_Main1endhours", "F_SummaryTimelineEndHours"};

// The time picker reads the grid's time cell, and takes the grid back refreshed while it shows
// the tasks.
TimePickerOpener TimePickerReturn() {
    TimePickerOpener opener;
    opener.fieldTime = [](bool end) {
        return TimelineTaskCell(static_cast<int16_t>(end ? kEndTimeColumn : kStartTimeColumn));
    };
    opener.takeBack = [] {
        if (!IsTimelineTaskViewActive()) {
            return false;
        }
        RefreshTimelineInPlace();
        return true;
    };
    opener.closed = RestoreSavedTimelineColumn;
    return opener;
}

}  // namespace

// The calendar leaves the update guard its opener handed over, and puts the grid back on the
// column a pop-up item saved; the working calendar's Done shows the current task's duration.
// The window is taken back refreshed after a cancel while it shows, after a change only while
// it shows the tasks; a picked start also puts the saved column back at once.
CalendarOpener TimelineCalendarOpener() {
    CalendarOpener opener;
    opener.takeBack = [](CalendarExit exit) {
        const bool shown =
            exit == CalendarExit::Cancelled ? F_Timeline2().Visible() : IsTimelineTaskViewActive();
        if (!shown) {
            return false;
        }
        RefreshTimelineInPlace();
        if (exit == CalendarExit::StartPicked) {
            RestoreSavedTimelineColumn();
        }
        return true;
    };
    opener.closed = [] {
        EndTimelineUpdate();
        RestoreSavedTimelineColumn();
    };
    opener.durationChanged = ShowCurrentTaskDuration;
    return opener;
}

namespace {

bool PickerOptionSet() {
    return F_MAIN1().m1_DatePicker.Checked();
}

// The window stays disabled until the picker closes.
void OpenPicker(const Edit& edit, const char* tag) {
    SharedState& shared = Shared();
    F_Timeline2().SetEnabled(false);
    shared.CallingFormName = tag;
    if (edit.picker == Picker::Date) {
        const TaskRecord task = Work().current.tasks.Read(shared.CurrentTask);
        Calendar().Window.PickerDate = edit.end ? task.End : task.Start;
        ShowCalendarPicker(0, TimelineCalendarOpener());
    } else {
        ShowTimePicker(TimePickerReturn());
        Forms().Instance<F_HoursForm>().Show();
    }
}

// A summary row's subproject is edited here only while it has one task. True when the edit
// was a summary row's, picker or notice.
bool EditSummaryRow(const Edit& edit) {
    if (!IsSummaryMode()) {
        return false;
    }
    const int16_t subproject = SummaryRowSubproject();
    if (HasDetailedSchedule(subproject)) {
        ShowDetailedScheduleNotice(subproject);
    } else {
        OpenPicker(edit, edit.summaryTag);
    }
    return true;
}

bool StartMayBePicked() {
    const int16_t task = Shared().CurrentTask;
    return TaskHasPredecessors(task) == 0 && PickerOptionSet() && task > 0;
}

bool EndMayBePicked() {
    return PickerOptionSet() && Shared().CurrentTask > 0;
}

void EditStartDate() {
    const TimelineUpdateScope update;
    if (!EditSummaryRow(kStartDate)) {
        Shared().ProjectChanged = -1;
        DoEvents();
        if (StartMayBePicked()) {
            F_Timeline2().Text1.SetVisible(false);
            OpenPicker(kStartDate, kStartDate.tag);
        }
    }
}

// The row's duration is applied again first, which reschedules.
void EditStartTime() {
    if (EditSummaryRow(kStartTime)) {
        return;
    }
    ReapplyCurrentRowDuration();
    F_MAIN1().SetMousePointer(MousePointer::Arrow);
    Shared().ProjectChanged = -1;
    DoEvents();
    if (StartMayBePicked()) {
        OpenPicker(kStartTime, kStartTime.tag);
    }
}

// An opened date picker keeps the update guard until its Done leaves it.
void EditEndDate() {
    Shared().ProjectChanged = -1;
    TimelineUpdateScope update;
    bool opened = false;
    if (IsSummaryMode()) {
        const int16_t subproject = SummaryRowSubproject();
        opened = !HasDetailedSchedule(subproject);
        if (opened) {
            OpenPicker(kEndDate, kEndDate.summaryTag);
        } else {
            ShowDetailedScheduleNotice(subproject);
        }
    } else if (EndMayBePicked()) {
        opened = true;
        OpenPicker(kEndDate, kEndDate.tag);
    }
    if (opened) {
        update.HandOver();
    }
}

void EditEndTime() {
    Shared().ProjectChanged = -1;
    if (!EditSummaryRow(kEndTime) && EndMayBePicked()) {
        OpenPicker(kEndTime, kEndTime.tag);
    }
}

// The boxes are the pickers' and setters' edit buffer; they are filled from the row when one of
// them is empty, and always before a picker opens, since the setter behind it reads the other
// fields of the task from them. A column the grid does not have leaves its box as it is.
void FillTaskFieldsFromRow(bool pickerOpens) {
    F_MAIN1Form& main = F_MAIN1();
    TextBox* const boxes[] = {&main.Text3, &main.Text5, &main.Text6, &main.Text7, &main.Text8};
    bool anyEmpty = false;
    for (const TextBox* box : boxes) {
        anyEmpty = anyEmpty || box->Text().empty();
    }
    if (!anyEmpty && !pickerOpens) {
        return;
    }
    const FlexGrid& grid = F_Timeline2().MSFlexGrid1;
    const std::pair<int, TextBox*> sources[] = {
        {3, &main.Text6}, {4, &main.Text3}, {5, &main.Text7}, {6, &main.Text8}, {2, &main.Text5}};
    for (const auto& [col, box] : sources) {
        if (col < grid.Cols()) {
            box->SetText(TrimBlanks(grid.TextMatrix(grid.Row(), col)));
        }
    }
}

void EditColumn(int col) {
    switch (col) {
        case 3:
            EditStartDate();
            break;
        case 4:
            EditStartTime();
            break;
        case 5:
            EditEndDate();
            break;
        case 6:
            EditEndTime();
            break;
        default:
            return;
    }
    F_Timeline2().Text1.SetVisible(false);
}

}  // namespace

// The resource modes' rows are no rows of the outline table: a click there leaves the current
// task as it is.
void SelectTimelineCell() {
    SharedState& shared = Shared();
    if (shared.Rows != RowMode::Tasks) {
        return;
    }
    const FlexGrid& grid = F_Timeline2().MSFlexGrid1;
    MakeTaskCurrent();
    if (shared.CurrentTask == 0) {
        return;
    }
    FillTaskFieldsFromRow(grid.Col() >= 3 && grid.Col() <= 6);
    EditColumn(grid.Col());
}

void EditTimelineColumn(int16_t column) {
    TimelineState& timeline = Timeline();
    if (timeline.TimelineUpdateFlag != 0) {
        return;
    }
    FlexGrid& grid = F_Timeline2().MSFlexGrid1;
    timeline.SavedTimelineColumn = static_cast<int16_t>(grid.Col());
    {
        const TimelineUpdateScope update;
        grid.SetCol(column);
    }
    SelectTimelineCell();
}

void RestoreSavedTimelineColumn() {
    TimelineState& timeline = Timeline();
    if (timeline.SavedTimelineColumn > 0) {
        F_Timeline2().MSFlexGrid1.SetCol(timeline.SavedTimelineColumn);
    }
    timeline.SavedTimelineColumn = 0;
}

}  // namespace kv
