/*
 * Builds the load files behind the timesheet's resource rows and checks which slots of a row's
 * record are filled. A test places tasks and assigns resources, Build sets the view and runs
 * ComputeTimeSheetResourceUsage, and DayRecord or YearRecord reads a row back, with Filled listing
 * its loaded slots as "slot=value". The day file counts quarter hours, 96 to a day, and the year
 * file counts calendar days from 1 for 1 January. The view has to be set before the computation,
 * because row mode, scale and start decide which file is built and where it begins.
 */
#include "ui/timesheet/timesheet_loads.h"

#include <gtest/gtest.h>

#include "base/whole_file.h"
#include "forms/f_timeline2.h"
#include "model/costs/usage_units.h"
#include "model/tasks/subproject_slots.h"
#include "tests/support/ui_timesheet_run.h"
#include "tests/ui/timeline/resource_load_fixture.h"
#include "ui/timesheet/timesheet_metrics.h"
#include "ui/timesheet/timesheet_state.h"

namespace kv::test {
namespace {

using Slots = std::vector<std::string>;

class TimeSheetLoads : public ResourceLoadTestOn<UiTimesheetRun> {
  protected:
    // The load file of the scale built from the view start, the rows rebuilt with it.
    void Build(RowMode mode, const std::string& viewKey, double start) override {
        // SetView goes first because the computation takes mode, scale and start from shared
        // state. A failed ASSERT returns from Build only, so the calling test still runs its own
        // expectations.
        SetView(mode, viewKey, start);
        ASSERT_TRUE(ComputeTimeSheetResourceUsage().ok());
    }
};

TEST_F(TimeSheetLoads, EachScaleAndModeBuildsItsOwnFileOrNone) {
    ExpectEachScaleAndModeBuildsItsOwnFileOrNone();
}

TEST_F(TimeSheetLoads, TheDayFileHoldsTheWorkingQuarterHoursOfEachPeriodWithZeroTails) {
    OneMondayTask();
    // Working numbers skip the gap at slots 48 to 51: a day is worked in slots 32 to 47 and 52 to
    // 67, so number 4 is slot 32 + 4 = 36 and number 10 is slot 42.
    Place(1, mon, 4, thu, 10);
    Build(RowMode::Resources, "TimeSheet-Week", thu);
    EXPECT_EQ(std::filesystem::file_size(DayFile()), 12408u);
    // Sunday is day 0; Monday from working number 4, Thursday through working number 10.
    Slots expected = Joined({Run(96 + 36, 96 + 47, "1"), Run(96 + 52, 96 + 67, "1")});
    for (int day = 2; day <= 3; ++day) {
        // Tuesday and Wednesday lie wholly inside the task, so both fill all 32 working quarter
        // hours.
        const Slots whole = Joined(
            {Run(day * 96 + 32, day * 96 + 47, "1"), Run(day * 96 + 52, day * 96 + 67, "1")});
        expected.insert(expected.end(), whole.begin(), whole.end());
    }
    // The end number is included: Thursday fills 11 slots, from 4 * 96 + 32 = 416 to 426.
    const Slots thursday = Run(4 * 96 + 32, 4 * 96 + 42, "1");
    expected.insert(expected.end(), thursday.begin(), thursday.end());
    EXPECT_EQ(Filled(DayRecord(1)), expected);
    EXPECT_EQ(DayRecord(1).Limit, 1);

    // The month's 31 days from the start: Thursday is day 0; the weekend holds nothing.
    Build(RowMode::Resources, "TimeSheet-Month", thu);
    EXPECT_EQ(Filled(DayRecord(1)), Run(32, 42, "1"));
    Build(RowMode::Resources, "TimeSheet-Day", mon);
    EXPECT_EQ(Filled(DayRecord(1)), Joined({Run(36, 47, "1"), Run(52, 67, "1")}));
}

TEST_F(TimeSheetLoads, RepeatedAssignmentsAddUpAndTheFirstResourceOfANameGivesTheLimit) {
    SetResources({{"Crew", 1.5f}, {"Crew", 9}});
    OpenTasks({"Dig"});
    Place(1, mon, 0, mon, 0);
    // Two assignments of 1 under the same name add up to 2 in slot 32, the first quarter hour
    // worked on Monday.
    Assign(1, {{"Crew", 1}, {"Crew", 1}});
    Build(RowMode::Resources, "TimeSheet-Day", mon);
    // Rows "Crew" and "Crew": the first takes every load, both the first resource's maximum.
    EXPECT_EQ(Filled(DayRecord(1)), Slots{"32=2"});
    EXPECT_EQ(Filled(DayRecord(2)), Slots{});
    // The second row is listed for the resource with 9, yet its limit is found by name and the
    // first match gives 1.5.
    EXPECT_EQ(DayRecord(2).Limit, 1.5f);
}

// 4 of the day's 8 hours is half time, whatever factor an earlier duration left stored.
TEST_F(TimeSheetLoads, AnAssignmentLoadsTheFactorOfTheDurationAsItStands) {
    SetResources({{"Crew", 1}});
    OpenTasks({"Dig"});
    Place(1, mon, 0, mon, 0);
    // The stored factor 3 must not reach the file; the usage in hours written below replaces it
    // with 4 / 8 = 0.5.
    Assign(1, {{"Crew", 3}});
    TaskResourceRecord hours = Work().current.resources.Read(1);
    hours.UsageUnit[1] = kUsageHours;
    hours.UsageValue[1] = 4;
    Work().current.resources.Write(1, hours);
    Build(RowMode::Resources, "TimeSheet-Day", mon);
    EXPECT_EQ(Filled(DayRecord(1)), Slots{"32=0.5"});
}

TEST_F(TimeSheetLoads, TaskRowsCarryTheMarkersOfEveryTaskOfTheirDescription) {
    SetResources({{"Crew", 1}, {"Dig", 1}});
    OpenTasks({"Dig", "Pour", "Dig"});
    // Working numbers 0 and 1 are slots 32 and 33. The last argument gives this task the marker
    // -3, where the other two get -2.
    Place(1, mon, 0, mon, 1, true);
    Place(2, mon, 4, mon, 5);
    Place(3, mon, 8, mon, 8);
    Assign(1, {{"Crew", 1}});
    Assign(2, {{"Crew", 1}});
    Assign(3, {{"Dig", 1}});
    Build(RowMode::ResourcesByTask, "TimeSheet-Day", mon);
    // Crew, its tasks Dig (1) and Pour; the resource Dig, its task Dig (3).
    const TimeSheetState& sheet = TimeSheet();
    ASSERT_EQ(sheet.TimeSheetRowCount, 5);
    // Tasks 1 and 3 share a description, so both rows named Dig carry both tasks: 32 and 33 from
    // task 1, 40 from task 3, whichever resource the row stands under.
    const Slots bothDigs{"32=-3", "33=-3", "40=-2"};
    EXPECT_EQ(Filled(DayRecord(2)), bothDigs);
    EXPECT_EQ(Filled(DayRecord(3)), Slots({"36=-2", "37=-2"}));
    EXPECT_EQ(Filled(DayRecord(5)), bothDigs);
    // A task row carries -1 in place of a resource's maximum.
    EXPECT_EQ(DayRecord(2).Limit, -1);
    // The resource row named like the tasks keeps its load.
    EXPECT_EQ(Filled(DayRecord(4)), Slots{"40=1"});
    EXPECT_EQ(DayRecord(4).Limit, 1);
}

TEST_F(TimeSheetLoads, TheYearFileCountsEveryCalendarDayOfEachYearShown) {
    SetResources({{"Crew", 1}});
    OpenTasks({"Fri to Mon"});
    // The hours at either end do not matter and the weekend counts too: Friday is day 12 of the
    // year and Monday day 15, so four days are filled.
    Place(1, fri, 20, fri + 3, 2);
    Assign(1, {{"Crew", 1}});
    Build(RowMode::Resources, "TimeSheet-Year", thu);
    EXPECT_EQ(std::filesystem::file_size(YearFile()), 4008u);
    EXPECT_EQ(Filled(YearRecord(1)), Run(12, 15, "1"));
    Shared().YearsShown = 2;
    // 730 days from 1 January 2024, a leap year: 29 December 2025 is day 729.
    Place(1, Date(2025, 12, 29), 0, Date(2026, 1, 2), 0);
    Build(RowMode::Resources, "TimeSheet-Quarter", thu);
    // The 366 days of 2024 plus 363 give 729. The task runs on to 2 January 2026, but nothing past
    // day 730 is held. The quarter scale reads the year file as well.
    EXPECT_EQ(Filled(YearRecord(1)), Slots({"729=1", "730=1"}));
}

TEST_F(TimeSheetLoads, TheSummaryOutlineTakesEverySubprojectInBothFilesUnlessTheTimelineShows) {
    ThreeSubprojectsOfCrew();
    Shared().CallingFormName = "F_Summary";
    Build(RowMode::Resources, "TimeSheet-Year", mon);
    EXPECT_EQ(Filled(YearRecord(1)), Slots({"9=1", "10=2"}));
    Build(RowMode::Resources, "TimeSheet-Month", mon);
    // Slot 128 is 96 + 32, the first working quarter hour of Tuesday, and 224 is 2 * 96 + 32, that
    // of Wednesday. The year file above shows the same two days as 9 and 10.
    EXPECT_EQ(Filled(DayRecord(1)), Slots({"128=1", "224=2"}));
    // Gathering the other subprojects must leave the third one current, with its single task.
    EXPECT_EQ(Shared().CurrentSubproject, 3);
    EXPECT_EQ(Shared().TaskCount, 1);

    // CallingFormName still says F_Summary here, but the shown timeline window overrides it, and
    // only day 11 is filled.
    F_Timeline2().Show();
    Build(RowMode::Resources, "TimeSheet-Year", mon);
    EXPECT_EQ(Filled(YearRecord(1)), Slots({"11=3"}));
}

// The rows the panel lists are the rows the load file holds, whichever window opened it.
TEST_F(TimeSheetLoads, ThePanelsRowsAndTheLoadFilesTakeTheSameSubprojects) {
    SetResources({{"Crew", 9}});
    MakeProject("loads", {{"One", {Task("A")}, {}}, {"Two", {Task("B")}, {}}, {"Three", {}, {}}});
    // Each pass loads, edits and stores one subproject, so the second is still the current one
    // when the loop ends.
    for (int16_t s = 1; s <= 2; ++s) {
        Shared().CurrentSubproject = s;
        LoadSubproject(s);
        Place(1, mon, 0, mon, 0);
        Assign(1, {{"Crew", 1}});
        StoreSubproject(s);
    }
    Shared().Rows = RowMode::ResourcesByTask;
    Shared().ViewKey = "TimeSheet-Year";
    const struct {
        const char* caller;
        int16_t rows;
    } cases[] = {{"F_Main1", 2}, {"F_Summary", 3}};
    // From F_Main1 the rows are Crew and task B of the current subproject; from F_Summary they are
    // Crew, A and B. The third subproject has no tasks and adds no row.
    for (const auto& c : cases) {
        Shared().CallingFormName = c.caller;
        SetTimeSheetMetrics();
        EXPECT_EQ(TimeSheet().TimeSheetRowCount, c.rows) << c.caller;
        // The count is checked again after the computation, and the file size then shows one
        // record per row. If the two counts differed, a row on screen would be matched with
        // another row's record.
        ASSERT_TRUE(ComputeTimeSheetResourceUsage().ok());
        EXPECT_EQ(TimeSheet().TimeSheetRowCount, c.rows) << c.caller;
        EXPECT_EQ(std::filesystem::file_size(YearFile()), c.rows * YearLoadRecord::kSize)
            << c.caller;
    }
}

TEST_F(TimeSheetLoads, TheTaskModeTouchesNeitherFile) {
    OneMondayTask();
    Build(RowMode::Resources, "TimeSheet-Day", mon);
    Build(RowMode::Resources, "TimeSheet-Year", mon);
    const std::string day = *ReadWholeFile(DayFile());
    const std::string year = *ReadWholeFile(YearFile());
    // Moving the task to Tuesday changes what a rebuild would write, so equal bytes below mean
    // that the files were left alone.
    Place(1, mon + 1, 0, mon + 1, 0);
    Build(RowMode::Tasks, "TimeSheet-Day", mon);
    Build(RowMode::Tasks, "TimeSheet-Year", mon);
    EXPECT_EQ(*ReadWholeFile(DayFile()), day);
    EXPECT_EQ(*ReadWholeFile(YearFile()), year);
}

TEST_F(TimeSheetLoads, AFileThatCannotBeMadeIsAnError) {
    OneMondayTask();
    // A directory with something in it now stands at the day file's path, so no file can be
    // created there. The state is set by hand because Build would assert success.
    std::filesystem::create_directories(DayFile() / "held");
    Shared().Rows = RowMode::Resources;
    Shared().ViewKey = "TimeSheet-Day";
    EXPECT_FALSE(ComputeTimeSheetResourceUsage().ok());
}

}  // namespace
}  // namespace kv::test
