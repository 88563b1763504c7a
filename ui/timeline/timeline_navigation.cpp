/*
 * Moves the shown period and changes the scale of the timeline. A step changes the start date and
 * redraws grid and chart in place. A zoom goes through one of the scale functions, which open the
 * window again, and that sets the start date back to the earliest task start.
 */
#include "ui/timeline/timeline_navigation.h"

#include <string_view>

#include "app/shared_state.h"
#include "app/view_keys.h"
#include "files/save_settings.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "ui/timeline/resource_load.h"
#include "ui/timeline/time_scale_steps.h"
#include "ui/timeline/timeline_chart.h"
#include "ui/timeline/timeline_coordinates.h"
#include "ui/timeline/timeline_opening.h"

namespace kv {

namespace {

// The view key's scale in any letter case.
std::optional<TimelineScale> ShownScale() {
    return ScaleNamedInAnyCase(Shared().ViewKey);
}

void OpenAtScale(std::string_view viewKey) {
    Shared().ViewKey = viewKey;
    // Opening reads the view key again from the checked menu items, so the matching item must be
    // checked before this call or the key set above is replaced.
    OpenTimelineView();
}

}  // namespace

void StepTimelineView(int16_t button) {
    if (button == kZoomIn || button == kZoomOut) {
        ZoomTimeScale(ShownScale(), button == kZoomIn,
                      {SetTimelineScaleDay, SetTimelineScaleWeek, SetTimelineScaleMonth,
                       SetTimelineScaleQuarter, SetTimelineScaleYear});
        return;
    }
    // Any other number moves nothing but still redraws. The scale decides what buttons 0 to 3 step
    // by.
    if (button >= 0 && button <= 9) {
        StepViewStart(Shared().ViewStartDate, ScaleStepButton(button, ShownScale()));
    }
    // Usage is computed before the two drawing calls, so they do not run ahead of the new figures.
    ComputeResourceUsage();
    DrawTimelineGrid();
    DrawTimelineChart(Shared().ViewStartDate);
}

void SetTimelineScaleDay() {
    CheckTimeScaleItem(F_MAIN1().m1_TimeSheetDay);
    OpenAtScale(ViewKeys::TimeSheetDay);
    // Day is the finest scale, so this is the one call that passes false.
    EnableZoomButtons(F_Timeline2().Command1, false);
}

void SetTimelineScaleWeek() {
    CheckTimeScaleItem(F_MAIN1().m1_TimeSheetWeek);
    OpenAtScale(ViewKeys::TimeSheetWeek);
    EnableZoomButtons(F_Timeline2().Command1, true);
}

void SetTimelineScaleMonth() {
    CheckTimeScaleItem(F_MAIN1().m1_TimeSheetMonth);
    SaveSettings();
    if (IsTimeSheetView()) {
        RefreshTimeline();
    }
    OpenAtScale(ViewKeys::TimeSheetMonth);
    EnableZoomButtons(F_Timeline2().Command1, true);
}

void SetTimelineScaleQuarter() {
    CheckTimeScaleItem(F_MAIN1().m1_TimeSheetQuarter);
    OpenAtScale(ViewKeys::TimeSheetQuarter);
    EnableZoomButtons(F_Timeline2().Command1, true);
}

void SetTimelineScaleYear() {
    // Both year items lead to the same view key, so the item to check is picked by the years
    // shown.
    CheckTimeScaleItem(YearScaleItem());
    OpenAtScale(ViewKeys::TimeSheetYear);
}

}  // namespace kv
