#pragma once
// The keys of the time-line's drawing surface: Up and Down move the cursor row and scroll at
// its edges, Page Up and Page Down scroll a screen, Left and Right step through time.

namespace kv {

// Enter and Down move the cursor row down a row, Up up a row, scrolling at the edges; Page Up
// and Page Down scroll a screen. False when the step ends there (no row to scroll to); other
// keys move nothing.
bool MoveTimeSheetCursor(int keyCode);

// Inside its own busy check; a key that changes nothing returns without a redraw.
void HandleTimeSheetKey(int& keyCode);

}  // namespace kv
