#pragma once
// The guard that keeps the timeline grid's events quiet while code moves the grid, and the
// switch that keeps the cell editor's standard context menu from showing.

namespace kv {

// Nests: the grid reacts again once every Begin has its End; an extra End is harmless.
void BeginTimelineUpdate();
void EndTimelineUpdate();

// A right click on the cell editor shows only the program's own pop-up menu while hooked.
void HookTimelineWindow();
void UnhookTimelineWindow();

}  // namespace kv
