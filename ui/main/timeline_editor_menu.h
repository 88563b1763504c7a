#pragma once
// The switch that keeps the timeline window's cell editor from showing its standard context
// menu.

namespace kv {

// A right click on the cell editor shows only the program's own pop-up menu while hooked.
void HookTimelineWindow();
void UnhookTimelineWindow();

}  // namespace kv
