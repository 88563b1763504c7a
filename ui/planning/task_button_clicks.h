#pragma once
// The task buttons of the main window: "+T"/"-T" adds or deletes the task at the selected
// cell, ">T" inserts a new task after the current one.

#include <optional>

#include "model/schedule/rescheduled_edits.h"

namespace kv {

void AddOrRemoveTask();
// The new task takes the cell right of the current task (the tasks from that column on move
// one column right), follows the current task and takes over its successors, and the project
// is rescheduled. Nothing without a current task or when no task can be added.
std::optional<ScheduleOutcome> InsertTaskAfterCurrent();

void InstallTaskButtonHandlers();

}  // namespace kv
