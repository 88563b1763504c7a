#include "model/calendar/working_time_ahead.h"

#include <gtest/gtest.h>

#include "calendar_fixture.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/working_days.h"

namespace kv::test {
namespace {

class WorkingTimeAhead : public CalendarTest {};

TEST_F(WorkingTimeAhead, FindsTheNextWorkingDatePastHolidaysAndCustomDaysHoweverFar) {
    WorkOnlyOn(2);
    // Thirty Mondays off in a row: work resumes past the working-date walks' reach.
    for (int week = 1; week <= 30; ++week) {
        InsertHoliday(mon + 7 * week);
    }
    ASSERT_EQ(NextWorkingDate(Calendar(), mon, 1), mon);
    EXPECT_EQ(WorkingDateAhead(Calendar(), mon - 1), mon);
    EXPECT_EQ(WorkingDateAhead(Calendar(), mon), mon + 7 * 31);

    // A custom day is the only working time of a week that works on no day.
    WorkOnlyOn(0);
    EXPECT_EQ(WorkingDateAhead(Calendar(), mon), std::nullopt);
    int16_t index = 0;
    InsertCustomDay(mon + 400, index);
    calendar.CustomDays[index].Shifts = OneShift("09:00 AM", 36, "11:00 AM", 43);
    EXPECT_EQ(WorkingDateAhead(Calendar(), mon), mon + 400);
    EXPECT_EQ(WorkingDateAhead(Calendar(), mon + 400), std::nullopt);
}

}  // namespace
}  // namespace kv::test
