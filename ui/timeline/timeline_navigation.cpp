#include "ui/timeline/timeline_navigation.h"

#include <array>
#include <optional>
#include <string_view>

#include "app/shared_state.h"
#include "app/upward_services.h"
#include "app/view_keys.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "ui/timeline/resource_load.h"
#include "ui/timeline/timeline_chart.h"
#include "ui/timeline/timeline_coordinates.h"
#include "ui/timeline/timeline_opening.h"

namespace kv {

namespace {

constexpr int16_t kZoomIn = 10;
constexpr int16_t kZoomOut = 11;
// Step buttons 0 to 9 move by these days, two buttons a size.
constexpr std::array<int, 5> kStepDays = {365, 365 / 4, 31, 7, 1};
constexpr int16_t kOneDayBack = 8;
// How far from today the view start date may go: back before a step, also the one-day step's own
// limit, and on.
constexpr double kStepBackLimit = 3560;
constexpr double kOneDayBackLimit = 3650;
constexpr double kStepOnLimit = 18250;

// The step buttons of "<<", ">>", "<" and ">" by the scale.
int16_t StepButtonOf(int16_t button) {
    using Steps = std::array<int16_t, 4>;
    // Another view key steps by years and quarter years.
    Steps steps = {0, 1, 2, 3};
    if (const std::optional<TimelineScale> scale = ScaleNamedInAnyCase(Shared().ViewKey)) {
        switch (*scale) {
            case TimelineScale::Day:
                steps = {6, 7, 8, 9};
                break;
            case TimelineScale::Week:
                steps = {4, 5, 6, 7};
                break;
            case TimelineScale::Month:
                steps = {4, 5, 8, 9};
                break;
            case TimelineScale::Quarter:
            case TimelineScale::Year:
                steps = {0, 1, 4, 5};
                break;
        }
    }
    return steps[static_cast<size_t>(button)];
}

void Step(int16_t stepButton) {
    double& start = Shared().ViewStartDate;
    const double today = Platform().clock->Today();
    const int days = kStepDays[static_cast<size_t>(stepButton / 2)];
    if (stepButton % 2 == 1) {
        if (start < today + kStepOnLimit) {
            start += days;
        }
        return;
    }
    const double limit = stepButton == kOneDayBack ? kOneDayBackLimit : kStepBackLimit;
    if (start > today - limit) {
        start -= days;
    }
}

void ZoomIn() {
    SharedState& shared = Shared();
    const std::optional<TimelineScale> scale = ScaleNamedInAnyCase(shared.ViewKey);
    if (!scale) {
        return;
    }
    switch (*scale) {
        case TimelineScale::Week:
            SetTimelineScaleDay();
            break;
        case TimelineScale::Month:
            SetTimelineScaleWeek();
            break;
        case TimelineScale::Quarter:
            SetTimelineScaleMonth();
            break;
        case TimelineScale::Year: {
            const bool twoYears = shared.YearsShown == 2;
            shared.YearsShown = 1;
            if (twoYears) {
                SetTimelineScaleYear();
            } else {
                SetTimelineScaleQuarter();
            }
            break;
        }
        case TimelineScale::Day:
            break;
    }
}

void ZoomOut() {
    SharedState& shared = Shared();
    const std::optional<TimelineScale> scale = ScaleNamedInAnyCase(shared.ViewKey);
    if (!scale) {
        return;
    }
    switch (*scale) {
        case TimelineScale::Day:
            SetTimelineScaleWeek();
            break;
        case TimelineScale::Week:
            SetTimelineScaleMonth();
            break;
        case TimelineScale::Month:
            SetTimelineScaleQuarter();
            break;
        case TimelineScale::Quarter:
            SetTimelineScaleYear();
            break;
        case TimelineScale::Year:
            shared.YearsShown = 2;
            SetTimelineScaleYear();
            break;
    }
}

void CheckScaleItem(const MenuItem& checked) {
    F_MAIN1Form& main = F_MAIN1();
    for (MenuItem* item :
         {&main.m1_TimeSheetDay, &main.m1_TimeSheetWeek, &main.m1_TimeSheetMonth,
          &main.m1_TimeSheetQuarter, &main.m1_TimeSheetYear, &main.m1_TimeSheetYear2}) {
        item->SetChecked(item == &checked);
    }
}

void OpenAtScale(std::string_view viewKey) {
    Shared().ViewKey = viewKey;
    OpenTimelineView();
}

void EnableZoomButtons(bool zoomIn, bool zoomOut) {
    F_Timeline2Form& form = F_Timeline2();
    form.Command1(kZoomIn).SetEnabled(zoomIn);
    form.Command1(kZoomOut).SetEnabled(zoomOut);
}

}  // namespace

void StepTimelineView(int16_t button) {
    if (button == kZoomIn) {
        ZoomIn();
        return;
    }
    if (button == kZoomOut) {
        ZoomOut();
        return;
    }
    if (button >= 0 && button <= 9) {
        Step(button <= 3 ? StepButtonOf(button) : button);
    }
    ComputeResourceUsage();
    DrawTimelineGrid();
    DrawTimelineChart(Shared().ViewStartDate);
}

void SetTimelineScaleDay() {
    CheckScaleItem(F_MAIN1().m1_TimeSheetDay);
    OpenAtScale(ViewKeys::TimeSheetDay);
    EnableZoomButtons(false, true);
}

void SetTimelineScaleWeek() {
    CheckScaleItem(F_MAIN1().m1_TimeSheetWeek);
    OpenAtScale(ViewKeys::TimeSheetWeek);
    EnableZoomButtons(true, true);
}

void SetTimelineScaleMonth() {
    CheckScaleItem(F_MAIN1().m1_TimeSheetMonth);
    Upward().SaveSettings();
    if (IsTimeSheetView()) {
        RefreshTimeline();
    }
    OpenAtScale(ViewKeys::TimeSheetMonth);
    EnableZoomButtons(true, true);
}

void SetTimelineScaleQuarter() {
    CheckScaleItem(F_MAIN1().m1_TimeSheetQuarter);
    OpenAtScale(ViewKeys::TimeSheetQuarter);
    EnableZoomButtons(true, true);
}

void SetTimelineScaleYear() {
    F_MAIN1Form& main = F_MAIN1();
    CheckScaleItem(Shared().YearsShown == 2 ? main.m1_TimeSheetYear2 : main.m1_TimeSheetYear);
    OpenAtScale(ViewKeys::TimeSheetYear);
}

}  // namespace kv
