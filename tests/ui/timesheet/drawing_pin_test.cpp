// The main window's time-line at every scale, pinned to the bit, on the screen and with the
// printed page's styles: its background, header and bars over days off, a custom day and a
// one-shift day, so that a change of how the chart is painted shows here first.
#include <gtest/gtest.h>

#include "model/calendar/calendar_model.h"
#include "tests/support/custom_days.h"
#include "tests/ui/timeline/exact_drawing.h"
#include "timesheet_fixture.h"
#include "ui/timesheet/timesheet_background.h"
#include "ui/timesheet/timesheet_chart.h"

namespace kv::test {
namespace {

class TimeSheetDrawingPin : public TimeSheetTest {
  protected:
    TimeSheetDrawingPin() {
        std::vector<TaskPlan> tasks;
        const std::pair<double, int16_t> spans[] = {{Date(2024, 3, 11), 3}, {Date(2024, 3, 14), 1},
                                                    {Date(2024, 3, 16), 9}, {Date(2024, 2, 20), 40},
                                                    {Date(2024, 5, 2), 60}, {Date(2025, 1, 6), 5}};
        for (const auto& [start, days] : spans) {
            TaskPlan task = Task("Task " + std::to_string(tasks.size() + 1),
                                 static_cast<int16_t>(tasks.size()));
            task.start = start;
            task.days = days;
            tasks.push_back(task);
        }
        Open(tasks);
        InsertHoliday(Date(2024, 3, 12));
        int16_t index = 0;
        InsertCustomDay(Date(2024, 3, 20), index);
        InsertOneShiftDay(Date(2024, 3, 14), "05:00 AM", 20, "05:00 PM", 67);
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
