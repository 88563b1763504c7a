/*
 * Applies the typed start and end of the current task. Each setter stores the subproject, reads
 * the task's record, turns the typed date into a working day and the typed time into a work unit
 * of that day, and writes the record only when its checks pass. The start setter then has dates
 * computed, by a reschedule or for this task alone, while the end setter derives the duration. The
 * commit functions run the setters on the Return key, and return at once when the program is
 * already busy.
 */
#include "ui/planning/task_date_setters.h"

#include "app/busy.h"
#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/view_keys.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/default_time_unit.h"
#include "model/calendar/duration_text.h"
#include "model/calendar/time_text.h"
#include "model/calendar/working_days.h"
#include "model/schedule/schedule_operations.h"
#include "model/tasks/store_queries.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/task_setters.h"
#include "model/tasks/work_files.h"
#include "platform/date_format.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "ui/dialogs/task_date_text.h"
#include "ui/planning/chart_views.h"
#include "ui/planning/task_details.h"
#include "ui/planning/task_field_commits.h"

namespace kv {

namespace {

// What CountWorkUnitsBefore returns for a time that names no working unit. It must be tested for
// before the result is stored as a unit.
constexpr int16_t kOutsideWorkingTime = 100;
// Clock values count quarter hours from midnight: 8 hours times 4 is 32.
constexpr int16_t kEightAm = 32;
constexpr const char* kOutsideHours =
    "Invalid Entry. The selected time is\n\routside the specified working hours for this day.";

void ShowStoredTask() {
    ShowTaskDetails(Shared().CurrentTask);
}

bool ShowsResourceTimeLine() {
    F_MAIN1Form& main = F_MAIN1();
    return IsTimeSheetView() &&
           (main.m1_TimeSheetResources.Checked() || main.m1_TimeSheetResourcesByTask.Checked());
}

// The working day on or after the typed date, with a note when it moved.
double OnWorkingDay(double typed) {
    double day = typed;
    // NextWorkingDay changes its argument, so the typed date is kept apart to tell whether the day
    // moved and to name both dates in the note.
    NextWorkingDay(day);
    if (day > typed) {
        ShowMessage(
            ShortDateText(typed) + " is not a scheduled working day. \n\r" +
                "The date has been moved to next scheduled working day =" + ShortDateText(day),
            0, "Info");
    }
    return day;
}

void FocusChart() {
    PictureBox& chart = F_MAIN1().Picture1;
    if (chart.Enabled()) {
        chart.SetFocus();
    }
}

// Unlike RedrawCurrentView: the chart takes the focus; no usage recount, no planning board.
void RedrawAfterStart() {
    ChartView* view = CurrentChartView();
    if (view == nullptr) {
        return;
    }
    if (IsTimeSheetView()) {
        view->redraw();
        return;
    }
    view->recompute();
    view->redraw();
    FocusChart();
}

// Shows the stored task again, so that the refused text does not stay in the boxes as if it had
// been applied.
void RefuseStart(const char* prompt) {
    ShowMessage(prompt, 0, "Error");
    ShowStoredTask();
    RedrawAfterStart();
}

void FocusWithCaret(TextBox& box) {
    if (!box.Enabled()) {
        return;
    }
    box.SetFocus();
    // A caret at the very start goes to the end of the text; one placed elsewhere stays where the
    // user left it.
    if (box.SelStart() == 0) {
        box.SetSelStart(static_cast<int>(box.Text().size()));
    }
}

// The start commit steps refuse a task whose start its predecessors decide.
bool RefusedForPredecessors() {
    // The caller stops on true, so the typed start is replaced by the stored one here and not by
    // the setter.
    if (TaskHasPredecessors(Shared().CurrentTask) == 0) {
        return false;
    }
    ShowMessage("Cannot Set Start Date or Time\r\nof a Task Having Predecessors.", 0, "");
    ShowStoredTask();
    return true;
}

}  // namespace

std::optional<double> ReadTypedDate(std::string_view text) {
    const std::optional<int32_t> parsed = Platform().dateFormat->Parse(text);
    if (!parsed) {
        return std::nullopt;
    }
    CivilDate date = DateFromDayNumber(*parsed);
    // The two tests run in turn on the same year: 2085 becomes 1985 and stays, 1975 becomes 2075,
    // and 2060 drops to 1960 and is lifted back to 2060.
    if (date.year > 2050) {
        date.year -= 100;
    }
    if (date.year < 1980) {
        date.year += 100;
    }
    return DayNumberFromDate(date);
}

std::optional<ScheduleOutcome> SetTaskStartDate() {
    SharedState& shared = Shared();
    F_MAIN1Form& main = F_MAIN1();
    // Edits that reached only the current set survive the reload below.
    StoreSubproject(shared.CurrentSubproject);
    TaskRecord task = Work().current.tasks.Read(shared.CurrentTask);
    const std::optional<double> typed = ReadTypedDate(main.Text6.Text());
    if (!typed) {
        // In the resource time line a bad date brings no message, just the stored task shown
        // again.
        if (!ShowsResourceTimeLine()) {
            ShowMessage("Not a valid date entry.", 0, "Error");
        }
        ShowStoredTask();
        RedrawAfterStart();
        return std::nullopt;
    }
    task.Start = OnWorkingDay(*typed);
    int16_t clock = 0;
    if (ToLowerAscii(ParseTimeText(main.Text3.Text(), clock, 0)) == "error") {
        RefuseStart(kOutsideHours);
        return std::nullopt;
    }
    int16_t bound = 0;
    task.StartUnit = CountWorkUnitsBefore(Calendar(), task.Start, clock, bound);
    // A time after the last working quarter of a custom day names no working unit.
    if (task.StartUnit == kOutsideWorkingTime) {
        RefuseStart(kOutsideHours);
        return std::nullopt;
    }
    ScheduleOutcome outcome = ScheduleOutcome::Computed;
    // This caller gets the dates of the one task computed without a project reschedule, so the
    // outcome keeps the Computed it started with.
    if (ToLowerAscii(shared.CallingFormName) == "f_summarytimelinestarthours") {
        if (WriteCurrentTask(task)) {
            ComputeTaskDates(static_cast<int16_t>(CurrentTaskSlot()), -1);
        }
        LoadSubproject(shared.CurrentSubproject);
        MarkCriticalPath();
        LoadSubproject(shared.CurrentSubproject);
    } else {
        // Stored before the checks above, which refuse without rescheduling; without a current
        // task nothing is written and the project is rescheduled as it is.
        outcome = RescheduleStored([&] { static_cast<void>(WriteCurrentTask(task)); });
    }
    ShowStoredTask();
    RedrawAfterStart();
    return outcome;
}

EndDateError SetTaskEndDate() {
    SharedState& shared = Shared();
    F_MAIN1Form& main = F_MAIN1();
    // Stored first for the same reason as in SetTaskStartDate: LoadSubproject below reloads the
    // set.
    StoreSubproject(shared.CurrentSubproject);
    TaskRecord task = Work().current.tasks.Read(shared.CurrentTask);
    // Hands the shown prompt back so that a refusal can be returned in one statement. The bad-date
    // case uses it for the message alone and returns an empty result.
    const auto refuse = [](const std::string& prompt) {
        ShowMessage(prompt, 0, "Error");
        ShowStoredTask();
        return prompt;
    };
    const std::optional<double> typed = ReadTypedDate(main.Text7.Text());
    if (!typed) {
        refuse("Not a valid date entry.");
        return EndDateError();
    }
    task.End = OnWorkingDay(*typed);
    int16_t endClock = 0;
    const std::string endText = ParseTimeText(main.Text8.Text(), endClock, 0);
    // The start clock serves just the comparison with the end clock below, so its parse result is
    // dropped.
    int16_t startClock = 0;
    static_cast<void>(ParseTimeText(main.Text3.Text(), startClock, 0));
    if (ToLowerAscii(endText) == "error") {
        return refuse("Invalid Entry.\n\rCheck Format and Spelling.");
    }
    // An end equal to the start would be looked up one quarter before the start, so it is moved on
    // by one: 40 and 40 become start 40 and end 41, whose last quarter is 40.
    if (endClock == startClock && task.End == task.Start) {
        ++endClock;
    }
    int16_t latest = 0;
    // The end is the moment after the last worked quarter, so the unit is looked up one quarter
    // earlier: 17:00 is clock 68, and quarter 67 is looked up.
    int16_t quarter = static_cast<int16_t>(endClock - 1);
    task.EndUnit = CountWorkUnitsBefore(Calendar(), task.End, quarter, latest);
    // The first lookup leaves a quarter of that day in latest, and the second tries it in place of
    // the typed time. The entry is refused only if that fails too.
    if (task.EndUnit == kOutsideWorkingTime) {
        int16_t latestQuarter = latest;
        task.EndUnit = CountWorkUnitsBefore(Calendar(), task.End, latestQuarter, latest);
    }
    if (task.EndUnit == kOutsideWorkingTime) {
        std::string prompt = std::string(kOutsideHours) + "\n\r";
        // An end at 8:00 is looked up as quarter 31, which lies before a workday starting at 8:00;
        // the hint explains that refusal.
        if (endClock == kEightAm) {
            prompt += "\n\r(Hint - make sure not to set an End Hour to the Start of a workday)";
        }
        return refuse(prompt);
    }
    // Within one day the units decide. Equal units pass, because a task may begin and end in the
    // same unit.
    if (task.End < task.Start || (task.End == task.Start && task.EndUnit < task.StartUnit)) {
        return refuse("Error - Cannot Set End before Start");
    }
    // The end is stored before the duration is known. The duration is then worked out from the
    // record read back and stored by a second write.
    static_cast<void>(WriteCurrentTask(task));
    LoadSubproject(shared.CurrentSubproject);
    task = Work().current.tasks.Read(shared.CurrentTask);
    // Equal units do not yet mean a task of no length. Start 10:00 and end 10:15 share quarter 40
    // and so one unit, but their texts differ and the flag is 0; 10:00 in both boxes gives -1.
    const int16_t zero =
        task.End == task.Start && main.Text3.Text() == endText && task.EndUnit == task.StartUnit
            ? -1
            : 0;
    int16_t units = 0;
    int16_t days = 0;
    static_cast<void>(ComputeWorkDurationText(Calendar(), task.Start, task.StartUnit, task.End,
                                              task.EndUnit, zero, DefaultTimeUnitIsHours() ? 0 : -1,
                                              units, days));
    task.Duration = days;
    task.DurationUnits = units;
    static_cast<void>(WriteCurrentTask(task));
    ShowStoredTask();
    return std::string();
}

void CommitStartDateEdit(int16_t keyCode) {
    if (IsBusy()) {
        return;
    }
    const BusyScope busy;
    // The key is tested first, so other keys do not bring up the message about predecessors.
    if (keyCode == Key::Return && !RefusedForPredecessors()) {
        SetTaskStartDate();
        Shared().ProjectChanged = -1;
        FocusWithCaret(F_MAIN1().Text6);
    }
}

void CommitStartTimeEdit(int16_t keyCode) {
    if (IsBusy()) {
        return;
    }
    const BusyScope busy;
    if (keyCode != Key::Return || RefusedForPredecessors()) {
        return;
    }
    SharedState& shared = Shared();
    F_MAIN1Form& main = F_MAIN1();
    // The setter refuses a start time outside the working time before it writes anything.
    SetTaskStartDate();
    // The caret returns to the box only while the main window accepts input.
    if (main.Enabled()) {
        FocusWithCaret(main.Text3);
    }
    shared.ProjectChanged = -1;
}

void CommitEndEdit(int16_t keyCode, std::string_view boxLetter) {
    if (IsBusy()) {
        return;
    }
    const BusyScope busy;
    if (keyCode != Key::Return) {
        return;
    }
    SharedState& shared = Shared();
    F_MAIN1Form& main = F_MAIN1();
    // Record and texts are taken before the setter runs, because it can rewrite them; the branch
    // that puts the old values back needs them.
    const TaskRecord kept = Work().current.tasks.Read(shared.CurrentTask);
    const int16_t zero = kept.Start == kept.End && kept.StartUnit == kept.EndUnit ? -1 : 0;
    const std::string oldEndDate = ShortDateText(kept.End);
    const std::string oldEndTime = FormatTimeUnit(Calendar(), kept.EndUnit, kept.End, -1, zero);
    const std::string oldDuration = main.Text5.Text();
    static_cast<void>(SetTaskEndDate());
    if (main.Text7.Text() != "error" && main.Text8.Text() != "error") {
        SetTaskDuration();
        main.Label24.SetCaption(DefaultTimeUnitIsHours() ? "Hours" : "Days");
        const std::string letter = ToLowerAscii(boxLetter);
        // With any other letter the focus stays where it is.
        if (letter == "d") {
            FocusWithCaret(main.Text7);
        } else if (letter == "h") {
            FocusWithCaret(main.Text8);
        }
        shared.ProjectChanged = -1;
    } else {
        main.Text8.SetText(oldEndTime);
        main.Text7.SetText(oldEndDate);
        main.Text5.SetText(oldDuration);
        PutBackCurrentTask(kept);
    }
}

}  // namespace kv
