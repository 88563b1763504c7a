#pragma once
// The timeline window laid out for its size: tool strip, grid pane, splitter, chart area and
// navigation bar; then the chart rescaled and drawn.

namespace kv {

void ArrangeTimelineWindow();

}  // namespace kv
