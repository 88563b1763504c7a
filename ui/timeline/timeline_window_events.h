#pragma once
// The timeline window's load, resize and close, its pointer and its splitter.

namespace kv {

// Once a run, before anything loads the window. A close while a change of project data runs
// is refused; after a cancelled close the cell editor's own context menu stays switched off.
void InstallTimelineWindowEvents();

}  // namespace kv
