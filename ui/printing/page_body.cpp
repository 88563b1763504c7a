#include "ui/printing/page_body.h"

#include <functional>

#include "app/shared_state.h"
#include "base/pending.h"
#include "forms/f_main1.h"
#include "model/calendar/day_hours.h"
#include "model/calendar/timescale_dates.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "ui/printing/page_bar_rules.h"
#include "ui/timeline/timeline_coordinates.h"
#include "ui/timesheet/timesheet_chart.h"

namespace kv {

namespace {

const TimeSheetHeaderLayout kPageHeader{.upperY = 0.1,
                                        .lowerY = 1.1,
                                        .weekDateInset = 0.6,
                                        .yearDaysPerColumn = 30.41,
                                        .yearLabelDayShift = -1};

// How a target differs: where a label stands in its row, and its load painters.
struct BodyTarget {
    Canvas& canvas;
    double labelTop;
    std::function<void(TimelineScale)> paintLoads;
};

void DrawBody(const BodyTarget& target, double& pageDate) {
    SharedState& shared = Shared();
    const TimelineScale scale = ScaleNamedExactly(shared.ViewKey).value_or(TimelineScale::Month);
    if (scale == TimelineScale::Week) {
        pageDate = SundayOnOrBefore(pageDate);
    } else if (scale == TimelineScale::Day) {
        pageDate = shared.ViewStartDate;
        shared.TimeSheetColumns = GetTimelineDayHours(pageDate).count;
    }
    const TimeSheetPeriod period = TimeSheetPeriodFrom(pageDate, scale);
    Canvas& canvas = target.canvas;
    canvas.SetFontBold(false);
    PrintTimeSheetHeaderTexts(canvas, TimeSheetHeaderTexts(period, kPageHeader));
    if (shared.ModeWord != "tasks") {
        target.paintLoads(scale);
        return;
    }
    DrawTimeSheetBars(
        canvas, period,
        {.rules = kPageBarRules, .labelTop = target.labelTop, .labelFittedInBold = false});
}

// The load painters come with the time-line's loads.
void PrintLoads(TimelineScale scale) {
    switch (scale) {
        case TimelineScale::Day:
            pending("PrintLoadDay");
            break;
        case TimelineScale::Quarter:
            pending("PrintLoadQuarter");
            break;
        case TimelineScale::Year:
            pending("PrintLoadYear");
            break;
        case TimelineScale::Week:
        case TimelineScale::Month:
            pending("PrintLoadByDays");
            break;
    }
}

void DrawPictureLoads(TimelineScale scale) {
    switch (scale) {
        case TimelineScale::Day:
            pending("DrawPictureLoadDay");
            break;
        case TimelineScale::Quarter:
            pending("DrawPictureLoadQuarter");
            break;
        case TimelineScale::Year:
            pending("DrawPictureLoadYear");
            break;
        case TimelineScale::Week:
        case TimelineScale::Month:
            pending("DrawPictureLoadByDays");
            break;
    }
}

}  // namespace

void PrintTimeSheetBody(double& pageDate) {
    DrawBody({*Platform().printer, 0.8, PrintLoads}, pageDate);
}

void DrawPictureBody(double& pageDate) {
    // The picture's labels stand on the row's top line, a fifth above the bar.
    DrawBody({F_MAIN1().Picture19, 1, DrawPictureLoads}, pageDate);
}

}  // namespace kv
