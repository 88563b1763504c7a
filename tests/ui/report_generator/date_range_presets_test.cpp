/*
 * Checks how a preset number and a given "today" become a date range, and how such a range reaches
 * the report window. The first test calls PresetDateRange directly; the other two drive the
 * window's controls and read back the pickers and the shared reminder options.
 */
#include "ui/report_generator/date_range_presets.h"

#include <gtest/gtest.h>

#include "base/day_number.h"
#include "tests/ui/report_generator/report_fixture.h"

namespace kv::test {
namespace {

double Day(int year, int month, int day) {
    return DayNumberFromDate(year, month, day);
}

class DateRangePresetTest : public ReportTest {};

// The standard calendar: Saturday and Sunday off.
TEST_F(DateRangePresetTest, PresetsAtAFixedToday) {
    // 15 March 2024 is a Friday, so preset 0 keeps it but moves Saturday the 16th to Monday the
    // 18th. Presets 1 and 2 step to the workday before and after; 3 spans Sunday to Saturday, 4
    // the calendar month, leap day included.
    const struct {
        int preset;
        double today;
        DateRange range;
    } rows[] = {
        {0, Day(2024, 3, 15), {Day(2024, 3, 15), Day(2024, 3, 15)}},
        {0, Day(2024, 3, 16), {Day(2024, 3, 18), Day(2024, 3, 18)}},
        {1, Day(2024, 3, 18), {Day(2024, 3, 15), Day(2024, 3, 15)}},
        {2, Day(2024, 3, 15), {Day(2024, 3, 18), Day(2024, 3, 18)}},
        {3, Day(2024, 3, 17), {Day(2024, 3, 17), Day(2024, 3, 23)}},
        {3, Day(2024, 3, 23), {Day(2024, 3, 17), Day(2024, 3, 23)}},
        {4, Day(2024, 1, 31), {Day(2024, 1, 1), Day(2024, 1, 31)}},
        {4, Day(2024, 2, 29), {Day(2024, 2, 1), Day(2024, 2, 29)}},
        {4, Day(2023, 12, 5), {Day(2023, 12, 1), Day(2023, 12, 31)}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(PresetDateRange(row.preset, row.today), row.range)
            << row.preset << " " << row.today;
    }
    // Numbers just outside 0 to 4 give an empty result.
    EXPECT_FALSE(PresetDateRange(5, Day(2024, 3, 15)));
    EXPECT_FALSE(PresetDateRange(-1, Day(2024, 3, 15)));
}

TEST_F(DateRangePresetTest, ThePresetFillsThePickersOnlyWhileItsOptionIsChosen) {
    F_ReportGeneratorForm& window = Window();
    window.Combo2.SetListIndex(4);
    EXPECT_EQ(window.DTPicker1.Value(), Day(2024, 3, 1));
    EXPECT_EQ(window.DTPicker2.Value(), Day(2024, 3, 31));
    EXPECT_EQ(Shared().Options.ReminderStart, Day(2024, 3, 1));
    EXPECT_EQ(Shared().Options.ReminderEnd, Day(2024, 3, 31));
    window.Option1(1).SetValue(true);
    EXPECT_FALSE(window.Combo2.Enabled());
    EXPECT_TRUE(window.DTPicker1.Enabled());
    EXPECT_EQ(Shared().Options.ReminderCustomRange, -1);
    // Index 3 would give a week starting on a Sunday. 1 March 2024 is a Friday, so the unchanged
    // picker proves the disabled list had no effect.
    window.Combo2.SetListIndex(3);
    EXPECT_EQ(window.DTPicker1.Value(), Day(2024, 3, 1));
}

TEST_F(DateRangePresetTest, TheToDateNeverLiesBeforeTheFromDate) {
    F_ReportGeneratorForm& window = Window();
    window.DTPicker1.SetValue(Day(2024, 4, 10));
    EXPECT_EQ(window.DTPicker2.Value(), Day(2024, 4, 10));
    // A To date before the From date is replaced by the From date.
    window.DTPicker2.SetValue(Day(2024, 4, 2));
    EXPECT_EQ(window.DTPicker2.Value(), Day(2024, 4, 10));
    window.DTPicker2.SetValue(Day(2024, 4, 20));
    EXPECT_EQ(Shared().Options.ReminderEnd, Day(2024, 4, 20));
}

}  // namespace
}  // namespace kv::test
