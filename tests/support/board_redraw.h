#pragma once
// What held while the planning board was redrawn. The redraw lets events run once its grid
// lines are drawn, so the first run of events after the board changed falls inside it; a test
// reads there what a command had done before (or left undone until after) the redraw.

#include <functional>

namespace kv::test {

// Calls `during` once, inside the next redraw of the board (or the next run of events after
// anything else drew on it).
void AtNextBoardRedraw(std::function<void()> during);

}  // namespace kv::test
