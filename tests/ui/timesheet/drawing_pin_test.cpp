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
        SetChartPinDaysAndLabels();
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
        {"TimeSheet-Day", Date(2024, 3, 14), 1, 6227279305224109906U, 16010745165939032762U},
        {"TimeSheet-Day", Date(2024, 3, 13), 1, 14298479768092069258U, 12045263061019735521U},
        {"TimeSheet-Week", Date(2024, 3, 13), 1, 1062572239370803466U, 8906131520996971858U},
        {"TimeSheet-Month", Date(2024, 3, 5), 1, 5751593154143371870U, 15108908492263577005U},
        {"TimeSheet-Quarter", Date(2024, 2, 10), 1, 17830357805011889137U, 14037736312551369702U},
        {"TimeSheet-Year", Date(2024, 1, 20), 1, 7183569377726249503U, 7433063235148288863U},
        {"TimeSheet-Year", Date(2024, 1, 20), 2, 13864932778461671763U, 17041227874425155688U},
    };
    for (const Row& row : rows) {
        Shared().YearsShown = row.years;
        EXPECT_EQ(Screen(row.key, row.start), row.screen) << row.key << " " << row.years;
        EXPECT_EQ(Page(row.key, row.start), row.page) << row.key << " " << row.years;
    }
}

}  // namespace
}  // namespace kv::test
