#pragma once
// Whether the timeline window shows the current subproject's tasks: the windows below it keep
// its grid in step with a change of the current task.

namespace kv {

// The window shows, the view is a time-line and the rows are the tasks. Asked from every
// window after an edit: a window never loaded is not showing.
bool IsTimelineTaskViewActive();

}  // namespace kv
