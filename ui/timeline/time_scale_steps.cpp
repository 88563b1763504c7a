/*
 * Turns presses of a chart's navigation buttons into a moved start date or another scale.
 * ScaleStepButton first translates the four arrow buttons for the scale shown, and its result is
 * the number StepViewStart takes. Zooming goes through the caller's setters, while
 * Shared().YearsShown tells one year from two, both there and in YearScaleItem.
 */
#include "ui/timeline/time_scale_steps.h"

#include "app/shared_state.h"
#include "forms/f_main1.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace kv {

namespace {

// Step buttons 0 to 9 move by these days, two buttons a size.
constexpr std::array<int, 5> kStepDays = {365, 365 / 4, 31, 7, 1};
constexpr int16_t kOneDayBack = 8;
// How far from today the view start date may go, tested before a step: back (the one-day
// step has its own limit) and on.
constexpr double kStepBackLimit = 3560;
constexpr double kOneDayBackLimit = 3650;
constexpr double kStepOnLimit = 18250;

}  // namespace

int16_t ScaleStepButton(int16_t button, std::optional<TimelineScale> scale) {
    if (button > 3) {
        return button;
    }
    using Steps = std::array<int16_t, 4>;
    // Even numbers step back and odd ones on, and the sets below keep that order. At the month
    // scale button 2 becomes 8, one day back.
    Steps steps = {0, 1, 2, 3};
    if (scale) {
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

void StepViewStart(double& start, int16_t stepButton) {
    const double today = Platform().clock->Today();
    // Halving drops the direction: 4 and 5 both give index 2, 31 days. The number must be 0 to 9,
    // as the zoom buttons have no entry.
    const int days = kStepDays[static_cast<size_t>(stepButton / 2)];
    if (stepButton % 2 == 1) {
        // The test looks at the start before the step, so from 18249 days ahead a year's step
        // still lands at 18614.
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

void ZoomTimeScale(std::optional<TimelineScale> shown, bool in, const TimeScaleSetters& setters) {
    if (!shown) {
        return;
    }
    auto open = [&](TimelineScale scale) { setters[static_cast<size_t>(scale)](); };
    switch (*shown) {
        case TimelineScale::Day:
            if (!in) {
                open(TimelineScale::Week);
            }
            break;
        case TimelineScale::Week:
            open(in ? TimelineScale::Day : TimelineScale::Month);
            break;
        case TimelineScale::Month:
            open(in ? TimelineScale::Week : TimelineScale::Quarter);
            break;
        case TimelineScale::Quarter:
            open(in ? TimelineScale::Month : TimelineScale::Year);
            break;
        case TimelineScale::Year: {
            int16_t& years = Shared().YearsShown;
            // Read before the next line overwrites it, since years is a reference. The setter runs
            // once YearsShown holds the new value: zooming in from two years leaves 1 and reopens
            // the year scale, from one year it opens the quarter.
            const bool twoYears = years == 2;
            years = in ? 1 : 2;
            open(in && !twoYears ? TimelineScale::Quarter : TimelineScale::Year);
            break;
        }
    }
}

void CheckTimeScaleItem(const MenuItem& checked) {
    F_MAIN1Form& main = F_MAIN1();
    for (MenuItem* item :
         {&main.m1_TimeSheetDay, &main.m1_TimeSheetWeek, &main.m1_TimeSheetMonth,
          &main.m1_TimeSheetQuarter, &main.m1_TimeSheetYear, &main.m1_TimeSheetYear2}) {
        // Compared by address, so a copy of a menu item would leave them all unchecked.
        item->SetChecked(item == &checked);
    }
}

const MenuItem& YearScaleItem() {
    F_MAIN1Form& main = F_MAIN1();
    return Shared().YearsShown == 2 ? main.m1_TimeSheetYear2 : main.m1_TimeSheetYear;
}

void EnableZoomButtons(ControlArray<CommandButton>& buttons, bool zoomIn) {
    buttons(kZoomIn).SetEnabled(zoomIn);
    buttons(kZoomOut).SetEnabled(true);
}

}  // namespace kv
