#include "ui/timesheet/timesheet_navigation.h"

#include <array>
#include <optional>
#include <string_view>

#include "app/shared_state.h"
#include "app/view_keys.h"
#include "forms/f_main1.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "ui/main/view_switching.h"
#include "ui/timeline/timeline_coordinates.h"
#include "ui/timesheet/timesheet_background.h"
#include "ui/timesheet/timesheet_chart.h"
#include "ui/timesheet/timesheet_loads.h"
#include "ui/timesheet/timesheet_refresh.h"
#include "ui/timesheet/timesheet_row_editor.h"
#include "ui/timesheet/timesheet_state.h"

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

// "<<", ">>", "<" and ">" by the scale word, compared exactly; another word keeps years and
// quarter years.
int16_t StepButtonOf(int16_t button) {
    using Steps = std::array<int16_t, 4>;
    const std::string& key = Shared().ViewKey;
    Steps steps = {0, 1, 2, 3};
    if (key == ViewKeys::TimeSheetDay) {
        steps = {6, 7, 8, 9};
    } else if (key == ViewKeys::TimeSheetWeek) {
        steps = {4, 5, 6, 7};
    } else if (key == ViewKeys::TimeSheetMonth) {
        steps = {4, 5, 8, 9};
    } else if (key == ViewKeys::TimeSheetQuarter || key == ViewKeys::TimeSheetYear) {
        steps = {0, 1, 4, 5};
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

void Zoom(bool in) {
    SharedState& shared = Shared();
    const std::optional<TimelineScale> scale = ScaleNamedInAnyCase(shared.ViewKey);
    if (!scale) {
        return;
    }
    switch (*scale) {
        case TimelineScale::Day:
            if (!in) {
                SetTimeSheetScaleWeek();
            }
            break;
        case TimelineScale::Week:
            in ? SetTimeSheetScaleDay() : SetTimeSheetScaleMonth();
            break;
        case TimelineScale::Month:
            in ? SetTimeSheetScaleWeek() : SetTimeSheetScaleQuarter();
            break;
        case TimelineScale::Quarter:
            in ? SetTimeSheetScaleMonth() : SetTimeSheetScaleYear();
            break;
        case TimelineScale::Year: {
            const bool twoYears = shared.YearsShown == 2;
            shared.YearsShown = in ? 1 : 2;
            if (in && !twoYears) {
                SetTimeSheetScaleQuarter();
            } else {
                SetTimeSheetScaleYear();
            }
            break;
        }
    }
}

void ShowScale(std::string_view scaleWord, const MenuItem& checked) {
    F_MAIN1Form& main = F_MAIN1();
    for (MenuItem* item :
         {&main.m1_TimeSheetDay, &main.m1_TimeSheetWeek, &main.m1_TimeSheetMonth,
          &main.m1_TimeSheetQuarter, &main.m1_TimeSheetYear, &main.m1_TimeSheetYear2}) {
        item->SetChecked(item == &checked);
    }
    Shared().ViewKey = scaleWord;
    ShowTimeSheetView();
}

void EnableZoomButtons(bool zoomIn) {
    F_MAIN1Form& main = F_MAIN1();
    main.CommandT2(kZoomIn).SetEnabled(zoomIn);
    main.CommandT2(kZoomOut).SetEnabled(true);
}

}  // namespace

void StepTimeSheetView(int16_t& button) {
    if (button == kZoomIn || button == kZoomOut) {
        Zoom(button == kZoomIn);
        return;
    }
    if (button >= 0 && button <= 9) {
        Step(button <= 3 ? StepButtonOf(button) : button);
    }
    TimeSheetState& sheet = TimeSheet();
    F_MAIN1().LabelTT3.SetVisible(false);
    sheet.NewTaskBandActive = 0;
    // A load file that cannot be rebuilt leaves the rows without bars; the view moves all the same.
    (void)ComputeTimeSheetResourceUsage();
    DrawTimeSheetGrid();
    ShowRowEditor();
    DrawTimeSheetChart(Shared().ViewStartDate);
}

void SetTimeSheetScaleDay() {
    ShowScale(ViewKeys::TimeSheetDay, F_MAIN1().m1_TimeSheetDay);
    EnableZoomButtons(false);
}

void SetTimeSheetScaleWeek() {
    ShowScale(ViewKeys::TimeSheetWeek, F_MAIN1().m1_TimeSheetWeek);
    EnableZoomButtons(true);
}

void SetTimeSheetScaleMonth() {
    ShowScale(ViewKeys::TimeSheetMonth, F_MAIN1().m1_TimeSheetMonth);
    EnableZoomButtons(true);
}

void SetTimeSheetScaleQuarter() {
    ShowScale(ViewKeys::TimeSheetQuarter, F_MAIN1().m1_TimeSheetQuarter);
    EnableZoomButtons(true);
}

void SetTimeSheetScaleYear() {
    F_MAIN1Form& main = F_MAIN1();
    ShowScale(ViewKeys::TimeSheetYear,
              Shared().YearsShown == 2 ? main.m1_TimeSheetYear2 : main.m1_TimeSheetYear);
}

void ScrollTimeSheetRows(bool settled) {
    const SharedState& shared = Shared();
    TimeSheetState& sheet = TimeSheet();
    const int oldTop = sheet.FirstShownRow;
    const int rows = static_cast<int>(shared.TimeSheetRowsPerScreen);
    int top = F_MAIN1().VScrollT1.Value();
    const int limit = sheet.TimeSheetRowCount - rows + (settled ? 1 : 0);
    if (top > limit) {
        top = limit < 1 ? 1 : limit;
    }
    sheet.FirstShownRow = static_cast<int16_t>(top);
    int cursor = sheet.CursorRow - (top - oldTop);
    if (cursor - 1 < 1) {
        cursor = static_cast<int>(shared.TimeSheetHeaderRows);
    } else if (cursor - 1 > rows) {
        cursor = rows + 1;
    }
    sheet.CursorRow = static_cast<int16_t>(cursor);
    RedrawTimeSheet();
}

std::string TimeSheetButtonHint(int button) {
    switch (button) {
        case 0:
            return "Go Back One Year";
        case 1:
            return "Go Forwards One Year";
        case 2:
            return "Go Back One Quarter (3 Months)";
        case 3:
            return "Go Forwards Quarter (3 Months)";
        case kZoomIn:
            return "Zoom In - Year/Quarter/Month/Week/Day";
        case kZoomOut:
            return "Zoom Out - Year/Quarter/Month/Week/Day";
        default:
            return {};
    }
}

}  // namespace kv
