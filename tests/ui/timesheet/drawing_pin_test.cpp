// The main window's time-line at every scale, pinned to the bit, on the screen and with the
// printed page's styles: its background, header and bars over days off, a custom day and a
// one-shift day, so that a change of how the chart is painted shows here first.
#include <gtest/gtest.h>

#include "tests/ui/timeline/chart_pin_project.h"
#include "tests/ui/timeline/exact_drawing.h"
#include "timesheet_fixture.h"
#include "ui/timesheet/timesheet_background.h"
#include "ui/timesheet/timesheet_chart.h"

namespace kv::test {
namespace {

class TimeSheetDrawingPin : public TimeSheetTest {
  protected:
    TimeSheetDrawingPin() {
        Open(ChartPinTasks());
        MarkChartPinDays();
    }

    uint64_t Screen(std::string_view viewKey, double start) {
        Show(viewKey, start);
        DrawTimeSheetGrid();
        double date = start;
        DrawTimeSheetChart(date);
        return DrawingFingerprint(Grid());
    }

    // The styles a printed page draws with.
    uint64_t Page(std::string_view viewKey, double start) {
        Show(viewKey, start);
        Grid().Cls();
        DrawTimeSheetGridOn(Grid(), {.bodyColumnLines = Rgb(0, 0, 0),
                                     .rowLines = Rgb(0, 0, 0),
                                     .holidaysAsCustomDays = true});
        double date = start;
        if (ChartScaleOf(viewKey) == TimelineScale::Week) {
            date = SundayOnOrBefore(date);
        }
        const TimeSheetPeriod period = TimeSheetPeriodFrom(date, ChartScaleOf(viewKey));
        PrintTimeSheetHeaderTexts(Grid(), TimeSheetHeaderTexts(period, {.upperY = 0.1,
                                                                        .lowerY = 1.1,
                                                                        .weekDateInset = 0.6,
                                                                        .yearDaysPerColumn = 30.41,
                                                                        .yearLabelDayShift = -1}));
        DrawTimeSheetBars(Grid(), period,
                          {.rules = {.yearDaysPerColumn = 30.41,
                                     .yearTakesTheDayAfter = true,
                                     .spanWithoutColumnDrawn = false,
                                     .daysOffPassedBeforeBar = true,
                                     .daysLabelRoomEnd = 30,
                                     .labelKeptInsideChart = true},
                           .labelTop = 0.5,
                           .labelFittedInBold = false});
        return DrawingFingerprint(Grid());
    }
};

TEST_F(TimeSheetDrawingPin, EveryScaleDrawsAsItDidOnTheScreenAndThePage) {
    struct Row {
        const char* key;
        double start;
        int16_t years;
        uint64_t screen;
        uint64_t page;
    };
    const Row rows[] = {
        {"TimeSheet-Day", Date(2024, 3, 14), 1, 11056509850818203217U, 5963070499229472365U},
        {"TimeSheet-Day", Date(2024, 3, 13), 1, 1167749352651647760U, 16043312652661235440U},
        {"TimeSheet-Week", Date(2024, 3, 13), 1, 7974846949824404928U, 2816285792718914004U},
        {"TimeSheet-Month", Date(2024, 3, 5), 1, 1503403189192701986U, 9664499000654937246U},
        {"TimeSheet-Quarter", Date(2024, 2, 10), 1, 6361866448520356074U, 6361866448520356074U},
        {"TimeSheet-Year", Date(2024, 1, 20), 1, 10534030736783864633U, 797151835276072U},
        {"TimeSheet-Year", Date(2024, 1, 20), 2, 2649427282375500519U, 18138216326711408079U},
    };
    for (const Row& row : rows) {
        Shared().YearsShown = row.years;
        EXPECT_EQ(Screen(row.key, row.start), row.screen) << row.key << " " << row.years;
        EXPECT_EQ(Page(row.key, row.start), row.page) << row.key << " " << row.years;
    }
}

}  // namespace
}  // namespace kv::test
