#pragma once
// Where the keyboard is, for the cost panel and the windows around it: the panel's editor takes
// the keyboard only where the user left it in the panel, the timeline grid's editor only where
// the user did not.

namespace kv {

// Whether the keyboard is in the open panel: its editor, a grid or a tab the user clicked.
bool CostPanelHasKeyboard();

}  // namespace kv
