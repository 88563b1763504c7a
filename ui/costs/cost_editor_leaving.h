#pragma once
// The cost panel's editor left without a move to another cell (a button, a tab, a menu, the
// tool strip, another window): what it holds is stored as a move to another cell stores it,
// before the command the user went to runs. A move within the open grid stores it itself; the
// panel's close button leaves it unstored.

namespace kv {

// Stores what the shown editor holds when the user changed it since it was placed; the editor
// then shows what was stored.
void StoreCostPanelEdit();

// The focus left one of the panel's editors or grids.
void LeaveCostPanelControl();

}  // namespace kv
