/*
 * Draws the time-sheet grid on the printer or the page picture, both in one shared style.
 */
#include "ui/printing/page_scale_header.h"

#include "app/shared_state.h"
#include "forms/f_main1.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "ui/timeline/timeline_coordinates.h"
#include "ui/timeline/timeline_state.h"
#include "ui/timesheet/timesheet_background.h"

namespace kv {

namespace {

const TimeSheetGridStyle kPageGrid{
    .bodyColumnLines = Rgb(0, 0, 0), .rowLines = Rgb(0, 0, 0), .holidaysAsCustomDays = true};

}  // namespace

void PrintScaleHeader() {
    DrawTimeSheetGridOn(*Platform().printer, kPageGrid);
    const SharedState& shared = Shared();
    // Copied after the grid is drawn, because drawing sets the quarter's day count in the shared
    // state. The picture variant leaves the timeline's own count alone.
    if (ChartScaleOf(shared.ViewKey) == TimelineScale::Quarter) {
        Timeline().QuarterDayCount = shared.TimeSheetQuarterDayCount;
    }
}

void DrawPictureScaleHeader() {
    DrawTimeSheetGridOn(F_MAIN1().Picture19, kPageGrid);
}

}  // namespace kv
