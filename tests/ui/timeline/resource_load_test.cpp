/*
 * Checks the load file built for the resource rows of the timeline. The tests set up resources,
 * tasks and assignments, call Build, which sets the view, builds the rows and then computes the
 * loads, and mostly read back the record of a row. The day file holds 96 quarter-hour slots a day
 * counted from 0, the year file one slot a calendar day counted from 1. The order within Build
 * matters, since a record is found by its row number.
 */
#include "ui/timeline/resource_load.h"

#include <gtest/gtest.h>

#include "base/whole_file.h"
#include "resource_load_fixture.h"
#include "ui/timeline/timeline_state.h"

namespace kv::test {
namespace {

using Slots = std::vector<std::string>;

using ResourceLoad = ResourceLoadTest;

// The fixture removes both files before each case, so a file found afterwards was written by that
// build.
TEST_F(ResourceLoad, EachScaleAndModeBuildsItsOwnFileOrNone) {
    ExpectEachScaleAndModeBuildsItsOwnFileOrNone();
}

// Units count working quarter-hours from 8:00, so units 0 to 15 fall on slots 32 to 47 and units
// 16 to 31 on slots 52 to 67, past the break.
TEST_F(ResourceLoad, ATaskLoadsItsWorkingQuarterHoursAcrossTheBreak) {
    OneMondayTask();
    Build(RowMode::Resources, "TimeSheet-Day", mon);
    EXPECT_EQ(std::filesystem::file_size(DayFile()), 12408u);
    // Unit 8 is 10:00, unit 19 ends at 14:00; 12:00 to 13:00 is the break.
    EXPECT_EQ(Filled(DayRecord(1)), Joined({Run(40, 47, "1"), Run(52, 55, "1")}));
    EXPECT_EQ(DayRecord(1).Limit, 1);
}

TEST_F(ResourceLoad, TheWeekRunsFromItsSundayAndTheMonthFromTheStart) {
    OneMondayTask();
    Place(1, mon, 0, thu, 31);
    Build(RowMode::Resources, "TimeSheet-Week", thu);
    // Sunday is day 0: Monday to Thursday are days 1 to 4, whole working days.
    Slots expected;
    for (int day = 1; day <= 4; ++day) {
        const int base = day * 96;
        for (const Slots& run : {Run(base + 32, base + 47, "1"), Run(base + 52, base + 67, "1")}) {
            expected.insert(expected.end(), run.begin(), run.end());
        }
    }
    EXPECT_EQ(Filled(DayRecord(1)), expected);

    // The month's slot 0 is the start of the Thursday passed in, so only the task's last day is
    // left, as day 0.
    Build(RowMode::Resources, "TimeSheet-Month", thu);
    EXPECT_EQ(Filled(DayRecord(1)), Joined({Run(32, 47, "1"), Run(52, 67, "1")}));
}

// The end unit is inclusive: start and end both at unit 5 still fill slot 32 + 5 = 37.
TEST_F(ResourceLoad, AZeroDurationTaskLoadsOneQuarterHour) {
    OneMondayTask();
    Place(1, mon, 5, mon, 5);
    Build(RowMode::Resources, "TimeSheet-Day", mon);
    EXPECT_EQ(Filled(DayRecord(1)), Slots{"37=1"});
}

TEST_F(ResourceLoad, SharedQuarterHoursSumTheFactorsInSinglePrecision) {
    SetResources({{"Crew", 1}, {"Van", 2}});
    OpenTasks({"Dig", "Fill"});
    Place(1, mon, 0, mon, 3);
    Place(2, mon, 2, mon, 5);
    Assign(1, {{"Crew", 1}, {"Van", 0.1f}});
    Assign(2, {{"Crew", 0.5f}, {"Van", 0.2f}, {"Nobody", 7}});
    Build(RowMode::Resources, "TimeSheet-Day", mon);
    EXPECT_EQ(Filled(DayRecord(1)),
              Joined({Run(32, 33, "1"), Run(34, 35, "1.5"), Run(36, 37, "0.5")}));
    // Compared as a float, because Filled goes through text with six decimals.
    EXPECT_EQ(DayRecord(2).Load[34], 0.1f + 0.2f);
    EXPECT_EQ(DayRecord(2).Limit, 2);
    // The assignment without a row adds nothing anywhere.
    EXPECT_EQ(std::filesystem::file_size(DayFile()), 2 * 12408u);
}

TEST_F(ResourceLoad, TaskRowsCarryTheSpanMarkersOfTheirDescription) {
    SetResources({{"Crew", 1}, {"Van", 1}});
    OpenTasks({"Dig", "Pour", "Dig", "   "});
    Place(1, mon, 0, mon, 1, true);
    Place(2, mon, 4, mon, 5);
    Place(3, mon, 8, mon, 8);
    Place(4, mon, 10, mon, 10);
    Assign(1, {{"Crew", 1}, {"Van", 1}});
    Assign(2, {{"Van", 1}});
    Assign(3, {{"Crew", 1}});
    Assign(4, {{"Crew", 1}});
    Build(RowMode::ResourcesByTask, "TimeSheet-Day", mon);
    // Crew, its tasks Dig (1), Dig (3) and the blank one (4); Van, its tasks Dig (1), Pour.
    const TimelineState& timeline = Timeline();
    // The row numbers below rest on this count, so a mismatch ends the test here.
    ASSERT_EQ(timeline.TimelineRowCount, 7);
    EXPECT_EQ(Filled(DayRecord(1)), Slots({"32=1", "33=1", "40=1", "42=1"}));
    // Each row of a task described "Dig" carries both Digs: the critical one's -3, the other's
    // -2; the blank description marks no row.
    const Slots dig{"32=-3", "33=-3", "40=-2"};
    EXPECT_EQ(Filled(DayRecord(2)), dig);
    EXPECT_EQ(Filled(DayRecord(3)), dig);
    EXPECT_EQ(Filled(DayRecord(4)), Slots{});
    // Slot 40 is missing because the second Dig does not use Van, yet the Dig row under Van shows
    // it: spans go by description, not by assignment.
    EXPECT_EQ(Filled(DayRecord(5)), Slots({"32=1", "33=1", "36=1", "37=1"}));
    EXPECT_EQ(Filled(DayRecord(6)), dig);
    EXPECT_EQ(Filled(DayRecord(7)), Slots({"36=-2", "37=-2"}));
    EXPECT_EQ(DayRecord(2).Limit, -1);
    EXPECT_EQ(DayRecord(5).Limit, 1);
}

TEST_F(ResourceLoad, TheYearFileLoadsEveryCalendarDayOfTheSpanCutAtTheEnds) {
    SetResources({{"Crew", 1}});
    OpenTasks({"Fri to Mon", "Around"});
    Place(1, fri, 20, fri + 3, 2);
    Place(2, Date(2023, 6, 1), 0, Date(2026, 6, 1), 0);
    Assign(1, {{"Crew", 1}});
    Assign(2, {{"Crew", 0.25f}});
    // From 1 January 2024: Friday 12 January is day 12.
    Build(RowMode::Resources, "TimeSheet-Year", thu);
    Slots expected = Run(1, 365, "0.25");
    // Weekend days count too, and the units play no part: Friday from unit 20 and Monday up to
    // unit 2 each add a full 1 to the 0.25. Slot d sits at index d - 1 because the run starts at
    // 1.
    for (int d = 12; d <= 15; ++d) {
        expected[static_cast<size_t>(d - 1)] = std::to_string(d) + "=1.25";
    }
    EXPECT_EQ(Filled(YearRecord(1)), expected);
    EXPECT_EQ(std::filesystem::file_size(YearFile()), 4008u);

    Shared().YearsShown = 2;
    Build(RowMode::Resources, "TimeSheet-Quarter", thu);
    EXPECT_EQ(Filled(YearRecord(1)).size(), 730u);
    EXPECT_EQ(YearRecord(1).Load[730], 0.25f);
    // Two years end at slot 730; the slot after it stays empty although the task runs on into
    // 2026.
    EXPECT_EQ(YearRecord(1).Load[731], 0);
}

// Subproject s loads s on January 8 + s, so the slot and value tell which subprojects were
// counted. The third is current after the setup, and the build must leave it loaded.
TEST_F(ResourceLoad, FromTheSummaryTheYearCountsTheSubprojectsBeforeTheCurrentOne) {
    ThreeSubprojectsOfCrew();
    Shared().CallingFormName = "F_Summary";
    Build(RowMode::Resources, "TimeSheet-Year", mon);
    EXPECT_EQ(Filled(YearRecord(1)), Slots({"9=1", "10=2"}));
    EXPECT_EQ(Shared().CurrentSubproject, 3);
    EXPECT_EQ(Shared().TaskCount, 1);

    Shared().CallingFormName = "F_Main1";
    Build(RowMode::Resources, "TimeSheet-Year", mon);
    EXPECT_EQ(Filled(YearRecord(1)), Slots({"11=3"}));
}

TEST_F(ResourceLoad, ABuildLeavesTheOtherFileAsItWas) {
    OneMondayTask();
    Build(RowMode::Resources, "TimeSheet-Year", mon);
    const std::string year = *ReadWholeFile(YearFile());
    // Moving the task to Tuesday makes a rewritten year file differ from the saved bytes.
    Place(1, mon + 1, 0, mon + 1, 0);
    Build(RowMode::Resources, "TimeSheet-Day", mon);
    EXPECT_EQ(*ReadWholeFile(YearFile()), year);
}

TEST_F(ResourceLoad, AFileThatCannotBeWrittenIsMarkedFailedUntilABuildSucceeds) {
    OneMondayTask();
    // A directory under the file's name, itself not empty, keeps the file from being written.
    std::filesystem::create_directories(DayFile() / "held");
    Build(RowMode::Resources, "TimeSheet-Day", mon);
    EXPECT_TRUE(Timeline().DayLoadBuildFailed);
    EXPECT_FALSE(Timeline().YearLoadBuildFailed);
    std::filesystem::remove_all(DayFile());
    Build(RowMode::Resources, "TimeSheet-Day", mon);
    EXPECT_FALSE(Timeline().DayLoadBuildFailed);
}

}  // namespace
}  // namespace kv::test
