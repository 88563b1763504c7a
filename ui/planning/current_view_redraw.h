#pragma once
// The main window's current view redrawn from the data after a change.

namespace kv {

// Whether the task field bar is held while the current view redraws, or may be refilled by
// the planning board's cell selection.
enum class FieldBarDuringRedraw { Held, Refillable };

void RedrawCurrentView(FieldBarDuringRedraw fieldBar = FieldBarDuringRedraw::Held);

}  // namespace kv
