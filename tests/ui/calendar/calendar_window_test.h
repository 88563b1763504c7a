#pragma once
// The fixture of the calendar window's tests: a fresh Program whose services above the
// calendar record their calls, the main window loaded (which loads the calendar window).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "forms/f_calendar.h"
#include "forms/f_main1.h"
#include "model/calendar/calendar_state.h"
#include "platform/window_system.h"
#include "tests/support/chart_views_above.h"
#include "tests/support/services_above.h"
#include "tests/support/ui_calendar_run.h"

namespace kv::test {

class CalendarWindowTest : public ::testing::Test {
  protected:
    CalendarWindowTest() {
        RecordServicesAbove(UiCalendarRun::kLevel, calls);
        RecordChartViewsAbove(UiCalendarRun::kLevel, calls);
        F_MAIN1();
        Calendar().WorkUnitTableBase = Day(2024, 1, 1);
        Shared().ReferenceDate = Day(2024, 3, 15);
    }

    static double Day(int year, int month, int day) { return DayNumberFromDate(year, month, day); }
    QueuedMessageBoxes& Boxes() { return program_.Windows().messageBoxes; }
    CalendarWindowState& Window() { return Calendar().Window; }

    // A click into the month grid at the centre of a cell (column 1..7, row 1..7).
    void ClickCell(int column, int row) {
        ASSERT_TRUE(F_Calendar().Picture2.mouseDown(1, 0, column * 100.0 - 50, row * 100.0 - 50));
    }
    // The grid cell holding the date, as (column, row).
    std::pair<int, int> CellOf(double date) {
        for (int week = 1; week <= 6; ++week) {
            for (int weekday = 1; weekday <= 7; ++weekday) {
                if (Window().MonthGrid[week][weekday] == date) {
                    return {weekday, week + 1};
                }
            }
        }
        return {0, 0};
    }
    void ClickDate(double date) {
        auto [column, row] = CellOf(date);
        ASSERT_NE(column, 0);
        ClickCell(column, row);
    }

    UiCalendarRun program_;
    std::vector<std::string> calls;
};

}  // namespace kv::test
