/*
 * Tests the other report builders against one shared cost project with the subprojects Alpha, Beta
 * and Gamma. The constructor stores that project, Scope chooses one subproject or all of them and
 * the data boxes, and Build runs a builder and returns its stored lines. Several reports are
 * compared line by line with the listings below, others by chosen lines or counts. The listings
 * describe the same data, so a change to the project's figures touches many of them together. The
 * last test rebuilds four reports after changing how the resource factors are given.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>

#include "base/day_number.h"
#include "model/calendar/default_time_unit.h"
#include "model/costs/usage_units.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "tests/support/current_task_for_test.h"
#include "tests/ui/report_generator/report_fixture.h"
#include "ui/report_generator/cost_by_task_report.h"
#include "ui/report_generator/cost_summary_report.h"
#include "ui/report_generator/earned_value_generator_report.h"
#include "ui/report_generator/expenditures_generator_report.h"
#include "ui/report_generator/project_list_schedule_report.h"
#include "ui/report_generator/project_schedule_report.h"
#include "ui/report_generator/reminders_report.h"
#include "ui/report_generator/report_filters.h"
#include "ui/report_generator/staffing_report.h"

namespace kv::test {
namespace {

using Lines = std::vector<std::string>;

// Rows add up across and down: Dig costs 320.00 + 31.00 = 351.00, Pour concrete 322.00 + 81.00 =
// 403.00, and the total is 754.00. Ready has no costs but keeps its row. The numbers 1 to 3 are
// those given by the renumbering, unlike the cost-by-task listing, where Ready is 1.
const Lines kCostSummaryAlpha = {
    ".        .                       .            .            .",
    "                                                           Total",
    "Outline  Description             Labor        Expenses     Cost",
    "-------- ----------------------- ------------ ------------ ------------",
    ".        .                       .            .            .",
    "1                                    $ 320.00      $ 31.00     $ 351.00",
    ";2Dig",
    "2                                    $ 322.00      $ 81.00     $ 403.00",
    ";2Pour concrete",
    "3                                      $ 0.00       $ 0.00       $ 0.00",
    ";2Ready",
    "                                 ------------ ------------ ------------",
    "           Totals =                  $ 642.00     $ 112.00     $ 754.00",
    "",
    "----------------------------------------------------------------------",
};

const Lines kExpendituresAll = {
    ".                                           .          .",
    "                                            Cost       Net",
    "..          .                         .     .          .",
    " Outline    Description               Qty   Each       Cost",
    "..          .                         .     .       .",
    " --------   ------------------------- ----  ------  ------------",
    "..",
    " Pump",
    "..          .                         .     .         .",
    " 2                                        2    $ 15.50      $ 31.00",
    ";3Dig[Al]",
    "..          .                         .     .         .",
    " 1                                        1    $ 15.50      $ 15.50",
    ";3Hire crew[Be]",
    ".                                     .                 .",
    "                                      ----              -----------",
    ".                          .       .                  .",
    "                           Total =       3                  $ 46.50",
    "",
    "..",
    "",
    "..          .                         .     .         .",
    " 3                                        1     $ 1.00       $ 1.00",
    ";3Pour concrete[Al]",
    "..          .                         .     .         .",
    " 1                                        2     $ 1.00       $ 2.00",
    ";3Hire crew[Be]",
    ".                                     .                 .",
    "                                      ----              -----------",
    ".                          .       .                  .",
    "                           Total =       3                   $ 3.00",
    "",
    "..",
    "..",
    " Cement",
    "..          .                         .     .         .",
    " 3                                       10     $ 8.00      $ 80.00",
    ";3Pour concrete[Al]",
    "",
    "..",
    "..",
    "..",
    ".                    .                                .",
    "                                                      -------------",
    "                     Grand Total =                         $ 129.50",
    "",
};

// Cost is quantity times rate times working hours: Crew on Dig is 1.00 x 20.00 x 16 = 320.00, and
// on Pour concrete 0.50 x 20.00 x 8 = 80.00. Names that differ in case, such as Crew and crew,
// stay separate groups, so Crew is the one resource with a total. The five groups add up to
// 1704.00.
const Lines kStaffingCostsAll = {
    ".                                                .          .",
    " Headcount/                                      Cost       Net",
    "..          .                         .          .          .",
    " Outline    Description               Qty        Each       Cost",
    "..          .                         .         .          .",
    " -------    ------------------------- ----      ------     ---------",
    ".",
    " Crew",
    "..          .                         .     .         .",
    " 1                                    1.00     $ 20.00     $ 320.00",
    ";3Dig|Al",
    "..          .                         .     .         .",
    " 2                                    0.50     $ 20.00      $ 80.00",
    ";3Pour concrete|Al",
    "..          .                         .         .       .",
    "                                      ----              -----------",
    "..          .              .       .                  .",
    "                           Total =     1.5                 $ 400.00",
    "",
    ".",
    " welder",
    "..          .                         .     .         .",
    " 2                                    1.00     $ 30.25     $ 242.00",
    ";3Pour concrete|Al",
    "",
    ".",
    " Welder",
    "..          .                         .     .         .",
    " 1                                    1.00     $ 30.25     $ 726.00",
    ";3Hire crew|Be",
    "",
    ".",
    " crew",
    "..          .                         .     .         .",
    " 1                                    1.00     $ 10.00     $ 240.00",
    ";3Hire crew|Be",
    "",
    ".",
    " Painter",
    "..          .                         .     .         .",
    " 1                                    1.00     $ 12.00      $ 96.00",
    ";3Paint|Ga",
    "",
    ".                    .                .               .",
    "                                                      -------------",
    "                     Grand Total =                        $ 1704.00",
    "",
};

// Tasks are not listed here: each resource shows the subproject's title, not its name, under its
// summed cost. Both resources work 24 hours, giving 30.25 x 24 = 726.00 and 10.00 x 24 = 240.00,
// together 966.00.
const Lines kProjectListStaffingBeta = {
    "..                                               .            .          .",
    " Staffing                                        Cost         Net",
    ".  .                                  .          .            .          .",
    "      /Project                        Qty        Each         Cost",
    "..                                    .         .          .             .",
    " -----------                          ----      ------     ---------",
    ".                                                                        .",
    ".                                                                        .",
    " Welder",
    ".                                     .     .         .                  .",
    "                                      1.00     $ 30.25     $ 726.00",
    "..                                                                       .",
    ";2Beta title",
    ".                                     .     .         .                  .",
    "",
    " crew",
    ".                                     .     .         .                  .",
    "                                      1.00     $ 10.00     $ 240.00",
    "..                                                                       .",
    ";2Beta title",
    ".                                     .     .         .                  .",
    "",
    ".                                                                        .",
    ".                    .                                .                  .",
    "                                                      -------------",
    "                     Grand Total =                         $ 966.00",
    "",
};

// The value is labour plus expenses, for Beta 966.00 + 17.50 = 983.50, and a quarter of it is
// earned. That gives 245.875, shown as 245.88; the total, a quarter of 1833.50, is 458.375 and
// shows as 458.38.
const Lines kProjectListEarnedValueAll = {
    "..                              .                        .           .",
    "                                                         Earned",
    " Project                        Value                    Value",
    "..         .                    .                      .             .",
    " ----------                     ------------           ------------",
    ".                               .            .         .             .",
    ".                               .            .         .             .",
    ".                               .            .         .             .",
    ".                                .                     .             .",
    "..                              .                      .             .",
    "                                    $ 754.00               $ 188.50",
    ";2Alpha title",
    ".                               .            .         .             .",
    ".                                .                     .             .",
    "..                              .                      .             .",
    "                                    $ 983.50               $ 245.88",
    ";2Beta title",
    ".                               .            .         .             .",
    ".                                .                     .             .",
    "..                              .                      .             .",
    "                                     $ 96.00                $ 24.00",
    ";2Gamma title",
    "..                               .                     .             .",
    "                                 ------------          ------------",
    "..         .                    .                      .             .",
    "           Project Totals =        $ 1833.50               $ 458.38",
};

// Tasks carry their stored numbers here. Ready has no costs, so neither cost table appears under
// it. Hours are already scaled by the quantity: half a Crew over an 8-hour day shows 4 hours, and
// 20.00 x 4 = 80.00. Each task ends with the sum of its two tables, for Dig 320.00 + 31.00 =
// 351.00.
const Lines kCostByTaskAlpha = {
    "",
    "..       .                        .        .            .",
    " Outline Description              Dur(d)   Start        End",
    "..       .                        .      .          .",
    " ------- ------------------------ ------ ---------- ----------",
    "..     . .                        .      .          .",
    " 1                                    0  03/18/24   03/18/24",
    ";4Ready",
    "                                         08:00 AM   08:00 AM",
    ".   .     .                    .                    .",
    "..     . .                        .      .          .",
    " 2                                    2  03/18/24   03/19/24",
    ";4Dig",
    "                                         08:00 AM   05:00 PM",
    "     Notes/Comments",
    "     --------------",
    ".   .",
    "    Wet ground",
    ".   .",
    "    Bring pumps",
    "",
    ".   .     .         .          .          .         .",
    "    Qty   Headcount Resource   Cost/Hr    Hours     Cost",
    ".   .     .                    .          .     .",
    "    ----- -------------------- ---------- ----- -------------",
    ".   .     .                    .          .     .",
    "     1.00 Crew                    $ 20.00    16      $ 320.00",
    ".                     .                         .",
    "                                                -------------",
    "                      Total Headcount Cost =         $ 320.00",
    ".   .     .                    .                    .",
    "",
    "    Qty   Expenditure          Cost Ea              Cost",
    ".   .     .                    .                .",
    "    ----- -------------------- ----------       -------------",
    "        2 Pump                    $ 15.50             $ 31.00",
    ".                        .                      .",
    "                                                -------------",
    "                         Total Expenses Cost =        $ 31.00",
    "                         Total Task Costs =          $ 351.00",
    "",
    "..     . .                        .      .          .",
    " 3                                    1  03/18/24   03/18/24",
    ";4Pour concrete",
    "                                         08:00 AM   05:00 PM",
    "",
    ".   .     .         .          .          .         .",
    "    Qty   Headcount Resource   Cost/Hr    Hours     Cost",
    ".   .     .                    .          .     .",
    "    ----- -------------------- ---------- ----- -------------",
    ".   .     .                    .          .     .",
    "     0.50 Crew                    $ 20.00     4       $ 80.00",
    ".   .     .                    .          .     .",
    "     1.00  welder                 $ 30.25     8      $ 242.00",
    ".                     .                         .",
    "                                                -------------",
    "                      Total Headcount Cost =         $ 322.00",
    ".   .     .                    .                    .",
    "",
    "    Qty   Expenditure          Cost Ea              Cost",
    ".   .     .                    .                .",
    "    ----- -------------------- ----------       -------------",
    "       10 Cement                   $ 8.00             $ 80.00",
    "        1                          $ 1.00              $ 1.00",
    ".                        .                      .",
    "                                                -------------",
    "                         Total Expenses Cost =        $ 81.00",
    "                         Total Task Costs =          $ 403.00",
    "",
};

// The subproject is shown as one line spanning its tasks, 18 to 19 March, with dates in a longer
// form than the task reports use. The lines with "=" are the data fields, printed even where no
// value follows, and the comments come last.
const Lines kProjectListScheduleAlpha = {
    "..                                     .         .           .",
    "",
    " Project                                Dur(d)    Start       End",
    "..                                      .      .          .",
    " -------------------------------------- ------ ---------- ----------",
    "..                                      .      .          .",
    "                                          2.00  3/18/2024  3/19/2024",
    ";2Alpha title",
    "                                                 08:00 AM   05:00 PM",
    "..              . .                     .      .          .",
    "",
    " Site manager in=",
    "          Budget=",
    "                =",
    "                =",
    "",
    "..",
    ".          .                                                      .",
    "           Notes/Comments :",
    "           About Alpha",
    "",
};

// The task lasts one day from midnight on the 23rd, so its end appears as 12:00 AM on the 24th,
// not as the close of the 23rd.
const Lines kStaffingAssignmentsGamma = {
    ".                                                                    .",
    " Assignments/",
    "..          .                         .        .          .",
    " Outline    Description               Dur(d)   Start      End",
    "..          .                         .       .          .",
    " -------    ------------------------- ------- ---------- ----------",
    ".",
    " Painter",
    "..          .                         .     .         .",
    "..          .                         .       .          .",
    " 1                                        1    03/23/24   03/24/24",
    ";3Paint|Ga",
    "                                               12:00 AM   12:00 AM",
    "",
};

class ReportBuildersTest : public ReportTest {
  protected:
    // GoogleTest constructs a new fixture object for each test, so the project is stored afresh
    // each time. That matters because some tests renumber the tasks or replace their assignments.
    ReportBuildersTest() { MakeCostProject(); }

    // All Projects, or One Project Only with the subproject current; the data boxes named
    // ticked, the others cleared.
    void Scope(bool allProjects, int16_t current, const std::vector<int>& dataBoxes = {}) {
        // Both scope boxes are set explicitly, so the result does not depend on one box clearing
        // the other.
        Tick(Window().Check5(0), !allProjects);
        Tick(Window().Check5(1), allProjects);
        for (int index = 0; index < 9; ++index) {
            Tick(Window().Check1(index), false);
        }
        for (int index : dataBoxes) {
            Tick(Window().Check1(index), true);
        }
        // The current number and the loaded subproject have to agree before a builder runs, so
        // both are changed together.
        Shared().CurrentSubproject = current;
        LoadSubproject(current);
    }

    // A plain function pointer takes the builders that have no parameters. BuildStaffingReport
    // needs an argument, so callers wrap it in a lambda without captures, which converts to the
    // same pointer type.
    Lines Build(void (*builder)()) {
        builder();
        return StoredLines();
    }

    // The second argument is the task's position inside its subproject, not its ID.
    // SlotRecordNumber turns the pair into a record number in the file of all tasks, so this reads
    // what was stored there.
    int16_t StoredId(int16_t subproject, int16_t task) {
        return Work().all.tasks.Read(SlotRecordNumber(subproject, task)).ID;
    }
};

TEST_F(ReportBuildersTest, CostSummaryOfTheCurrentSubprojectInDisplayOrder) {
    Scope(false, 1);
    EXPECT_EQ(Build(BuildCostSummaryReport), kCostSummaryAlpha);
    // Normalizing renumbered the IDs in display order: Dig, Pour concrete, Ready.
    EXPECT_EQ(StoredId(1, 2), 1);
    // Records stay where they are and their IDs change: the task in position 3 now has ID 2, and
    // the one in position 1, Ready, has ID 3.
    EXPECT_EQ(StoredId(1, 3), 2);
    EXPECT_EQ(StoredId(1, 1), 3);
    EXPECT_EQ(Shared().CurrentSubproject, 1);
}

TEST_F(ReportBuildersTest, CostSummaryOfAllProjectsEndsWithTheProjectTotals) {
    Scope(true, 2);
    const Lines lines = Build(BuildCostSummaryReport);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "    Project: Beta"), 1);
    // The two columns match the grand totals of the staffing and expenditure listings, 1704.00 and
    // 129.50, and add up to 1833.50.
    EXPECT_EQ(lines[lines.size() - 2],
              "           Project Totals =         $ 1704.00     $ 129.50    $ 1833.50");
    // The report went through the other subprojects as well, so these two lines check that it put
    // Beta back: number 2, with its single task.
    EXPECT_EQ(Shared().CurrentSubproject, 2);
    EXPECT_EQ(Shared().TaskCount, 1);
}

TEST_F(ReportBuildersTest, ProjectListCostLeavesOutWhatTheProjectFilterRejects) {
    Scope(true, 1);
    Tick(Window().Check4(0), false);
    Tick(Window().Check2(kFilterHeadcount), true);
    Tick(Window().Check2(kFilterNotStarted), true);
    // Without assignments Gamma has no headcount, which is what the filter asks for.
    SetTaskAssignments(3, 1, {}, {});
    const Lines lines = Build(BuildProjectListCostReport);
    // This count is the real check of the filter. An emptied Gamma would add 0.00, so the totals
    // below, lower by Gamma's 96.00, would be the same with its line left in.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), ";1Gamma title"), 0);
    EXPECT_EQ(lines[lines.size() - 2],
              "           Project Totals =         $ 1608.00     $ 129.50    $ 1737.50");
}

TEST_F(ReportBuildersTest, ExpendituresGroupSharedNamesThenSingleOnesLineByLine) {
    Scope(true, 1);
    // All subprojects have to be in scope here: Pump is shared between Alpha and Beta, and with
    // Alpha alone it would have a single user.
    EXPECT_EQ(Build(BuildExpendituresReport), kExpendituresAll);
}

TEST_F(ReportBuildersTest, StaffingCostsGroupTheSharedResourceWithItsTotals) {
    Scope(true, 1);
    // The argument chooses the kind of staffing report: -1 gives costs, and 0, used by the next
    // tests, gives assignments with dates.
    EXPECT_EQ(Build([] { BuildStaffingReport(-1); }), kStaffingCostsAll);
}

TEST_F(ReportBuildersTest, StaffingAssignmentsShowEffortAndTheDayAfterAMidnightEnd) {
    Scope(false, 3, {5});
    EXPECT_EQ(Build([] { BuildStaffingReport(0); }), kStaffingAssignmentsGamma);
}

TEST_F(ReportBuildersTest, StaffingAssignmentsInHoursWhenTheCalendarShowsHours) {
    Scope(false, 2);
    // The unit has to change before the report is built and is set back straight after it, so that
    // later tests find days again.
    SelectDefaultTimeUnit(true);
    const Lines lines = Build([] { BuildStaffingReport(0); });
    SelectDefaultTimeUnit(false);
    EXPECT_EQ(lines[3], " Outline    Description               Dur(h)   Start      End");
    // Beta's task takes 24 hours, three days of 8. The comparison stops after 43 characters, where
    // the duration ends, and so leaves the dates out.
    EXPECT_EQ(lines[10].substr(0, 43), " 1                                    24.00");
}

TEST_F(ReportBuildersTest, TheSummarysStaffingShowsTitlesAndOnlyLoadsSubprojects) {
    Scope(false, 2);
    // The snapshot follows Scope, which itself changes the current subproject, so a difference
    // would come from the builder. Unlike the cost summary, this report leaves the stored IDs as
    // they were.
    const std::string before = Snapshot();
    EXPECT_EQ(Build(BuildProjectListStaffingReport), kProjectListStaffingBeta);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(ReportBuildersTest, TheSummarysEarnedValueHasOneLinePerSubproject) {
    Scope(true, 1);
    // The expected lines also fix the order of the subprojects and the project totals at the end.
    EXPECT_EQ(Build(BuildProjectListEarnedValueReport), kProjectListEarnedValueAll);
}

TEST_F(ReportBuildersTest, EarnedValuePercentsRoundHalfToEven) {
    Scope(false, 3);
    // Cost 96 at 25 % earns 24; a zero cost gives 0 %.
    const Lines lines = Build(BuildEarnedValueReport);
    // The percentage is worked back from the two amounts: 24.00 of 96.00 is 25.
    EXPECT_EQ(lines[4], " 1                                   $ 96.00     25         $ 24.00");
    EXPECT_EQ(lines[7], "           Totals =                  $ 96.00     25         $ 24.00");
    // With both lists empty the cost is 0.00, so a percentage taken as earned over cost would
    // divide by zero; the expected figure is 0. The totals are again at index 7, which shows that
    // a second build replaces the earlier lines instead of adding to them.
    SetTaskAssignments(3, 1, {}, {});
    EXPECT_EQ(Build(BuildEarnedValueReport)[7],
              "           Totals =                   $ 0.00      0          $ 0.00");
}

TEST_F(ReportBuildersTest, CostByTaskWithNotesHeadcountAndExpenditures) {
    // The boxes bring in the start and end times, the notes and the two cost tables; with a box
    // cleared, the listing would no longer match line for line.
    Scope(false, 1, {0, 1, 3, 5});
    EXPECT_EQ(Build(BuildCostByTaskReport), kCostByTaskAlpha);
}

TEST_F(ReportBuildersTest, TheSummarysProjectScheduleWithDataFieldsAndComments) {
    Scope(false, 1, {1, 5, 6});
    // The calling form's name is shared state that has to be in place before the build.
    Shared().CallingFormName = "F_Summary";
    EXPECT_EQ(Build(BuildProjectListScheduleReport), kProjectListScheduleAlpha);
}

TEST_F(ReportBuildersTest, RemindersListEachChosenSectionForTheRange) {
    Scope(false, 1);
    const double monday = DayNumberFromDate(2024, 3, 18);
    // Day numbers count whole days, so monday + 1 is Tuesday. The From date is set first because a
    // To date before it would be replaced.
    Window().DTPicker1.SetValue(monday + 1);
    Window().DTPicker2.SetValue(monday + 1);
    // Each call sets all three boxes, so a section chosen in one call does not carry over to the
    // next. From the report it keeps the section titles, which end in "tasks", and the task
    // descriptions, which start with ";2"; the rest of the layout is not compared.
    const auto sections = [this](bool starts, bool ends, bool inProgress) {
        Tick(Window().Check9(0), starts);
        Tick(Window().Check9(1), ends);
        Tick(Window().Check9(2), inProgress);
        Lines listed;
        for (const std::string& line : Build(BuildRemindersReport)) {
            if (line.ends_with("tasks") || line.starts_with(";2")) {
                listed.push_back(line);
            }
        }
        return listed;
    };
    // Dig runs Monday to Tuesday: it ends on Tuesday and is in progress then.
    EXPECT_EQ(sections(true, true, true),
              (Lines{"Starting tasks", "Ending tasks", ";2Dig", "In Progress tasks", ";2Dig"}));
    // A section that is not chosen loses its title as well as its tasks.
    EXPECT_EQ(sections(false, true, false), (Lines{"Ending tasks", ";2Dig"}));
}

// A report of every subproject, with its data boxes ticked.
struct FactorsCase {
    // Becomes the last part of the test's name, so it has to be unique and free of blanks and
    // punctuation.
    const char* name;
    std::vector<int> dataBoxes;
    void (*build)();
};

// These four reports show quantities or costs that depend on the resource factors, so a stale
// factor would change their lines.
const FactorsCase kFactorsCases[] = {
    {"ProjectSchedule", {0}, BuildProjectScheduleReport},
    {"StaffingAssignments", {}, [] { BuildStaffingReport(0); }},
    {"StaffingCosts", {}, [] { BuildStaffingReport(-1); }},
    {"CostByTask", {0}, BuildCostByTaskReport},
};

// WithParamInterface adds the parameter to a fixture that already derives from testing::Test;
// TestWithParam would bring in that base a second time.
class FactorsOfEarlierDurations : public ReportBuildersTest,
                                  public ::testing::WithParamInterface<FactorsCase> {};

// The fixture's typed factors given by usage units instead, each stored for a duration its task
// no longer has, in the subproject shown with no task current and in the others: the report is
// the fixture's.
TEST_P(FactorsOfEarlierDurations, TheReportTakesTheFactorsOfTheDurationsAsTheyStand) {
    Scope(true, 1, GetParam().dataBoxes);
    // Built before the factors are replaced, this listing is the reference for the second build.
    const Lines typed = Build(GetParam().build);
    // The arguments are subproject, task, resource position, unit, amount and the earlier duration
    // in days. With 8-hour days, 16 hours over the present 2 days give 16 / 16 = 1.00, the
    // fixture's factor; over 0.25 days they would give 16 / 2 = 8.
    SetUsageOverAnEarlierDuration(1, 2, 1, kUsageHours, 16, 0.25F);     // Dig, 2 days: Crew
    // A percentage does not depend on the duration: 50 is 0.50 for any length of task.
    SetUsageOverAnEarlierDuration(1, 3, 1, kUsagePercent, 50, 3);       // Pour concrete: Crew
    // One day of work in a one-day task gives 1.00; the earlier two days would have given 0.50.
    SetUsageOverAnEarlierDuration(1, 3, 2, kUsageDays, 1, 2);           // and welder
    // The three rates below also come to 1.00: 8 hours in an 8-hour day, and 5 days or 40 hours in
    // a five-day week. The second is stored for a duration of 0, where a factor cannot be found by
    // dividing by the duration.
    SetUsageOverAnEarlierDuration(2, 1, 1, kUsageHoursPerDay, 8, 4);    // Hire crew: Welder
    SetUsageOverAnEarlierDuration(2, 1, 2, kUsageDaysPerWeek, 5, 0);    // and crew
    SetUsageOverAnEarlierDuration(3, 1, 1, kUsageHoursPerWeek, 40, 6);  // Paint: Painter
    MakeTaskCurrentForTest(Shared(), 0);
    // Comparing the whole listing catches a stale factor in a quantity, in hours or in a cost,
    // wherever the report prints it.
    EXPECT_EQ(Build(GetParam().build), typed);
}

// The generator names each case after its report, so a failure reads as CostByTask, for example,
// and not as an index.
INSTANTIATE_TEST_SUITE_P(Reports, FactorsOfEarlierDurations, ::testing::ValuesIn(kFactorsCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kv::test
