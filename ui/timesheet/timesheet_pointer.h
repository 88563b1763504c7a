#pragma once
// The pointer on the time-line's drawing surface: its motion names the region under it in the
// hint bar, and a button release selects the row and the task there (a press does nothing; a
// drag acts at its end). The pointer neither moves, makes nor links tasks here.

#include <string>

namespace kv {

// The hint for a pointer at (x, y) in chart units; the legend's right edge and the header's
// lower edge belong to them.
std::string TimeSheetPointerHint(double x, double y);

void ReleaseOnTimeSheet(double x, double y);

}  // namespace kv
