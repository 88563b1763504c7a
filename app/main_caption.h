#pragma once
// The main window's caption (product title and version) and its first place on the screen.

namespace kv {

// The caption; then a window in the normal state goes to its saved place when both saved
// values are above 0, else it takes the standard width and the middle of the screen. The
// outline pane's picture moves beside the outline; pending events run.
void SetMainCaption();

}  // namespace kv
