#pragma once
// The keys of the time-line's drawing surface: Up and Down move the cursor row and scroll at
// its edges, Page Up and Page Down scroll a screen, Left and Right step through time.

namespace kv {

// Inside its own busy check; a key that changes nothing returns without a redraw.
void HandleTimeSheetKey(int& keyCode);

}  // namespace kv
