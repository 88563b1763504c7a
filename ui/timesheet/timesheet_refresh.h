#pragma once
// The time-line redrawn: in full after a change of the project or the panel, and the redraw
// of the keys, steps and scroll bar (background, row editor and legend, chart).

#include <cstdint>

namespace kv {

void RefreshTimeSheet();
// The chart from a copy of the view start date.
void RedrawTimeSheet();

// The legend as wide as the widest row name, from Int(p / 2) to 2 × p columns; p is the
// legend base width rounded.
void AutoFitLegend(int16_t p);

}  // namespace kv
