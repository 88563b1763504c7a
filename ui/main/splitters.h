#pragma once
// The main window's splitters, dragged with the mouse: the planning view's, between the row
// header and the board, kept between 2000 twips and two thirds of the window, and the view
// laid out anew from it; the time-line view's, between the legend and the chart, which gives
// the legend a fifth to two thirds of the panel.

namespace kv {

void InstallSplitterHandlers();

}  // namespace kv
