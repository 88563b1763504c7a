/*
 * Turns the scale word and the display size level into the time-line's measures and resets its
 * working state. ScaleMetricsOf and RowsPerScreenOfLevel are plain lookups; SetTimeSheetMetrics
 * stores their results in the shared and sheet state, puts the cursor, scroll position and drag
 * state back to their start, and ends by rebuilding the row list. The panel layout reads these
 * stored values, so it has to run afterwards.
 */
#include "ui/timesheet/timesheet_metrics.h"

#include "app/shared_state.h"
#include "app/view_keys.h"
#include "base/numbers.h"
#include "forms/f_main1.h"
#include "model/calendar/day_hours.h"
#include "ui/timesheet/timesheet_rows.h"
#include "ui/timesheet/timesheet_state.h"

namespace kv {

namespace {

constexpr float kHeaderRows = 2;
constexpr float kButtonBandHeight = 1.5F;
constexpr float kBottomBandHeight = 0;
// The builder sets the real count; this is what a reader sees before it runs.
constexpr int16_t kRowCountBeforeBuild = 100;

}  // namespace

TimeSheetScaleMetrics ScaleMetricsOf(std::string_view scaleWord, int16_t yearsShown,
                                     double viewStartDate) {
    if (scaleWord == ViewKeys::TimeSheetWeek) {
        return {7, 2.5F, 0.5, 0.3F, 2};
    }
    if (scaleWord == ViewKeys::TimeSheetDay) {
        return {static_cast<float>(GetTimelineDayHours(viewStartDate).count), 4, 0.75, 0.3F, 2};
    }
    if (scaleWord == ViewKeys::TimeSheetQuarter) {
        return {12, 4, 0.75, 0.3F, 2};
    }
    if (scaleWord == ViewKeys::TimeSheetYear) {
        // Columns are months here: two years give 24, and any other year count gets the 12 columns
        // of a single year.
        return yearsShown == 2 ? TimeSheetScaleMetrics{24, 6, 1.4, 0.3F, 2}
                               : TimeSheetScaleMetrics{12, 3, 0.75, 0.3F, 2};
    }
    return {};
}

std::optional<float> RowsPerScreenOfLevel(int16_t level) {
    switch (level) {
        case 1:
            return 15;
        case 2:
        case 5:
            return 20;
        case 3:
        case 6:
        case 7:
            return 25;
        case 4:
            return 30;
        default:
            return std::nullopt;
    }
}

void SetTimeSheetMetrics() {
    SharedState& shared = Shared();
    TimeSheetState& sheet = TimeSheet();
    F_MAIN1Form& main = F_MAIN1();
    const TimeSheetScaleMetrics metrics =
        ScaleMetricsOf(shared.ViewKey, shared.YearsShown, shared.ViewStartDate);
    shared.TimeSheetColumns = metrics.timeColumns;
    sheet.LegendBaseWidth = metrics.legendBaseWidth;
    sheet.NavButtonWidth = metrics.navButtonWidth;
    shared.TimeSheetVScrollWidth = metrics.scrollBarWidth;
    sheet.ZoomBarWidth = metrics.zoomBarWidth;
    // A level outside the table leaves the previous number of rows in force.
    if (const std::optional<float> rows = RowsPerScreenOfLevel(shared.DisplaySizeLevel)) {
        shared.TimeSheetRowsPerScreen = *rows;
    }
    shared.TimeSheetHeaderRows = kHeaderRows;
    sheet.ButtonBandHeight = kButtonBandHeight;
    shared.TimeSheetHScrollHeight = kBottomBandHeight;

    // The cursor row counts from the top of the chart, header included, so 2 is the first body
    // row. Together with first shown row 1 it stands for list entry 1.
    sheet.CursorRow = static_cast<int16_t>(kHeaderRows);
    sheet.CursorColumn = 1;
    sheet.FirstShownRow = 1;
    sheet.TimeSheetRowCount = kRowCountBeforeBuild;
    // The scroll bar's value is a percentage of the base width just stored, so LegendBaseWidth
    // must be set first: a value of 70 with a base of 10 gives a legend 7 columns wide.
    shared.TimeSheetLegendWidth = static_cast<float>(
        Int(static_cast<float>(main.HScrollT5.Value()) * sheet.LegendBaseWidth / 100.0F));

    sheet.NewTaskBandActive = 0;
    sheet.LinkDragActive = 0;
    sheet.LinkSourceTask = 0;
    sheet.DragRow = 0;
    sheet.BandDurations = {};
    main.LabelTT3.SetVisible(false);
    shared.TimeSheetAnchorDate = shared.ReferenceDate;

    int16_t allSubprojects = TimeSheetSubprojectsFlag();
    BuildTimeSheetRows(allSubprojects);
}

}  // namespace kv
