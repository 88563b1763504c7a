#pragma once
// The row modes of the timeline window, the scale word taken from the main window's menu, the
// date the chart opens at and the view buttons.

#include "app/row_mode.h"

namespace kv {

void SetTimelineModeTasks();
void SetTimelineModeResources();
void SetTimelineModeResourcesByTask();
// Shows the mode in the menus of the three main windows.
void SetTimelineRowMode(RowMode mode);

void SetScaleWordFromMenus();
// The earliest task start of the current subproject; today + 25 years without one.
double GetTimelineStartDate();
void EnableTimelineViewButtons();

}  // namespace kv
