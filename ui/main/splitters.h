#pragma once
// The splitter between the planning view's row header and the board: dragged with the mouse,
// kept between 2000 twips and two thirds of the window, and the view laid out anew from it.

namespace kv {

void InstallSplitterHandlers();

}  // namespace kv
