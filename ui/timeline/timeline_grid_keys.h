#pragma once
// The keys of the timeline grid and of its cell editor: moves between cells, each committing
// what the editor holds as its key says, and Ctrl+S. A move brings the cursor's row into sight,
// also when the cursor stays where it was.

#include <cstdint>

namespace kv {

// What a key does. Of the shift mask only Shift alone (1) and Ctrl alone (2) count; any other
// mask is no modifier.
enum class GridKeyAction {
    PreviousColumn,  // Shift+Tab
    Nothing,         // Shift with any other key
    Save,            // Ctrl+S
    FirstRow,        // Ctrl+Home
    NextColumnAtEnd,
    NextColumn,
    PreviousColumnAtStart,
    Enter,
    RowUp,
    RowDown,
    PageUp,
    PageDown,
    Typed,
};
GridKeyAction TimelineGridKeyAction(int keyCode, int shift);

// Nothing while another change runs; the change flag is held while the key is handled.
void HandleTimelineGridKey(int keyCode, int shift);

}  // namespace kv
