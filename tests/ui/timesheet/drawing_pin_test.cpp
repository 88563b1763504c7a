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

// Draws one project in two ways on the same grid and reduces each result to a fingerprint.
// Screen() uses the main window's own calls, while Page() puts background, header and bars
// together itself with a printed page's settings.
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
        // Page() follows Screen() on the same grid, so without this the screen's drawing would
        // count in the page's fingerprint.
        Grid().Cls();
        DrawTimeSheetGridOn(Grid(), {.bodyColumnLines = Rgb(0, 0, 0),
                                     .rowLines = Rgb(0, 0, 0),
                                     .holidaysAsCustomDays = true});
        double date = start;
        // DrawTimeSheetChart moves a week's start back to Sunday itself; the parts called here are
        // given the period ready made, so the step is taken first. Wednesday 13 March 2024 becomes
        // Sunday 10 March.
        if (ChartScaleOf(viewKey) == TimelineScale::Week) {
            date = SundayOnOrBefore(date);
        }
        // Header and bars share this one period, so that both cover the same days.
        const TimeSheetPeriod period = TimeSheetPeriodFrom(date, ChartScaleOf(viewKey));
        PrintHeaderTexts(Grid(), TimeSheetHeaderTexts(period, {.upperY = 0.1,
                                                               .lowerY = 1.1,
                                                               .weekDateInset = 0.6,
                                                               .yearDaysPerColumn = 30.41,
                                                               .yearLabelDayShift = -1}));
        // The year's days per column must equal the header's, or bars would drift from their month
        // labels: 300 days are 9.87 columns at 30.41, but 10 at 30.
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

// A fingerprint tells that a drawing changed, not where. A new number belongs in the table only
// when the change of the picture is intended.
TEST_F(TimeSheetDrawingPin, EveryScaleDrawsAsItDidOnTheScreenAndThePage) {
    struct Row {
        const char* key;
        double start;
        int16_t years;
        uint64_t screen;
        uint64_t page;
    };
    // The year stands twice, with one and with two years shown, since the number of years changes
    // its layout.
    const Row rows[] = {
        {"TimeSheet-Day", Date(2024, 3, 14), 1, 11634668538145950087U, 8044670450086518586U},
        {"TimeSheet-Day", Date(2024, 3, 13), 1, 6906090973416891952U, 15859740758599543948U},
        {"TimeSheet-Week", Date(2024, 3, 13), 1, 15262551557265801160U, 9323428707256334278U},
        {"TimeSheet-Month", Date(2024, 3, 5), 1, 2675958240074805552U, 16822482561374791849U},
        {"TimeSheet-Quarter", Date(2024, 2, 10), 1, 2466033058678818945U, 10943247084354115797U},
        {"TimeSheet-Year", Date(2024, 1, 20), 1, 17266851361258047173U, 5320998004020367552U},
        {"TimeSheet-Year", Date(2024, 1, 20), 2, 17211995486143871769U, 6113341936784280029U},
    };
    for (const Row& row : rows) {
        // Set before either drawing, because both read the number of years from the shared state.
        Shared().YearsShown = row.years;
        EXPECT_EQ(Screen(row.key, row.start), row.screen) << row.key << " " << row.years;
        EXPECT_EQ(Page(row.key, row.start), row.page) << row.key << " " << row.years;
    }
}

}  // namespace
}  // namespace kv::test
