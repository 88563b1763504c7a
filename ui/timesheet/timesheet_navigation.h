#pragma once
// Moving the time-line through time, zooming through its scales, and scrolling its rows.

#include <cstdint>
#include <string>

namespace kv {

// Buttons 0 to 9 step back (even) or on (odd) by a year, a quarter, 31 days, a week or a day;
// 0 to 3 first become the steps of the scale. 10 zooms in, 11 out.
void StepTimeSheetView(int16_t& button);
// The zoom buttons among the navigation buttons.
inline constexpr int16_t kZoomIn = 10;
inline constexpr int16_t kZoomOut = 11;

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
