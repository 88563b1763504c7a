#pragma once
// The task buttons of the main window: "+T"/"-T" adds or deletes the task at the selected
// cell, ">T" inserts a new task after the current one.

namespace kv {

void AddOrRemoveTask();
// The new task takes the cell right of the current task (the tasks from that column on move
// one column right), follows the current task and takes over its successors.
void InsertTaskAfterCurrent();

void InstallTaskButtonHandlers();

}  // namespace kv
