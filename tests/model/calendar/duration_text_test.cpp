/*
 * Checks the way between typed or shown durations and the pair of days and work units, in days or
 * in hours, and the durations worked out between two points of the calendar. A work unit is a
 * quarter of an hour, and the standard day here has 32. Reading a text with a unit letter can
 * switch the default unit, which later calls and the labels of two windows then show. The work
 * durations are counted once with a rebuilt table and once without touching it, and both must
 * agree.
 */
#include "model/calendar/duration_text.h"

#include <gtest/gtest.h>

#include <random>

#include "calendar_fixture.h"
#include "forms/f_calendar.h"
#include "forms/f_main1.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/default_time_unit.h"

namespace kv::test {
namespace {

class DurationText : public CalendarTest {};

TEST_F(DurationText, KeepsDigitsAndPoints) {
    // The comma is dropped and not read as a decimal sign, so 1,5 becomes 15; a minus sign is lost
    // in the same way.
    EXPECT_EQ(KeepDurationCharacters("1,5"), "15");
    EXPECT_EQ(KeepDurationCharacters(" -2.5 days"), "2.5");
    EXPECT_EQ(KeepDurationCharacters("abc"), "");
}

TEST_F(DurationText, ParsesDays) {
    struct Row {
        const char* text;
        const char* result;
        int16_t days;
        int16_t units;
    };
    // The fraction is taken of 32 units and rounded: 0.5 gives 16, and 0.03 gives 0.96, so 1. For
    // 0.99 the 31.68 rounds to 32, a full day that is not carried into days.
    const Row rows[] = {
        {"2.5", "2.50", 2, 16},
        {"2.25d", "2.25", 2, 8},
        {"3.03", "3.03", 3, 1},
        {"1,5", "15.00", 15, 0},
        {"-3", "3.00", 3, 0},
        {"0", "0.00", 0, 0},
        {"  7 D ", "7.00", 7, 0},
        // The units stay uncarried, the text reads as the whole day it is.
        {"0.99", "1.00", 0, 32},
        {"4.999", "5.00", 4, 32},
    };
    for (const Row& row : rows) {
        int16_t days = -1;
        int16_t units = -1;
        EXPECT_EQ(ParseDurationText(row.text, days, units, -1).text, row.result) << row.text;
        EXPECT_EQ(days, row.days) << row.text;
        EXPECT_EQ(units, row.units) << row.text;
    }
    EXPECT_FALSE(program.TakeSettingsWrite());
    EXPECT_FALSE(DefaultTimeUnitIsHours());
}

TEST_F(DurationText, TooManyDaysIsAnError) {
    int16_t days = 7;
    int16_t units = 5;
    // 40000 is more than a 16-bit day count holds. On an error days keeps its old value while
    // units is set to 0, so callers must look at the text before they use either.
    EXPECT_EQ(ParseDurationText("40000", days, units, -1).text, "error");
    EXPECT_EQ(days, 7);
    EXPECT_EQ(units, 0);
    // 9000 hours are 36000 quarters, above the 32767 that units can hold.
    EXPECT_EQ(ParseDurationText("9000h", days, units, -1).text, "error");
    EXPECT_EQ(units, 0);
}

// Read as 0 days such a text would make the task a milestone.
TEST_F(DurationText, TextWithoutADigitIsAnErrorThatSwitchesNoUnit) {
    // The last two texts contain a unit letter, yet without a digit they must not switch the
    // default unit.
    for (const char* text : {"", "abc", ".", "  ", "h", "two days"}) {
        int16_t days = 7;
        int16_t units = 5;
        EXPECT_EQ(ParseDurationText(text, days, units, -1).text, "error") << text;
        EXPECT_EQ(days, 7) << text;
        EXPECT_EQ(units, 0) << text;
    }
    EXPECT_FALSE(DefaultTimeUnitIsHours());
    EXPECT_FALSE(program.TakeSettingsWrite());
}

// The reader tells its caller of the switch; the settings that keep the unit are the caller's
// to save.
TEST_F(DurationText, HoursSwitchTheDefaultUnitOnceAndSaveNoSettings) {
    int16_t days = -1;
    int16_t units = -1;
    // 10.9 hours are 43.6 quarters, cut to 43, which reads as 10.75. In hours everything goes into
    // units and days is 0.
    TypedDuration read = ParseDurationText("10.9h", days, units, -1);
    EXPECT_EQ(read.text, "10.75");
    EXPECT_TRUE(read.unitSwitched);
    EXPECT_EQ(days, 0);
    EXPECT_EQ(units, 43);
    EXPECT_TRUE(DefaultTimeUnitIsHours());
    EXPECT_EQ(F_Calendar().Label4.Caption(), "Hours");
    EXPECT_EQ(F_MAIN1().Label24.Caption(), "Hours");

    // The last argument is now 0 for hours, so a number without a letter is read as hours and
    // switches nothing.
    read = ParseDurationText("10.9", days, units, 0);
    EXPECT_EQ(read.text, "10.75");
    EXPECT_FALSE(read.unitSwitched);
    EXPECT_EQ(units, 43);
    read = ParseDurationText("2.2", days, units, 0);
    EXPECT_EQ(read.text, "2.00");  // the quarter is cut
    EXPECT_FALSE(read.unitSwitched);
    EXPECT_EQ(units, 8);

    read = ParseDurationText("2d", days, units, 0);
    EXPECT_EQ(read.text, "2.00");
    EXPECT_TRUE(read.unitSwitched);
    EXPECT_EQ(days, 2);
    EXPECT_FALSE(DefaultTimeUnitIsHours());
    EXPECT_EQ(F_MAIN1().Label24.Caption(), "Days");
    EXPECT_FALSE(program.TakeSettingsWrite());
}

TEST_F(DurationText, FormatsInTheDefaultUnit) {
    EXPECT_EQ(FormatDuration(2, 8), " 2.25");
    EXPECT_EQ(FormatDuration(0, 8), " .25");
    EXPECT_EQ(FormatDuration(0, 0), " 0");
    // 31 / 32 is 0.96875 and is cut to .96, not rounded to .97.
    EXPECT_EQ(FormatDuration(3, 31), " 3.96");
    SelectDefaultTimeUnit(true);
    // In hours the days are turned into units first: 1 * 32 + 2 = 34 quarters, which is 8.50.
    EXPECT_EQ(FormatDuration(1, 2), "8.50");
    EXPECT_EQ(FormatDuration(0, 0), "0.00");
    EXPECT_EQ(FormatDuration(0, 43), "10.75");
    EXPECT_EQ(FormatDuration(2, 1), "16.25");
}

TEST_F(DurationText, WorkDurationOfOneStandardDay) {
    int16_t units = -1;
    int16_t days = -1;
    // Start and end are work units within their day, not clock quarters, and the end is included:
    // 0 to 31 is 32 units, one day. The results come back as units, then days, the reverse of
    // ParseDurationText.
    EXPECT_EQ(ComputeWorkDurationText(Calendar(), mon, 0, mon, 31, 0, -1, units, days), "1.00");
    EXPECT_EQ(days, 1);
    EXPECT_EQ(units, 0);
    EXPECT_EQ(ComputeWorkDurationText(Calendar(), mon, 0, mon, 31, 0, 0, units, days), "8.00");
    EXPECT_EQ(days, 0);
    EXPECT_EQ(units, 32);
    // The -1 before the unit flag forces a duration of zero, whatever the span.
    EXPECT_EQ(ComputeWorkDurationText(Calendar(), mon, 0, mon, 31, -1, -1, units, days), "0.00");
    EXPECT_EQ(units, 0);
    EXPECT_EQ(days, 0);
    EXPECT_EQ(ComputeWorkDurationText(Calendar(), mon, 0, mon, 31, -1, 0, units, days), "0.00");
    EXPECT_EQ(calendar.WorkUnitTableBase, mon);
}

TEST_F(DurationText, WorkDurationAcrossDays) {
    int16_t units = -1;
    int16_t days = -1;
    // Friday gives units 16 to 31, which is 16, Monday 32 and Tuesday 0 to 3, which is 4. The 52
    // units are 1 day and 20 units; 20 / 32 = 0.625 is cut to .62.
    EXPECT_EQ(ComputeWorkDurationText(Calendar(), fri, 16, tue + 7, 3, 0, -1, units, days), "1.62");
    EXPECT_EQ(days, 1);
    EXPECT_EQ(units, 20);
    EXPECT_EQ(ComputeWorkDurationText(Calendar(), fri, 16, tue + 7, 3, 0, 0, units, days), "13.00");
    EXPECT_EQ(units, 52);
}

// Spans longer than the table are counted whole; units that no 16-bit value holds are capped
// while the text stays exact.
TEST_F(DurationText, WorkDurationOverYears) {
    int16_t units = -1;
    int16_t days = -1;
    const double end = mon + 7 * 300 - 3;  // the Friday of the 300th week
    EXPECT_EQ(ComputeWorkDurationText(Calendar(), mon, 0, end, 31, 0, -1, units, days), "1500.00");
    EXPECT_EQ(days, 1500);
    EXPECT_EQ(units, 0);
    // 1500 days of 32 units are 48000, so units stops at 32767, while the text shows the full
    // 48000 / 4 = 12000 hours.
    EXPECT_EQ(ComputeWorkDurationText(Calendar(), mon, 0, end, 31, 0, 0, units, days), "12000.00");
    EXPECT_EQ(units, 32767);
    EXPECT_EQ(calendar.WorkUnitTableBase, mon);
}

TEST_F(DurationText, WorkDurationOfAnEndBeforeTheStartIsZero) {
    int16_t units = -1;
    int16_t days = -1;
    EXPECT_EQ(ComputeWorkDurationText(Calendar(), tue, 0, mon, 0, 0, -1, units, days), "0.00");
    EXPECT_EQ(days, 0);
    EXPECT_EQ(units, 0);
}

// The readers' count, which leaves the table alone, gives what the rebuilding count gives, for
// spans within and beyond the table, over holidays and whatever table an earlier count left.
TEST_F(DurationText, WorkDurationWithoutTheTableCountsTheSame) {
    // The list is filled directly, so the count and the ascending order have to be kept by hand.
    // Both dates are weekdays, so each takes a working day away.
    calendar.HolidayCount = 2;
    calendar.Holidays[1] = wed;
    calendar.Holidays[2] = mon + 700;
    std::mt19937 random(7);
    for (int i = 0; i < 300; ++i) {
        // The cast comes before the subtraction because the generator's numbers are unsigned and
        // would wrap below zero.
        const double start = mon + static_cast<double>(random() % 60) - 30;
        // Ends lie from 5 days before the start to 2094 after it, so reversed spans are covered
        // too.
        const double end = start + static_cast<double>(random() % 2100) - 5;
        const auto startUnit = static_cast<int16_t>(random() % 32);
        const auto endUnit = static_cast<int16_t>(random() % 32);
        const auto zeroFlag = static_cast<int16_t>(i % 10 == 0 ? -1 : 0);
        int16_t units = -1;
        int16_t days = -1;
        const double tableBase = calendar.WorkUnitTableBase;
        // This count has to run before the one with the table: it then meets the table left by the
        // previous, unrelated span and must neither depend on it nor move its base.
        ComputeWorkDuration(Calendar(), start, startUnit, end, endUnit, zeroFlag, units, days);
        EXPECT_EQ(calendar.WorkUnitTableBase, tableBase);
        int16_t tableUnits = -1;
        int16_t tableDays = -1;
        (void)ComputeWorkDurationText(Calendar(), start, startUnit, end, endUnit, zeroFlag, -1,
                                      tableUnits, tableDays);
        EXPECT_EQ(units, tableUnits) << start << " " << end;
        EXPECT_EQ(days, tableDays) << start << " " << end;
    }
}

}  // namespace
}  // namespace kv::test
