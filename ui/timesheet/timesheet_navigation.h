#pragma once
// Moving the time-line through time, zooming through its scales, and scrolling its rows.

#include <cstdint>
#include <string>

#include "ui/timeline/time_scale_steps.h"

namespace kv {

// The navigation buttons (see time_scale_steps.h); "<<", ">>", "<" and ">" read the scale word
// exactly.
void StepTimeSheetView(int16_t& button);

void SetTimeSheetScaleDay();
void SetTimeSheetScaleWeek();
void SetTimeSheetScaleMonth();
void SetTimeSheetScaleQuarter();
void SetTimeSheetScaleYear();

// The rows scrolled to the scroll bar's value: settled once the thumb is let go, else while
// it is dragged, which stops one row short of the end.
void ScrollTimeSheetRows(bool settled);

// The hint of a navigation button; empty for the hidden ones.
std::string TimeSheetButtonHint(int button);

}  // namespace kv
