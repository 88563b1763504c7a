#pragma once
// The timeline window's chart as the user reads it: the days off shaded under their dates.

#include <gtest/gtest.h>

#include <cmath>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "model/calendar/calendar_model.h"
#include "ui/timeline/timeline_state.h"

namespace kv::test {

// On the month scale the chart's columns are the days from the view's start; each is shaded, in
// the lowest row shown (below the bars of a short project), exactly when the calendar takes its
// day off.
inline void ExpectDaysOffShadedUnderTheirDates() {
    const PictureBox& chart = F_Timeline2().Picture4;
    const Color dayOff = F_MAIN1().PicturePattern1(0).BackColor();
    ASSERT_EQ(Timeline().TimelineColumns, 31);
    const double lastRow = chart.ScaleTop() + chart.ScaleHeight() - 0.5;
    const double first = std::floor(Shared().ViewStartDate);
    for (int column = 0; column < 31; ++column) {
        const double day = first + column;
        const CivilDate date = CivilDateOfDateValue(day);
        EXPECT_EQ(chart.Point(column + 0.5, lastRow) == dayOff, IsWeekendDay(Calendar(), day) == -1)
            << date.year << "-" << date.month << "-" << date.day;
    }
}

}  // namespace kv::test
