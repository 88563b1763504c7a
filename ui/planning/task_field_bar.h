#pragma once
// The events of the task field bar's boxes: which key or click hands which field to which
// setter or commit step, which picker opens, and what is redrawn afterwards.

#include <cstdint>
#include <functional>
#include <optional>

#include "base/hook_scope.h"
#include "model/schedule/rescheduled_edits.h"

namespace kv {

class Control;

// The mouse press on a date or time box: the picker for that field, by the summary
// time-line's rules or the planning view's (duration applied first, picker option, no
// predecessors).
enum class TaskDateBox { StartDate, StartTime, EndDate, EndTime };
void PressTaskDateBox(TaskDateBox box);

// The date and time pickers the boxes open; they live above this folder, which fills these
// once a run in the pickers the run installs. Each opens its picker on the field the
// calling-form name tags.
struct TaskDateBoxPickers {
    std::function<void()> pickDate;
    std::function<void()> pickTime;

    TaskDateBoxPickers();
};
using DateBoxPickersScope = HookScope<TaskDateBoxPickers>;
// Only valid while a Program (or a test's run) has installed them.
TaskDateBoxPickers& DateBoxPickers();

// Text4's KeyUp: the description follows the typing; Enter with no task creates one.
void ReleaseKeyInDescription(int keyCode);

// Label34's Click: the current task's Important flag inverted, rescheduled and redrawn.
// Nothing is changed or rescheduled without a current task.
std::optional<ScheduleOutcome> ToggleImportant();

// After a task command: the description box with "New" selected when it reads "New", so
// typing names the task; otherwise the canvas, when it takes the focus.
void FocusNewTaskDescriptionOr(Control& canvas);

// A save that leaves the focus in the start date box or the percent box (the menu's Save, the
// tool strip's, Ctrl+S) comes after the store that leaving the box would make, of a text the
// user changed. False when the percent box refused its text, which the word says kept the save
// from being made.
bool StoreFieldBarEditsBeforeSave();

// The same for every box of the bar that does something on leaving, before a command that
// takes no focus: the start date and percent boxes store, the duration box warns of a duration
// typed without Enter, as a click elsewhere does. The percent box is left to a save.
void LeaveFieldBarBeforeCommand(const Control* command);

// Every handler of the task field bar, the task buttons with their hints, and the row titles.
void InstallTaskFieldBarHandlers();

}  // namespace kv
