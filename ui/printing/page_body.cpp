/*
 * Paints the body of a time-line page, the scale's header texts and then either task bars or load
 * bars, on the printer or on the main window's picture. Both entries share one routine and differ
 * in the canvas and the label position. The page date is passed by reference and may come back
 * changed, as the scale decides where the page's period begins.
 */
#include "ui/printing/page_body.h"

#include "app/shared_state.h"
#include "forms/f_main1.h"
#include "model/calendar/day_hours.h"
#include "model/calendar/timescale_dates.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "ui/printing/page_bar_rules.h"
#include "ui/timeline/timeline_coordinates.h"
#include "ui/timesheet/timesheet_chart.h"
#include "ui/timesheet/timesheet_load_bars.h"

namespace kv {

namespace {

// The year's 30.41 days a column matches the page's bar rules, which keeps header and bars on the
// same scale.
const TimeScaleHeaderLayout kPageHeader{.upperY = 0.1,
                                        .lowerY = 1.1,
                                        .weekDateInset = 0.6,
                                        .yearDaysPerColumn = 30.41,
                                        .yearLabelDayShift = -1};

// How a target differs: where a label stands in its row.
struct BodyTarget {
    Canvas& canvas;
    double labelTop;
};

// A load file that cannot be read leaves the page's loads out; the run goes on.
void PaintPageLoads(Canvas& canvas, const TimeSheetPeriod& period) {
    Status painted;
    switch (period.scale) {
        case TimelineScale::Day:
            painted = PaintLoadDay(canvas, period.hours.firstShown);
            break;
        case TimelineScale::Quarter:
            painted = PaintLoadQuarter(canvas, static_cast<int16_t>(period.days));
            break;
        case TimelineScale::Year:
            painted = PaintLoadYear(canvas, static_cast<int16_t>(period.days));
            break;
        case TimelineScale::Week:
        case TimelineScale::Month:
            painted = PaintLoadByDays(canvas, period.first, static_cast<int16_t>(period.days));
            break;
    }
    static_cast<void>(painted);
}

void DrawBody(const BodyTarget& target, double& pageDate) {
    SharedState& shared = Shared();
    // A view key that names no scale is drawn as a month.
    const TimelineScale scale = ScaleNamedExactly(shared.ViewKey).value_or(TimelineScale::Month);
    if (scale == TimelineScale::Week) {
        pageDate = SundayOnOrBefore(pageDate);
    } else if (scale == TimelineScale::Day) {
        // A day page ignores the date passed in: the view's start date replaces it, for the caller
        // as well.
        pageDate = shared.ViewStartDate;
        shared.TimeSheetColumns = GetTimelineDayHours(pageDate).count;
    }
    const TimeSheetPeriod period = TimeSheetPeriodFrom(pageDate, scale);
    Canvas& canvas = target.canvas;
    // Bold is cleared so that an earlier setting on the canvas does not carry into the texts drawn
    // from here.
    canvas.SetFontBold(false);
    PrintHeaderTexts(canvas, TimeSheetHeaderTexts(period, kPageHeader));
    // Row modes other than Tasks show loads in place of task bars.
    if (shared.Rows != RowMode::Tasks) {
        PaintPageLoads(canvas, period);
        return;
    }
    DrawTimeSheetBars(
        canvas, period,
        {.rules = kPageBarRules, .labelTop = target.labelTop, .labelFittedInBold = false});
}

}  // namespace

void PrintTimeSheetBody(double& pageDate) {
    DrawBody({*Platform().printer, 0.8}, pageDate);
}

void DrawPictureBody(double& pageDate) {
    // The picture's labels stand on the row's top line, a fifth above the bar.
    DrawBody({F_MAIN1().Picture19, 1}, pageDate);
}

}  // namespace kv
