/*
 * Checks the conversions between calendar values and text: typed times to quarter numbers, working
 * units of a day back to clock times, and dates to timescale labels. ParseTimeText returns the
 * normalised text and passes the quarter out through its second argument. FormatTimeUnit counts a
 * day's working quarters, so its results depend on the shifts, holidays and custom days set up
 * first.
 */
#include "model/calendar/time_text.h"

#include <gtest/gtest.h>

#include "calendar_fixture.h"
#include "model/calendar/calendar_model.h"

namespace kv::test {
namespace {

class TimeText : public CalendarTest {};

TEST_F(TimeText, ParsesTimesToTheQuarter) {
    // The field is the box the text was typed in. Midnight in the end boxes tried here, 4 and 10,
    // is 96, the close of the day; in the start boxes it is 0. Minutes are cut down to the
    // quarter: 01:59 pm gives 13 * 4 + 59 / 15 = 55.
    struct Row {
        const char* text;
        int16_t field;
        const char* result;
        int16_t quarter;
    };
    const Row rows[] = {
        {"8:07pm", 0, "08:00 PM", 80},
        {"12:30 AM", 0, "12:30 AM", 2},
        {"12:00 PM", 0, "12:00 PM", 48},
        {"12:00 AM", 0, "12:00 AM", 0},
        {"12:00 AM", 4, "12:00 AM", 96},
        {"12:00 AM", 10, "12:00 AM", 96},
        {"12:00 AM", 8, "12:00 AM", 0},
        {"12:00 AM", 6, "12:00 AM", 0},
        {"8:30 p.m.", 0, "08:30 AM", 34},
        {" 01:59 pm ", 0, "01:45 PM", 55},
        {"8:300", 0, "08:30 AM", 34},
        {"", 0, "", 0},
        {"   ", 3, "", 0},
    };
    for (const Row& row : rows) {
        // No row expects -1, so a call that leaves the quarter unset fails.
        int16_t quarter = -1;
        EXPECT_EQ(ParseTimeText(row.text, quarter, row.field), row.result) << row.text;
        EXPECT_EQ(quarter, row.quarter) << row.text;
    }
}

TEST_F(TimeText, RefusesTimesThatBreakTheRules) {
    for (const char* text : {"13:00", "0:30", "8", "8:3", "08:75", "123:00", "noon", ":30"}) {
        int16_t quarter = -1;
        EXPECT_EQ(ParseTimeText(text, quarter, 0), "Error") << text;
        // A refusal writes 0, which is also midnight's quarter, so only the returned text tells
        // the two apart.
        EXPECT_EQ(quarter, 0) << text;
    }
}

TEST_F(TimeText, FormatsWorkingUnitsOfAStandardDay) {
    EXPECT_EQ(FormatTimeUnit(Calendar(), 0, mon, 0, 0), "08:00 AM");
    // Unit 15 starts at 11:45 AM, 15 quarters after 8:00; the -1 asks for its end instead of its
    // start.
    EXPECT_EQ(FormatTimeUnit(Calendar(), 15, mon, -1, 0), "12:00 PM");
    // The gap between the shifts holds no units, so unit 16 follows 15 but starts an hour after it
    // ends.
    EXPECT_EQ(FormatTimeUnit(Calendar(), 16, mon, 0, 0), "01:00 PM");
    EXPECT_EQ(FormatTimeUnit(Calendar(), 31, mon, -1, 0), "05:00 PM");
    EXPECT_EQ(FormatTimeUnit(Calendar(), 31, mon, -1, -1), "04:45 PM");
    // The day has units 0 to 31. A unit past them gives "error", while a day without work gives
    // "Error".
    EXPECT_EQ(FormatTimeUnit(Calendar(), 32, mon, 0, 0), "error");
    EXPECT_EQ(FormatTimeUnit(Calendar(), 0, sat, 0, 0), "Error");
    InsertHoliday(tue);
    EXPECT_EQ(FormatTimeUnit(Calendar(), 0, tue, 0, 0), "Error");
}

// The end of the day's first quarter is a quarter past midnight; only the last quarter ends at
// the midnight that closes the day.
TEST_F(TimeText, EndFormAroundMidnight) {
    int16_t index = 0;
    InsertCustomDay(sat, index);
    // One shift from midnight makes unit numbers equal to quarters of the day, on a Saturday that
    // would otherwise not work.
    calendar.CustomDays[index].Shifts = OneShift("12:00 AM", 0, "12:00 AM", 95);
    EXPECT_EQ(FormatTimeUnit(Calendar(), 0, sat, -1, 0), "12:15 AM");
    EXPECT_EQ(FormatTimeUnit(Calendar(), 0, sat, 0, 0), "12:00 AM");
    EXPECT_EQ(FormatTimeUnit(Calendar(), 47, sat, -1, 0), "12:00 PM");
    EXPECT_EQ(FormatTimeUnit(Calendar(), 51, sat, 0, 0), "12:45 PM");
    EXPECT_EQ(FormatTimeUnit(Calendar(), 95, sat, -1, 0), "12:00 AM");
    EXPECT_EQ(FormatTimeUnit(Calendar(), 95, sat, 0, 0), "11:45 PM");
}

TEST_F(TimeText, TimescaleLabels) {
    const double fifth = Date(2009, 1, 5);
    EXPECT_EQ(FormatTimescaleLabel(fifth, "MMM YYYY"), "Jan  2009");
    EXPECT_EQ(FormatTimescaleLabel(fifth, "MMM - YY"), "Jan - 09");
    EXPECT_EQ(FormatTimescaleLabel(fifth, "MMM - DD"), "Jan - 05");
    EXPECT_EQ(FormatTimescaleLabel(fifth, "MMM-DD"), "Jan-05");
    EXPECT_EQ(FormatTimescaleLabel(fifth, "MMM"), "");
    EXPECT_EQ(FormatTimescaleLabel(Date(2010, 12, 25), "MMM-DD"), "Dec-25");
    EXPECT_EQ(FormatTimescaleLabel(fifth, "DD-MMM-YY"), "05-Jan-09");
    EXPECT_EQ(FormatTimescaleLabel(Date(2000, 12, 25), "DD-MMM-YY"), "25-Dec-00");
}

}  // namespace
}  // namespace kv::test
