#pragma once
// The planning view's panes by display size level: label pane with its header and the
// promote and demote buttons, splitter, grid with its header, scroll bars with their
// overlays, corner squares; the map view's scroll state; the File, View and Help menus.

#include <cstdint>

namespace kv {

// firstTime -1 puts the splitter at its default place for the level; 0 keeps it where the
// user left it.
void LayoutMainWindow(int16_t firstTime);

}  // namespace kv
