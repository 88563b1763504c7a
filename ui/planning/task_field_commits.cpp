/*
 * Applies the duration and description boxes to the current task and answers the questions about
 * summary mode that the field bar's handlers share. A duration goes from the box through
 * ParseDuration, is written to the task, and is followed by a reschedule, a refill of the panel
 * and a redraw. SetTaskDuration does this for the planning views; SetEditorDuration recomputes a
 * single task for a summary row and leaves the redraw to CommitDurationEdit. The current
 * subproject is stored before the task's slot is read, because the previous values come from the
 * set of all tasks.
 */
#include "ui/planning/task_field_commits.h"

#include <optional>
#include <string>

#include "app/busy.h"
#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/view_keys.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "model/calendar/default_time_unit.h"
#include "model/calendar/duration_text.h"
#include "model/planning/subproject_rollup.h"
#include "model/schedule/rescheduled_edits.h"
#include "model/schedule/schedule_operations.h"
#include "model/tasks/store_queries.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/task_setters.h"
#include "model/tasks/work_files.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "ui/planning/cell_selection.h"
#include "ui/planning/chart_views.h"
#include "ui/planning/current_view_redraw.h"
#include "ui/planning/planning_views.h"
#include "ui/planning/task_details.h"
#include "ui/planning/time_sheet_view.h"
#include "ui/planning/timeline_window_hooks.h"
#include "ui/planning/typed_duration.h"

namespace kv {

namespace {

// A duration is refused when either part is above its limit. The 16000 units are the 4000 hours of
// the message, at four units to the hour.
constexpr int16_t kMaxDays = 500;
constexpr int16_t kMaxUnits = 16000;

struct ParsedDuration {
    int16_t days = 0;
    int16_t units = 0;
    // The refusal's message; empty when the duration is accepted.
    std::string refusal;
};

// Splits a typed duration into days and units. The limits are tested before the reader's "error",
// so a number that is too large gets the limit message even if the reader also rejected the text.
// The caller must check refusal before using the two numbers.
ParsedDuration ParseDuration(const std::string& text, const char* limitLine) {
    ParsedDuration parsed;
    const std::string result =
        ReadTypedDuration(text, parsed.days, parsed.units, DefaultTimeUnitIsHours() ? 0 : -1);
    if (parsed.days > kMaxDays || parsed.units > kMaxUnits) {
        parsed.refusal = std::string(limitLine) + "\r\nless than 500 days or 4000 hours.";
    } else if (result == "error") {
        parsed.refusal = "Invalid Duration.";
    }
    return parsed;
}

// Pert and Gantt are redrawn even while the timeline window is shown; in the other views that
// window takes over.
void RedrawAfterDuration() {
    const std::string& view = Shared().ViewKey;
    // A shown timeline window ends its own edit in place of a time-line or planning redraw.
    if (view != ViewKeys::Pert && view != ViewKeys::Gantt && TimelineVisible()) {
        TimelineWindow().endDurationEdit();
        return;
    }
    RedrawCurrentView(FieldBarDuringRedraw::Refillable);
}

void PutCaretAtEnd(TextBox& box) {
    box.SetSelStart(static_cast<int>(box.Text().size()));
}

// The summary row of a subproject with a detailed schedule refuses the edit.
void RefuseSummaryEdit(int16_t subproject) {
    ShowDetailedScheduleNotice(subproject);
    SharedState& shared = Shared();
    TextBox& box = F_MAIN1().Text5;
    const TaskRecord task = Work().current.tasks.Read(shared.CurrentTask);
    box.SetText(NumberTextTrimmed(task.Duration));
    box.SetSelStart(static_cast<int>(TrimTrailingBlanks(box.Text()).size()));
}

}  // namespace

void ShowDetailedScheduleNotice(int16_t subproject) {
    const SharedState& shared = Shared();
    // A subproject outside the summary list gives an empty title, and the notice is still shown.
    const std::string title =
        subproject >= 0 && static_cast<size_t>(subproject) < shared.SummaryRecords.size()
            ? TrimBlanks(shared.SummaryRecords[subproject].Title)
            : std::string();
    const char* const kBreak = "\n\r";
    ShowMessage(std::string("This Project has a detailed schedule.") + kBreak +
                    "The End Date shown here is based on the tasks " + kBreak +
                    "in the detail schedule for; " + kBreak + kBreak + "Item #" +
                    NumberText(shared.CurrentTask) + " - " + title + kBreak + kBreak +
                    "Please make all edits in the detailled schedule.",
                0, "Notice");
}

// Gives 0 for a row outside the position table. The functions that take the result treat 0 as no
// subproject.
int16_t SummaryRowSubproject() {
    const SharedState& shared = Shared();
    const int16_t row = shared.CurrentTask;
    return row >= 0 && static_cast<size_t>(row) < shared.SubprojectAtPosition.size()
               ? shared.SubprojectAtPosition[row]
               : 0;
}

// One task means the summary row itself can be edited. Counts of 0 or 5 both give true, and so
// does a number outside the table, which counts as 0, so an unknown row is refused an edit.
bool HasDetailedSchedule(int16_t subproject) {
    const std::vector<SubprojectEntry>& table = Shared().SubprojectTable;
    const int16_t count = subproject >= 1 && static_cast<size_t>(subproject) < table.size()
                              ? table[subproject].NTasks
                              : 0;
    return count != 1;
}

// The mode is not stored but worked out from the view and CallingFormName, so writing that name,
// as opening a date or time picker does, changes the answer.
bool IsSummaryMode() {
    const SharedState& shared = Shared();
    return IsTimeSheetView() && ToLowerAscii(shared.CallingFormName) == "f_summary";
}

// The task and subproject numbers are taken at the start, because DoEvents, the store and the
// reload all run before they are used again. An empty result means the text was refused; the
// project is then left unscheduled and the old duration is shown again.
std::optional<ScheduleOutcome> SetTaskDuration(const std::optional<std::string>& given) {
    F_MAIN1Form& main = F_MAIN1();
    main.SetMousePointer(MousePointer::Hourglass);
    SharedState& shared = Shared();
    const int16_t task = shared.CurrentTask;
    const int16_t subproject = shared.CurrentSubproject;
    const bool fromTimeline = TimelineVisible();
    // The timeline window's edit is begun even when the caller gives a text, which then replaces
    // the one read here.
    std::optional<std::string> text =
        fromTimeline ? TimelineWindow().beginDurationEdit() : main.Text5.Text();
    if (given) {
        text = given;
    }
    DoEvents();
    // Brings the set of all tasks up to date before the previous duration is read from it. A slot
    // of 0 means there is no task.
    StoreSubproject(subproject);
    const int32_t slot = CurrentTaskSlot();
    const TaskRecord previous = Work().all.tasks.Read(slot);
    // Without a task the cleared field bar holds no text: nothing to store, nothing to refuse.
    // A text that no one typed (none, or the stored duration's own) keeps the stored duration
    // exactly: read back, a shown fraction of a day may lose a quarter hour.
    const bool typed =
        slot != 0 && text &&
        TrimBlanks(*text) != TrimBlanks(FormatDuration(previous.Duration, previous.DurationUnits));
    const ParsedDuration parsed =
        typed ? ParseDuration(*text, "Individual Task Duration must be")
              : ParsedDuration{previous.Duration, previous.DurationUnits, {}};
    if (!parsed.refusal.empty()) {
        ShowMessage(parsed.refusal, 0, "Error");
        const std::string shown = FormatDuration(previous.Duration, previous.DurationUnits);
        if (fromTimeline) {
            TimelineWindow().showDuration(shown);
        } else {
            main.Text5.SetText(shown);
        }
        RedrawAfterDuration();
        return std::nullopt;
    }
    // Stored before the check above; in summary mode the summary row is synced before the load.
    const ScheduleOutcome outcome = RescheduleStored(
        [&] { static_cast<void>(WriteCurrentTaskDuration(parsed.days, parsed.units)); },
        [&] {
            // The summary sync reads CurrentTask, so the task is made current before it. Task and
            // subproject are set once more afterwards, so the load goes by the numbers taken at
            // the start whatever the roll-up left behind.
            MakePlanningTaskCurrent(task);
            shared.CurrentSubproject = subproject;
            if (IsSummaryMode()) {
                SyncSubprojectFromSummaryRow(shared.CurrentTask);
                RollUpSubprojectSchedules();
            }
            MakePlanningTaskCurrent(task);
            shared.CurrentSubproject = subproject;
        });
    ShowTaskDetails(task);
    RedrawAfterDuration();
    return outcome;
}

// Unlike SetTaskDuration it reads Text5 alone, computes dates for one slot instead of
// rescheduling, and ignores the timeline window. A refusal puts the old text back and returns
// before anything is written.
void SetEditorDuration() {
    F_MAIN1Form& main = F_MAIN1();
    main.SetMousePointer(MousePointer::Hourglass);
    SharedState& shared = Shared();
    const int16_t task = shared.CurrentTask;
    const int16_t subproject = shared.CurrentSubproject;
    StoreSubproject(subproject);
    const int32_t slot = CurrentTaskSlot();
    const TaskRecord previous = Work().all.tasks.Read(slot);
    const ParsedDuration parsed =
        ParseDuration(main.Text5.Text(), "Individual Task Duation must be");
    if (!parsed.refusal.empty()) {
        ShowMessage(parsed.refusal, 0, "Error");
        main.Text5.SetText(FormatDuration(previous.Duration, previous.DurationUnits));
        return;
    }
    // Dates are computed only when the write reports success.
    if (WriteCurrentTaskDuration(parsed.days, parsed.units)) {
        ComputeTaskDates(static_cast<int16_t>(slot), -1);
    }
    // The critical path is marked on the loaded subproject, so the result is stored again;
    // otherwise the next load would drop it. The last load precedes making the task current, which
    // gives the panel fresh values.
    LoadSubproject(subproject);
    MarkCriticalPath();
    StoreSubproject(subproject);
    LoadSubproject(subproject);
    MakePlanningTaskCurrent(task);
    ShowTaskDetails(task);
}

void CommitDurationEdit(int16_t keyCode) {
    if (IsBusy()) {
        return;
    }
    // Holds the busy state until the function returns, so handlers that check it do nothing when
    // SetTaskDuration lets events run.
    const BusyScope busy;
    SharedState& shared = Shared();
    if (shared.Rows != RowMode::Tasks && IsTimeSheetView()) {
        return;
    }
    if (keyCode != Key::Return) {
        // Even an arrow key counts as a pending edit, and LeaveDurationBox warns on this mark
        // until Enter clears it.
        shared.DurationEditPending = -1;
        return;
    }
    if (IsSummaryMode()) {
        const int16_t subproject = SummaryRowSubproject();
        if (HasDetailedSchedule(subproject)) {
            RefuseSummaryEdit(subproject);
            return;
        }
        SetEditorDuration();
        // The summary row was changed first, so the subproject is synced from it before the
        // time-line is recomputed and drawn.
        SyncSubprojectFromSummaryRow(shared.CurrentTask);
        ChartViewOf(MainView::TimeLine).recompute();
        ChartViewOf(MainView::TimeLine).redraw();
        shared.ProjectChanged = -1;
        shared.DurationEditPending = 0;
        StoreSubproject(shared.CurrentSubproject);
        return;
    }
    SetTaskDuration();
    shared.ProjectChanged = -1;
    // Cleared after a refusal too, since the box then shows the stored duration again.
    shared.DurationEditPending = 0;
    TextBox& box = F_MAIN1().Text5;
    if (box.Enabled()) {
        box.SetFocus();
        PutCaretAtEnd(box);
    }
}

void SetTaskDescription() {
    const SharedState& shared = Shared();
    F_MAIN1Form& main = F_MAIN1();
    WriteTaskDescription(shared.CurrentTask, main.Text4.Text());
    // Unlike RedrawCurrentView: no Gantt offset, no planning board, the time-line keeps the caret.
    RedrawPertOrGanttChart();
    if (IsTimeSheetView()) {
        // Drawing the time-line can refill the box, so text and caret are saved and put back;
        // otherwise the caret would jump while the user types.
        const std::string text = main.Text4.Text();
        const int caret = main.Text4.SelStart();
        TimeSheetView().drawChart(shared.ViewStartDate);
        main.Text4.SetText(text);
        main.Text4.SetSelStart(caret);
    }
}

}  // namespace kv
