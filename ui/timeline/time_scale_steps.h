#pragma once
// The navigation buttons of a time-scale chart, for the timeline window and the main window's
// time sheet alike: the shown period stepped within limits around today, the zoom through the
// scales two years, one year, quarter, month, week, day, and the scale's check mark on the main
// window's menu.

#include <array>
#include <cstdint>
#include <optional>

#include "platform/buttons.h"
#include "platform/control_array.h"
#include "platform/menu.h"
#include "ui/timeline/timeline_coordinates.h"

namespace kv {

// Buttons 0 to 9 step back (even) or on (odd) by a year, a quarter, 31 days, a week or a day;
// 10 zooms in and 11 out.
inline constexpr int16_t kZoomIn = 10;
inline constexpr int16_t kZoomOut = 11;

// The step button that "<<", ">>", "<" or ">" (0 to 3) takes at the scale; without a scale they
// keep years and quarter years. Buttons 4 to 9 are their own steps.
int16_t ScaleStepButton(int16_t button, std::optional<TimelineScale> scale);

// Moves the view start date by the step button's days, unless it is already as far from today
// as a step may take it.
void StepViewStart(double& start, int16_t stepButton);

// The window's setters of its scales, in the order of TimelineScale.
using TimeScaleSetters = std::array<void (*)(), 5>;

// Opens the scale one nearer (in) or further out from the one shown, if there is one: one year
// zooms in to the quarter and out to two years, two years in to one year.
void ZoomTimeScale(std::optional<TimelineScale> shown, bool in, const TimeScaleSetters& setters);

// The menu's scale items with only `checked` checked.
void CheckTimeScaleItem(const MenuItem& checked);
// The year scale's item for the years shown.
const MenuItem& YearScaleItem();

// The zoom-out button is always on; zooming in is not from the day scale.
void EnableZoomButtons(ControlArray<CommandButton>& buttons, bool zoomIn);

}  // namespace kv
