/*
 * Checks the month view: which date stands in each cell of the grid, and how a cell looks for its
 * kind of day. The grid is addressed by week and weekday from 1, Sunday first, and a cell with 0
 * is empty. The look is worked out from the calendar's lists and weekday table, so the second test
 * sets up one day of each kind before asking.
 */
#include "model/calendar/month_grid.h"

#include <gtest/gtest.h>

#include "calendar_fixture.h"
#include "model/calendar/calendar_model.h"

namespace kv::test {
namespace {

class MonthGrid : public CalendarTest {
  protected:
    // Looking at the Sunday cell is enough, because a week that is used at all is filled from its
    // Sunday.
    static int WeeksFilled(const MonthGridDates& grid) {
        int weeks = 0;
        for (int week = 1; week <= 6; ++week) {
            weeks += grid[week][1] != 0 ? 1 : 0;
        }
        return weeks;
    }
};

TEST_F(MonthGrid, FillsFromTheSundayBeforeTheFirstToTheSaturdayAfterTheLast) {
    // August 2009 starts on a Saturday and needs all six weeks, while February 2009 runs exactly
    // from a Sunday to a Saturday and borrows no neighbouring days.
    const struct {
        double date;
        double first;
        double last;
        int weeks;
    } rows[] = {
        {Date(2009, 8, 20), Date(2009, 7, 26), Date(2009, 9, 5), 6},
        {Date(2009, 2, 14), Date(2009, 2, 1), Date(2009, 2, 28), 4},
        {Date(2009, 10, 1), Date(2009, 9, 27), Date(2009, 10, 31), 5},
    };
    for (const auto& row : rows) {
        const MonthGridDates grid = BuildMonthGrid(row.date);
        EXPECT_EQ(WeeksFilled(grid), row.weeks);
        EXPECT_EQ(grid[1][1], row.first);
        EXPECT_EQ(grid[row.weeks][7], row.last);
        for (int week = row.weeks + 1; week <= 6; ++week) {
            for (int weekday = 1; weekday <= 7; ++weekday) {
                EXPECT_EQ(grid[week][weekday], 0);
            }
        }
        // The heading row and the unused column hold nothing.
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(grid[0][i], 0);
            EXPECT_EQ(grid[i][0], 0);
        }
    }
}

TEST_F(MonthGrid, CellLookTellsTheKindOfDay) {
    const double shown = Date(2009, 1, 15);
    calendar.WeekdayTable[4].Weekend = -1;  // Wednesdays off
    calendar.WeekdayTable[7].Part = -1;     // Saturdays a repetitive custom work day
    InsertHoliday(mon);
    int16_t index = 0;
    InsertCustomDay(Date(2009, 1, 4), index);  // a Sunday
    // In the expected looks 15 goes with standard days, 11 with days off and 14 with custom days.
    // The last number is 0 in the month shown and 8 outside it or in an empty cell, which has no
    // date and follows its weekday column alone.
    const struct {
        const char* name;
        double date;
        int16_t weekday;
        GridCellLook look;
    } rows[] = {
        {"standard day", tue, 3, {" 6", 15, 0}},
        {"holiday", mon, 2, {" 5", 11, 0}},
        {"custom day on a weekend", Date(2009, 1, 4), 1, {" 4", 14, 0}},
        {"repetitive non-working weekday", wed, 4, {" 7", 11, 0}},
        {"repetitive custom weekday", sat, 7, {" 3", 14, 0}},
        {"neighbouring month", Date(2008, 12, 30), 3, {" 30", 15, 8}},
        {"empty cell of a standard column", 0, 3, {"", 15, 8}},
        {"empty cell of a weekend column", 0, 1, {"", 11, 8}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(LookOfGridCell(row.date, row.weekday, shown), row.look) << row.name;
    }
}

}  // namespace
}  // namespace kv::test
