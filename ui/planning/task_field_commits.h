#pragma once
// The setters that apply the task field bar of the main window to the current task, and the
// commit step of the duration box.

#include <cstdint>
#include <optional>
#include <string>

#include "model/schedule/rescheduled_edits.h"

namespace kv {

// The main window shows the summary's time-line: one row per subproject, the current task
// number a row of the summary list.
bool IsSummaryMode();

// In the summary's time-line: the subproject of the current row, and whether it is planned in
// a detailed schedule (any task count but exactly one).
int16_t SummaryRowSubproject();
bool HasDetailedSchedule(int16_t subproject);
// Tells that a summary row's subproject is edited in its own detailed schedule.
void ShowDetailedScheduleNotice(int16_t subproject);

// Applies the duration text of Text5 (of the timeline window's cell editor while that window
// is shown) to the current task, reschedules, reloads the subproject, refills the panel and
// redraws the current view. A refused text puts the previous duration back and still redraws,
// and nothing is rescheduled. Leaves the hourglass for its caller's ClearBusy. A text the
// caller gives (a new task's one unit) is taken as typed in place of the box's.
std::optional<ScheduleOutcome> SetTaskDuration(
    const std::optional<std::string>& given = std::nullopt);
// Applies Text5 to the one task of a summary row's subproject and recomputes that task alone;
// the caller redraws.
void SetEditorDuration();
// The key-down step of Text5: Enter applies the duration, any other key marks it pending.
void CommitDurationEdit(int16_t keyCode);
// Stores the first 75 characters of Text4 as the current task's description in the current
// set and redraws the chart views; nothing is rescheduled.
void SetTaskDescription();

}  // namespace kv
