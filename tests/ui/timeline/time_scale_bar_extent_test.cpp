/*
 * Turns bar segments into boxes in chart columns and compares them with expected extents, scale by
 * scale. Each test sets up the calendar, then hands Check a start date and a table of segments;
 * Check gets the period from ChartPeriod, passes each segment to TimeScaleBarExtent and compares
 * the result as text. Holidays inserted in a test stay in force for its later Check calls, so
 * inserts must come before the checks that need them.
 */
#include "ui/timeline/time_scale_bar_extent.h"

#include <gtest/gtest.h>

#include "model/calendar/calendar_model.h"
#include "timeline_chart_fixture.h"

namespace kv::test {
namespace {

// The standard day works 08:00 to 12:00 and 13:00 to 17:00, 32 quarter-hours; Saturday and
// Sunday are off. The week of 10 March 2024 runs from Sunday to Saturday the 16th.
class BarExtents : public TimelineChartTest {
  protected:
    struct Row {
        const char* what;
        // Start date, start unit, end date, end unit. A unit is a working quarter-hour of the day
        // from 0 to 31, so 16 is 13:00.
        BarSegment segment;
        // "x width" for each box, then "end" and the end x; "outside" when none.
        std::string extent;
    };

    static std::string Describe(const std::optional<BarExtent>& extent) {
        if (!extent) {
            return "outside";
        }
        std::string text;
        for (const BarBox& box : extent->boxes) {
            text += Number(box.x) + " " + Number(box.width) + ", ";
        }
        return text + "end " + Number(extent->endX);
    }

    void Check(TimelineScale scale, double start, const std::vector<Row>& rows) {
        const TimelinePeriod period = *ChartPeriod(scale, start);
        for (const Row& row : rows) {
            EXPECT_EQ(Describe(TimeScaleBarExtent(period, 0, period.dayHours.count, row.segment,
                                                  kTimelineWindowBars)),
                      row.extent)
                << row.what;
        }
    }

    const double sun = Date(2024, 3, 10);
    const double mon = sun + 1;
    const double tue = sun + 2;
    const double wed = sun + 3;
    const double thu = sun + 4;
    const double fri = sun + 5;
    const double sat = sun + 6;
};

TEST_F(BarExtents, WeekColumnsAreDaysWithTheWorkingPartsOfTheEndDays) {
    // Columns count days from Sunday and the end unit is included: Wednesday is column 3 and unit
    // 16 of 32 adds 0.5, Friday through unit 31 ends at 6, so the width is 2.5. A bar with no
    // working time still gets a box one column wide, but its end x stays at its start.
    Check(TimelineScale::Week, sun,
          {
              {"Wednesday from the second half to Friday", {wed, 16, fri, 31}, "3.5 2.5, end 6"},
              {"begun the week before, starts at Monday", {sun - 3, 0, tue, 15}, "1 1.5, end 2.5"},
              {"the weekend inside counts whole", {thu, 0, sat + 3, 31}, "4 3, end 7"},
              {"no working time: one column", {wed, 16, wed, 15}, "3.5 1, end 3.5"},
              {"wholly on the weekend: its first day", {sat, 0, sat, 31}, "6 1, end 6"},
              {"after the week", {sat + 2, 0, sat + 3, 31}, "outside"},
              {"before the week", {sun - 5, 0, sun - 1, 31}, "outside"},
          });
}

TEST_F(BarExtents, AHolidayInsideTheBarWidensItAndOneBeforeItsWorkDoesNot) {
    InsertHoliday(tue);
    InsertHoliday(mon + 7);
    Check(TimelineScale::Week, sun,
          {
              {"holiday inside", {mon, 0, wed, 31}, "1 3, end 4"},
              {"holiday first", {tue, 0, thu, 31}, "3 2, end 5"},
          });
    // Saturday is column 6, Sunday 7 and the holiday Monday 8, so the box starts on Tuesday at 9
    // and ends after Wednesday at 11.
    Check(TimelineScale::Month, sun,
          {
              {"weekend and holiday first", {sat, 0, wed + 7, 31}, "9 2, end 11"},
          });
}

TEST_F(BarExtents, MonthColumnsRunThirtyOneDays) {
    Check(TimelineScale::Month, sun,
          {
              {"into April, to the last column",
               {sun + 18, 0, Date(2024, 4, 15), 31},
               "18 13, end 31"},
              {"the last day", {sun + 30, 0, sun + 30, 31}, "30 1, end 31"},
              {"the day after", {sun + 31, 0, sun + 31, 31}, "outside"},
          });
}

TEST_F(BarExtents, YearColumnsHoldThirtyWholeDays) {
    Shared().YearsShown = 1;
    const double first = Date(2024, 3, 1);
    // Columns count from 1 March although the view starts on the 20th. Units have no effect: days
    // 30 to 59 run from 30 / 30 = 1 to 60 / 30 = 2.
    Check(TimelineScale::Year, Date(2024, 3, 20),
          {
              {"thirty days from the 31st", {first + 30, 16, first + 59, 0}, "1 1, end 2"},
              {"begun before the year", {first - 29, 0, first + 29, 31}, "0 1, end 1"},
              {"the day after the last shown",
               {first + 365, 0, first + 370, 31},
               "12.167 0.033, end 12.167"},
              {"later", {first + 366, 0, first + 370, 31}, "outside"},
          });
}

TEST_F(BarExtents, QuarterColumnsTakeTheWorkingPartsOfTheEndDays) {
    // March to May 2024: 92 days over 12 columns.
    const double first = Date(2024, 3, 1);
    const double day = 12 / 92.0;
    InsertHoliday(first + 10);
    InsertHoliday(first + 12);
    // The end unit is left out here: day 3 with unit 15 gives 3 + 15 / 32 = 3.46875, where the
    // week scale would reach 3.5. Holidays at the ends are not skipped either.
    Check(TimelineScale::Quarter, first + 20,
          {
              {"midday to the end of a quarter-hour",
               {first, 16, first + 3, 15},
               Number(0.5 * day) + " " + Number(2.96875 * day) + ", end " + Number(3.46875 * day)},
              {"holidays at both ends: whole days",
               {first + 10, 5, first + 12, 5},
               Number(10 * day) + " " + Number(3 * day) + ", end " + Number(13 * day)},
              {"less than nothing",
               {first + 4, 31, first + 4, 0},
               Number(4.96875 * day) + " 0.1, end " + Number(4.96875 * day)},
              {"after the quarter", {first + 92, 0, first + 93, 31}, "outside"},
          });
}

TEST_F(BarExtents, DayColumnsAreHoursAndBreaksSplitTheBar) {
    InsertHoliday(thu);
    // The hours shown begin at 06:00, so unit 8, 10:00, is x = 4 and the end of unit 23, 15:00, is
    // x = 9. The break from 6 to 7 gets no box.
    Check(TimelineScale::Day, wed,
          {
              {"the whole day", {tue, 0, thu, 31}, "2 4, 7 4, end 11"},
              {"10:00 to 15:00", {wed, 8, wed, 23}, "4 2, 7 2, end 9"},
              {"ends before the day", {mon, 0, tue, 31}, "outside"},
          });
    // An extent does come back, but without boxes, which Describe keeps apart from "outside".
    Check(TimelineScale::Day, thu,
          {
              {"a holiday inside the task", {wed, 0, fri, 31}, "end 0"},
          });
}

}  // namespace
}  // namespace kv::test
